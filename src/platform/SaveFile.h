#pragma once
// The save dialog and writing a text file.
#include <QString>
#include <functional>

class QWidget;

namespace Platform {

// Shows the save dialog, offering `previous` (the name chosen last time);
// returns the chosen file name, or the empty text when the user cancels.
QString GetSaveFileName(QWidget *parent, const QString &previous);

// Tests answer the save dialog themselves: the hook gets the offered name
// and returns the chosen one ("" acts as Cancel). An empty hook restores the
// dialog.
using SaveFileNameHook = std::function<QString(const QString &previous)>;
void SetSaveFileNameHook(SaveFileNameHook hook);

// Creates the file, or empties it when it exists, and writes content as
// UTF-8. A file that cannot be written gets a message box naming it; returns
// false then.
bool WriteTextFile(const QString &path, const QString &content, QWidget *parent = nullptr);

} // namespace Platform
