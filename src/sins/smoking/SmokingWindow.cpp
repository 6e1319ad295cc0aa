#include "sins/smoking/SmokingWindow.h"

#include <QStringList>
#include <QTabBar>
#include <cmath>

#include "engine/ZoS_CombFunctions.h"
#include "platform/Controls.h"
#include "platform/NumberFormat.h"
#include "platform/NumberParse.h"
#include "shared/Layout.h"
#include "shared/Money.h"
#include "shared/SharedState.h"
#include "shell/ToolTipMod.h"
#include "sins/smoking/MakerSite.h"

using namespace Platform;
using namespace ZoS_General;
namespace Engine = ZoS_CombFunctions;

namespace {

SinInfo SmokingInfo()
{
    SinInfo i;
    i.SinIndex = 0;
    i.Name = QStringLiteral("Smoking");
    i.Noun = QStringLiteral("Smoke");
    i.WindowName = QStringLiteral("frmZoS1");
    i.TitleWord = QStringLiteral("Quillane");
    i.ActivityText = QStringLiteral("Smoking");
    i.EnableDisableText = QStringLiteral("Smoking");
    i.HasCreditButtons = true;
    return i;
}

// Designs are drawn in pixels here and stored in twips.
void Place(QWidget *w, int x, int y, int width, int height)
{
    SetGeometry(w, x * TwipsPerPixel, y * TwipsPerPixel, width * TwipsPerPixel, height * TwipsPerPixel);
}

// Positions of the defaults in each list.
constexpr int DefaultPerDayIndex = 19;      // 1.00 packs, 20 cigarettes
constexpr int DefaultInitialCostIndex = 46; // 5.00
constexpr int DefaultFinalCostIndex = 54;   // 7.00
constexpr int DefaultPercentIncreaseIndex = 10;
constexpr int DefaultInterestRateIndex = 5;
constexpr int DefaultInflationRateIndex = 3;

QStringList PacksPerDayEntries()
{
    QStringList list;
    for (int k = 0; k <= 199; ++k)
        list << Format((k + 1) / 20.0, QStringLiteral("0.00"));
    return list;
}

QStringList CigsPerDayEntries()
{
    QStringList list;
    for (int k = 0; k <= 299; ++k)
        list << QString::number(k + 1);
    return list;
}

QStringList RateEntries()
{
    QStringList list;
    for (int k = 0; k <= 100; ++k)
        list << Format(k / 100.0, QStringLiteral("0%"));
    return list;
}

// The price ladder of a pack, with the money mark of the present money mode.
QStringList PriceLadderEntries()
{
    QStringList list;
    const QString pattern = QStringLiteral("$0.00");
    for (int j = 2; j <= 20; ++j)
        list << FormatMoney(j * 5 / 100.0, pattern);
    for (int j = 11; j <= 30; ++j)
        list << FormatMoney(j * 10 / 100.0, pattern);
    for (int j = 13; j <= 100; ++j)
        list << FormatMoney(j * 25 / 100.0, pattern);
    for (int j = 51; j <= 200; ++j)
        list << FormatMoney(j * 50 / 100.0, pattern);
    return list;
}

// Empties a list and fills it anew; the text shown stays when the new list
// has it.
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

} // namespace

SmokingWindow::SmokingWindow() : SinWindow(SmokingInfo())
{
    cmdEuro = Named(new QPushButton(QStringLiteral("Replace $ With Euro Symbol Throughout Program"), this),
                    QStringLiteral("cmdEuro"));
    cmdEuro->setToolTip(QStringLiteral("This button is Visible at Program Start.  Click or perform any Calculation "
                                       "or Sin Switch and the Button is Disabled!"));
    SetGeometry(cmdEuro, 0, 9150, 12000, 700);
    connect(cmdEuro, &QPushButton::clicked, this, [this] { cmdEuro_Click(); });
    BuildSmokingInputs(false);
    BuildSmokingInputs(true);
    WireSmokingHandlers(false);
    WireSmokingHandlers(true);
    BuildAdvertising();
}

