/*
 * Builds the frame that both results windows share. The constructor sets the window flags and
 * builds the pop-up "Edit" menu. The event handlers then pass each resize to the subclass's
 * ArrangeControls, each close request to its ExitResults, and each right click to that menu. A
 * subclass supplies the two pure virtual methods; the base only decides when they run.
 */
#include "results/ResultsWindowBase.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QResizeEvent>

ResultsWindowBase::ResultsWindowBase(const QString &name) : QWidget(nullptr)
{
    setObjectName(name);
    // No Close in the title bar: Exit is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint);
    RightClickMenu = new QMenu(QStringLiteral("Edit"), this);
    RightClickMenu->setObjectName(QStringLiteral("RightClickMenu"));
    cmdSelectAll = RightClickMenu->addAction(QStringLiteral("Select All"));
    cmdSelectAll->setObjectName(QStringLiteral("cmdSelectAll"));
    cmdCopy = RightClickMenu->addAction(QStringLiteral("Copy"));
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
}

QPushButton *ResultsWindowBase::BoldButton(const QString &caption, QWidget *parent, const QString &name, qreal points)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    QFont f = b->font();
    f.setBold(true);
    if (points > 0)
        f.setPointSizeF(points);
    b->setFont(f);
    return b;
}

void ResultsWindowBase::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // A minimised window has no size worth laying out for, so ArrangeControls waits until the
    // window is restored.
    if (!isMinimized())
        ArrangeControls();
}

void ResultsWindowBase::closeEvent(QCloseEvent *e)
{
    // The window is never closed, only hidden by Exit.
    e->ignore();
    // Ignoring the event first keeps the widget alive. A close request from the title bar
    // therefore takes the same ExitResults path as the window's own way out.
    ExitResults();
}

void ResultsWindowBase::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        // The return keeps the right click from the base handler; the menu opens at the cursor's
        // screen position.
        RightClickMenu->popup(e->globalPosition().toPoint());
        return;
    }
    QWidget::mousePressEvent(e);
}
