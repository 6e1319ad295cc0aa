// The Vexmoor Financial Calculator: the smoking window is the first window;
// the program ends when its windows are closed or Exit is pressed.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "shell/SinWindows.h"
#include "sins/smoking/SmokingWindow.h"

namespace {

// For timing start-up (scripts/bench.sh): with VEXMOOR_QUIT_WHEN_SHOWN set
// the program ends as soon as its first window has been painted.
class QuitWhenPainted : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("The Vexmoor Financial Calculator"));

    SmokingWindow *window = frmZoS1();
    if (qEnvironmentVariableIsSet("VEXMOOR_QUIT_WHEN_SHOWN"))
        window->installEventFilter(new QuitWhenPainted(&app));
    window->Load();
    window->show();

    const int result = QApplication::exec();
    DestroyAllSinWindows();
    return result;
}
