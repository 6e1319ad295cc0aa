// Times Set and a ribbon click on a PAST tab of four periods of 25 years each,
// and one month row, on the smoking window. Prints milliseconds per call.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "engine/ZoS_CombFunctions.h"
#include "platform/Clock.h"
#include "shared/MonthLabels.h"
#include "shared/MonthRows.h"
#include "shared/SharedState.h"
#include "shell/SinWindows.h"
#include "sins/smoking/SmokingWindow.h"

using namespace ZoS_General;

// The mean time of one call of f, in milliseconds, from a single timer around all runs: 20 calls
// taking 320,000,000 ns give 16 ms each.
template <typename F>
double TimePerCall(int runs, F &&f)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i)
        f();
    return double(t.nsecsElapsed()) / 1e6 / runs;
}

int main(int argc, char **argv)
{
    // Always offscreen, replacing any platform already set in QT_QPA_PLATFORM.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A fixed today keeps the present month, and with it where past periods may end, the same on
    // every run.
    Platform::SetToday(QDate(2026, 12, 14));
    SmokingWindow *w = frmZoS1();
    w->Load();

    // Four past periods of 25 years each: 1926-2025.
    const qint16 t = 1;
    for (int p = 1; p <= 4; ++p) {
        // Period p starts in January of 1926 + 25(p - 1), that is 1926, 1951, 1976 or 2001, and
        // stops in December 24 years later: 300 months each.
        const int y0 = 1926 + (p - 1) * 25;
        PeriodStartDate[p][t] = MakeMonthLabel(1, qint16(y0));
        PeriodStopDate[p][t] = MakeMonthLabel(12, qint16(y0 + 24));
        PeriodInterestRate[p][t] = QStringLiteral("5%");
        PeriodInflationRate[p][t] = QStringLiteral("3%");
        PeriodPercentIncrease[p][t] = QStringLiteral("10%");
        PeriodIncluded[p][t] = true;
    }
    // Before Set is timed, the stop list is left holding period 4's stop date as its only entry.
    w->comStopPast->clear();
    w->comStopPast->addItem(PeriodStopDate[4][t]);

    const double set = TimePerCall(20, [&] { ZoS_CombFunctions::SetPeriodPast(w, 4, t); });
    // Period 2's ribbon is set to disabled, so the timed recalculation runs with one period
    // switched off.
    w->rbnDisabledPeriodPast[2]->SetValue(true);
    const double ribbon = TimePerCall(20, [&] {
        ZoS_CombFunctions::ApplyPeriodEnabledStatesPast(w, t);
        ZoS_CombFunctions::UpdateAdvResultsButtonsPast(w, t);
    });
    double perDay = 1;
    const double row = TimePerCall(100000, [&] {
        // perDay is reset before every call, so each call starts from the same value even if the
        // row routine changes it.
        perDay = 1;
        ParametersForMonthSmoking(7, 300, 5, 7, perDay, 0.1, true, true, 1);
    });

    std::printf("Set of past period 4 (4 x 300 months):   %8.3f ms  (target 16 ms)\n", set);
    std::printf("Ribbon click, recalculation:             %8.3f ms  (target 16 ms)\n", ribbon);
    std::printf("Smoking month row:                       %8.4f ms\n", row);
    // Prints the past total box, so the result of the timed work can be checked.
    std::printf("Total shown: %s\n", qPrintable(w->txtResultsTotalPast->Text()));
    return 0;
}
