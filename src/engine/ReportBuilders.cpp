// Month-by-month reports of one tab of a sin window: which periods and
// stretches between them make up the report, in which order; the window's
// line builders write the lines themselves, and the window hands the report
// to the results window.
#include "engine/ZoS_CombFunctions.h"

#include <array>
#include <functional>

#include "engine/EngineUtil.h"
#include "engine/SinWindow.h"
#include "shared/SharedState.h"

namespace ZoS_CombFunctions {

namespace {

using ZoS_General::PeriodStartDate;
using ZoS_General::PeriodStopDate;

// Period k counts in the report when it is set and switched on.
std::array<bool, 5> IncludedPeriods(qint16 SinTab)
{
    std::array<bool, 5> included{};
    for (qint16 k = 1; k <= 4; ++k)
        included[k] = EngineUtil::SetAndOn(k, SinTab);
    return included;
}

using PeriodLines = std::function<void(qint16 k)>;
using StretchLines = std::function<void(bool IsPeriod, qint16 k, const QString &first, const QString &second)>;

// From the first included period to the last: each included period's months,
// and between two of them the gap after each period and the months of every
// switched-off period in between. A gap is named by the period before it and
// runs to the start of the next period.
void MonthWalk(const std::array<bool, 5> &included, qint16 SinTab, const PeriodLines &period,
               const StretchLines &stretch)
{
    qint16 previous = 0;
    for (qint16 k = 1; k <= 4; ++k) {
        if (!included[k])
            continue;
        if (previous != 0) {
            stretch(false, previous, PeriodStopDate[previous][SinTab], PeriodStartDate[previous + 1][SinTab]);
            for (qint16 i = previous + 1; i < k; ++i) {
                stretch(true, i, PeriodStartDate[i][SinTab], PeriodStopDate[i][SinTab]);
                stretch(false, i, PeriodStopDate[i][SinTab], PeriodStartDate[i + 1][SinTab]);
            }
        }
        period(k);
        previous = k;
    }
}

QString BuildAdvResultsDoc(SinWindow *Form_ZoS, bool future, bool TextType, bool ResetCum, qint16 &CurIndex,
                           qint16 SinTab)
{
    const std::array<bool, 5> included = IncludedPeriods(SinTab);
    QString text;
    for (qint16 k = 1; k <= 4; ++k)
        text += future ? Form_ZoS->ParametersInPeriodDocFuture(k) : Form_ZoS->ParametersInPeriodDocPast(k);
    text += Form_ZoS->CsvText(!TextType);
    CurIndex = 0;
    if (ResetCum) {
        Form_ZoS->CurrentCumulativeCostWithInterest = 0;
        Form_ZoS->CurrentCumulativeCost = 0;
    }
    MonthWalk(
        included, SinTab,
        [&](qint16 k) {
            const double cum = Form_ZoS->CurrentCumulativeCost;
            const double cumWithInterest = Form_ZoS->CurrentCumulativeCostWithInterest;
            text += future ? Form_ZoS->ParametersForMonthInPeriodDocFuture(k, TextType, CurIndex, cum, cumWithInterest)
                           : Form_ZoS->ParametersForMonthInPeriodDocPast(k, TextType, CurIndex, cum, cumWithInterest);
        },
        [&](bool IsPeriod, qint16 k, const QString &first, const QString &second) {
            const double cum = Form_ZoS->CurrentCumulativeCost;
            const double cumWithInterest = Form_ZoS->CurrentCumulativeCostWithInterest;
            text += future ? Form_ZoS->ParametersForMonthInPeriodDocBetweenPeriodsFuture(
                                 IsPeriod, k, TextType, CurIndex, cum, cumWithInterest, first, second)
                           : Form_ZoS->ParametersForMonthInPeriodDocBetweenPeriodsPast(
                                 IsPeriod, k, TextType, CurIndex, cum, cumWithInterest, first, second);
        });
    // The whole text goes into the window at once.
    return Form_ZoS->ShowReportText(text);
}

void BuildAdvResultsSpd(SinWindow *Form_ZoS, bool future, bool ResetRows, bool NewGrid, qint16 &CurIndex,
                        qint16 SinTab)
{
    const std::array<bool, 5> included = IncludedPeriods(SinTab);
    if (ResetRows)
        CurIndex = 0;
    if (NewGrid) {
        Form_ZoS->StartReportGrid();
        Form_ZoS->CurrentCumulativeCostWithInterest = 0;
        Form_ZoS->CurrentCumulativeCost = 0;
    }
    MonthWalk(
        included, SinTab,
        [&](qint16 k) {
            const double cum = Form_ZoS->CurrentCumulativeCost;
            const double cumWithInterest = Form_ZoS->CurrentCumulativeCostWithInterest;
            future ? Form_ZoS->ParametersForMonthInPeriodSpdFuture(k, CurIndex, cum, cumWithInterest)
                   : Form_ZoS->ParametersForMonthInPeriodSpdPast(k, CurIndex, cum, cumWithInterest);
        },
        [&](bool IsPeriod, qint16 k, const QString &first, const QString &second) {
            const double cum = Form_ZoS->CurrentCumulativeCost;
            const double cumWithInterest = Form_ZoS->CurrentCumulativeCostWithInterest;
            future ? Form_ZoS->ParametersForMonthInPeriodSpdBetweenPeriodsFuture(IsPeriod, k, CurIndex, cum,
                                                                                 cumWithInterest, first, second)
                   : Form_ZoS->ParametersForMonthInPeriodSpdBetweenPeriodsPast(IsPeriod, k, CurIndex, cum,
                                                                               cumWithInterest, first, second);
        });
    Form_ZoS->FinishReportGrid();
}

} // namespace

QString BuildAdvResultsDocFuture(SinWindow *Form_ZoS, bool TextType, bool ResetCum, qint16 &CurIndex, qint16 SinTab)
{
    return BuildAdvResultsDoc(Form_ZoS, true, TextType, ResetCum, CurIndex, SinTab);
}

QString BuildAdvResultsDocPast(SinWindow *Form_ZoS, bool TextType, bool ResetCum, qint16 &CurIndex, qint16 SinTab)
{
    return BuildAdvResultsDoc(Form_ZoS, false, TextType, ResetCum, CurIndex, SinTab);
}

void BuildAdvResultsSpdFuture(SinWindow *Form_ZoS, bool ResetRows, bool NewGrid, qint16 &CurIndex, qint16 SinTab)
{
    BuildAdvResultsSpd(Form_ZoS, true, ResetRows, NewGrid, CurIndex, SinTab);
}

void BuildAdvResultsSpdPast(SinWindow *Form_ZoS, bool ResetRows, bool NewGrid, qint16 &CurIndex, qint16 SinTab)
{
    BuildAdvResultsSpd(Form_ZoS, false, ResetRows, NewGrid, CurIndex, SinTab);
}

} // namespace ZoS_CombFunctions
