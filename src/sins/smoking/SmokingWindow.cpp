/*
 * Sets up the smoking sin window on top of the shared priced-sin window. SmokingInfo and
 * SmokingDesign build the sin's identity, lists, captions, defaults and report words, and the
 * constructor hands both to the base class. The window adds a currency button: Load grows the
 * window by 750 units to make room for it, Load and OnResize place it above the sin-switch button,
 * and a click retires it for good and refills the four price lists with DollarMode off. Month rows
 * and counts per day go to the smoking routines of CostCore.
 */
#include "sins/smoking/SmokingWindow.h"

#include <QTabBar>

#include "platform/Controls.h"
#include "platform/NumberFormat.h"
#include "shared/SharedState.h"
#include "sins/pattern/Layout.h"
#include "sins/pattern/ShellServices.h"
#include "sins/smoking/MakerSite.h"

using namespace Platform;
using namespace ZoS_General;

namespace {

// Fields are set by name here, so HasCreditButtons and UpperCaseTotalFrame, which the unit-priced
// windows do not set, are switched on for this sin.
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
    i.UpperCaseTotalFrame = true;
    return i;
}

PricedSinDesign SmokingDesign()
{
    PricedSinDesign s;
    s.DailyFrame = QStringLiteral(": Daily Smoking");
    s.CostChangeFrame = QStringLiteral(": Cigarette Cost Change");
    s.MarkWithTabWord = false;   // a loaded tab's daily frame reads "Period 1: Daily Smoking"

    // Packs per day (0.05 to 10.00) or cigarettes per day (1 to 300), each in its own list.
    s.UnitOptionName = {QStringLiteral("OptPacksPerDay"), QStringLiteral("OptCigsPerDay")};
    s.UnitOptionCaption = {QStringLiteral("Packs (20 Cigs.)"), QStringLiteral("Cigarettes")};
    s.CountListName = {QStringLiteral("comPacksPerDay"), QStringLiteral("comCigsPerDay")};
    // 200 entries of (k+1)/20 packs: index 0 is 0.05, index 19 is 1.00 and index 199 is 10.00.
    for (int k = 0; k <= 199; ++k)
        s.CountEntries[0] << Format((k + 1) / 20.0, QStringLiteral("0.00"));
    // 300 entries where index k holds k+1 cigarettes, so index 19 is 20.
    for (int k = 0; k <= 299; ++k)
        s.CountEntries[1] << QString::number(k + 1);
    s.CountLabelName = QStringLiteral("lblSmokesPerDay");
    s.CountCaption = {QStringLiteral("Packs Per Day"), QStringLiteral("Cigarettes Per Day")};

    s.PercentOptionCaption = QStringLiteral("Percent Yearly Increase In Cost of Cigarettes During Period");
    s.InitialFinalOptionCaption = {QStringLiteral("Initial and Final Cost of Cigarettes In Period"),
                                   QStringLiteral("Initial and Final Cost of Cigarettes In Period")};
    s.CostLabelName = QStringLiteral("lblCigCost");
    s.PercentLabelName = QStringLiteral("lblCigPercentIncrease");
    s.CostCaptionDesign = QStringLiteral("Cost per Pack");
    s.PercentCaptionDesign = QStringLiteral("Yearly Increase Cost (%) of Cigarettes");
    s.CostCaption = {QStringLiteral("Cost Per Pack"), QStringLiteral("Cost Per Pack: Initial")};
    s.PercentCaption = {QStringLiteral("Yearly Increase Cost (%) of Cigarettes"), QStringLiteral("Cost Per Pack: Final")};

    s.DefaultCount = 19;          // 1.00 packs, 20 cigarettes
    s.DefaultInitialCost = 46;    // $5.00
    s.DefaultFinalCost = 54;      // $7.00

    PricedReportWords &r = s.Report;
    r.InitialCost = QStringLiteral("Initial Cost of Cigarettes at Start Smoking Date: ");
    r.PercentIncrease = QStringLiteral("Yearly Percent Increase in Cigarette Cost in Smoking Period: ");
    r.FinalCost = QStringLiteral("Final Cost of Cigarettes at Stop Smoking Date: ");
    r.CountPerDay = QStringLiteral("Pack of Cigarettes Smoked Per Day During Period: ");
    r.CountPattern = QStringLiteral("0.00");
    // One wording for each of the six monthly lines of the report.
    r.MonthLines = {QStringLiteral(" Packs Smoked Per Day: "),
                    QStringLiteral(" Cost of a Pack of Cigarettes: "),
                    QStringLiteral(" Out of Pocket Monthly Cost of Cigarettes: "),
                    QStringLiteral(" Monthly Cost of Cigarettes Including Interest for Month: "),
                    QStringLiteral(" Cumulative Cost of Cigarettes Thru Month: "),
                    QStringLiteral(" Cumulative Cost of Cigarettes Thru Month with Interest: ")};
    r.OutsideGridCostWidth = 12;
    // Five header rows of nine cells each, one cell per report column; in this design only the
    // last two rows are flagged true.
    r.Header = {{
        {false, {"Index", "Period", "Eval.", "Packs", "Cost of", "Smoking", "Smoking Cost:", "Cumulative", "Cumulative"}},
        {false, {"", "", "Month", "Smoked", "Cigarettes", "Cost", "Month With", "Smoking Cost:", "Smoking Cost"}},
        {false, {"", "", "", "Per Day", "Per Pack", "Per Month", "Interest", "In Month", "In Month"}},
        {true, {"", "", "", "", "", "Out of", "", "Out of", "With"}},
        {true, {"", "", "", "", "", "Pocket", "", "Pocket", "Interest"}},
    }};
    return s;
}

} // namespace

