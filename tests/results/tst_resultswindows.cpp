// The two results windows as a user meets them: opening a report from the
// smoking window, printing, saving, copying, the pop-up edit items, the style
// switch, Exit and the report buttons held back while a window is open.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "ReportFixture.h"
#include "platform/Grid.h"
#include "platform/Printing.h"
#include "platform/SaveFile.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/ResultsServices.h"
#include "shared/ZoS_General.h"
#include "shell/SinWindows.h"
#include "sins/smoking/SmokingWindow.h"

using namespace ZoS_General;
using namespace ReportFixture;

namespace {

// Prompts of every message box shown; the save-failure test counts one per failed save.
QStringList g_boxes;
void CaptureBox(const QString &prompt, const QString &) { g_boxes << prompt; }

// Each text handed to the print hook, in order.
QStringList g_printed;
// What the stubbed save dialog returns; init empties it, and an empty answer acts as a cancelled
// dialog, as saveCancelWritesNothing checks.
QString g_saveAnswer;

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    // An unreadable file gives a marker rather than an empty array, so it can't pass the
    // header-only test, which expects an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// The ten report buttons, spreadsheet family first.
QList<QPushButton *> ReportButtons(SinWindow *w)
{
    // The order fixes the masks: characters 0 to 4 are the spreadsheet buttons, 5 to 9 the
    // document buttons, each family as Past, Fut, SummaryPast, SummaryFut, SummaryTot.
    return {w->cmdAdvResultsSpdPast,        w->cmdAdvResultsSpdFut,        w->cmdAdvResultsSpdSummaryPast,
            w->cmdAdvResultsSpdSummaryFut,  w->cmdAdvResultsSpdSummaryTot, w->cmdAdvResultsDocPast,
            w->cmdAdvResultsDocFut,         w->cmdAdvResultsDocSummaryPast, w->cmdAdvResultsDocSummaryFut,
            w->cmdAdvResultsDocSummaryTot};
}

// One character per button in ReportButtons order, '1' for enabled and '0' for disabled;
// "1111100000" means only the spreadsheet family is usable.
QString EnabledMask(SinWindow *w)
{
    QString mask;
    for (QPushButton *b : ReportButtons(w))
        mask += Platform::Enabled(b) ? u'1' : u'0';
    return mask;
}

// The mask needs at least ten characters, one per button.
void SetEnabledMask(SinWindow *w, const QString &mask)
{
    const QList<QPushButton *> buttons = ReportButtons(w);
    for (int i = 0; i < buttons.size(); ++i)
        Platform::SetEnabled(buttons[i], mask[i] == u'1');
}

} // namespace

class TestResultsWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void documentReportFromButton();
    void documentSave_data();
    void documentSave();
    void saveCancelWritesNothing();
    void saveFailureNamesFile();
    void documentPrint_data();
    void documentPrint();
    void documentEditMenu();
    void styleSwitchRebuildsLastReport();
    void gridSave();
    void gridSaveHeaderOnly();
    void gridPrintWidensFirstCell();
    void gridPrintOtherSelection();
    void suspendAndRestore_data();
    void suspendAndRestore();
    void familiesAreIndependent();
    void exitRestoresCurrentSinOnly();
    void noCloseInTitleBar();
    void layoutNeverNegative();

private:
    SmokingWindow *w = nullptr;
    // The temporary folder, and every file a test saves into it, is removed when the test object
    // is destroyed.
    QTemporaryDir dir;
};

void TestResultsWindows::initTestCase()
{
    Platform::SetMsgBoxHook(CaptureBox);
    // The print hook keeps each text and returns true, so every print counts as successful.
    Platform::SetPrintHook([](const QString &text) {
        g_printed << text;
        return true;
    });
    // The save dialog is stubbed to return g_saveAnswer whatever title it is given.
    Platform::SetSaveFileNameHook([](const QString &) { return g_saveAnswer; });
    QVERIFY(dir.isValid());
}

