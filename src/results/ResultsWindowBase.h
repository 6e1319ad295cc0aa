#pragma once
// What the two results windows have in common: a caption, an Exit in place
// of the title bar's Close, a pop-up "Edit" menu with Select All and Copy,
// and a layout redone for every size but minimised.
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

class ResultsWindowBase : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindowBase(const QString &name);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }

    QMenu *RightClickMenu = nullptr;   // "Edit", pop-up only
    QAction *cmdSelectAll = nullptr;
    QAction *cmdCopy = nullptr;

    // The sin window whose report this window shows while it holds that
    // window's report buttons of this style; null when it holds none.
    QPointer<QWidget> ReportOwner;

    virtual void ExitResults() = 0;
    virtual void ArrangeControls() = 0;

protected:
    static QPushButton *BoldButton(const QString &caption, QWidget *parent, const QString &name, qreal points = 0);

    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

    QString m_lastFileName;
};
