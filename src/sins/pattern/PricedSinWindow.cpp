// The inputs of a priced sin window: the count and its unit, the price and
// how it moves, the lists and their defaults, loading a tab, storing and
// restoring a period, and the captions of the period frames.
#include "sins/pattern/PricedSinWindow.h"

#include <cmath>

#include "engine/ZoS_CombFunctions.h"
#include "platform/NumberFormat.h"
#include "platform/NumberParse.h"
#include "shared/Money.h"
#include "shared/SharedState.h"
#include "sins/pattern/Layout.h"

using namespace Platform;
using namespace ZoS_General;
namespace Engine = ZoS_CombFunctions;

namespace {

// Designs are drawn in pixels here and stored in twips.
void Place(QWidget *w, int x, int y, int width, int height)
{
    SetGeometry(w, x * TwipsPerPixel, y * TwipsPerPixel, width * TwipsPerPixel, height * TwipsPerPixel);
}

QStringList RateEntries()
{
    QStringList list;
    for (int k = 0; k <= 100; ++k)
        list << Format(k / 100.0, QStringLiteral("0%"));
    return list;
}

// The price ladder of one unit, with the money mark of the present money mode.
QStringList PriceLadderEntries(const std::vector<PriceRun> &ladder)
{
    QStringList list;
    const QString pattern = QStringLiteral("$0.00");
    for (const PriceRun &run : ladder)
        for (int j = run.First; j <= run.Last; ++j)
            list << FormatMoney(j * run.StepCents / 100.0, pattern);
    return list;
}

// Empties a list and fills it anew, so a repeated load never doubles it; the
// text shown stays when the new list has it.
void RefillList(ComboBox *combo, const QStringList &entries)
{
    const QString shown = combo->Text();
    combo->Clear();
    combo->addItems(entries);
    const int i = combo->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        combo->SetListIndex(i);
}

// The entry of a price list with the amount of a stored price text, whatever
// money mark either carries; -1 when there is none.
int FindPriceByValue(const ComboBox *combo, const QString &stored)
{
    bool ok = false;
    const double value = ToNumber(StripEuroSign(stored), &ok);
    if (!ok)
        return -1;
    for (int i = 0; i < combo->ListCount(); ++i) {
        bool entryOk = false;
        const double entry = ToNumber(StripEuroSign(combo->List(i)), &entryOk);
        if (entryOk && std::abs(entry - value) < 0.005)
            return i;
    }
    return -1;
}

void ShowCombo(ComboBox *combo, bool shown)
{
    SetEnabled(combo, shown);
    SetVisible(combo, shown);
}

// The text of a list the window may not have (empty then).
QString ListText(const ComboBox *combo)
{
    return combo ? combo->Text() : QString();
}

void SelectPosition(ComboBox *combo, int position)
{
    if (combo && position >= 0 && position < combo->ListCount())
        combo->SetListIndex(position);
}

// A stored count position in a list that may be shorter than the one it was
// picked from: a position past the end shows the last entry, so the count
// box always holds a count that Set can store.
void SelectNearestPosition(ComboBox *combo, int position)
{
    if (combo && combo->ListCount() > 0)
        combo->SetListIndex(NearestListPosition(position, combo->ListCount()));
}

} // namespace

PricedSinWindow::PricedSinWindow(const SinInfo &info, const PricedSinDesign &design) : SinWindow(info), m_design(design)
{
    BuildPricedInputs(false);
    BuildPricedInputs(true);
    WirePricedHandlers(false);
    WirePricedHandlers(true);
}

// ---------------------------------------------------------------- controls

