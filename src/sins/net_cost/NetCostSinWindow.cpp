#include "sins/net_cost/NetCostSinWindow.h"

#include "platform/Controls.h"
#include "platform/NumberFormat.h"
#include "platform/NumberParse.h"
#include "shared/Money.h"
#include "shared/SharedState.h"
#include "sins/unit_priced/UnitPricedWindow.h"

using namespace Platform;
using namespace ZoS_General;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Designs are drawn in pixels here and stored in twips.
void Place(QWidget *w, int x, int y, int width, int height)
{
    SetGeometry(w, x * TwipsPerPixel, y * TwipsPerPixel, width * TwipsPerPixel, height * TwipsPerPixel);
}

// The amount of a price text, whatever money mark it carries.
double PriceOf(const QString &text)
{
    return ToNumber(StripEuroSign(text));
}

void ReplaceEntries(ComboBox *combo, const QStringList &entries)
{
    combo->Clear();
    combo->addItems(entries);
}

// A net-cost window is a priced window with the count of the unit-priced
// windows and a gross and a reasonable price that always rise by the yearly
// percentage. Its words are made of the unit, the sin's name, its activity
// ("Coffee Drinking") and its title word.
PricedSinDesign PricedDesignFor(const NetCostSinDesign &n)
{
    const QString unit = n.Unit;
    const QString units = unit + QStringLiteral("s");
    const QString title = n.Info.TitleWord;
    PricedSinDesign s = UnitPricedDesign();
    s.DailyFrame = QStringLiteral(": %1 Cost").arg(unit);
    s.CostChangeFrame = QStringLiteral(": %1 Cost Change").arg(unit);
    s.CostChangeFramePast = QStringLiteral(": %1 Cost Change").arg(n.Info.Name);
    s.StartFrame.fill(QStringLiteral(": Date Started Buying %1").arg(unit));
    s.StopFrame.fill(QStringLiteral(": Date Stopped Buying %1").arg(unit));
    s.DateListTips = n.DateListTips;
    s.ActivityName = n.Info.ActivityText;

    // 1 to 75 a day, or 30 to 2250 a month: one list refilled for the unit chosen.
    for (int k = 1; k <= 75; ++k) {
        s.CountEntries[0] << QString::number(k);
        s.CountEntries[1] << QString::number(30 * k);
    }
    s.CountLabelName = QStringLiteral("lbl%1PerDay").arg(units);
    s.CountCaption = {QStringLiteral("%1 Per Day").arg(units), QStringLiteral("%1 Per Month").arg(units)};

    // The window makes its two price lists itself; the yearly percentage is the only price model.
    s.PriceMode = false;
    s.CostLabelName = QStringLiteral("lbl%1Cost").arg(unit);
    s.CostCaptionDesign = QStringLiteral("Cost Per %1").arg(unit);
    s.PercentLabelName = QStringLiteral("lbl%1PercentIncrease").arg(unit);
    s.PercentCaptionDesign = QStringLiteral("Yearly Increase Cost (%) of %1").arg(unit);
    // The gross prices: $0.10 to $1.00 by $0.05, to $3.00 by $0.10, to $25.00 by $0.25.
    s.PriceLadder = {{2, 20, 5}, {11, 30, 10}, {13, 100, 25}};

    s.DefaultCount = n.DefaultCount;
    s.DefaultInitialCost = 38;    // $3.00
    s.DefaultFinalCost = 21;      // $1.10 in the reasonable list

    PricedReportWords &r = s.Report;
    r.CountPerDay = QStringLiteral("Pack of Cigarettes Drinkd Per Day During Period: ");
    r.MonthLines = {QStringLiteral(" %1 Per Day: ").arg(units),
                    QStringLiteral(" Gross: Cost of a %1: ").arg(unit),
                    QStringLiteral(" Out of Pocket Monthly %1: ").arg(title),
                    QStringLiteral(" Monthly %1 Including Interest for Month: ").arg(title),
                    QStringLiteral(" Cumulative %1 Thru Month: ").arg(title),
                    QStringLiteral(" Cumulative %1 Thru Month with Interest: ").arg(title)};
    r.MorePrices = {{4, QStringLiteral(" Subtracted Reasonable %1 Cost: ").arg(unit)},
                    {5, QStringLiteral(" Adjusted: Cost of a %1: ").arg(unit)}};
    r.OutsideGridCostWidth = n.OutsideGridCostWidth;
    r.OutsideGridMorePriceWidth = n.OutsideGridMorePriceWidth;
    return s;
}

} // namespace

NetCostSinWindow::NetCostSinWindow(const NetCostSinDesign &design)
    : PricedSinWindow(design.Info, PricedDesignFor(design)), m_monthRow(design.MonthRow), m_unit(design.Unit)
{
    BuildPriceInputs(false);
    BuildPriceInputs(true);
    lblSummaryButtonsTot->setText(QStringLiteral("Detailed Results on (Past + Future) %1").arg(m_unit));
}