void TestResultsWindows::init()
{
    ResetSharedState();
    // Exit restores the buttons of the window named by CurrentSinName, so each test starts on
    // Smoking.
    DollarMode = true;
    CurrentSinName = QStringLiteral("Smoking");
    DestroyAdvResultsWindows();   // each test meets the windows as created
    w = frmZoS1();
    Fill(w);
    // All ten report buttons start enabled, so any later mask shows only what the reports changed.
    SetEnabledMask(w, QStringLiteral("1111111111"));
    // Clears the per-button flags of all ten report buttons on the window.
    for (bool *flag : {&w->cmdAdvResultsSpdPast_Flag, &w->cmdAdvResultsSpdFut_Flag,
                       &w->cmdAdvResultsSpdSummaryPast_Flag, &w->cmdAdvResultsSpdSummaryFut_Flag,
                       &w->cmdAdvResultsSpdSummaryTot_Flag, &w->cmdAdvResultsDocPast_Flag,
                       &w->cmdAdvResultsDocFut_Flag, &w->cmdAdvResultsDocSummaryPast_Flag,
                       &w->cmdAdvResultsDocSummaryFut_Flag, &w->cmdAdvResultsDocSummaryTot_Flag})
        *flag = false;
    // With the flag at 0, switching the document style leaves the text as it is, which
    // styleSwitchRebuildsLastReport checks.
    w->FuturePast_Flag = 0;
    g_boxes.clear();
    g_printed.clear();
    g_saveAnswer.clear();
}

void TestResultsWindows::cleanup()
{
    // Clears the clipboard so one test's copy can't satisfy a later comparison.
    QGuiApplication::clipboard()->clear();
}

void TestResultsWindows::cleanupTestCase()
{
    // Removes all three hooks and tears down the windows once the last test is done.
    Platform::SetPrintHook({});
    Platform::SetSaveFileNameHook({});
    Platform::SetMsgBoxHook(nullptr);
    DestroyAdvResultsWindows();
    DestroyAllSinWindows();
}

void TestResultsWindows::documentReportFromButton()
{
    // Marks the spreadsheet window's caption so the test can show that a document report leaves it
    // alone.
    frmAdvResultsSpd()->SetCaption(QStringLiteral("untouched"));
    QTest::mouseClick(w->cmdAdvResultsDocPast, Qt::LeftButton);
    AdvResultsDocWindow *doc = frmAdvResultsDoc();
    // The first report of a run comes as tab-separated rows under the header.
    QVERIFY(doc->Opt_Csv->Value());
    // The expected text is put together from the fixture's past parameter blocks, header and month
    // rows.
    QCOMPARE(doc->rtfAdvResultsDoc->Text(), PastBlock1 + PastBlock3 + Header + PastRows12 + PastRows3456);
    QCOMPARE(doc->Caption(), QStringLiteral("Smoke Results - Document Style (Rich Text Format)"));
    QVERIFY(!doc->isHidden());
    // A report from the past tab leaves the flag at 1.
    QCOMPARE(w->FuturePast_Flag, qint16(1));
    QCOMPARE(frmAdvResultsSpd()->Caption(), QStringLiteral("untouched"));
    // The widget shows the lines; the kept text has CR LF.
    QCOMPARE(doc->rtfAdvResultsDoc->toPlainText().count(u'\n'), doc->rtfAdvResultsDoc->Text().count(u'\n'));
    QVERIFY(!doc->rtfAdvResultsDoc->toPlainText().contains(u'\r'));
    QTest::mouseClick(doc->cmdExit, Qt::LeftButton);
    QVERIFY(doc->isHidden());
    // Exit hides the window and keeps the report text.
    QVERIFY(!doc->rtfAdvResultsDoc->Text().isEmpty());   // the text stays
}

void TestResultsWindows::documentSave_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("selLengthAfter");
    // Thirteen characters in all, with a tab, quotes, a euro sign and two CR LF line ends.
    const QString text = QStringLiteral("A\tB \"q\"\r\nC\u20AC\r\n");
    QTest::newRow("nothing selected: the whole text") << text << 0 << 0
                                                      << QByteArray("\"A\tB \"q\"\r\nC\xE2\x82\xAC\r\n\"\r\n") << 13;
    QTest::newRow("a selection only") << text << 2 << 5 << QByteArray("\"B \"q\"\"\r\n") << 5;
    // Characters 6 to 9 are a quote, CR, LF and C; the saved line wraps them in quotes.
    QTest::newRow("across a line end") << text << 6 << 4 << QByteArray("\"\"\r\nC\"\r\n") << 4;
    // An empty document still writes a pair of quotes and CR LF.
    QTest::newRow("empty document") << QString() << 0 << 0 << QByteArray("\"\"\r\n") << 0;
}

