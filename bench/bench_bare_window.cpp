// The yardstick for the program's start-up and memory: a bare Qt Widgets
// window of about the program's size, a tab widget holding 60 combo boxes of
// 100 entries each. It ends as soon as it has been painted; scripts/bench.sh
// times whole runs of it beside whole runs of the program. With --memory it
// prints its peak resident size before it ends.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTabWidget>
#include <cstdio>

#include "platform/QuitWhenPainted.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool memory = app.arguments().contains(QStringLiteral("--memory"));

    QTabWidget window;
    window.resize(800, 700);
    QStringList entries;
    for (int i = 1; i <= 100; ++i)
        entries << QStringLiteral("Entry %1").arg(i);
    for (int t = 0; t < 3; ++t) {
        auto *page = new QWidget;
        for (int c = 0; c < 20; ++c) {
            auto *combo = new QComboBox(page);
            combo->addItems(entries);
            combo->setGeometry(10 + (c % 4) * 190, 10 + (c / 4) * 40, 180, 28);
        }
        window.addTab(page, QStringLiteral("Tab %1").arg(t + 1));
    }
    Platform::QuitWhenFirstPainted(&window);
    window.show();
    const int result = QApplication::exec();

    if (memory) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    std::printf("%s\n", line.constData());
    }
    return result;
}
