/*
 * Routes the save dialog through a replaceable hook and writes text files as UTF-8, showing a
 * message box when a write fails. The hook is a function-local static, so a hook once set serves
 * every later GetSaveFileName call until an empty hook is set.
 */
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileDialog>

#include "platform/Controls.h"

namespace Platform {

namespace {

SaveFileNameHook &Hook()
{
    static SaveFileNameHook hook;
    return hook;
}

} // namespace

void SetSaveFileNameHook(SaveFileNameHook hook) { Hook() = std::move(hook); }

QString GetSaveFileName(QWidget *parent, const QString &previous)
{
    if (Hook())
        return Hook()(previous);
    // No overwrite prompt: saving to an existing file replaces it.
    return QFileDialog::getSaveFileName(parent, QString(), previous, QString(), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool WriteTextFile(const QString &path, const QString &content, QWidget *parent)
{
    QFile file(path);
    const QByteArray bytes = content.toUtf8();
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (ok)
        ok = file.write(bytes) == bytes.size();
    if (ok)
        ok = file.flush();
    file.close();
    // close() can fail while it writes out what is left, so error() is checked after it.
    if (ok && file.error() != QFileDevice::NoError)
        ok = false;
    if (!ok)
        MsgBox(QStringLiteral("The file \"%1\" could not be written.").arg(path), QString(), parent);
    return ok;
}

} // namespace Platform
