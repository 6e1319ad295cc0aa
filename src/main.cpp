// The Vexmoor Financial Calculator: the smoking window is the first window;
// the program ends when its windows are closed or Exit is pressed.
#include <QApplication>

#include "platform/QuitWhenPainted.h"
#include "shell/SinWindows.h"
#include "sins/smoking/SmokingWindow.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("The Vexmoor Financial Calculator"));

    SmokingWindow *window = frmZoS1();
    if (qEnvironmentVariableIsSet("VEXMOOR_QUIT_WHEN_SHOWN"))
        Platform::QuitWhenFirstPainted(window);
    window->Load();
    window->show();

    const int result = QApplication::exec();
    DestroyAllSinWindows();
    return result;
}