void PricedSinWindow::BuildPricedInputs(bool future)
{
    PeriodTab &t = TabOf(future);
    PricedInputs &in = PricedInputsOf(future);
    const QString S = future ? QStringLiteral("Fut") : QStringLiteral("Past");
    auto styled = [&](ComboBox *combo) {
        combo->setPalette(t.comPercentIncrease->palette());
        combo->setFont(t.comPercentIncrease->font());
        return combo;
    };

    if (m_design.DateListTips) {
        t.comStart->setToolTip(QStringLiteral("Start %1 Date for Period").arg(ActivityName()));
        t.comStop->setToolTip(QStringLiteral("Stop %1 Date for Period").arg(ActivityName()));
    }

    QGroupBox *daily = t.frmDaily;
    for (int u = 0; u < 2; ++u) {
        in.UnitOption[u] = Named(new OptionButton(m_design.UnitOptionCaption[u], daily), m_design.UnitOptionName[u] + S);
        Place(in.UnitOption[u], 10, 24 + 32 * u, 150, 24);
        if (m_design.CountListName[u].isEmpty())
            continue;
        in.CountList[u] = styled(Named(new ComboBox(daily), m_design.CountListName[u] + S));
        Place(in.CountList[u], 170, 50, 110, 26);
    }
    in.lblCount = Named(new QLabel(m_design.CountCaption[m_design.StartUnit], daily), m_design.CountLabelName + S);
    // Two lines for the long captions ("Torvessa (Lost Wages), Per Month"); a
    // one-line caption stays centred where it always was.
    in.lblCount->setWordWrap(true);
    Place(in.lblCount, 170, 16, 128, 30);

    QGroupBox *cost = t.frmCostChange;
    in.lblPercentIncrease = Named(new QLabel(m_design.PercentCaptionDesign, cost), m_design.PercentLabelName + S);
    in.lblPercentIncrease->setWordWrap(true);
    in.lblPercentIncrease->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    Place(in.lblPercentIncrease, 116, 58, 176, 30);
    if (m_design.PriceMode) {
        in.OptCigPercentCostIncrease = Named(new OptionButton(m_design.PercentOptionCaption, cost),
                                             QStringLiteral("OptCigPercentCostIncrease") + S);
        Place(in.OptCigPercentCostIncrease, 8, 18, 288, 20);
        in.OptCigInitialFinalCostIncrease = Named(new OptionButton(m_design.InitialFinalOptionCaption[future ? 1 : 0], cost),
                                                  QStringLiteral("OptCigInitialFinalCostIncrease") + S);
        Place(in.OptCigInitialFinalCostIncrease, 8, 38, 288, 20);
        // Small, as the ribbons are, and still on one line each.
        SetSmallCaptionFont(in.OptCigPercentCostIncrease);
        SetSmallCaptionFont(in.OptCigInitialFinalCostIncrease);
        in.lblCost = Named(new QLabel(m_design.CostCaptionDesign, cost), m_design.CostLabelName + S);
        // On one line with the final price's caption opposite, just above its list.
        in.lblCost->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        Place(in.lblCost, 8, 62, 140, 26);
        in.comInitialCost = styled(Named(new ComboBox(cost), QStringLiteral("comInitialCost") + S));
        Place(in.comInitialCost, 8, 88, 100, 26);
        // The final price takes the place of the yearly percentage.
        in.comFinalCost = styled(Named(new ComboBox(cost), QStringLiteral("comFinalCost") + S));
        SetGeometry(in.comFinalCost, Left(t.comPercentIncrease), Top(t.comPercentIncrease),
                    Width(t.comPercentIncrease), Height(t.comPercentIncrease));
    }

    LabelMakerPriced(future, 1);
    // As designed: the sin's starting unit and the yearly percentage selected.
    in.UnitOption[m_design.StartUnit]->setChecked(true);
    if (in.OptCigPercentCostIncrease)
        in.OptCigPercentCostIncrease->setChecked(true);
    if (!in.OneCountList())
        ShowCombo(in.CountList[1 - m_design.StartUnit], false);
    if (in.comFinalCost)
        ShowCombo(in.comFinalCost, false);
}

void PricedSinWindow::WirePricedHandlers(bool future)
{
    PeriodTab &t = TabOf(future);
    PricedInputs &in = PricedInputsOf(future);
    for (ComboBox *combo : {in.CountList[0], in.CountList[1], in.comInitialCost, in.comFinalCost})
        if (combo)
            WireSetButtonEnabler(t, combo);
    for (int u = 0; u < 2; ++u)
        connect(in.UnitOption[u], &OptionButton::Click, this, [this, future, u] { UnitOptionClick(future, u); });
    if (!m_design.PriceMode)
        return;
    connect(in.OptCigPercentCostIncrease, &OptionButton::Click, this,
            [this, future] { PriceModeOptionClick(future, true); });
    connect(in.OptCigInitialFinalCostIncrease, &OptionButton::Click, this,
            [this, future] { PriceModeOptionClick(future, false); });
}

