#pragma once
// Printing a text: the print dialog, then the text as plain text on the
// printer chosen there. Each print is its own job, ended when the text is out.
#include <QFont>
#include <QString>
#include <functional>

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

} // namespace Platform
