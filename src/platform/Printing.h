#pragma once
// Printing a text: the print dialog, then the text as plain text on the
// printer chosen there. Each print is its own job, ended when the text is out.
#include <QFont>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace Platform {

// Shows the print dialog (offering "Selection" as the range when
// selectionChosen) and prints text on the chosen printer. Cancel prints
// nothing. A printer that fails gets a message box. Returns true when the
// text was printed.
bool PrintText(const QString &text, QWidget *parent, bool selectionChosen, const QFont &font = QFont());

// Tests answer the print dialog themselves: the hook receives the text that
// would be printed and returns false to act as Cancel. An empty hook
// restores the dialog.
using PrintHook = std::function<bool(const QString &text)>;
void SetPrintHook(PrintHook hook);

// Tests can also stand in for the dialog alone: the hook sets up the printer
// (a PDF file, say) and returns false to act as Cancel; the text is then laid
// out and printed as after the dialog.
using PrintDialogHook = std::function<bool(QPrinter &printer)>;
void SetPrintDialogHook(PrintDialogHook hook);

// The text as it goes onto the printer's pages. Text without TABs is laid
// out as plain wrapped text. TAB-separated records are set in columns: each
// field without its trailing pad blanks, a tab stop after the widest field
// of each column, and the page turned to landscape, then the font made
// smaller (to no less than 5 points), until a record fits on one line.
std::unique_ptr<QTextDocument> PrintLayout(const QString &text, const QFont &font, QPrinter &printer);

} // namespace Platform