// ---------------------------------------------------------------- option clicks

void PricedSinWindow::UnitOptionClick(bool future, int unit)
{
    PeriodTab &t = TabOf(future);
    PricedInputs &in = PricedInputsOf(future);
    if (m_design.UnitClickCaptionsDailyFrame)
        t.frmDaily->setTitle(QStringLiteral("%1 Period %2").arg(t.TabWord()).arg(*t.CurrentPeriod) + m_design.DailyFrame);
    SetEnabled(t.cmdSetPeriodParams, true);
    in.lblCount->setText(m_design.CountCaption[unit]);
    if (in.OneCountList()) {
        // One list for both units: it takes the chosen unit's counts and shows
        // the position stored for the period, so a count picked but not set
        // is not carried over into the other unit.
        in.CountList[0]->Clear();
        in.CountList[0]->addItems(CountListEntries(unit));
        SelectNearestPosition(in.CountList[0], SinParameters[t.SinTab].Index[*t.CurrentPeriod]);
        return;
    }
    ShowCombo(in.CountList[unit], true);
    ShowCombo(in.CountList[1 - unit], false);
}

void PricedSinWindow::PriceModeOptionClick(bool future, bool percent)
{
    PeriodTab &t = TabOf(future);
    PricedInputs &in = PricedInputsOf(future);
    SetEnabled(t.cmdSetPeriodParams, true);
    ShowCombo(in.comInitialCost, true);
    ShowCombo(percent ? t.comPercentIncrease : in.comFinalCost, true);
    ShowCombo(percent ? in.comFinalCost : t.comPercentIncrease, false);
    in.lblCost->setText(m_design.CostCaption[percent ? 0 : 1]);
    in.lblPercentIncrease->setText(m_design.PercentCaption[percent ? 0 : 1]);
}

// ---------------------------------------------------------------- lists and defaults

void PricedSinWindow::FillPriceList(ComboBox *combo)
{
    RefillList(combo, PriceLadderEntries(m_design.PriceLadder));
}

int PricedSinWindow::PriceListPosition(const ComboBox *combo, const QString &stored)
{
    return FindPriceByValue(combo, stored);
}

void PricedSinWindow::FillPricedLists(bool future)
{
    PeriodTab &t = TabOf(future);
    PricedInputs &in = PricedInputsOf(future);
    // One list for both units holds the counts of the unit shown.
    for (int u = 0; u < 2; ++u)
        if (in.CountList[u])
            RefillList(in.CountList[u], CountListEntries(in.OneCountList() ? in.UnitShown() : u));
    const QStringList rates = RateEntries();
    RefillList(t.comPercentIncrease, rates);
    RefillList(t.comInterestRate1, rates);
    RefillList(t.comInflationRate1, rates);
    if (!m_design.PriceMode)
        return;
    FillPriceList(in.comInitialCost);
    FillPriceList(in.comFinalCost);
}

QStringList PricedSinWindow::CountListEntries(int unit) const
{
    const QStringList &counts = m_design.CountEntries[unit];
    if (m_design.CountMoneyPattern.isEmpty())
        return counts;
    QStringList amounts;
    amounts.reserve(counts.size());
    for (const QString &count : counts)
        amounts << FormatMoney(count, m_design.CountMoneyPattern);
    return amounts;
}

void PricedSinWindow::SelectPricedDefaults(bool future)
{
    PeriodTab &t = TabOf(future);
    PricedInputs &in = PricedInputsOf(future);
    for (ComboBox *combo : in.CountList)
        SelectPosition(combo, m_design.DefaultCount);
    SelectPosition(in.comInitialCost, m_design.DefaultInitialCost);
    SelectPosition(in.comFinalCost, m_design.DefaultFinalCost);
    SelectPosition(t.comPercentIncrease, m_design.DefaultPercentIncrease);
    SelectPosition(t.comInterestRate1, m_design.DefaultInterestRate);
    SelectPosition(t.comInflationRate1, m_design.DefaultInflationRate);
}

