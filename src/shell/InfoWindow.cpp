/*
 * Provides the single information window and the functions that find and show the help and FAQ
 * documents. Instance holds a QPointer, so frmInfo makes the window on demand and makes a new one
 * if the old one was deleted. ShowInfoDocument shows the window, loads the document that
 * InfoDocumentPath picks and warns in a message box when it cannot be read. The lookup starts in
 * the program's folder, or in a folder set with SetInfoDocumentFolder, and then tries the share
 * folder relative to it.
 */
#include "shell/InfoWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "platform/Controls.h"

using namespace Platform;

namespace {

QPointer<InfoWindow> &Instance()
{
    // QPointer turns null when the window is destroyed, so frmInfo never hands out a deleted
    // window.
    static QPointer<InfoWindow> w;
    return w;
}

// Where an installed program keeps its documents, seen from its bin folder.
const QString InstalledDocuments = QStringLiteral("../share/vexmoor");

QString &FolderOverride()
{
    static QString folder;
    return folder;
}

void ShowInfoDocument(const QString &document, const QString &title)
{
    InfoWindow *w = frmInfo();
    w->show();
    w->activateWindow();
    const QString path = ZoS_General::InfoDocumentPath(document);
    const bool loaded = w->LoadDocument(path);
    w->setWindowTitle(title);
    // The message names the path tried and the installed documents folder, both in the platform's
    // separators.
    if (!loaded)
        MsgBox(QStringLiteral("The document \"%1\" is missing or cannot be read. "
                              "It belongs in the program's folder or in \"%2\".")
                   .arg(QDir::toNativeSeparators(path),
                        QDir::toNativeSeparators(QDir::cleanPath(
                            QDir(ZoS_General::InfoDocumentFolder()).filePath(InstalledDocuments)))),
               title, w);
}

} // namespace

InfoWindow::InfoWindow()
{
    setObjectName(QStringLiteral("frmInfo"));
    // Sizes are given in twips and turned into pixels with TwipsPerPixel.
    resize(11640 / TwipsPerPixel, 9240 / TwipsPerPixel);

    rtfInfo = new QTextBrowser(this);
    rtfInfo->setObjectName(QStringLiteral("rtfInfo"));
    // Links in a document open outside this window instead of replacing the shown document.
    rtfInfo->setOpenExternalLinks(true);

    cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    QFont f = cmdExit->font();
    f.setBold(true);
    f.setPointSize(12);
    cmdExit->setFont(f);
    SetWidth(cmdExit, 1425);
    SetHeight(cmdExit, 615);
    // Exit only hides the window; the same instance and its document remain for the next request.
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::hide);

    // Lays the controls out once before the first resizeEvent arrives.
    ArrangeInfoForm();
}

bool InfoWindow::LoadDocument(const QString &Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Clearing keeps the previous document from staying visible under the new title.
        rtfInfo->clear();
        return false;
    }
    // The file's bytes are read as UTF-8 and shown as HTML, whatever its extension.
    rtfInfo->setHtml(QString::fromUtf8(file.readAll()));
    return true;
}

void InfoWindow::ArrangeInfoForm()
{
    // Client area in twips; sizes below zero (a tiny window) stop at zero.
    const int W = width() * TwipsPerPixel;
    const int H = height() * TwipsPerPixel;
    SetTop(rtfInfo, 200);
    SetLeft(rtfInfo, 200);
    // For a client area of 12000 by 9000 twips the text gets 11600 by 7600 at 200, 200, leaving
    // room below for Exit.
    SetHeight(rtfInfo, H - 1400);
    SetWidth(rtfInfo, W - 400);
    // With those numbers Exit sits at left 11600 - 1425 + 200 = 10375, aligned with the text's
    // right edge, and at top 7600 + 400 = 8000.
    SetLeft(cmdExit, Width(rtfInfo) - Width(cmdExit) + 200);
    SetTop(cmdExit, Height(rtfInfo) + 400);
}

void InfoWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The base class handles the event first; the controls are then fitted to the new size.
    ArrangeInfoForm();
}

InfoWindow *frmInfo()
{
    QPointer<InfoWindow> &w = Instance();
    // Created without a parent, so it is a top-level window of its own.
    if (!w)
        w = new InfoWindow;
    return w;
}

bool InfoWindowExists() { return !Instance().isNull(); }

namespace ZoS_General {

QString InfoDocumentFolder()
{
    // An empty override falls back to the program's folder, which needs the application object to
    // exist.
    return FolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : FolderOverride();
}

void SetInfoDocumentFolder(const QString &folder) { FolderOverride() = folder; }

QString InfoDocumentPath(const QString &document)
{
    const QDir folder(InfoDocumentFolder());
    const QString beside = folder.filePath(document);
    // A document beside the program wins even when an installed copy also exists.
    if (QFileInfo::exists(beside))
        return beside;
    // From a bin folder this gives ../share/vexmoor/document, with cleanPath removing the "..".
    const QString installed = QDir::cleanPath(folder.filePath(InstalledDocuments + u'/' + document));
    // When neither exists, the beside path is returned so the warning names it.
    return QFileInfo::exists(installed) ? installed : beside;
}

void ShowHelp()
{
    ShowInfoDocument(QStringLiteral("Sin_help.hlp"), QStringLiteral("info for The Vexmoor Financial Calculator"));
}

void ShowInfoFaq()
{
    ShowInfoDocument(QStringLiteral("Sin_Info.hlp"),
                     QStringLiteral("Info and FAQ on The Vexmoor Financial Calculator"));
}

} // namespace ZoS_General