void TestResultsWindows::documentSave()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QByteArray, bytes);
    QFETCH(int, selLengthAfter);
    AdvResultsDocWindow *doc = frmAdvResultsDoc();
    doc->rtfAdvResultsDoc->SetText(text);
    doc->rtfAdvResultsDoc->SetSelection(selStart, selLength);
    const QString path = dir.filePath(QStringLiteral("doc.txt"));
    // The file is removed first, so a file left by an earlier row can't pass.
    QFile::remove(path);
    g_saveAnswer = path;
    QTest::mouseClick(doc->cmdSaveAs, Qt::LeftButton);
    QCOMPARE(FileBytes(path), bytes);
    // The selection left after saving: the whole text if nothing was selected, or the user's
    // selection as it was.
    QCOMPARE(doc->rtfAdvResultsDoc->SelLength(), selLengthAfter);
    QVERIFY(g_boxes.isEmpty());
}

void TestResultsWindows::saveCancelWritesNothing()
{
    const QString path = dir.filePath(QStringLiteral("kept.txt"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("earlier save");
    }
    // A first save goes to the file; then the user cancels the dialog.
    frmAdvResultsDoc()->rtfAdvResultsDoc->SetText(QStringLiteral("new text"));
    g_saveAnswer.clear();
    QTest::mouseClick(frmAdvResultsDoc()->cmdSaveAs, Qt::LeftButton);
    QTest::mouseClick(w->cmdAdvResultsSpdPast, Qt::LeftButton);
    QTest::mouseClick(frmAdvResultsSpd()->cmdSaveAs, Qt::LeftButton);
    // The document save and the spreadsheet save, both given an empty answer, leave the earlier
    // contents untouched.
    QCOMPARE(FileBytes(path), QByteArray("earlier save"));
    QVERIFY(g_boxes.isEmpty());
}

void TestResultsWindows::saveFailureNamesFile()
{
    // The folder doesn't exist, so the write fails in both windows.
    const QString path = dir.filePath(QStringLiteral("no such folder/report.txt"));
    frmAdvResultsDoc()->rtfAdvResultsDoc->SetText(QStringLiteral("text"));
    g_saveAnswer = path;
    QTest::mouseClick(frmAdvResultsDoc()->cmdSaveAs, Qt::LeftButton);
    QCOMPARE(g_boxes.size(), 1);
    // Each failed save shows one box, and its prompt contains the path that couldn't be written.
    QVERIFY(g_boxes[0].contains(path));
    QTest::mouseClick(w->cmdAdvResultsSpdPast, Qt::LeftButton);
    QTest::mouseClick(frmAdvResultsSpd()->cmdSaveAs, Qt::LeftButton);
    QCOMPARE(g_boxes.size(), 2);
    QVERIFY(g_boxes[1].contains(path));
}

void TestResultsWindows::documentPrint_data()
{
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("printed");
    QTest::newRow("nothing selected: the whole text") << 0 << 0 << QStringLiteral("one\r\ntwo\r\n");
    // Characters 3 to 6 of "one\r\ntwo\r\n" are CR, LF, t and w, printed as they are.
    QTest::newRow("the selection only") << 3 << 4 << QStringLiteral("\r\ntw");
}

void TestResultsWindows::documentPrint()
{
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, printed);
    AdvResultsDocWindow *doc = frmAdvResultsDoc();
    doc->rtfAdvResultsDoc->SetText(QStringLiteral("one\r\ntwo\r\n"));
    doc->rtfAdvResultsDoc->SetSelection(selStart, selLength);
    QTest::mouseClick(doc->cmdPrint, Qt::LeftButton);
    QCOMPARE(g_printed, QStringList{printed});
}

