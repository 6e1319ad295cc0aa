// The information window: help and FAQ documents beside the program, or in
// ../share/vexmoor from it once installed.
#include <QtTest>

#include <QTemporaryDir>

#include "ShellFixture.h"
#include "shell/InfoWindow.h"

using namespace Platform;

namespace {
// Prompts of the message boxes the program raises, collected in order so a test can count them and
// read what they said.
QStringList g_boxes;
// Records the prompt and ignores the second argument, so no box waits for a click during the test.
void CaptureBox(const QString &prompt, const QString &) { g_boxes << prompt; }
} // namespace

class TestShellInfo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void helpThenFaqShareOneWindow();
    void documentIsFoundBesideOrInstalled_data();
    void documentIsFoundBesideOrInstalled();
    void missingDocumentIsReported_data();
    void missingDocumentIsReported();
    void layoutFollowsTheWindow();
    void exitHidesAndKeepsTheSize();

private:
    SmokingWindow *w = nullptr;
};

void TestShellInfo::init()
{
    // Each test starts with no captured boxes, boxes routed to CaptureBox, the document folder set
    // back to an empty string, and a freshly started program.
    g_boxes.clear();
    SetMsgBoxHook(CaptureBox);
    ZoS_General::SetInfoDocumentFolder(QString());
    w = ShellFixture::StartProgram();
}

void TestShellInfo::cleanup()
{
    // The hook is removed and the folder reset before the program ends, so nothing a test set
    // carries into the next one.
    SetMsgBoxHook(nullptr);
    ZoS_General::SetInfoDocumentFolder(QString());
    ShellFixture::EndProgram();
}

void TestShellInfo::helpThenFaqShareOneWindow()
{
    QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
    InfoWindow *info = frmInfo();
    QVERIFY(info->isVisible());
    QCOMPARE(info->windowTitle(), QStringLiteral("info for The Vexmoor Financial Calculator"));
    QVERIFY(info->rtfInfo->toPlainText().contains(QStringLiteral("The three tabs")));

    // FAQ reuses the window Help opened: same pointer, new title, and its text replaces the help
    // text instead of being added after it.
    QTest::mouseClick(w->cmdFaq, Qt::LeftButton);
    QCOMPARE(frmInfo(), info);
    QCOMPARE(info->windowTitle(), QStringLiteral("Info and FAQ on The Vexmoor Financial Calculator"));
    QVERIFY(info->rtfInfo->toPlainText().contains(QStringLiteral("Questions and answers")));
    QVERIFY(!info->rtfInfo->toPlainText().contains(QStringLiteral("The three tabs")));
    // Both documents loaded, so no box was raised.
    QVERIFY(g_boxes.isEmpty());
}

void TestShellInfo::documentIsFoundBesideOrInstalled_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("shown");
    // Each row says which copies of the help document exist and which text the window must show;
    // the last row checks the search order when both exist.
    QTest::newRow("build folder") << true << false << "beside the program";
    QTest::newRow("installed") << false << true << "in share";
    QTest::newRow("both: beside wins") << true << true << "beside the program";
}

void TestShellInfo::documentIsFoundBesideOrInstalled()
{
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QFETCH(QString, shown);
    // A temporary prefix with bin beside share/vexmoor, so ../share/vexmoor seen from bin is the
    // installed folder.
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")) && root.mkpath(QStringLiteral("share/vexmoor")));
    const auto write = [&](const QString &path, const QString &text) {
        QFile f(root.filePath(path));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<p>Help %1</p>").arg(text).toUtf8());
    };
    if (beside)
        write(QStringLiteral("bin/Sin_help.hlp"), QStringLiteral("beside the program"));
    if (installed)
        write(QStringLiteral("share/vexmoor/Sin_help.hlp"), QStringLiteral("in share"));
    // The program is pointed at bin as the folder it runs from.
    ZoS_General::SetInfoDocumentFolder(root.filePath(QStringLiteral("bin")));

    QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
    // The plain text drops the paragraph markup, leaving "Help " followed by the row's text.
    QCOMPARE(frmInfo()->rtfInfo->toPlainText(), QStringLiteral("Help ") + shown);
    QVERIFY(g_boxes.isEmpty());
    // The FAQ is in neither place: reported by the path beside the program.
    QTest::mouseClick(w->cmdFaq, Qt::LeftButton);
    QCOMPARE(g_boxes.size(), 1);
    // The single box names the full path beside the program and the installed folder, both with
    // native separators.
    QVERIFY(g_boxes[0].contains(QDir::toNativeSeparators(root.filePath(QStringLiteral("bin/Sin_Info.hlp")))));
    QVERIFY(g_boxes[0].contains(QDir::toNativeSeparators(root.filePath(QStringLiteral("share/vexmoor")))));
}

