#include "platform/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

#include "platform/Controls.h"

namespace Platform {

namespace {

PrintHook &Hook()
{
    static PrintHook hook;
    return hook;
}

} // namespace

void SetPrintHook(PrintHook hook) { Hook() = std::move(hook); }

bool PrintText(const QString &text, QWidget *parent, bool selectionChosen, const QFont &font)
{
    if (Hook())
        return Hook()(text);

    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    QPrintDialog::PrintDialogOptions options = dialog.options();
    options &= ~QAbstractPrintDialog::PrintPageRange;
    options &= ~QAbstractPrintDialog::PrintCurrentPage;
    options.setFlag(QAbstractPrintDialog::PrintSelection, selectionChosen);
    dialog.setOptions(options);
    if (selectionChosen)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    // The text goes out whole, whatever range was picked in the dialog.
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    QTextDocument document;
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(plain);
    document.print(&printer);   // opens and ends the job
    if (printer.printerState() == QPrinter::Error) {
        MsgBox(QStringLiteral("The text could not be printed on %1.").arg(printer.printerName()), QString(), parent);
        return false;
    }
    return true;
}

} // namespace Platform
