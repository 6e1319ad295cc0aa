/*
 * An event filter owned by the application waits for the window's first paint event, removes
 * itself, and then queues a quit.
 */
#include "platform/QuitWhenPainted.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace Platform {
namespace {

class QuitWhenPainted : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The quit is queued with a zero timer, and the filter returns false, so this paint
            // still finishes.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

void QuitWhenFirstPainted(QWidget *window)
{
    window->installEventFilter(new QuitWhenPainted(qApp));
}

} // namespace Platform
