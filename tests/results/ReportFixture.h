#pragma once
// A small smoking report, worked out by hand, shared by the report tests.
//
// PAST tab (SinTab 1):
//   period 1  Jan - 2009 .. Feb - 2009, switched on, 1.00 pack a day (packs,
//             position 19), $5.00 a pack from start to end (linear), 15% / 3%:
//             each month costs 5 x 1 x 30.42 = $152.10, grows 1% a month.
//   period 2  Apr - 2009 .. Apr - 2009, set but switched off, 9% / 3%.
//   period 3  Jun - 2009 .. Jun - 2009, switched on, 10 cigarettes a day
//             (position 9), $4.00 rising 12% a year: 4 x 1.01 = $4.04 a pack,
//             4.04 x 0.5 x 30.42 = $61.45 a month; 15% / 3%.
//   The report: M(1) G(1) S(2) G(2) M(3): Jan, Feb, Mar (gap), Apr (off),
//   May (gap), Jun.
// FUTURE tab (SinTab 2):
//   period 1  Aug - 2009 .. Aug - 2009, switched on, as past period 1.
// Result boxes: past total $366, cumulative of past period 3 $380, future
// total $152.
#include <QString>

#include "engine/SinWindow.h"
#include "platform/Controls.h"
#include "shared/ZoS_General.h"
#include "sins/smoking/SmokingWindow.h"