void TestResultsWindows::documentEditMenu()
{
    AdvResultsDocWindow *doc = frmAdvResultsDoc();
    Platform::RichTextBox *rtf = doc->rtfAdvResultsDoc;
    QClipboard *clipboard = QGuiApplication::clipboard();
    rtf->SetText(QStringLiteral("ab\r\ncd\r\nef\r\n"));

    // Copy with nothing selected puts an empty text on the clipboard.
    rtf->SetSelection(0, 0);
    clipboard->setText(QStringLiteral("old"));
    doc->cmdCopy->trigger();
    QCOMPARE(clipboard->text(), QString());

    doc->cmdSelectAll->trigger();
    // All of "ab\r\ncd\r\nef\r\n", twelve characters.
    QCOMPARE(rtf->SelLength(), 12);
    // Characters 1 to 5 are b, CR, LF, c and d.
    rtf->SetSelection(1, 5);
    doc->cmdCopy->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("b\r\ncd"));
    doc->cmdCut->trigger();
    QCOMPARE(rtf->Text(), QStringLiteral("a\r\nef\r\n"));
    // Pasted lines end in CR LF like the report's.
    clipboard->setText(QStringLiteral("X\nY"));
    // Characters 1 and 2 are the first CR LF; the pasted X LF Y replaces them, with its LF kept as
    // CR LF.
    rtf->SetSelection(1, 2);
    doc->cmdPaste->trigger();
    QCOMPARE(rtf->Text(), QStringLiteral("aX\r\nYef\r\n"));
    QCOMPARE(rtf->toPlainText(), QStringLiteral("aX\nYef\n"));
    // Paste with no text on the clipboard deletes the selection.
    clipboard->clear();
    // Selects "aX"; with the clipboard empty, paste removes it.
    rtf->SetSelection(0, 2);
    doc->cmdPaste->trigger();
    QCOMPARE(rtf->Text(), QStringLiteral("\r\nYef\r\n"));

    // What the user types joins the kept text, a new line as CR LF.
    rtf->SetSelection(3, 0);
    QTest::keyClicks(rtf, QStringLiteral("Z"));
    QTest::keyClick(rtf, Qt::Key_Return);
    QCOMPARE(rtf->Text(), QStringLiteral("\r\nYZ\r\nef\r\n"));
    // A selection never splits a line end.
    rtf->SetSelection(0, 5);
    doc->cmdCopy->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("\r\nYZ\r\n"));
}

void TestResultsWindows::styleSwitchRebuildsLastReport()
{
    AdvResultsDocWindow *doc = frmAdvResultsDoc();
    doc->rtfAdvResultsDoc->SetText(QStringLiteral("shown"));
    // No report ordered yet: nothing to rebuild.
    QTest::mouseClick(doc->Opt_Doc, Qt::LeftButton);
    QCOMPARE(doc->rtfAdvResultsDoc->Text(), QStringLiteral("shown"));
    QTest::mouseClick(doc->Opt_Csv, Qt::LeftButton);

    // After a grid report of the future tab, the switch rebuilds that report as a document.
    QTest::mouseClick(w->cmdAdvResultsSpdFut, Qt::LeftButton);
    QCOMPARE(w->FuturePast_Flag, qint16(2));
    QTest::mouseClick(doc->Opt_Doc, Qt::LeftButton);
    const QString text = doc->rtfAdvResultsDoc->Text();
    // The rebuilt report starts with the future parameter block, then one block per month.
    QVERIFY(text.startsWith(FutureBlock1 + QStringLiteral(" Month Number 1: Smoking Results for the Beginning to End "
                                                          "of Aug - 2009 of Period 1\r\n")));
    QVERIFY(text.contains(QStringLiteral(" Cumulative Cost of Cigarettes Thru Month with Interest: $154          \r\n")));
    // The option chosen is the style of the next report too.
    QTest::mouseClick(w->cmdAdvResultsDocPast, Qt::LeftButton);
    // With the document style chosen, the next past report is month blocks with no header: six of
    // them.
    QVERIFY(!doc->rtfAdvResultsDoc->Text().contains(Header));
    QCOMPARE(doc->rtfAdvResultsDoc->Text().count(QStringLiteral(" Month Number ")), 6);
}

void TestResultsWindows::gridSave()
{
    QTest::mouseClick(w->cmdAdvResultsSpdPast, Qt::LeftButton);
    const QString path = dir.filePath(QStringLiteral("grid.txt"));
    g_saveAnswer = path;
    QTest::mouseClick(frmAdvResultsSpd()->cmdSaveAs, Qt::LeftButton);
    QByteArray expected;
    for (const QString &row : PastGridRows)
        expected += '"' + row.toUtf8() + "\t\"\r\n";
    QCOMPARE(FileBytes(path), expected);
}

