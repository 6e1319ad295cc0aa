// Reports on paper: printed to a PDF file, a spreadsheet report puts every
// month on one line and a tab-separated document every record, turning the
// page and making the font smaller only as far as a record needs; plain text
// prints as it always did.
#include <QClipboard>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "../shell/ShellFixture.h"
#include "../sins/SinWindowDriver.h"
#include "platform/Printing.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"

using namespace SinWindowDriver;

namespace {

QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

// The printer a user gets by choosing a PDF file in the print dialog: A4,
// portrait.
void ToPdf(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

struct Laid {
    int records = 0;          // lines holding TAB-separated fields
    int wrappedRecords = 0;   // of those, laid out on more than one line
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    qreal points = 0;
};

Laid Layout(const QString &text, const QFont &font, const QString &pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(printer, pdf);
    const std::unique_ptr<QTextDocument> document = Platform::PrintLayout(text, font, printer);
    (void)document->size();   // laid out to its end before it is read
    Laid laid;
    for (QTextBlock b = document->begin(); b != document->end(); b = b.next()) {
        if (!b.text().contains(u'\t'))
            continue;
        ++laid.records;
        if (b.layout()->lineCount() != 1)
            ++laid.wrappedRecords;
    }
    laid.orientation = printer.pageLayout().orientation();
    laid.points = document->defaultFont().pointSizeF();
    return laid;
}

// `count` records of `fields` money amounts padded as report cells are.
QString Records(int count, int fields)
{
    QStringList lines;
    for (int r = 0; r < count; ++r) {
        QStringList cells;
        for (int f = 0; f < fields; ++f)
            cells << QStringLiteral("$%1,234.56      ").arg(100 + r + f);
        lines << cells.join(u'\t');
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestPrinting : public QObject, WindowUnderTest {
    Q_OBJECT

    QTemporaryDir dir;
    QString pdf;

    // A PDF file came out of the print.
    void VerifyPdfWritten()
    {
        QFile file(pdf);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(pdf));
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(file.size() > 1000);
        file.close();
        file.remove();
    }

private slots:
    void initTestCase()
    {
        StartTestRun(CaptureMessage);
        QVERIFY(dir.isValid());
        pdf = dir.filePath(QStringLiteral("report.pdf"));
        Platform::SetPrintDialogHook([this](QPrinter &printer) {
            ToPdf(printer, pdf);
            return true;
        });
    }
    void cleanupTestCase() { Platform::SetPrintDialogHook({}); }
    void cleanup()
    {
        DestroyAdvResultsWindows();
        ShellFixture::EndProgram();
    }

    // The layout alone, for records of every width.
    void layout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<int>("wrapped");
        QTest::newRow("plain text") << QStringLiteral("Yearly Inflation Rate: 3%\r\nStart Date: Jan - 2008") << 0
                                    << false << false << 0;
        QTest::newRow("seven fields fit upright") << Records(40, 7) << 40 << false << false << 0;
        QTest::newRow("twelve fields turn the page") << Records(40, 12) << 40 << true << false << 0;
        QTest::newRow("twenty fields in a smaller font") << Records(5, 20) << 5 << true << true << 0;
        // Past the smallest font a record wraps rather than leaving the page.
        QTest::newRow("too many fields wrap") << Records(3, 120) << 3 << true << true << 3;
    }
    void layout()
    {
        QFETCH(QString, text);
        QFETCH(int, records);
        QFETCH(bool, landscape);
        QFETCH(bool, smaller);
        QFETCH(int, wrapped);
        QFont font = Platform::ProgramFont();
        const Laid laid = Layout(text, font, pdf);
        QCOMPARE(laid.records, records);
        QCOMPARE(laid.wrappedRecords, wrapped);
        QCOMPARE(laid.orientation == QPageLayout::Landscape, landscape);
        QCOMPARE(laid.points < font.pointSizeF(), smaller);
    }

    // The report windows' Print to a PDF file: a sin of every width of row,
    // the spreadsheet and the document in both styles.
    void reportsOnPaper_data()
    {
        QTest::addColumn<int>("sin");
        QTest::newRow("smoking, nine columns") << 0;
        QTest::newRow("coffee, eleven columns") << 3;
        QTest::newRow("internet, long headings") << 10;
    }
    void reportsOnPaper()
    {
        QFETCH(int, sin);
        SmokingWindow *smoking = nullptr;
        QVERIFY(ShellFixture::StartProgramShown(smoking));
        window = smoking;
        if (sin != 0)
            OpenSin(smoking, sin);
        SetPastAndFuturePeriods();
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(u'\n')));
        ClickTab(2);
        const int months = 4;

        Click(window->cmdAdvResultsSpdSummaryTot);
        AdvResultsSpdWindow *spd = frmAdvResultsSpd();
        spd->SelectAllCells();
        Click(spd->cmdPrint);
        VerifyPdfWritten();
        const QString printed = QGuiApplication::clipboard()->text();   // Print leaves its text there
        Laid laid = Layout(printed, spd->fgdAdvResultsSpd->font(), pdf);
        QCOMPARE(laid.records, months);
        QCOMPARE(laid.wrappedRecords, 0);

        Click(window->cmdAdvResultsDocSummaryTot);
        AdvResultsDocWindow *doc = frmAdvResultsDoc();
        QVERIFY(doc->Opt_Csv->Value());
        Click(doc->cmdPrint);
        VerifyPdfWritten();
        const QFont docFont = doc->rtfAdvResultsDoc->font();
        laid = Layout(doc->rtfAdvResultsDoc->Text(), docFont, pdf);
        QVERIFY(laid.records > months);   // the column header's lines and the months
        QCOMPARE(laid.wrappedRecords, 0);

        // Descriptive text as before: upright, in the document's own font.
        Click(doc->Opt_Doc);
        Click(doc->cmdPrint);
        VerifyPdfWritten();
        laid = Layout(doc->rtfAdvResultsDoc->Text(), docFont, pdf);
        QCOMPARE(laid.records, 0);
        QCOMPARE(laid.orientation, QPageLayout::Portrait);
        QCOMPARE(laid.points, docFont.pointSizeF());
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