namespace ReportFixture {

struct PeriodInput {
    const char *start;
    const char *stop;
    const char *interest;
    const char *inflation;
    const char *increase;
    qint16 index;
    bool packs;
    const char *initialCost;
    const char *finalCost;
    bool percent;
};

inline void SetPeriod(SinWindow *w, bool future, qint16 k, const PeriodInput &in, bool included)
{
    using namespace ZoS_General;
    const qint16 t = future ? w->SinTabFuture() : w->SinTabPast();
    PeriodSet[k][t] = true;
    PeriodIncluded[k][t] = included;
    PeriodStartDate[k][t] = QString::fromLatin1(in.start);
    PeriodStopDate[k][t] = QString::fromLatin1(in.stop);
    PeriodInterestRate[k][t] = QString::fromLatin1(in.interest);
    PeriodInflationRate[k][t] = QString::fromLatin1(in.inflation);
    PeriodPercentIncrease[k][t] = QString::fromLatin1(in.increase);
    SinParameters[t].Index[k] = in.index;
    SinParameters[t].Mode[k] = in.packs;
    SinParameters[t].InitialCost[k] = QString::fromUtf8(in.initialCost);
    SinParameters[t].FinalCost[k] = QString::fromUtf8(in.finalCost);
    SinParameters[t].PercentIncreaseMode[k] = in.percent;
    Platform::SetEnabled(w->TabOf(future).txtResultsPeriod[k], included);
}

inline void ClearTab(SinWindow *w, bool future)
{
    using namespace ZoS_General;
    const qint16 t = future ? w->SinTabFuture() : w->SinTabPast();
    for (qint16 k = 1; k <= 4; ++k) {
        PeriodSet[k][t] = false;
        PeriodIncluded[k][t] = true;
        Platform::SetEnabled(w->TabOf(future).txtResultsPeriod[k], false);
    }
}

const PeriodInput Past1 = {"Jan - 2009", "Feb - 2009", "15%", "3%", "0%", 19, true, "$5.00", "$5.00", false};
const PeriodInput Past2 = {"Apr - 2009", "Apr - 2009", "9%", "3%", "0%", 19, true, "$5.00", "$5.00", false};
const PeriodInput Past3 = {"Jun - 2009", "Jun - 2009", "15%", "3%", "12%", 9, false, "$4.00", "$9.99", true};
const PeriodInput Future1 = {"Aug - 2009", "Aug - 2009", "15%", "3%", "0%", 19, true, "$5.00", "$5.00", false};

// The quantity lists the stored positions are read from, filled by the
// loads of both tabs (once: a load adds its entries to what a list holds).
inline void LoadLists(SinWindow *w)
{
    auto *smoking = dynamic_cast<SmokingWindow *>(w);
    if (!smoking)
        return;
    if (smoking->comPacksPerDayPast->ListCount() == 0)
        smoking->LoadSmokingParametersPast();
    if (smoking->comPacksPerDayFut->ListCount() == 0)
        smoking->LoadSmokingParametersFuture();
}

inline void Fill(SinWindow *w)
{
    LoadLists(w);
    ClearTab(w, false);
    ClearTab(w, true);
    SetPeriod(w, false, 1, Past1, true);
    SetPeriod(w, false, 2, Past2, false);
    SetPeriod(w, false, 3, Past3, true);
    SetPeriod(w, true, 1, Future1, true);
    w->txtResultsTotalPast->SetText(QStringLiteral("$366"));
    w->txtCumulativeResultsPeriodPast[3]->SetText(QStringLiteral("$380"));
    w->txtResultsTotalFut->SetText(QStringLiteral("$152"));
}

// ---- expected texts

// Tab-separated month rows of the past report (months 1 and 2, then 3 to 6).
const QString PastRows12 = QStringLiteral(
    "1 \t1 \tJan - 2009 \t1.00         \t$5.00            \t$152.10        \t$153.62        \t$152           \t$154          \r\n"
    "2 \t1 \tFeb - 2009 \t1.00         \t$5.00            \t$152.10        \t$155.16        \t$304           \t$309          \r\n");
const QString PastRows3456 = QStringLiteral(
    "3 \tN/A \tMar - 2009 \t0.00         \tN/A              \t$0.00            \t$3.09          \t$304           \t$312          \r\n"
    "4 \t2 \tApr - 2009 \t0.00         \tN/A              \t$0.00            \t$1.56          \t$304           \t$313          \r\n"
    "5 \tN/A \tMay - 2009 \t0.00         \tN/A              \t$0.00            \t$1.57          \t$304           \t$315          \r\n"
    "6 \t3 \tJun - 2009 \t0.50         \t$4.04            \t$61.45         \t$65.21         \t$366           \t$380          \r\n");

// Grid rows of the past report, months 1 to 6, cells joined by TAB.
const QStringList PastGridRows = {
    QStringLiteral("1 \t1 \tJan - 2009 \t1.00         \t$5.00            \t$152.10      \t$154        \t$152           \t$154          "),
    QStringLiteral("2 \t1 \tFeb - 2009 \t1.00         \t$5.00            \t$152.10      \t$155        \t$304           \t$309          "),
    QStringLiteral("3 \tN/A \tMar - 2009 \t0            \tN/A              \t$0           \t$3          \t$304           \t$312          "),
    QStringLiteral("4 \t2 \tApr - 2009 \t0            \tN/A              \t$0           \t$2          \t$304           \t$313          "),
    QStringLiteral("5 \tN/A \tMay - 2009 \t0            \tN/A              \t$0           \t$2          \t$304           \t$315          "),
    QStringLiteral("6 \t3 \tJun - 2009 \t0.50         \t$4.04            \t$61.45       \t$65         \t$366           \t$380          "),
};

const QString Rule = QString(88, u'_') + QStringLiteral("\r\n");

const QString PastBlock1 = QStringLiteral(
    "Past Period 1 Set and Enabled and has the following Parmeters:\r\n"
    "Start Smoking Date for Period is: Jan - 2009\r\n"
    "Stop Smoking Date for Period is: Feb - 2009\r\n"
    "Initial Cost of Cigarettes at Start Smoking Date: $5.00\r\n"
    "Final Cost of Cigarettes at Stop Smoking Date: $5.00\r\n"
    "Pack of Cigarettes Smoked Per Day During Period: 1.00\r\n"
    "Yearly Savings Rate One can Earn on Saved Money: 15%\r\n"
    "Yearly Inflation Rate: 3%\r\n") + Rule;
const QString PastBlock3 = QStringLiteral(
    "Past Period 3 Set and Enabled and has the following Parmeters:\r\n"
    "Start Smoking Date for Period is: Jun - 2009\r\n"
    "Stop Smoking Date for Period is: Jun - 2009\r\n"
    "Initial Cost of Cigarettes at Start Smoking Date: $4.00\r\n"
    "Yearly Percent Increase in Cigarette Cost in Smoking Period: 12%\r\n"
    "Pack of Cigarettes Smoked Per Day During Period: 0.50\r\n"
    "Yearly Savings Rate One can Earn on Saved Money: 15%\r\n"
    "Yearly Inflation Rate: 3%\r\n") + Rule;
const QString FutureBlock1 = QStringLiteral(
    "Future Period 1 Set and Enabled and has the following Parmeters:\r\n"
    "Start Smoking Date for Period is: Aug - 2009\r\n"
    "Stop Smoking Date for Period is: Aug - 2009\r\n"
    "Initial Cost of Cigarettes at Start Smoking Date: $5.00\r\n"
    "Final Cost of Cigarettes at Stop Smoking Date: $5.00\r\n"
    "Pack of Cigarettes Smoked Per Day During Period: 1.00\r\n"
    "Yearly Savings Rate One can Earn on Saved Money: 15%\r\n"
    "Yearly Inflation Rate: 3%\r\n") + Rule;

// The five header lines and the empty line of tab-separated text.
const QString Header = QStringLiteral(
    "Index\tPeriod\tEval.           \tPacks          \tCost of             \tSmoking            \tSmoking Cost:      \tCumulative         \tCumulative          \r\n"
    "     \t      \tMonth           \tSmoked         \tCigarettes          \tCost               \tMonth With         \tSmoking Cost:      \tSmoking Cost        \r\n"
    "     \t      \t                \tPer Day        \tPer Pack            \tPer Month          \tInterest           \tIn Month           \tIn Month            \r\n"
    "     \t      \t                \t               \t                    \t\tOut of             \t                   \tOut of             \tWith                \r\n"
    "     \t      \t                \t               \t                    \t\tPocket             \t                   \tPocket             \tInterest            \r\n"
    "\r\n");

// The summary join: the gap month 7 (Jul - 2009) from the boxes' $366 and
// $380 at past period 3's rates, then future month 1 numbered anew in the
// document (8 in the grid).
const QString SummaryGapRow = QStringLiteral(
    "7 \tN/A \tJul - 2009 \t0.00         \tN/A              \t$0.00            \t$3.80          \t$366           \t$384          \r\n");
const QString SummaryFutureRow = QStringLiteral(
    "1 \t1 \tAug - 2009 \t1.00         \t$5.00            \t$152.10        \t$157.46        \t$518           \t$541          \r\n");
const QStringList SummaryGridRows78 = {
    QStringLiteral("7 \tN/A \tJul - 2009 \t0            \tN/A              \t$0           \t$4          \t$366           \t$384          "),
    QStringLiteral("8 \t1 \tAug - 2009 \t1.00         \t$5.00            \t$152.10      \t$157        \t$518           \t$541          "),
};

} // namespace ReportFixture