void TestResultsWindows::gridSaveHeaderOnly()
{
    // After ClearTab the past report has only the header row.
    ClearTab(w, false);
    QTest::mouseClick(w->cmdAdvResultsSpdPast, Qt::LeftButton);
    QCOMPARE(frmAdvResultsSpd()->fgdAdvResultsSpd->Rows(), 1);
    const QString path = dir.filePath(QStringLiteral("empty.txt"));
    g_saveAnswer = path;
    QTest::mouseClick(frmAdvResultsSpd()->cmdSaveAs, Qt::LeftButton);
    // A grid with only its header row saves an empty file.
    QCOMPARE(FileBytes(path), QByteArray());
}

void TestResultsWindows::gridPrintWidensFirstCell()
{
    QTest::mouseClick(w->cmdAdvResultsSpdPast, Qt::LeftButton);
    AdvResultsSpdWindow *spd = frmAdvResultsSpd();
    QCOMPARE(spd->Caption(), QStringLiteral("Smoke Results - SpreadSheet Style"));
    QVERIFY(!spd->isHidden());
    // The grid opens with the first index cell as its selection.
    QCOMPARE(spd->fgdAdvResultsSpd->Clip(), QStringLiteral("1 "));
    QTest::mouseClick(spd->cmdPrint, Qt::LeftButton);
    const QString all = PastGridRows.join(u'\r');
    // The print still covers every row; the rows are joined with CR, and the same text goes to the
    // clipboard.
    QCOMPARE(g_printed, QStringList{all});
    QCOMPARE(QGuiApplication::clipboard()->text(), all);
}

void TestResultsWindows::gridPrintOtherSelection()
{
    QTest::mouseClick(w->cmdAdvResultsSpdPast, Qt::LeftButton);
    Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
    // Selects rows 2 to 3 of column 2, the month-name cells.
    grid->SetRow(2);
    grid->SetCol(2);
    grid->SetRowSel(3);
    QTest::mouseClick(frmAdvResultsSpd()->cmdPrint, Qt::LeftButton);
    // Print and Copy both take just the selected cells, joined with CR.
    QCOMPARE(g_printed, QStringList{QStringLiteral("Feb - 2009 \rMar - 2009 ")});
    frmAdvResultsSpd()->cmdCopy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Feb - 2009 \rMar - 2009 "));
}

void TestResultsWindows::suspendAndRestore_data()
{
    QTest::addColumn<bool>("document");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("open");
    // Buttons in the order Spd Past, Fut, SummaryPast, SummaryFut, SummaryTot, then Doc the same.
    QTest::newRow("document, all enabled") << true << "1111111111" << "1111100000";
    QTest::newRow("document, future not set") << true << "1010111011" << "1010100000";
    QTest::newRow("spreadsheet, all enabled") << false << "1111111111" << "0000011111";
    QTest::newRow("spreadsheet, total off") << false << "1111011110" << "0000011110";
}

void TestResultsWindows::suspendAndRestore()
{
    QFETCH(bool, document);
    QFETCH(QString, before);
    QFETCH(QString, open);
    SetEnabledMask(w, before);
    // Only the Past button of the family under test is clicked.
    QTest::mouseClick(document ? w->cmdAdvResultsDocPast : w->cmdAdvResultsSpdPast, Qt::LeftButton);
    QCOMPARE(EnabledMask(w), open);
    if (document)
        QTest::mouseClick(frmAdvResultsDoc()->cmdExit, Qt::LeftButton);
    else
        QTest::mouseClick(frmAdvResultsSpd()->cmdExit, Qt::LeftButton);
    QCOMPARE(EnabledMask(w), before);
    if (!document) {
        // Exit empties the grid.
        QCOMPARE(frmAdvResultsSpd()->fgdAdvResultsSpd->Rows(), 0);
        QVERIFY(frmAdvResultsSpd()->isHidden());
    }
}

