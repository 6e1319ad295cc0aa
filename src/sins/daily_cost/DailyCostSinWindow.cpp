/*
 * Builds a priced sin window whose count is a money amount per day or per month. The daily design
 * is turned into a PricedSinDesign for the base class. The window keeps the design to pass its
 * month rows to CostCore. It also writes the design's header as the head of its CSV text.
 */
#include "sins/daily_cost/DailyCostSinWindow.h"

#include "shared/Money.h"
#include "sins/daily_cost/DailyCostHelpers.h"

using namespace ZoS_General;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A daily-cost window is a priced window whose count is a money amount per
// day or per month and which has no price inputs.
PricedSinDesign PricedDesignFor(const DailyCostSinDesign &d)
{
    // The count is money, so the unit options are Per Day and Per Month. The count list holds two
    // lists built from the same amount runs.
    PricedSinDesign s;
    s.DailyFrame = d.AmountFrame;
    s.CostChangeFrame = d.IncreaseFrame;
    s.MarkWithTabWord = true;
    s.UnitClickCaptionsDailyFrame = true;
    s.DateListTips = true;
    s.StartFrame = d.StartFrame;
    s.StopFrame = d.StopFrame;

    s.UnitOptionName = {QStringLiteral("optPerDay"), QStringLiteral("optPerMonth")};
    s.UnitOptionCaption = {QStringLiteral("Per Day"), QStringLiteral("Per Month")};
    s.CountListName = {QStringLiteral("comCostof"), QString()};
    // Example: the run {5,11,100} puts 55..500 in the per-day list and 1650..15000 in the
    // per-month list, which is 30 times each day amount.
    for (const DailyAmountRun &run : d.AmountRuns) {
        for (int k = run.First; k <= run.Last; ++k) {
            s.CountEntries[0] << QString::number(run.Step * k);
            s.CountEntries[1] << QString::number(30 * run.Step * k);
        }
    }
    s.CountLabelName = QStringLiteral("lblCostOf");
    s.CountCaption = d.AmountCaption;
    // Unit index 1 is Per Month, index 0 Per Day.
    s.StartUnit = d.PerMonthFirst ? 1 : 0;
    s.LoadKeepsUnit = true;
    s.CountMoneyPattern = QStringLiteral("$0");

    // No price inputs: the count itself is the cost.
    s.PriceMode = false;
    s.PercentLabelName = d.IncreaseLabelName;
    s.PercentCaptionDesign = d.IncreaseCaption;

    s.DefaultCount = d.DefaultAmount;
    s.DefaultPercentIncrease = d.DefaultPercentIncrease;
    s.DefaultInterestRate = d.DefaultInterestRate;
    s.DefaultInflationRate = d.DefaultInflationRate;

    PricedReportWords &r = s.Report;
    // Index 1 of AmountLine is the future wording, index 0 the past wording.
    r.CountPerDay = d.AmountLine[1];
    r.CountPerDayPast = d.AmountLine[0];
    r.CountPattern = QStringLiteral("#,##0.00");
    r.MonthLines = d.MonthLines;
    r.OutsideGridCostWidth = 0;
    r.RowsShowUnitPrice = false;
    return s;
}

} // namespace

const std::vector<DailyAmountRun> &DailyAmountsTo2500()
{
    // Adds $25 steps from 525 to 2500 (80 amounts) after the list up to $500, 221 in all.
    static const std::vector<DailyAmountRun> runs = {{1, 0, 50}, {5, 11, 100}, {25, 21, 100}};
    return runs;
}

std::array<DailyHeaderLine, 5> DailyCostHeader(const DailyHeaderCell &line1Cell4, const DailyHeaderCell &line1Cell5,
                                               const DailyHeaderCell &line1Cell6, const DailyHeaderCell &line2Cell7,
                                               const DailyHeaderCell &line2Cell8)
{
    const DailyHeaderCell blank5{QString(), 5}, blank6{QString(), 6}, blank15{QString(), 15},
        blank16{QString(), 16}, blank19{QString(), 19};
    return {{
        {{QStringLiteral("Index"), 5}, {QStringLiteral("Period"), 6}, {QStringLiteral("Eval."), 16}, line1Cell4,
         line1Cell5, line1Cell6, {QStringLiteral("Cumulative"), 19}, {QStringLiteral("Cumulative"), 20}},
        {blank5, blank6, {QStringLiteral("Month"), 16}, {QStringLiteral("Cost"), 15}, {QStringLiteral("Cost"), 20},
         {QStringLiteral("Month With"), 19}, line2Cell7, line2Cell8},
        {blank5, blank6, blank16, {QStringLiteral("Per Day"), 15}, {QStringLiteral("Per Month"), 19},
         {QStringLiteral("Interest"), 19}, {QStringLiteral("In Month"), 19}, {QStringLiteral("In Month"), 20}},
        {blank5, blank6, blank16, blank15, {QStringLiteral("Out of"), 19}, blank19, {QStringLiteral("Out of"), 19},
         {QStringLiteral("With"), 20}},
        {blank5, blank6, blank16, blank15, {QStringLiteral("Pocket"), 19}, blank19, {QStringLiteral("Pocket"), 19},
         {QStringLiteral("Interest"), 20}},
    }};
}

// Both frames are named first. Captions come from EnableDisableFrame, with [0] for past and [1]
// for future. An empty caption leaves that frame's title and tooltip unchanged.
DailyCostSinWindow::DailyCostSinWindow(const SinInfo &info, const DailyCostSinDesign &design)
    : PricedSinWindow(info, PricedDesignFor(design)), m_daily(design)
{
    // The on/off frames of the daily-cost windows carry no sin in their names
    // (the shopping window names its own).
    NameEnableDisableFrames(*this, QStringLiteral("frmEnableDisable"));
    for (bool future : {false, true}) {
        const QString &caption = m_daily.EnableDisableFrame[future ? 1 : 0];
        if (caption.isEmpty())
            continue;
        QGroupBox *frame = TabOf(future).frmEnableDisable;
        frame->setTitle(caption);
        frame->setToolTip(caption);
    }
}

// The month row comes from the design given at construction and is passed on to CostCore.
ZoS_General::MonthRow DailyCostSinWindow::MonthRowFor(const PricedPeriod &in, double m, double n, qint16 period)
{
    return CostCore::DailyCostMonth(m_daily.MonthRow, in, m, n, period);
}

double DailyCostSinWindow::CountPerDay(const PricedPeriod &in) const
{
    return CostCore::CountPerDay(in);
}

// Returns an empty string when TextInclude is false. Otherwise it returns only the header: each
// cell padded to its width, cells joined by TAB, each line ending in CRLF, plus one extra CRLF
// after the last line.
QString DailyCostSinWindow::CsvText(bool TextInclude)
{
    if (!TextInclude)
        return QString();
    QString text;
    for (const DailyHeaderLine &line : m_daily.Header) {
        QStringList cells;
        for (const DailyHeaderCell &cell : line) {
            QString padded = cell.Text;
            cells << PadRight(padded, cell.Width);
        }
        text += cells.join(u'\t') + CrLf;
    }
    return text + CrLf;
}
