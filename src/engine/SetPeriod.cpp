// Setting a period (captions, result boxes, tab total and cumulative chain)
// and switching set periods on and off.
#include "engine/ZoS_CombFunctions.h"

#include <exception>

#include "engine/EngineUtil.h"
#include "platform/Controls.h"
#include "shared/MonthLabels.h"
#include "shared/SharedState.h"
#include "sins/smoking/SinWindow.h"

namespace ZoS_CombFunctions {

using namespace ZoS_General;
using namespace EngineUtil;
using Platform::SetEnabled;
using Platform::SetVisible;

namespace {

constexpr int SetColor = 49152;  // green
constexpr int UnsetColor = 255;  // red

// The user's dates of a period are usable: both are months and the stop
// does not lie before the start. Otherwise the user is told why.
bool DatesInOrder(const QString &start, const QString &stop)
{
    if (!IsMonthLabel(start) || !IsMonthLabel(stop)) {
        Platform::MsgBox(QStringLiteral("Please choose a start month and a stop month from the lists, "
                                        "then press Set again."));
        return false;
    }
    if (MonthIndex(stop) < MonthIndex(start)) {
        Platform::MsgBox(QStringLiteral("The stop month (%1) lies before the start month (%2).\r\n"
                                        "Please choose a stop month on or after the start month, "
                                        "then press Set again.")
                             .arg(stop, start));
        return false;
    }
    return true;
}

void RecalculateResults(SinWindow *form, bool future, qint16 SinTab)
{
    PeriodTab &tab = form->TabOf(future);
    const int t = SinTab;
    bool included[5] = {};
    double sum = 0;
    for (int j = 1; j <= 4; ++j) {
        included[j] = Platform::Enabled(tab.txtResultsPeriod[j]) && PeriodIncluded[j][t];
        // An unset period has no results of its own: its hidden boxes keep "0".
        tab.txtResultsPeriod[j]->SetText(PeriodSet[j][t] ? MoneyText(form->CostInPeriod(future, qint16(j)))
                                                         : QStringLiteral("0"));
        if (included[j])
            sum += MoneyValue(tab.txtResultsPeriod[j]->Text());
    }
    tab.txtResultsTotal->SetText(MoneyText(sum));

    for (int j = 1; j <= 4; ++j) {
        TextBox *box = tab.txtCumulativeResultsPeriod[j];
        if (!PeriodSet[j][t]) {
            box->SetText(QStringLiteral("0"));
            continue;
        }
        QString starting = QStringLiteral("0");
        if (j >= 2) {
            int i = j - 1;
            while (i >= 1 && !included[i])
                --i;
            if (i >= 1) {
                box->SetText(MoneyText(form->CumulativeCostBetweenPeriod(
                    future, tab.txtCumulativeResultsPeriod[i]->Text(), qint16(i), PeriodStopDate[i][t],
                    PeriodStartDate[j][t])));
            } else {
                box->SetText(QStringLiteral("0"));
            }
            starting = box->Text();
        }
        box->SetText(MoneyText(form->CumulativeCostInPeriod(future, starting, qint16(j), PeriodStopDate[j][t])));
    }
}

void ApplyPeriodEnabledStates(SinWindow *form, bool future, qint16 SinTab)
{
    PeriodTab &tab = form->TabOf(future);
    const int t = SinTab;
    bool anySet = false;
    for (int j = 1; j <= 4; ++j) {
        if (!PeriodSet[j][t])
            continue;
        anySet = true;
        const bool on = tab.rbnEnabledPeriod[j]->Value();
        PeriodIncluded[j][t] = on;
        SetVisible(tab.txtResultsPeriod[j], on);
        SetEnabled(tab.txtResultsPeriod[j], on);
        SetVisible(tab.txtCumulativeResultsPeriod[j], on);
        SetEnabled(tab.txtCumulativeResultsPeriod[j], on);
    }
    // One recalculation on the complete state shows what a run after each
    // period would show last.
    if (anySet)
        RecalculateResults(form, future, SinTab);
}

void SetPeriod(SinWindow *form, bool future, qint16 Period, qint16 SinTab)
{
    PeriodTab &tab = form->TabOf(future);
    const int k = Period;
    const int t = SinTab;
    if (k < 1 || k > 4)
        return;
    // Nothing changes for a period whose dates cannot be computed.
    if (!DatesInOrder(PeriodStartDate[k][t], PeriodStopDate[k][t]))
        return;
    const QString stopText = tab.comStop->Text();
    const QString stop = IsMonthLabel(stopText) ? stopText : PeriodStopDate[k][t];
    const int m = GetMonthNumber(stop);
    const int y = GetYearNumber(stop);
    const QString word = tab.TabWord();

    for (int j = 1; j <= 4; ++j) {
        OptionButton *option = tab.optTimePeriod[j];
        if (j <= k) {
            SetEnabled(option, true);
            option->setText(QStringLiteral("%1 Period %2 SET to Dates: (%3) to (%4)")
                                .arg(word)
                                .arg(j)
                                .arg(PeriodStartDate[j][t], PeriodStopDate[j][t]));
            option->SetForeColor(SetColor);
            SetEnabled(tab.frmEnabledDisabledPeriod[j], true);
            SetEnabled(tab.rbnEnabledPeriod[j], true);
            SetEnabled(tab.rbnDisabledPeriod[j], true);
            PeriodSet[j][t] = true;
            SetEnabled(tab.txtResultsPeriod[j], true);
            SetVisible(tab.txtResultsPeriod[j], true);
            SetEnabled(tab.txtCumulativeResultsPeriod[j], true);
            SetVisible(tab.txtCumulativeResultsPeriod[j], true);
            tab.txtResultsPeriod[j]->SetText(MoneyText(form->CostInPeriod(future, qint16(j))));
        } else {
            SetEnabled(option, false);
            option->setText(QStringLiteral("%1 Period %2").arg(word).arg(j));
            option->SetForeColor(UnsetColor);
            SetEnabled(tab.frmEnabledDisabledPeriod[j], false);
            SetEnabled(tab.rbnEnabledPeriod[j], false);
            SetEnabled(tab.rbnDisabledPeriod[j], false);
            PeriodSet[j][t] = false;
            SetEnabled(tab.txtResultsPeriod[j], false);
            SetVisible(tab.txtResultsPeriod[j], false);
            SetEnabled(tab.txtCumulativeResultsPeriod[j], false);
            SetVisible(tab.txtCumulativeResultsPeriod[j], false);
            tab.txtResultsPeriod[j]->SetText(QStringLiteral("0"));
        }
    }

    // The next period opens unless this one ends in the tab's limit month.
    if (k < 4) {
        const QString limit = future ? MonthAfterPresentLabel() : PresentMonthLabel();
        const bool atLimit = m == GetMonthNumber(limit) && y == GetYearNumber(limit);
        SetEnabled(tab.optTimePeriod[k + 1], !atLimit);
    }
    SetEnabled(tab.txtResultsTotal, true);
    SetVisible(tab.txtResultsTotal, true);
    for (int j = 2; j <= 4; ++j) {
        tab.rbnEnabledPeriod[j]->SetValue(true);
        tab.rbnDisabledPeriod[j]->SetValue(false);
    }
    SetEnabled(tab.cmdSetPeriodParams, false);
    if (PeriodSet[1][t]) {
        SetEnabled(tab.cmdAdvResultsDoc, true);
        SetEnabled(tab.cmdAdvResultsSpd, true);
        SetEnabled(tab.cmdAdvResultsDocSummary, true);
        SetEnabled(tab.cmdAdvResultsSpdSummary, true);
        if (!future) {
            SetEnabled(form->cmdAdvResultsDocSummaryTot, true);
            SetEnabled(form->cmdAdvResultsSpdSummaryTot, true);
        }
    }
    for (int j = k + 1; j <= 4; ++j)
        PeriodFirstVisit[j][t] = true;

    double sum = 0;
    for (int j = 1; j <= 4; ++j)
        sum += MoneyValue(tab.txtResultsPeriod[j]->Text());
    tab.txtResultsTotal->SetText(MoneyText(sum));

    TextBox *const *cum = tab.txtCumulativeResultsPeriod.data();
    cum[1]->SetText(MoneyText(form->CumulativeCostInPeriod(future, QStringLiteral("0"), 1, PeriodStopDate[1][t])));
    for (int j = 2; j <= k; ++j) {
        cum[j]->SetText(MoneyText(form->CumulativeCostBetweenPeriod(future, cum[j - 1]->Text(), qint16(j - 1),
                                                                    PeriodStopDate[j - 1][t],
                                                                    PeriodStartDate[j][t])));
        cum[j]->SetText(MoneyText(form->CumulativeCostInPeriod(future, cum[j]->Text(), qint16(j),
                                                               PeriodStopDate[j][t])));
    }
    for (int j = k + 1; j <= 4; ++j)
        cum[j]->SetText(QStringLiteral("0"));

    // The ribbons were set above: flags, boxes, total and chain follow them.
    ApplyPeriodEnabledStates(form, future, SinTab);
}

} // namespace

bool PeriodDatesInOrder(SinWindow *Form_ZoS, bool future)
{
    PeriodTab &tab = Form_ZoS->TabOf(future);
    return DatesInOrder(tab.comStart->Text(), tab.comStop->Text());
}

void SetPeriodFuture(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab)
{
    SetPeriod(Form_ZoS, true, Period, SinTab);
}

void SetPeriodPast(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab)
{
    SetPeriod(Form_ZoS, false, Period, SinTab);
}

void ApplyPeriodEnabledStatesFuture(SinWindow *Form_ZoS, qint16 SinTab)
{
    ApplyPeriodEnabledStates(Form_ZoS, true, SinTab);
}

void ApplyPeriodEnabledStatesPast(SinWindow *Form_ZoS, qint16 SinTab)
{
    ApplyPeriodEnabledStates(Form_ZoS, false, SinTab);
}

void RecalculateResultsFuture(SinWindow *Form_ZoS, qint16 SinTab)
{
    RecalculateResults(Form_ZoS, true, SinTab);
}

void RecalculateResultsPast(SinWindow *Form_ZoS, qint16 SinTab)
{
    RecalculateResults(Form_ZoS, false, SinTab);
}

} // namespace ZoS_CombFunctions
