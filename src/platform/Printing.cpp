/*
 * PrintText either hands the text to a test hook, or readies a high-resolution printer through a
 * dialog hook or the print dialog, then lays the text out with PrintLayout and prints that
 * document in one job. PrintLayout keeps text without TABs as wrapped plain text. For
 * TAB-separated lines it trims the pad blanks, measures the columns with MeasureColumns, turns a
 * portrait page to landscape and shrinks the font until a record fits, then sets tab stops scaled
 * to screen pixels. Both hooks live in function-local statics that SetPrintHook and
 * SetPrintDialogHook replace.
 */
#include "platform/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <cmath>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

#include "platform/Controls.h"

namespace Platform {

namespace {

PrintHook &Hook()
{
    // An empty std::function here means no hook, which is what PrintText tests before using it.
    static PrintHook hook;
    return hook;
}

PrintDialogHook &DialogHook()
{
    static PrintDialogHook hook;
    return hook;
}

// The font is never shrunk below this many points, even when the records still do not fit.
constexpr qreal SmallestColumnPoints = 5;

// A field of a record without the blanks that pad it to its column.
QString WithoutPadBlanks(const QString &field)
{
    // Only trailing spaces go: "12   " becomes "12", while leading blanks stay.
    qsizetype end = field.size();
    while (end > 0 && field.at(end - 1) == u' ')
        --end;
    return field.left(end);
}

// Where each column after the first begins, and how wide a record is, when
// the records are set in `font` on `printer`.
struct Columns {
    QList<qreal> stops;
    qreal width = 0;
};

Columns MeasureColumns(const QList<QStringList> &records, const QFont &font, QPrinter &printer)
{
    const QFontMetricsF metrics(font, &printer);
    QList<qreal> widest;
    for (const QStringList &fields : records) {
        // Records may have different field counts, so the list grows to the longest record, and
        // each new column starts at width 0.
        if (widest.size() < fields.size())
            widest.resize(fields.size(), 0);
        for (qsizetype i = 0; i < fields.size(); ++i)
            widest[i] = std::max(widest[i], metrics.horizontalAdvance(fields[i]));
    }
    const qreal gap = 2 * metrics.averageCharWidth();
    Columns columns;
    // The stops add up: widest fields of 100, 50 and 30 with a gap of 10 give stops at 110 and 170
    // and a width of 200, since the last column gets no gap.
    for (qsizetype i = 0; i < widest.size(); ++i) {
        columns.width += widest[i];
        if (i + 1 < widest.size()) {
            columns.width += gap;
            columns.stops << columns.width;
        }
    }
    return columns;
}

} // namespace

void SetPrintHook(PrintHook hook) { Hook() = std::move(hook); }
void SetPrintDialogHook(PrintDialogHook hook) { DialogHook() = std::move(hook); }

std::unique_ptr<QTextDocument> PrintLayout(const QString &text, const QFont &font, QPrinter &printer)
{
    QString plain = text;
    // CR LF is replaced before lone CR, so that each line break becomes exactly one "\n" before
    // the split.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    auto document = std::make_unique<QTextDocument>();
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (!plain.contains(u'\t')) {
        // Plain text: the document is laid out on the pages as it prints.
        document->setDefaultFont(font);
        document->setDefaultTextOption(option);
        document->setPlainText(plain);
        return document;
    }

    QStringList lines = plain.split(u'\n');
    QList<QStringList> records;
    // The line is taken by reference so that the joined text carries the trimmed fields; lines
    // without a TAB are neither changed nor measured.
    for (QString &line : lines) {
        if (!line.contains(u'\t'))
            continue;
        QStringList fields = line.split(u'\t');
        for (QString &field : fields)
            field = WithoutPadBlanks(field);
        line = fields.join(u'\t');
        records << fields;
    }

    // 2 cm margins, as plain text gets them.
    const qreal margin = 2 / 2.54 * printer.logicalDpiX();
    // A lambda, because printer.width() changes once the page is turned to landscape.
    auto available = [&] { return printer.width() - 2 * margin; };
    QFont columnFont = font;
    Columns columns = MeasureColumns(records, columnFont, printer);
    if (columns.width > available() && printer.pageLayout().orientation() == QPageLayout::Portrait) {
        printer.setPageOrientation(QPageLayout::Landscape);
    }
    while (columns.width > available() && columnFont.pointSizeF() > SmallestColumnPoints) {
        // The size is scaled in proportion and rounded down to quarter points, and it drops at
        // least a quarter point each round so the loop ends: 10 points, 800 available and a width
        // of 1000 give 8.
        const qreal scaled = std::floor(columnFont.pointSizeF() * available() / columns.width * 4) / 4;
        columnFont.setPointSizeF(std::max(SmallestColumnPoints, std::min(scaled, columnFont.pointSizeF() - 0.25)));
        columns = MeasureColumns(records, columnFont, printer);
    }

    // Laid out on the printer's own pages, so that it prints as laid out here.
    // Margins and tab positions are given in screen pixels; the layout scales
    // them to the printer.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Screen dpi over printer dpi, with 100 assumed when there is no screen: 96 over 1200 gives
    // 0.08.
    const qreal toScreen = (screen ? qRound(screen->logicalDotsPerInchY()) : 100) / qreal(printer.logicalDpiY());
    document->documentLayout()->setPaintDevice(&printer);
    document->setPageSize(QSizeF(printer.width(), printer.height()));
    document->setDocumentMargin(margin * toScreen);
    document->setDefaultFont(columnFont);
    document->setDefaultTextOption(option);
    document->setPlainText(lines.join(u'\n'));
    QList<QTextOption::Tab> tabs;
    for (qreal stop : columns.stops)
        tabs << QTextOption::Tab(stop * toScreen, QTextOption::LeftTab);
    QTextBlockFormat format;
    format.setTabPositions(tabs);
    // The tab stops go to every block, including the lines without TABs.
    QTextCursor everything(document.get());
    everything.select(QTextCursor::Document);
    everything.mergeBlockFormat(format);
    return document;
}

bool PrintText(const QString &text, QWidget *parent, bool selectionChosen, const QFont &font)
{
    // The hook stands in for both the dialog and the printing, and its answer is returned as is.
    if (Hook())
        return Hook()(text);

    QPrinter printer(QPrinter::HighResolution);
    if (DialogHook()) {
        if (!DialogHook()(printer))
            return false;
    } else {
        QPrintDialog dialog(&printer, parent);
        QPrintDialog::PrintDialogOptions options = dialog.options();
        // Page ranges are taken away, so only all of the text or, when offered, the selection can
        // be picked.
        options &= ~QAbstractPrintDialog::PrintPageRange;
        options &= ~QAbstractPrintDialog::PrintCurrentPage;
        options.setFlag(QAbstractPrintDialog::PrintSelection, selectionChosen);
        dialog.setOptions(options);
        if (selectionChosen)
            dialog.setPrintRange(QAbstractPrintDialog::Selection);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }

    // The text goes out whole, whatever range was picked in the dialog.
    const std::unique_ptr<QTextDocument> document = PrintLayout(text, font, printer);
    document->print(&printer);   // opens and ends the job
    if (printer.printerState() == QPrinter::Error) {
        MsgBox(QStringLiteral("The text could not be printed on %1.").arg(printer.printerName()), QString(), parent);
        return false;
    }
    return true;
}

} // namespace Platform