int SmokingWindow::DefaultHeight() const
{
    return Platform::Visible(cmdEuro) ? 11250 : 10500;
}

// ---------------------------------------------------------------- start-up

void SmokingWindow::Load()
{
    DollarMode = true;
    CurrentSinName = Info().Name;
    CurrentSinTab = SinTabPast();
    ArrangeSinFormOnShow(this);
    SetHeight(this, Height(this) + 750);

    // The balloon tool-tips, column 0 of the tool-tip table.
    ToolTipMod::SetToolTips(0, this);

    LoadSmokingParametersPast();
    LoadSmokingParametersInitialFuture();
    SetCaption(QStringLiteral("The \"%1\" Financial Calculator (%2)").arg(Info().TitleWord, MakerWebAddress));
    if (cmdHideAdvertisingPast)
        SetVisible(cmdHideAdvertisingPast, true);
    if (cmdHideAdvertisingFut)
        SetVisible(cmdHideAdvertisingFut, true);
    for (bool &visited : SinVisited)
        visited = false;
    SinVisited[SinIndex()] = true;

    SetVisible(cmdRestoreProgram, false);
    SetLeft(cmdRestoreProgram, Left(cmdExit));
    SetWidth(cmdRestoreProgram, Width(cmdExit));
    SetHeight(cmdRestoreProgram, Height(cmdExit) - 300);
    SetTop(cmdRestoreProgram, Top(cmdExit) - 1500);

    SetLeft(cmdRevealDeveloper, Width(SSPanel_BackColor[2]) - 400);
    SetTop(cmdRevealDeveloper, Height(SSPanel_BackColor[2]) - 400);
    SetWidth(cmdRevealDeveloper, 60);
    SetHeight(cmdRevealDeveloper, 60);

    SetWidth(cmdEuro, 12000);
    SetHeight(cmdEuro, Height(cmdSwitchSins) - 100);
    SetLeft(cmdEuro, Left(cmdSwitchSins));
    SetTop(cmdEuro, Height(this) - Height(cmdEuro) - Height(cmdSwitchSins) - 700);

    // The window opens with the focus on its tab strip, not silently inside
    // a list whose GotFocus the user's first click would then miss.
    SSTab_PastFutureSwitch->tabBar()->setFocus(Qt::OtherFocusReason);
}

void SmokingWindow::OnResize()
{
    ArrangeSinFormOnResize(this);
    PlaceCurrencySwitch();
}

void SmokingWindow::PlaceCurrencySwitch()
{
    if (!cmdEuro)
        return;
    SetLeft(cmdEuro, Left(cmdSwitchSins));
    SetTop(cmdEuro, Height(this) - Height(cmdEuro) - Height(cmdSwitchSins) - 700);
}

// ---------------------------------------------------------------- currency switch

void SmokingWindow::RetireCurrencySwitch()
{
    SetVisible(cmdEuro, false);
    SetEnabled(cmdEuro, false);
    SetHeight(this, Height(this) - 750);
}

void SmokingWindow::cmdEuro_Click()
{
    RetireCurrencySwitch();
    DollarMode = false;
    ComboBox *const priceLists[] = {comInitialCostFut, comFinalCostFut, comInitialCostPast, comFinalCostPast};
    for (ComboBox *combo : priceLists)
        combo->Clear();
    for (ComboBox *combo : priceLists)
        FillPriceList(combo);
    comInitialCostPast->SetListIndex(DefaultInitialCostIndex);
    comFinalCostPast->SetListIndex(DefaultFinalCostIndex);
    comInitialCostFut->SetListIndex(DefaultInitialCostIndex);
    comFinalCostFut->SetListIndex(DefaultFinalCostIndex);
}

// ---------------------------------------------------------------- inputs