// A load shows the starting unit and the yearly percentage with the captions
// the window first had, so what the tab shows is what its periods store.
void PricedSinWindow::ShowDefaultUnitAndPriceMode(bool future)
{
    PeriodTab &t = TabOf(future);
    PricedInputs &in = PricedInputsOf(future);
    const int unit = m_design.LoadKeepsUnit ? in.UnitShown() : m_design.StartUnit;
    in.UnitOption[unit]->SetValue(true);
    // Selecting the yearly percentage runs its click, which captions the lists
    // for that mode; the load then shows the captions as first designed.
    if (m_design.PriceMode) {
        in.OptCigPercentCostIncrease->SetValue(true);
        in.lblCost->setText(m_design.CostCaptionDesign);
    }
    in.lblCount->setText(m_design.CountCaption[unit]);
    in.lblPercentIncrease->setText(m_design.PercentCaptionDesign);
    if (in.OneCountList()) {
        ShowCombo(in.CountList[0], true);
    } else {
        ShowCombo(in.CountList[unit], true);
        ShowCombo(in.CountList[1 - unit], false);
    }
    if (m_design.PriceMode) {
        ShowCombo(in.comInitialCost, true);
        ShowCombo(in.comFinalCost, false);
    }
    ShowCombo(t.comPercentIncrease, true);
}

// ---------------------------------------------------------------- loading a tab

// The FUTURE tab is filled when it is first opened; until then only its
// result boxes are put away.
void PricedSinWindow::LoadSinParametersInitialFuture()
{
    Engine::HideFutureResults(this);
}

void PricedSinWindow::LoadPricedParameters(bool future)
{
    PeriodTab &t = TabOf(future);
    const qint16 sinTab = t.SinTab;

    SSTab_PastFutureSwitch->SetTabsEnabled(false);
    SetEnabled(t.cmdSetPeriodParams, false);
    *t.PreviousPeriod = 1;
    *t.CurrentPeriod = 1;
    for (int k = 1; k <= PeriodCount; ++k) {
        PeriodFirstVisit[k][sinTab] = true;
        PeriodIncluded[k][sinTab] = true;
    }
    if (!future)
        Engine::EnablePeriodFramesPast(this, 1);
    ShowDefaultUnitAndPriceMode(future);
    FillPricedLists(future);
    SelectPricedDefaults(future);
    InitializePricedParameters(future);
    if (future)
        Engine::EnablePeriodFramesFuture(this, 1);
    SetPricedParameters(future, *t.CurrentPeriod);
    LabelMakerPriced(future, 1);
    SetPeriodParametersPriced(future, QStringLiteral("1"));
    if (future)
        Engine::ResetPeriodControlsFuture(this);
    else
        Engine::ResetPeriodControlsPast(this);
    SSTab_PastFutureSwitch->SetTabsEnabled(true);
}

// ---------------------------------------------------------------- per-period storage

void PricedSinWindow::InitializePricedParameters(bool future)
{
    PricedInputs &in = PricedInputsOf(future);
    const qint16 sinTab = TabOf(future).SinTab;
    if (future)
        Engine::InitializePeriodArraysFuture(this, sinTab);
    else
        Engine::InitializePeriodArraysPast(this, sinTab);
    // Every period gets the inputs shown, in the first unit and the yearly percentage.
    SinParameterBlock &block = SinParameters[sinTab];
    for (int k = 1; k <= PeriodCount; ++k) {
        block.Index[k] = qint16(in.CountList[0]->ListIndex());
        block.Mode[k] = true;
        block.InitialCost[k] = ListText(in.comInitialCost);
        block.FinalCost[k] = ListText(in.comFinalCost);
        block.PercentIncreaseMode[k] = true;
    }
}