void TestShellInfo::missingDocumentIsReported_data()
{
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("document");
    QTest::newRow("help") << true << "Sin_help.hlp";
    QTest::newRow("FAQ") << false << "Sin_Info.hlp";
}

void TestShellInfo::missingDocumentIsReported()
{
    QFETCH(bool, help);
    QFETCH(QString, document);
    // FAQ is shown first so the window holds text that a failed load has to clear.
    QTest::mouseClick(w->cmdFaq, Qt::LeftButton);   // something shown before
    QTemporaryDir empty;
    // An empty folder with no share folder next to it, so neither document can be found.
    ZoS_General::SetInfoDocumentFolder(empty.path());

    QTest::mouseClick(help ? w->cmdHelp : w->cmdFaq, Qt::LeftButton);
    QCOMPARE(g_boxes.size(), 1);
    QVERIFY(g_boxes[0].contains(document));
    // The window does not go on showing the other document; the program goes on.
    QVERIFY(frmInfo()->rtfInfo->toPlainText().isEmpty());
    QVERIFY(w->isVisible());
    // After the box the program still reacts to clicks: Switch Sins opens and disables its button.
    QTest::mouseClick(w->cmdSwitchSins, Qt::LeftButton);
    QVERIFY(!Enabled(w->cmdSwitchSins));
}

void TestShellInfo::layoutFollowsTheWindow()
{
    QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
    InfoWindow *info = frmInfo();
    info->resize(900, 600);   // 13500 x 9000 twips
    // Worked numbers: 200-twip margins left and top give a width of 13500 - 200 - 200 = 13100, and
    // a height of 7600 leaves 9000 - 200 - 7600 = 1200 twips below the text for the Exit row.
    QCOMPARE(Left(info->rtfInfo), 200);
    QCOMPARE(Top(info->rtfInfo), 200);
    QCOMPARE(Width(info->rtfInfo), 13100);
    QCOMPARE(Height(info->rtfInfo), 7600);
    // Exit's right edge under the text's right edge, 200 twips below it.
    QCOMPARE(Left(info->cmdExit) + Width(info->cmdExit), Left(info->rtfInfo) + Width(info->rtfInfo));
    QCOMPARE(Top(info->cmdExit), Top(info->rtfInfo) + Height(info->rtfInfo) + 200);

    info->resize(20, 20);   // smaller than the margins: nothing below zero
    // Width and height stop at 0 instead of going negative.
    QCOMPARE(Width(info->rtfInfo), 0);
    QCOMPARE(Height(info->rtfInfo), 0);
}

void TestShellInfo::exitHidesAndKeepsTheSize()
{
    QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
    InfoWindow *info = frmInfo();
    info->resize(700, 500);
    QTest::mouseClick(info->cmdExit, Qt::LeftButton);
    // Exit only hides the window; the object survives and is reused.
    QVERIFY(!info->isVisible());
    QVERIFY(InfoWindowExists());

    QTest::mouseClick(w->cmdFaq, Qt::LeftButton);
    QVERIFY(info->isVisible());
    // Reopened through FAQ it keeps the size set before Exit and takes the FAQ title.
    QCOMPARE(info->size(), QSize(700, 500));
    QCOMPARE(info->windowTitle(), QStringLiteral("Info and FAQ on The Vexmoor Financial Calculator"));
}

QTEST_MAIN(TestShellInfo)
#include "tst_shell_info.moc"