void SmokingWindow::BuildSmokingInputs(bool future)
{
    PeriodTab &t = TabOf(future);
    SmokingInputs &in = InputsOf(future);
    const QString S = future ? QStringLiteral("Fut") : QStringLiteral("Past");
    const QString Long = t.TabWord();
    auto name = [&](const char *base) { return QString::fromLatin1(base) + S; };
    auto styled = [&](ComboBox *combo) {
        combo->setPalette(t.comPercentIncrease->palette());
        combo->setFont(t.comPercentIncrease->font());
        return combo;
    };

    t.frmSetStart->setTitle(QStringLiteral("%1 Period 1: Date Started Smoking").arg(Long));
    t.frmSetStop->setTitle(QStringLiteral("%1 Period 1: Date Stopped Smoking").arg(Long));

    QGroupBox *daily = t.frmDaily;
    daily->setTitle(QStringLiteral("%1 Period 1: Daily Smoking").arg(Long));
    in.OptPacksPerDay = Named(new OptionButton(QStringLiteral("Packs (20 Cigs.)"), daily), name("OptPacksPerDay"));
    Place(in.OptPacksPerDay, 10, 24, 150, 24);
    in.OptCigsPerDay = Named(new OptionButton(QStringLiteral("Cigarettes"), daily), name("OptCigsPerDay"));
    Place(in.OptCigsPerDay, 10, 56, 150, 24);
    in.lblSmokesPerDay = Named(new QLabel(QStringLiteral("Packs Per Day"), daily), name("lblSmokesPerDay"));
    Place(in.lblSmokesPerDay, 170, 20, 124, 22);
    in.comPacksPerDay = styled(Named(new ComboBox(daily), name("comPacksPerDay")));
    Place(in.comPacksPerDay, 170, 50, 110, 26);
    in.comCigsPerDay = styled(Named(new ComboBox(daily), name("comCigsPerDay")));
    Place(in.comCigsPerDay, 170, 50, 110, 26);

    QGroupBox *cost = t.frmCostChange;
    cost->setTitle(QStringLiteral("%1 Period 1: Cigarette Cost Change").arg(Long));
    in.OptCigPercentCostIncrease =
        Named(new OptionButton(QStringLiteral("Percent Yearly Increase In Cost of Cigarettes During Period"), cost),
              name("OptCigPercentCostIncrease"));
    Place(in.OptCigPercentCostIncrease, 8, 18, 288, 20);
    in.OptCigInitialFinalCostIncrease =
        Named(new OptionButton(QStringLiteral("Initial and Final Cost of Cigarettes In Period"), cost),
              name("OptCigInitialFinalCostIncrease"));
    Place(in.OptCigInitialFinalCostIncrease, 8, 38, 288, 20);
    for (OptionButton *option : {in.OptCigPercentCostIncrease, in.OptCigInitialFinalCostIncrease}) {
        QFont font = option->font();
        font.setPointSizeF(font.pointSizeF() * 0.75);
        option->setFont(font);
    }
    in.lblCigCost = Named(new QLabel(QStringLiteral("Cost per Pack"), cost), name("lblCigCost"));
    Place(in.lblCigCost, 8, 62, 140, 22);
    in.comInitialCost = styled(Named(new ComboBox(cost), name("comInitialCost")));
    Place(in.comInitialCost, 8, 88, 100, 26);
    in.lblCigPercentIncrease =
        Named(new QLabel(QStringLiteral("Yearly Increase Cost (%) of Cigarettes"), cost), name("lblCigPercentIncrease"));
    in.lblCigPercentIncrease->setWordWrap(true);
    in.lblCigPercentIncrease->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    Place(in.lblCigPercentIncrease, 116, 58, 176, 30);
    in.comFinalCost = styled(Named(new ComboBox(cost), name("comFinalCost")));
    SetGeometry(in.comFinalCost, Left(t.comPercentIncrease), Top(t.comPercentIncrease), Width(t.comPercentIncrease),
                Height(t.comPercentIncrease));

    // As designed: packs per day and the yearly percentage selected.
    in.OptPacksPerDay->setChecked(true);
    in.OptCigPercentCostIncrease->setChecked(true);
    ShowCombo(in.comCigsPerDay, false);
    ShowCombo(in.comFinalCost, false);
}