void PricedSinWindow::SetPricedParameters(bool future, qint16 period)
{
    PricedInputs &in = PricedInputsOf(future);
    const qint16 sinTab = TabOf(future).SinTab;
    if (future)
        Engine::SavePeriodParametersFuture(this, period, sinTab);
    else
        Engine::SavePeriodParametersPast(this, period, sinTab);
    SinParameterBlock &block = SinParameters[sinTab];
    block.Mode[period] = in.UnitOption[0]->Value();
    block.InitialCost[period] = ListText(in.comInitialCost);
    block.FinalCost[period] = ListText(in.comFinalCost);
    block.PercentIncreaseMode[period] = !m_design.PriceMode || in.OptCigPercentCostIncrease->Value();
    block.Index[period] = qint16(in.CountListShown()->ListIndex());
}

void PricedSinWindow::GetPricedParameters(bool future, qint16 period)
{
    PricedInputs &in = PricedInputsOf(future);
    const qint16 sinTab = TabOf(future).SinTab;
    if (future)
        Engine::RestorePeriodParametersFuture(this, period, sinTab);
    else
        Engine::RestorePeriodParametersPast(this, period, sinTab);
    const SinParameterBlock &block = SinParameters[sinTab];

    // Selecting the unit runs its click: the lists and caption of that unit.
    in.UnitOption[0]->SetValue(block.Mode[period]);
    in.UnitOption[1]->SetValue(!block.Mode[period]);

    if (m_design.PriceMode) {
        // Prices come back by amount, so a price stored before the switch to
        // euros finds the euro entry of the same amount.
        int initial = FindPriceByValue(in.comInitialCost, block.InitialCost[period]);
        if (initial < 0)
            initial = 0;
        SelectPosition(in.comInitialCost, initial);
        int finalIndex = FindPriceByValue(in.comFinalCost, block.FinalCost[period]);
        if (finalIndex < 0)
            finalIndex = initial < in.comFinalCost->ListCount() ? initial : 0;
        SelectPosition(in.comFinalCost, finalIndex);

        in.OptCigPercentCostIncrease->SetValue(block.PercentIncreaseMode[period]);
        in.OptCigInitialFinalCostIncrease->SetValue(!block.PercentIncreaseMode[period]);
    }

    // The stored position is a position of the stored unit's list; a list of
    // the other unit takes it too when it has it and otherwise keeps its entry.
    // The list shown never stays on another period's count: past its end it
    // shows its last entry, the count the period is priced with.
    for (ComboBox *combo : in.CountList) {
        if (combo == in.CountListShown())
            SelectNearestPosition(combo, block.Index[period]);
        else
            SelectPosition(combo, block.Index[period]);
    }
}

// ---------------------------------------------------------------- captions

void PricedSinWindow::LabelMakerPriced(bool future, qint16 period)
{
    PeriodTab &t = TabOf(future);
    const QString prefix = QStringLiteral("%1 Period %2").arg(t.TabWord()).arg(period);
    const QString &start = m_design.StartFrame[future ? 1 : 0];
    const QString &stop = m_design.StopFrame[future ? 1 : 0];
    t.frmSetStart->setTitle(prefix + (start.isEmpty() ? QStringLiteral(": Date Started ") + Info().Name : start));
    t.frmSetStop->setTitle(prefix + (stop.isEmpty() ? QStringLiteral(": Date Stopped ") + Info().Name : stop));
    t.frmDaily->setTitle(prefix + m_design.DailyFrame);
    const bool pastWords = !future && !m_design.CostChangeFramePast.isEmpty();
    t.frmCostChange->setTitle(prefix + (pastWords ? m_design.CostChangeFramePast : m_design.CostChangeFrame));
    t.frmRates->setTitle(prefix + QStringLiteral(": Savings and Inflation Rates"));
    t.cmdSetPeriodParams->setText(QStringLiteral("Set %1 Parameters").arg(prefix));
}

void PricedSinWindow::SetPeriodParametersPriced(bool future, const QString &Period)
{
    PeriodTab &t = TabOf(future);
    const QString prefix = m_design.MarkWithTabWord ? t.TabWord() + QStringLiteral(" Period ") : QStringLiteral("Period ");
    t.frmDaily->setTitle(prefix + Period + m_design.DailyFrame);
}