// The base class receives the identity and the design before this body runs; the currency button
// and the advertising are added afterwards.
SmokingWindow::SmokingWindow() : PricedSinWindow(SmokingInfo(), SmokingDesign())
{
    cmdEuro = Named(new QPushButton(QStringLiteral("Replace $ With Euro Symbol Throughout Program"), this),
                    QStringLiteral("cmdEuro"));
    cmdEuro->setToolTip(QStringLiteral("This button is Visible at Program Start.  Click or perform any Calculation "
                                       "or Sin Switch and the Button is Disabled!"));
    // This is only the starting geometry; Load later resizes the button and moves it against
    // cmdSwitchSins.
    SetGeometry(cmdEuro, 0, 9150, 12000, 700);
    connect(cmdEuro, &QPushButton::clicked, this, [this] { cmdEuro_Click(); });
    BuildAdvertising();
}

int SmokingWindow::DefaultHeight() const
{
    // The 750 difference is the strip that Load adds for the currency button and
    // RetireCurrencySwitch takes back.
    return Platform::Visible(cmdEuro) ? 11250 : 10500;
}

ZoS_General::MonthRow SmokingWindow::MonthRowFor(const PricedPeriod &in, double m, double n, qint16 period)
{
    return CostCore::SmokingMonth(in, m, n, period);
}

double SmokingWindow::CountPerDay(const PricedPeriod &in) const
{
    return CostCore::PacksPerDay(in);
}

// ---------------------------------------------------------------- start-up

void SmokingWindow::Load()
{
    // Each load starts in dollars; in this window only cmdEuro_Click turns DollarMode off.
    DollarMode = true;
    CurrentSinName = Info().Name;
    CurrentSinTab = SinTabPast();
    ArrangeSinFormOnShow(this);
    // The window grows by 750 after the shared arrangement to fit the currency button;
    // RetireCurrencySwitch removes exactly this amount.
    SetHeight(this, Height(this) + 750);

    // The balloon tool-tips, column 0 of the tool-tip table.
    if (ShellServices *shell = Shell())
        shell->SetToolTips(0, this);

    // The PAST parameters are loaded first, then the FUTURE tab's initial state.
    LoadSmokingParametersPast();
    LoadSmokingParametersInitialFuture();
    SetCaption(QStringLiteral("The \"%1\" Financial Calculator (%2)").arg(Info().TitleWord, MakerWebAddress));
    // Both advertising buttons start as null and only BuildAdvertising can set them, so each one
    // is checked before it is shown.
    if (cmdHideAdvertisingPast)
        SetVisible(cmdHideAdvertisingPast, true);
    if (cmdHideAdvertisingFut)
        SetVisible(cmdHideAdvertisingFut, true);
    // Every sin is marked unvisited, then only this window's slot is set, so the first window
    // starts as the one visited sin.
    for (bool &visited : SinVisited)
        visited = false;
    SinVisited[SinIndex()] = true;

    if (ShellServices *shell = Shell())
        shell->PlaceCreditButtons(this);

    SetWidth(cmdEuro, 12000);
    // The currency button is 100 shorter than the sin-switch button and shares its left edge.
    SetHeight(cmdEuro, Height(cmdSwitchSins) - 100);
    SetLeft(cmdEuro, Left(cmdSwitchSins));
    // The top is the window height minus the button height, the switch height and 700. This is the
    // same formula PlaceCurrencySwitch applies again on each resize.
    SetTop(cmdEuro, Height(this) - Height(cmdEuro) - Height(cmdSwitchSins) - 700);

    // The window opens with the focus on its tab strip, not silently inside
    // a list whose GotFocus the user's first click would then miss.
    SSTab_PastFutureSwitch->tabBar()->setFocus(Qt::OtherFocusReason);
}

void SmokingWindow::OnResize()
{
    // The shared arrangement must run first so that the currency button is placed against the new
    // position of cmdSwitchSins.
    ArrangeSinFormOnResize(this);
    PlaceCurrencySwitch();
}

void SmokingWindow::PlaceCurrencySwitch()
{
    // There is nothing to place while cmdEuro is still null.
    if (!cmdEuro)
        return;
    SetLeft(cmdEuro, Left(cmdSwitchSins));
    SetTop(cmdEuro, Height(this) - Height(cmdEuro) - Height(cmdSwitchSins) - 700);
}

// ---------------------------------------------------------------- currency switch

void SmokingWindow::RetireCurrencySwitch()
{
    // The button is hidden and disabled, and the 750 that Load added is removed, which also turns
    // DefaultHeight to 10500.
    SetVisible(cmdEuro, false);
    SetEnabled(cmdEuro, false);
    SetHeight(this, Height(this) - 750);
}

void SmokingWindow::cmdEuro_Click()
{
    // The switch is one-way: the button is retired before the lists change, and nothing here sets
    // DollarMode back to true.
    RetireCurrencySwitch();
    DollarMode = false;
    ComboBox *const priceLists[] = {comInitialCostFut, comFinalCostFut, comInitialCostPast, comFinalCostPast};
    // All four price lists, PAST and FUTURE, are emptied before any is refilled, and DollarMode is
    // already false when the refill runs.
    for (ComboBox *combo : priceLists)
        combo->Clear();
    for (ComboBox *combo : priceLists)
        FillPriceList(combo);
    // Each refilled list is set back to the design default, index 46 for the initial cost and 54
    // for the final cost.
    comInitialCostPast->SetListIndex(Design().DefaultInitialCost);
    comFinalCostPast->SetListIndex(Design().DefaultFinalCost);
    comInitialCostFut->SetListIndex(Design().DefaultInitialCost);
    comFinalCostFut->SetListIndex(Design().DefaultFinalCost);
}