void TestResultsWindows::familiesAreIndependent()
{
    QTest::mouseClick(w->cmdAdvResultsSpdPast, Qt::LeftButton);
    QTest::mouseClick(w->cmdAdvResultsDocFut, Qt::LeftButton);
    // With both families open, all ten buttons are held.
    QCOMPARE(EnabledMask(w), QStringLiteral("0000000000"));
    QTest::mouseClick(frmAdvResultsDoc()->cmdExit, Qt::LeftButton);
    // Each Exit restores only its own family.
    QCOMPARE(EnabledMask(w), QStringLiteral("0000011111"));
    QTest::mouseClick(frmAdvResultsSpd()->cmdExit, Qt::LeftButton);
    QCOMPARE(EnabledMask(w), QStringLiteral("1111111111"));
}

void TestResultsWindows::exitRestoresCurrentSinOnly()
{
    QTest::mouseClick(w->cmdAdvResultsDocPast, Qt::LeftButton);
    // The user moves to a sin whose window never reported: Exit restores that
    // window's marks, and the smoking buttons stay held.
    CurrentSinName = QStringLiteral("Drinking");
    QTest::mouseClick(frmAdvResultsDoc()->cmdExit, Qt::LeftButton);
    // Only the spreadsheet buttons are usable on the smoking window; its document buttons stay
    // held.
    QCOMPARE(EnabledMask(w), QStringLiteral("1111100000"));
    CurrentSinName = QStringLiteral("Smoking");
    // Switching back to Smoking and restoring re-enables the document buttons.
    RestoreAdvResultsDocButtons();
    QCOMPARE(EnabledMask(w), QStringLiteral("1111111111"));
}

void TestResultsWindows::noCloseInTitleBar()
{
    // Neither results window offers a close button in its title bar.
    for (QWidget *window : {static_cast<QWidget *>(frmAdvResultsDoc()), static_cast<QWidget *>(frmAdvResultsSpd())})
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QTest::mouseClick(w->cmdAdvResultsSpdPast, Qt::LeftButton);
    QTest::mouseClick(w->cmdAdvResultsDocPast, Qt::LeftButton);
    // A close request from the system acts as Exit.
    frmAdvResultsSpd()->close();
    frmAdvResultsDoc()->close();
    QVERIFY(frmAdvResultsSpd()->isHidden());
    QVERIFY(frmAdvResultsDoc()->isHidden());
    QCOMPARE(frmAdvResultsSpd()->fgdAdvResultsSpd->Rows(), 0);
    QCOMPARE(EnabledMask(w), QStringLiteral("1111111111"));
    // After a close the windows still exist.
    QVERIFY(AdvResultsDocExists() && AdvResultsSpdExists());
}

void TestResultsWindows::layoutNeverNegative()
{
    AdvResultsDocWindow *doc = frmAdvResultsDoc();
    AdvResultsSpdWindow *spd = frmAdvResultsSpd();
    // As created: the text 800 twips narrower and 2000 lower than the window.
    QCOMPARE(Platform::Width(doc->rtfAdvResultsDoc), 9000 - 800);
    QCOMPARE(Platform::Height(doc->rtfAdvResultsDoc), 8345 - 2000);
    // Exit sits at 350 + 8200 - 1550 = 7000, so it moves with the text box's right edge.
    QCOMPARE(Platform::Left(doc->cmdExit), 350 + 8200 - 1550);
    // Print sits 100 below the grid's bottom: 200 + 5845 + 100 = 6145.
    QCOMPARE(Platform::Top(spd->cmdPrint), 200 + 7845 - 2000 + 100);
    for (QWidget *window : {static_cast<QWidget *>(doc), static_cast<QWidget *>(spd)}) {
        // The minimum size is dropped so the window can be shrunk to 20 x 20, far smaller than its
        // widgets.
        window->setMinimumSize(0, 0);
        window->resize(20, 20);
        for (QWidget *child : window->findChildren<QWidget *>()) {
            // No child ends up with a negative size or position; the message names the child that
            // fails.
            QVERIFY2(child->width() >= 0 && child->height() >= 0 && child->x() >= 0 && child->y() >= 0,
                     qPrintable(child->objectName()));
        }
    }
}

QTEST_MAIN(TestResultsWindows)
#include "tst_resultswindows.moc"