// ---------------------------------------------------------------- price inputs

// The cost-change frame holds three rows, each a caption and its list: the
// gross price, the reasonable price and the yearly percentage.
void NetCostSinWindow::BuildPriceInputs(bool future)
{
    PeriodTab &t = TabOf(future);
    PricedInputs &in = PricedInputsOf(future);
    const QString S = future ? QStringLiteral("Fut") : QStringLiteral("Past");
    QGroupBox *frame = t.frmCostChange;
    auto caption = [&](const QString &text, const QString &name, int y) {
        auto *label = Named(new QLabel(text, frame), name + S);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Place(label, 8, y - 4, 196, 32);
        return label;
    };
    auto list = [&](const QString &name, int y) {
        auto *combo = Named(new ComboBox(frame), name + S);
        combo->setPalette(t.comPercentIncrease->palette());
        combo->setFont(t.comPercentIncrease->font());
        Place(combo, 210, y, 80, 26);
        return combo;
    };

    in.lblCost = caption(Design().CostCaptionDesign, Design().CostLabelName, 18);
    in.comInitialCost = list(QStringLiteral("comInitialCost"), 18);
    QLabel *lblSubCost = caption(QStringLiteral("Subtract Reasonable Cost of a %1").arg(m_unit),
                                 QStringLiteral("lblSubCost"), 52);
    (future ? lblSubCostFut : lblSubCostPast) = lblSubCost;
    in.comFinalCost = list(QStringLiteral("comSubCost"), 52);
    in.lblPercentIncrease->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Place(in.lblPercentIncrease, 8, 84, 196, 32);
    Place(t.comPercentIncrease, 210, 88, 80, 26);

    WireSetButtonEnabler(t, in.comInitialCost);
    connect(in.comInitialCost, &QComboBox::activated, this, [this, future] { GrossPriceChosen(future); });
    connect(in.comFinalCost, &ComboBox::GotFocus, this, [this, future] { ReasonableListEntered(future); });
}

QStringList NetCostSinWindow::ReasonablePrices(bool future, double below)
{
    const ComboBox *gross = PricedInputsOf(future).comInitialCost;
    QStringList prices = {FormatMoney(0.0, QStringLiteral("$0.00")), FormatMoney(0.05, QStringLiteral("$0.00"))};
    for (int i = 0; i < gross->ListCount(); ++i)
        if (PriceOf(gross->List(i)) < below)
            prices << gross->List(i);
    return prices;
}

void NetCostSinWindow::FillPriceLists(bool future)
{
    PricedInputs &in = PricedInputsOf(future);
    FillPriceList(in.comInitialCost);
    ReplaceEntries(in.comFinalCost, ReasonablePrices(future));
}

// A gross price chosen below the reasonable price shown takes the reasonable
// price down to the highest price below it; an equal or higher gross price
// leaves both lists as they are.
void NetCostSinWindow::GrossPriceChosen(bool future)
{
    PricedInputs &in = PricedInputsOf(future);
    SetEnabled(TabOf(future).cmdSetPeriodParams, true);
    bool ok = false;
    const double reasonable = ToNumber(StripEuroSign(in.comFinalCost->Text()), &ok);
    const double gross = PriceOf(in.comInitialCost->Text());
    if (!ok || reasonable <= gross)
        return;
    const QStringList prices = ReasonablePrices(future, gross);
    ReplaceEntries(in.comFinalCost, prices);
    in.comFinalCost->SetListIndex(prices.size() > 2 ? int(prices.size()) - 1 : 0);
}

// Entering the reasonable list offers only the prices below the gross price.
// The price shown stays while it is offered; otherwise the list shows $1.10
// (its 22nd entry) when it reaches that far, else its highest price.
void NetCostSinWindow::ReasonableListEntered(bool future)
{
    PricedInputs &in = PricedInputsOf(future);
    SetEnabled(TabOf(future).cmdSetPeriodParams, true);
    const QString shown = in.comFinalCost->Text();
    ReplaceEntries(in.comFinalCost, ReasonablePrices(future, PriceOf(in.comInitialCost->Text())));
    int position = PriceListPosition(in.comFinalCost, shown);
    if (position < 0)
        position = in.comFinalCost->ListCount() >= 23 ? 21 : in.comFinalCost->ListCount() - 1;
    in.comFinalCost->SetListIndex(position);
}

// ---------------------------------------------------------------- loading and restoring

void NetCostSinWindow::LoadSinParametersFuture()
{
    FillPriceLists(true);
    PricedSinWindow::LoadSinParametersFuture();
}

void NetCostSinWindow::LoadSinParametersPast()
{
    FillPriceLists(false);
    PricedSinWindow::LoadSinParametersPast();
}

void NetCostSinWindow::GetSinParametersFuture(qint16 PeriodFuture)
{
    PricedSinWindow::GetSinParametersFuture(PeriodFuture);
    RestorePrices(true, PeriodFuture);
}