void SmokingWindow::WireSmokingHandlers(bool future)
{
    PeriodTab &t = TabOf(future);
    SmokingInputs &in = InputsOf(future);
    for (ComboBox *combo : {in.comPacksPerDay, in.comCigsPerDay, in.comInitialCost, in.comFinalCost})
        WireSetButtonEnabler(t, combo);
    connect(in.OptPacksPerDay, &OptionButton::Click, this, [this, future] { UnitOptionClick(future, true); });
    connect(in.OptCigsPerDay, &OptionButton::Click, this, [this, future] { UnitOptionClick(future, false); });
    connect(in.OptCigPercentCostIncrease, &OptionButton::Click, this,
            [this, future] { PriceModeOptionClick(future, true); });
    connect(in.OptCigInitialFinalCostIncrease, &OptionButton::Click, this,
            [this, future] { PriceModeOptionClick(future, false); });
}

void SmokingWindow::UnitOptionClick(bool future, bool packs)
{
    SmokingInputs &in = InputsOf(future);
    SetEnabled(TabOf(future).cmdSetPeriodParams, true);
    in.lblSmokesPerDay->setText(packs ? QStringLiteral("Packs Per Day") : QStringLiteral("Cigarettes Per Day"));
    ShowCombo(packs ? in.comPacksPerDay : in.comCigsPerDay, true);
    ShowCombo(packs ? in.comCigsPerDay : in.comPacksPerDay, false);
}

void SmokingWindow::PriceModeOptionClick(bool future, bool percent)
{
    PeriodTab &t = TabOf(future);
    SmokingInputs &in = InputsOf(future);
    SetEnabled(t.cmdSetPeriodParams, true);
    ShowCombo(in.comInitialCost, true);
    ShowCombo(percent ? t.comPercentIncrease : in.comFinalCost, true);
    ShowCombo(percent ? in.comFinalCost : t.comPercentIncrease, false);
    in.lblCigCost->setText(percent ? QStringLiteral("Cost Per Pack") : QStringLiteral("Cost Per Pack: Initial"));
    in.lblCigPercentIncrease->setText(percent ? QStringLiteral("Yearly Increase Cost (%) of Cigarettes")
                                              : QStringLiteral("Cost Per Pack: Final"));
}

// ---------------------------------------------------------------- lists and defaults

void SmokingWindow::FillPriceList(ComboBox *combo)
{
    RefillList(combo, PriceLadderEntries());
}

void SmokingWindow::FillSmokingLists(bool future)
{
    PeriodTab &t = TabOf(future);
    SmokingInputs &in = InputsOf(future);
    // Each load fills the lists anew, so a repeated load never doubles them.
    RefillList(in.comPacksPerDay, PacksPerDayEntries());
    RefillList(in.comCigsPerDay, CigsPerDayEntries());
    const QStringList rates = RateEntries();
    RefillList(t.comPercentIncrease, rates);
    RefillList(t.comInterestRate1, rates);
    RefillList(t.comInflationRate1, rates);
    FillPriceList(in.comInitialCost);
    FillPriceList(in.comFinalCost);
}

void SmokingWindow::SelectSmokingDefaults(bool future)
{
    PeriodTab &t = TabOf(future);
    SmokingInputs &in = InputsOf(future);
    in.comPacksPerDay->SetListIndex(DefaultPerDayIndex);
    in.comCigsPerDay->SetListIndex(DefaultPerDayIndex);
    in.comInitialCost->SetListIndex(DefaultInitialCostIndex);
    in.comFinalCost->SetListIndex(DefaultFinalCostIndex);
    t.comPercentIncrease->SetListIndex(DefaultPercentIncreaseIndex);
    t.comInterestRate1->SetListIndex(DefaultInterestRateIndex);
    t.comInflationRate1->SetListIndex(DefaultInflationRateIndex);
}

