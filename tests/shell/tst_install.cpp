// The installed program: `cmake --install` into a fresh prefix gives
// bin/vexmoor, its documents in share/vexmoor and a desktop entry, and the
// program started from bin/ finds its help there.
#include <QtTest>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ShellFixture.h"
#include "shell/InfoWindow.h"

using namespace Platform;

namespace {
// Prompts of the message boxes raised during one test, so a test can fail and print them if any
// box appeared.
QStringList g_boxes;
// Hook passed to SetMsgBoxHook: it records the prompt and ignores the second argument, so no box
// waits for a user.
void CaptureBox(const QString &prompt, const QString &) { g_boxes << prompt; }
} // namespace

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void installsProgramDocumentsAndEntry();
    void desktopEntryNamesTheProgram();
    void desktopEntryValidates();
    void installedProgramStarts();
    void installedProgramOpensItsDocuments_data();
    void installedProgramOpensItsDocuments();

private:
    // Maps a path under the prefix, e.g. "bin/vexmoor", to its full path inside the temporary
    // prefix folder.
    QString Installed(const QString &path) const { return QDir(prefix.path()).filePath(path); }
    QTemporaryDir prefix;
};

// Runs once before every test: it installs the build tree into the prefix, so all tests read the
// same installed files.
void TestInstall::initTestCase()
{
    QVERIFY(prefix.isValid());
    QProcess install;
    // Merging stderr into stdout lets a failure print the whole install log with one readAll.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(VEXMOOR_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(VEXMOOR_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix.path()});
    // Waits up to 60 seconds; if the install is still running by then, the whole test case stops
    // here.
    QVERIFY(install.waitForFinished(60000));
    // Both checks are needed: a crash gives a status other than NormalExit, and a failed install
    // gives a nonzero exit code.
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void TestInstall::init()
{
    // Cleared before each test so a test sees only the boxes it raised.
    g_boxes.clear();
    SetMsgBoxHook(CaptureBox);
}

void TestInstall::cleanup()
{
    // Undoes what a test may have set: the box hook, the document-folder override (given an empty
    // string) and the running program.
    SetMsgBoxHook(nullptr);
    ZoS_General::SetInfoDocumentFolder(QString());
    ShellFixture::EndProgram();
}

void TestInstall::installsProgramDocumentsAndEntry()
{
    const QFileInfo program(Installed(QStringLiteral("bin/vexmoor")));
    // The program must be a regular file with execute permission, not only present.
    QVERIFY(program.isFile() && program.isExecutable());
    for (const char *path : {"share/vexmoor/Sin_help.hlp", "share/vexmoor/Sin_Info.hlp",
                             "share/applications/vexmoor.desktop"})
        QVERIFY2(QFileInfo(Installed(QString::fromLatin1(path))).size() > 0, path);
    // Nothing of the documents is left beside the installed program.
    QVERIFY(!QFileInfo::exists(Installed(QStringLiteral("bin/Sin_help.hlp"))));
}

void TestInstall::desktopEntryNamesTheProgram()
{
    QFile entry(Installed(QStringLiteral("share/applications/vexmoor.desktop")));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> keys;
    // Only lines with '=' after the first character are kept, so "[Desktop Entry]" and blank lines
    // are skipped; a repeated key keeps its last value because QMap::insert replaces.
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    QCOMPARE(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(keys.value(QStringLiteral("Name")), QStringLiteral("The Vexmoor Financial Calculator"));
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("vexmoor"));
    QCOMPARE(keys.value(QStringLiteral("Icon")), QStringLiteral("accessories-calculator"));
    QCOMPARE(keys.value(QStringLiteral("Categories")), QStringLiteral("Office;Finance;"));
}

void TestInstall::desktopEntryValidates()
{
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // Without the validator the test is skipped, not failed.
    if (validate.isEmpty())
        QSKIP("desktop-file-validate is not installed");
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(validate, {Installed(QStringLiteral("share/applications/vexmoor.desktop"))});
    QVERIFY(check.waitForFinished(30000));
    const QByteArray said = check.readAll();
    // The test needs both exit code 0 and no output, so any message printed alongside a 0 exit
    // code still fails it.
    QVERIFY2(check.exitCode() == 0 && said.trimmed().isEmpty(), said.constData());
}

void TestInstall::installedProgramStarts()
{
    // Started headless, the installed program stays up until it is ended.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start and show its window with no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(Installed(QStringLiteral("bin/vexmoor")), {});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    // Passing means the program is still running after 1.5 seconds; if it ends sooner, its merged
    // output is shown as the failure text.
    QVERIFY2(!program.waitForFinished(1500), program.readAll().constData());
    // Killing it and then waiting collects the process before the QProcess object is destroyed.
    program.kill();
    program.waitForFinished(5000);
}

void TestInstall::installedProgramOpensItsDocuments_data()
{
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Each row gives the button to press, the window title expected and a phrase the shown
    // document must contain.
    QTest::newRow("help") << true << "info for The Vexmoor Financial Calculator" << "The three tabs";
    QTest::newRow("FAQ") << false << "Info and FAQ on The Vexmoor Financial Calculator"
                         << "Questions and answers";
}

void TestInstall::installedProgramOpensItsDocuments()
{
    QFETCH(bool, help);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // The program as if it ran from the installed bin folder.
    ZoS_General::SetInfoDocumentFolder(Installed(QStringLiteral("bin")));
    SmokingWindow *w = ShellFixture::StartProgram();

    QTest::mouseClick(help ? w->cmdHelp : w->cmdFaq, Qt::LeftButton);
    InfoWindow *info = frmInfo();
    QVERIFY(info->isVisible());
    QCOMPARE(info->windowTitle(), title);
    QVERIFY(info->rtfInfo->toPlainText().contains(text));
    // Any message box raised while the document opens fails the row and prints the box prompts.
    QVERIFY2(g_boxes.isEmpty(), qPrintable(g_boxes.join(u'\n')));
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