void NetCostSinWindow::GetSinParametersPast(qint16 PeriodPast)
{
    PricedSinWindow::GetSinParametersPast(PeriodPast);
    RestorePrices(false, PeriodPast);
}

// Both prices come back by amount. The reasonable list offers every price
// again first, so a period stored beside a higher gross price than the one
// the list was last cut down for gets its own reasonable price back.
void NetCostSinWindow::RestorePrices(bool future, qint16 period)
{
    PricedInputs &in = PricedInputsOf(future);
    const SinParameterBlock &block = SinParameters[TabOf(future).SinTab];
    ReplaceEntries(in.comFinalCost, ReasonablePrices(future));
    int gross = PriceListPosition(in.comInitialCost, block.InitialCost[period]);
    if (gross < 0)
        gross = 0;
    in.comInitialCost->SetListIndex(gross);
    int reasonable = PriceListPosition(in.comFinalCost, block.FinalCost[period]);
    if (reasonable < 0)
        reasonable = gross < in.comFinalCost->ListCount() ? gross : 0;
    in.comFinalCost->SetListIndex(reasonable);
}

// ---------------------------------------------------------------- month row

ZoS_General::MonthRow NetCostSinWindow::MonthRowFor(const PricedPeriod &in, double m, double n, qint16 period)
{
    return CostCore::NetCostMonth(m_monthRow, in, m, n, period);
}

double NetCostSinWindow::CountPerDay(const PricedPeriod &in) const
{
    return CostCore::CountPerDay(in);
}

// ---------------------------------------------------------------- report texts

// The months of a period read "... Drinking Results" on the FUTURE tab and
// "... Drinking  Results" on the PAST tab; the months outside the periods the
// other way round.
QString NetCostSinWindow::MonthResults(bool future, bool periodMonth) const
{
    const QString blanks = future == periodMonth ? QStringLiteral(" ") : QStringLiteral("  ");
    return QStringLiteral(": ") + ActivityName() + blanks + QStringLiteral("Results for the Beginning to End of ");
}

QString NetCostSinWindow::PriceParameterLines(bool future, qint16 k)
{
    const qint16 t = TabOf(future).SinTab;
    const SinParameterBlock &b = SinParameters[t];
    const QString activity = ActivityName();
    const QString title = Info().TitleWord;
    // The excess keeps "$" in either money mode, no digit before the point below one.
    const QString excess = Format(PriceOf(b.InitialCost[k]) - PriceOf(b.FinalCost[k]), QStringLiteral("$##.00"));
    const QString dateWord = future ? QStringLiteral(" Date: ") : QStringLiteral("  Date: ");
    QString text;
    text += QStringLiteral("Initial %1 at Start %2").arg(title, activity) + dateWord + b.InitialCost[k] + CrLf;
    text += QStringLiteral("Reasonable Cost of a %1 at Start %2 Date: ").arg(m_unit, activity) + b.FinalCost[k] + CrLf;
    text += QStringLiteral("Excess %1: ").arg(title) + excess + CrLf;
    text += QStringLiteral("Yearly Percent Increase in %1 Cost in %2 Period: ").arg(m_unit, activity)
            + PeriodPercentIncrease[k][t] + CrLf;
    return text;
}

// Five lines of eleven cells, each cell padded to its column's width, then an
// empty line. The cells are laid out for "Coffee": another unit takes its
// place in front of the same blanks, so a shorter word leaves its cell that
// much shorter.
QString NetCostSinWindow::CsvText(bool TextInclude)
{
    if (!TextInclude)
        return QString();
    static const std::array<qint16, 11> widths = {5, 6, 16, 15, 20, 20, 20, 19, 19, 19, 20};
    static const char *const cells[5][11] = {
        {"Index", "Period", "Eval.", "Coffee", "Gross:", "Subtract", "Adjusted:", "Drinking", "Drinking Cost:",
         "Cumulative", "Cumulative"},
        {"", "", "Month", "Drinks", "Cost Per", "Reasonable", "Cost Per", " Coffee Cost", "Month With",
         "Drinking Cost:", "Drinking Cost"},
        {"", "", "", "Per Day", "Coffee", "Cost Per", "Coffee", "Per Month", "Interest", "In Month", "In Month"},
        {"", "", "", "", "Drink", "Coffee", "Drink", "Out of", "", "Out of", "With"},
        {"", "", "", "", "", "Drink", "", "Pocket", "", "Pocket", "Interest"},
    };
    QString text;
    for (const auto &line : cells) {
        QStringList row;
        for (int c = 0; c < 11; ++c) {
            QString cell = QString::fromLatin1(line[c]);
            PadRight(cell, widths[size_t(c)]);
            row << cell.replace(QStringLiteral("Coffee"), m_unit);
        }
        text += row.join(u'\t') + CrLf;
    }
    return text + CrLf;
}
