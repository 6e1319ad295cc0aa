// The TOTAL tab: both tabs' periods and totals side by side, the cumulative
// total carried from the past chain across the gap through the future chain,
// and that total grown on to a month the user picks.
#include "engine/ZoS_CombFunctions.h"

#include <exception>

#include "engine/CostCore.h"
#include "engine/EngineUtil.h"
#include "engine/SinWindow.h"
#include "platform/Controls.h"
#include "platform/NumberParse.h"
#include "shared/Money.h"
#include "shared/MonthLabels.h"
#include "shared/SharedState.h"

namespace ZoS_CombFunctions {

using namespace ZoS_General;
using namespace EngineUtil;
using Platform::SetEnabled;
using Platform::SetVisible;

namespace {

const QString TotalPattern = QStringLiteral("$#,###");

// What the TOTAL tab knows of one PAST or FUTURE tab, from the core's
// results. The amounts are handed on as the tab's boxes show them: the total
// and the last cumulative cost rounded to whole money units.
struct Side {
    bool HasData = false;   // a total other than zero and a period set and switched on
    qint16 First = 0;       // first and last period set and switched on
    qint16 Last = 0;
    double Total = 0;       // the tab's total as shown
    QString LastCumulative; // the shown cumulative cost of period Last
};

// A tab whose total is not zero, with at least one period set and switched
// on behind it, is a side with data.
Side SideOf(SinWindow *form, bool future, qint16 SinTab)
{
    Side side;
    side.First = FirstSetAndOn(SinTab);
    side.Last = LastSetAndOn(SinTab);
    if (side.Last == 0)
        return side;
    const CostCore::TabResults r = CostCore::WalkTab(*form, future, SinTab);
    side.Total = CostCore::ShownValue(r.Total);
    side.LastCumulative = CostCore::Shown(r.Cumulative[side.Last]);
    side.HasData = side.Total != 0;
    return side;
}

// The same read back from the tab's boxes, as the combined results still
// take it.
Side SideFromBoxes(PeriodTab &tab, qint16 SinTab)
{
    Side side;
    bool ok = false;
    side.Total = MoneyValue(tab.txtResultsTotal->Text(), &ok);
    side.First = FirstSetAndOn(SinTab);
    side.Last = LastSetAndOn(SinTab);
    side.HasData = ok && side.Total != 0 && side.Last != 0;
    if (side.Last != 0)
        side.LastCumulative = tab.txtCumulativeResultsPeriod[side.Last]->Text();
    return side;
}

// Total boxes still empty (no period of that tab set yet) read "0".
void FillEmptyTotals(SinWindow *form)
{
    if (form->txtResultsTotalPast->Text().isEmpty())
        form->txtResultsTotalPast->SetText(QStringLiteral("0"));
    if (form->txtResultsTotalFut->Text().isEmpty())
        form->txtResultsTotalFut->SetText(QStringLiteral("0"));
}

// The cumulative total over both tabs, or the empty text when neither has data.
QString CumulativeTotal(SinWindow *form, qint16 SinTabFut, qint16 SinTabPast, const Side &past, const Side &fut)
{
    if (past.HasData && fut.HasData) {
        const double gap = form->CumulativeCostBetweenPeriodPast(past.LastCumulative, past.Last,
                                                                 PeriodStopDate[past.Last][SinTabPast],
                                                                 PeriodStartDate[fut.First][SinTabFut]);
        const QString chain = FutureCumulativeChain(form, SinTabFut, NumberText(gap));
        return chain.isEmpty() ? MoneyText(gap) : chain;
    }
    if (fut.HasData)
        return fut.LastCumulative;
    if (past.HasData)
        return past.LastCumulative;
    return QString();
}

bool ReadRate(const QString &text, const QString &name, double &rate)
{
    bool ok = false;
    rate = Platform::ToNumber(text, &ok);
    if (!ok || rate < 0 || rate > 100) {
        Platform::MsgBox(QStringLiteral("The %1 \"%2\" is not a rate from 0% to 100%.\r\n"
                                        "Please choose a rate from the list or type one such as 5%.")
                             .arg(name, Platform::QuotedInput(text)));
        return false;
    }
    return true;
}

// The future month typed or chosen: a month label within the list's range.
bool ReadFutureDate(ComboBox *combo, QString &date)
{
    date = combo->Text().trimmed();
    const QString first = ListEntry(combo, 0);
    const QString last = ListEntry(combo, combo->ListCount() - 1);
    bool inRange = IsMonthLabel(date);
    if (inRange && IsMonthLabel(first) && IsMonthLabel(last))
        inRange = MonthIndex(date) >= MonthIndex(first) && MonthIndex(date) <= MonthIndex(last);
    if (!inRange) {
        Platform::MsgBox(QStringLiteral("The Future Date \"%1\" is not a month from %2 to %3.\r\n"
                                        "Please choose a month from the list or type one such as %2.")
                             .arg(Platform::QuotedInput(combo->Text()), first, last));
        return false;
    }
    return true;
}

// The cumulative total grown from the month `from` to the chosen month at the
// tab's savings rate less its inflation rate. A refused input leaves the
// future-date total as it was.
void WriteFutureDateTotal(SinWindow *form, const QString &from)
{
    double savings = 0;
    double inflation = 0;
    QString date;
    if (!ReadRate(form->comInterestRateFutureDateTot->Text(), QStringLiteral("Future Savings Rate"), savings)
        || !ReadRate(form->comInflationRateFutureDateTot->Text(), QStringLiteral("Future Inflation Rate"), inflation)
        || !ReadFutureDate(form->comCumulativeFutureDateTot, date))
        return;
    bool ok = false;
    const double total = MoneyValue(form->txtCumulativeResultsTotalSummaryTot->Text(), &ok);
    if (!ok)
        return;
    try {
        const double grown = form->CostAfterLastPeriod(NumberText(total), savings - inflation, from, date);
        form->txtCumulativeFutureDateTot->SetText(FormatMoney(grown, TotalPattern));
    } catch (const std::exception &) {
        Platform::MsgBox(QStringLiteral("The Future Date \"%1\" cannot be reached from %2.\r\n"
                                        "Please choose a month from the list.")
                             .arg(Platform::QuotedInput(date), from));
    }
}

// The months the total can be carried to: monthly from the start month up to
// January or June five years on, then every six months up to `years` on.
void FillFutureDateList(ComboBox *combo, const QString &start, int years)
{
    const qint16 m = GetMonthNumber(start);
    const qint16 y = GetYearNumber(start);
    combo->SetText(start);
    const QString m5 = MakeMonthLabel(m < 6 ? 1 : 6, qint16(y + 5));
    const QString end = MakeMonthLabel(m < 6 ? 1 : 6, Platform::CheckedInt16(y + years));
    FillDateCombo(true, combo, m5, end, 6);
    FillDateCombo(false, combo, start, m5, 1);
}

void DisableFutureDateControls(SinWindow *form)
{
    SetEnabled(form->comInterestRateFutureDateTot, false);
    SetEnabled(form->comInflationRateFutureDateTot, false);
    SetEnabled(form->txtCumulativeFutureDateTot, false);
    SetEnabled(form->txtCumulativeResultsTotalSummaryTot, false);
    SetEnabled(form->comCumulativeFutureDateTot, false);
}

void ShowDateLabels(PeriodTab &tab, std::array<QLabel *, 9> &lblTo, int toOffset, qint16 SinTab)
{
    for (int k = 1; k <= 4; ++k) {
        const bool shown = SetAndOn(k, SinTab);
        SetVisible(lblTo[k + toOffset], shown);
        SetVisible(tab.lblFirstDate[k], shown);
        SetVisible(tab.lblLastDate[k], shown);
        if (shown) {
            tab.lblFirstDate[k]->setText(PeriodStartDate[k][SinTab]);
            tab.lblLastDate[k]->setText(PeriodStopDate[k][SinTab]);
        }
    }
}

// A tab's periods, cumulative costs and total as the core works them out, as
// the tab shows them: an unset period reads "0". A tab with no period set
// shows what its boxes hold (nothing, before the first period is set).
void ShowTabFigures(SinWindow *form, bool future, qint16 SinTab)
{
    PeriodTab &tab = form->TabOf(future);
    bool anySet = false;
    for (int k = 1; k <= 4; ++k)
        anySet = anySet || PeriodSet[k][SinTab];
    if (!anySet) {
        for (int k = 1; k <= 4; ++k) {
            tab.txtResultsPeriod[k + 4]->SetText(tab.txtResultsPeriod[k]->Text());
            tab.txtCumulativeResultsPeriod[k + 4]->SetText(tab.txtCumulativeResultsPeriod[k]->Text());
        }
        tab.txtResultsTotalSummary->SetText(tab.txtResultsTotal->Text());
        return;
    }
    const CostCore::TabResults r = CostCore::WalkTab(*form, future, SinTab);
    for (int k = 1; k <= 4; ++k) {
        tab.txtResultsPeriod[k + 4]->SetText(r.Set[k] ? CostCore::Shown(r.Cost[k]) : QStringLiteral("0"));
        tab.txtCumulativeResultsPeriod[k + 4]->SetText(r.Set[k] ? CostCore::Shown(r.Cumulative[k])
                                                                : QStringLiteral("0"));
    }
    tab.txtResultsTotalSummary->SetText(CostCore::Shown(r.Total));
}

void CopyBoxState(TextBox *from, TextBox *to)
{
    SetEnabled(to, Platform::Enabled(from));
    SetVisible(to, Platform::Visible(from));
}

} // namespace

void RefreshSummaryTab(SinWindow *Form_ZoS, qint16 SinTabFut, qint16 SinTabPast)
{
    SinWindow *form = Form_ZoS;
    PeriodTab &past = form->tabPast;
    PeriodTab &fut = form->tabFut;
    ShowDateLabels(past, form->lblTo, 0, SinTabPast);
    ShowDateLabels(fut, form->lblTo, 4, SinTabFut);
    SetEnabled(form->cmdCumulativeFutureDateTot, false);

    ShowTabFigures(form, false, SinTabPast);
    ShowTabFigures(form, true, SinTabFut);
    for (int k = 1; k <= 4; ++k) {
        CopyBoxState(past.txtCumulativeResultsPeriod[k], past.txtCumulativeResultsPeriod[k + 4]);
        CopyBoxState(fut.txtCumulativeResultsPeriod[k], fut.txtCumulativeResultsPeriod[k + 4]);
        CopyBoxState(past.txtResultsPeriod[k], past.txtResultsPeriod[k + 4]);
        CopyBoxState(fut.txtResultsPeriod[k], fut.txtResultsPeriod[k + 4]);
    }
    CopyBoxState(past.txtResultsTotal, past.txtResultsTotalSummary);
    CopyBoxState(fut.txtResultsTotal, fut.txtResultsTotalSummary);
    FillEmptyTotals(form);

    const Side pastSide = SideOf(form, false, SinTabPast);
    const Side futSide = SideOf(form, true, SinTabFut);
    form->txtResultsTotalSummaryTot->SetText(FormatMoney(pastSide.Total + futSide.Total, TotalPattern));

    SetEnabled(form->comInterestRateFutureDateTot, true);
    SetEnabled(form->comInflationRateFutureDateTot, true);
    SetEnabled(form->txtCumulativeFutureDateTot, true);
    SetEnabled(form->txtCumulativeResultsTotalSummaryTot, true);
    SetEnabled(form->comCumulativeFutureDateTot, true);

    if (!pastSide.HasData && !futSide.HasData) {
        const QString none = QStringLiteral("n/a");
        form->txtResultsTotalSummaryTot->SetText(none);
        form->txtCumulativeResultsTotalSummaryTot->SetText(none);
        form->txtCumulativeFutureDateTot->SetText(none);
        DisableFutureDateControls(form);
        SetEnabled(form->cmdAdvResultsDocSummaryTot, false);
        SetEnabled(form->cmdAdvResultsSpdSummaryTot, false);
        return;
    }

    form->txtCumulativeResultsTotalSummaryTot->SetText(CumulativeTotal(form, SinTabFut, SinTabPast, pastSide, futSide));
    const bool fromFuture = futSide.HasData;
    const QString start = fromFuture ? PeriodStopDate[futSide.Last][SinTabFut]
                                     : PeriodStopDate[pastSide.Last][SinTabPast];
    FillFutureDateList(form->comCumulativeFutureDateTot, start, fromFuture ? 105 : 155);
    WriteFutureDateTotal(form, start);

    SetEnabled(form->cmdAdvResultsDocSummaryTot, true);
    SetEnabled(form->cmdAdvResultsSpdSummaryTot, true);
}

void ComputeFutureDateTotal(SinWindow *Form_ZoS, qint16 SinTabFut, qint16 SinTabPast)
{
    SinWindow *form = Form_ZoS;
    FillEmptyTotals(form);
    const Side pastSide = SideOf(form, false, SinTabPast);
    const Side futSide = SideOf(form, true, SinTabFut);
    if (pastSide.Last != 0)
        form->PastBeginManualDate = PeriodStopDate[pastSide.Last][SinTabPast];
    if (futSide.Last != 0)
        form->FutureBeginManualDate = PeriodStopDate[futSide.Last][SinTabFut];

    if (!pastSide.HasData && !futSide.HasData) {
        const QString none = QStringLiteral("n/a");
        form->txtCumulativeResultsTotalSummaryTot->SetText(none);
        form->txtCumulativeFutureDateTot->SetText(none);
        DisableFutureDateControls(form);
        SetEnabled(form->cmdCumulativeFutureDateTot, false);
        return;
    }
    WriteFutureDateTotal(form, futSide.HasData ? form->FutureBeginManualDate : form->PastBeginManualDate);
    SetEnabled(form->cmdCumulativeFutureDateTot, false);
}

void RefreshCombinedSinTotals(SinWindow *Form_ZoS, qint16 SinTabFut, qint16 SinTabPast)
{
    SinWindow *form = Form_ZoS;
    FillEmptyTotals(form);
    const Side pastSide = SideFromBoxes(form->tabPast, SinTabPast);
    const Side futSide = SideFromBoxes(form->tabFut, SinTabFut);
    const QString total = CumulativeTotal(form, SinTabFut, SinTabPast, pastSide, futSide);
    form->txtCumulativeResultsTotalSummaryTot->SetText(total.isEmpty() ? QStringLiteral("0") : total);
}

QString FutureCumulativeChain(SinWindow *Form_ZoS, qint16 SinTab, const QString &StartingCost)
{
    return CostCore::FutureChain(*Form_ZoS, SinTab, StartingCost);
}

} // namespace ZoS_CombFunctions