// ---------------------------------------------------------------- loading a tab

void SmokingWindow::LoadSmokingParametersInitialFuture()
{
    Engine::HideFutureResults(this);
}

void SmokingWindow::LoadSmokingParametersFuture() { LoadSmokingParameters(true); }
void SmokingWindow::LoadSmokingParametersPast() { LoadSmokingParameters(false); }

void SmokingWindow::LoadSmokingParameters(bool future)
{
    PeriodTab &t = TabOf(future);
    SmokingInputs &in = InputsOf(future);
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
    FillSmokingLists(future);
    SelectSmokingDefaults(future);
    // A repeated load shows the defaults in their own units: packs per day and
    // the yearly percentage, so the lists shown match the options.
    in.OptPacksPerDay->SetValue(true);
    in.OptCigPercentCostIncrease->SetValue(true);
    InitializeSmokingParameters(future);
    if (future)
        Engine::EnablePeriodFramesFuture(this, 1);
    SetSmokingParameters(future, *t.CurrentPeriod);
    ShowCombo(in.comPacksPerDay, true);
    ShowCombo(in.comCigsPerDay, false);
    ShowCombo(in.comInitialCost, true);
    ShowCombo(in.comFinalCost, false);
    LabelMakerSmoke(future, 1);
    if (future) {
        SetPeriodParametersSmokingFuture(QStringLiteral("1"));
        Engine::ResetPeriodControlsFuture(this);
    } else {
        SetPeriodParametersSmokingPast(QStringLiteral("1"));
        Engine::ResetPeriodControlsPast(this);
    }
    SSTab_PastFutureSwitch->SetTabsEnabled(true);
}

// ---------------------------------------------------------------- per-period storage

void SmokingWindow::InitializeSmokingParametersFuture() { InitializeSmokingParameters(true); }
void SmokingWindow::InitializeSmokingParametersPast() { InitializeSmokingParameters(false); }

void SmokingWindow::InitializeSmokingParameters(bool future)
{
    SmokingInputs &in = InputsOf(future);
    const qint16 sinTab = TabOf(future).SinTab;
    if (future)
        Engine::InitializePeriodArraysFuture(this, sinTab);
    else
        Engine::InitializePeriodArraysPast(this, sinTab);
    SinParameterBlock &block = SinParameters[sinTab];
    for (int k = 1; k <= PeriodCount; ++k) {
        block.Index[k] = qint16(in.comPacksPerDay->ListIndex());
        block.Mode[k] = true;
        block.InitialCost[k] = in.comInitialCost->Text();
        block.FinalCost[k] = in.comFinalCost->Text();
        block.PercentIncreaseMode[k] = true;
    }
}

void SmokingWindow::SetSmokingParametersFuture(qint16 CurrentPeriodFuture)
{
    SetSmokingParameters(true, CurrentPeriodFuture);
}

void SmokingWindow::SetSmokingParametersPast(qint16 CurrentPeriodPast)
{
    SetSmokingParameters(false, CurrentPeriodPast);
}

void SmokingWindow::SetSmokingParameters(bool future, qint16 period)
{
    SmokingInputs &in = InputsOf(future);
    const qint16 sinTab = TabOf(future).SinTab;
    if (future)
        Engine::SavePeriodParametersFuture(this, period, sinTab);
    else
        Engine::SavePeriodParametersPast(this, period, sinTab);
    SinParameterBlock &block = SinParameters[sinTab];
    block.Mode[period] = in.OptPacksPerDay->Value();
    block.InitialCost[period] = in.comInitialCost->Text();
    block.FinalCost[period] = in.comFinalCost->Text();
    block.PercentIncreaseMode[period] = in.OptCigPercentCostIncrease->Value();
    block.Index[period] =
        qint16(in.OptPacksPerDay->Value() ? in.comPacksPerDay->ListIndex() : in.comCigsPerDay->ListIndex());
}

