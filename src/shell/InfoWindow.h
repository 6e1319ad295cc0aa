#pragma once
// The information window frmInfo: the help and FAQ documents that lie
// beside the program (or in its share folder once installed), shown in one
// modeless window.
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

class InfoWindow : public QWidget {
    Q_OBJECT
public:
    InfoWindow();

    // Shows the document at Path in place of the one shown before; false
    // (and an empty page) when it cannot be read.
    bool LoadDocument(const QString &Path);
    // Places the text and the Exit button in the window's client area.
    void ArrangeInfoForm();

    QTextBrowser *rtfInfo = nullptr;
    QPushButton *cmdExit = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
};

// The one information window, created on first use.
InfoWindow *frmInfo();
bool InfoWindowExists();

namespace ZoS_General {
// The help document "Sin_help.hlp" and the FAQ "Sin_Info.hlp".
void ShowHelp();
void ShowInfoFaq();
// The folder the two documents are looked for in: the program's folder unless
// set otherwise (an empty text restores that).
QString InfoDocumentFolder();
void SetInfoDocumentFolder(const QString &folder);
// Where a document is read from: beside the program (the build folder), else
// in ../share/vexmoor from there (an installed program). When neither holds
// it, the path beside the program.
QString InfoDocumentPath(const QString &document);
} // namespace ZoS_General
