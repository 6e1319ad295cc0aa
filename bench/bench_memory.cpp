// The program's peak resident size with every sin window built: started as
// the program starts, then each sin chosen in turn through the switch window
// as a user does. Prints the peak after start-up and after all twelve.
#include <QApplication>
#include <QFile>
#include <cstdio>

#include "shell/SwitchSins.h"
#include "shell/SinWindows.h"
#include "sins/smoking/SmokingWindow.h"

namespace {

double PeakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    SmokingWindow *smoking = frmZoS1();
    smoking->Load();
    smoking->show();
    QApplication::processEvents();
    const double atStart = PeakMiB();

    SinWindow *shown = smoking;
    for (int k = 1; k < 12; ++k) {
        shown->cmdSwitchSins->click();
        frmSwitchSins()->OptSwitchSins[k]->click();
        QApplication::processEvents();
        shown = SinWindowFor(k);
    }
    int built = 0;
    for (int k = 0; k < 12; ++k)
        built += SinWindowExists(k);
    std::printf("peak resident size: %.1f MiB at start-up, %.1f MiB with %d sin windows built (goal <= 60 MiB)\n",
                atStart, PeakMiB(), built);
    DestroyAllSinWindows();
    return 0;
}