void SmokingWindow::GetSmokingParametersFuture(qint16 CurrentPeriodFuture)
{
    GetSmokingParameters(true, CurrentPeriodFuture);
}

void SmokingWindow::GetSmokingParametersPast(qint16 CurrentPeriodPast)
{
    GetSmokingParameters(false, CurrentPeriodPast);
}

void SmokingWindow::GetSmokingParameters(bool future, qint16 period)
{
    SmokingInputs &in = InputsOf(future);
    const qint16 sinTab = TabOf(future).SinTab;
    if (future)
        Engine::RestorePeriodParametersFuture(this, period, sinTab);
    else
        Engine::RestorePeriodParametersPast(this, period, sinTab);
    const SinParameterBlock &block = SinParameters[sinTab];

    in.OptPacksPerDay->SetValue(block.Mode[period]);
    in.OptCigsPerDay->SetValue(!block.Mode[period]);

    // Prices come back by amount, so a price stored before the switch to
    // euros finds the euro entry of the same amount.
    int initial = FindPriceByValue(in.comInitialCost, block.InitialCost[period]);
    if (initial < 0)
        initial = 0;
    in.comInitialCost->SetListIndex(initial);
    int finalIndex = FindPriceByValue(in.comFinalCost, block.FinalCost[period]);
    if (finalIndex < 0)
        finalIndex = initial < in.comFinalCost->ListCount() ? initial : 0;
    in.comFinalCost->SetListIndex(finalIndex);

    in.OptCigPercentCostIncrease->SetValue(block.PercentIncreaseMode[period]);
    in.OptCigInitialFinalCostIncrease->SetValue(!block.PercentIncreaseMode[period]);

    // The stored position is a position of the stored unit's list; the other
    // list takes it too when it has it (over 200 cigarettes the packs list
    // does not) and otherwise keeps its entry.
    const int index = block.Index[period];
    for (ComboBox *combo : {in.comPacksPerDay, in.comCigsPerDay})
        if (index >= 0 && index < combo->ListCount())
            combo->SetListIndex(index);
}

// ---------------------------------------------------------------- captions

void SmokingWindow::LabelMakerSmokePast(qint16 CurrentPeriodPast) { LabelMakerSmoke(false, CurrentPeriodPast); }
void SmokingWindow::LabelMakerSmokeFut(qint16 CurrentPeriodFuture) { LabelMakerSmoke(true, CurrentPeriodFuture); }

void SmokingWindow::LabelMakerSmoke(bool future, qint16 period)
{
    PeriodTab &t = TabOf(future);
    const QString prefix = QStringLiteral("%1 Period %2").arg(t.TabWord()).arg(period);
    t.frmSetStart->setTitle(prefix + QStringLiteral(": Date Started Smoking"));
    t.frmSetStop->setTitle(prefix + QStringLiteral(": Date Stopped Smoking"));
    t.frmDaily->setTitle(prefix + QStringLiteral(": Daily Smoking"));
    t.frmCostChange->setTitle(prefix + QStringLiteral(": Cigarette Cost Change"));
    t.frmRates->setTitle(prefix + QStringLiteral(": Savings and Inflation Rates"));
    t.cmdSetPeriodParams->setText(QStringLiteral("Set %1 Parameters").arg(prefix));
}

void SmokingWindow::SetPeriodParametersSmokingPast(const QString &Period)
{
    frmDailyPast->setTitle(QStringLiteral("Period %1: Daily Smoking").arg(Period));
}

void SmokingWindow::SetPeriodParametersSmokingFuture(const QString &Period)
{
    frmDailyFut->setTitle(QStringLiteral("Period %1: Daily Smoking").arg(Period));
}
