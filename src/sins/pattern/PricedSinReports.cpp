// The report texts of a priced sin window: parameter blocks, column header,
// and the lines of the months of a period and of the months between periods,
// as descriptive blocks, tab-separated rows or grid rows. The sin's own words
// come from its PricedReportWords.
#include "sins/pattern/PricedSinWindow.h"

#include "engine/EngineUtil.h"
#include "platform/Grid.h"
#include "platform/NumberFormat.h"
#include "platform/NumberParse.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "shared/ZoS_General.h"

using namespace ZoS_General;

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Rule = QString(88, u'_') + CrLf;

// Widths of the nine report columns.
constexpr std::array<qint16, 9> ColumnWidths = {5, 6, 16, 15, 20, 19, 19, 19, 20};

QString Padded(QString text, qint16 width)
{
    return PadRight(text, width);
}

// A month row's price or cost cell ("$#,##0.00", always "$") as a report
// money text with that pattern: the same digits, the report's money mark.
QString MoneyCell(bool grid, const QString &cell)
{
    if (DollarMode)
        return cell;
    QString text = cell;
    const qsizetype mark = text.indexOf(u'$');
    if (mark >= 0)
        text[mark] = grid ? EuroSign : EuroLetter;
    return text;
}

// The money texts of a report: the letter "e" for the euro in document text,
// the euro sign in the grid.
QString Money(bool grid, double value, const QString &pattern)
{
    return grid ? FormatMoney(value, pattern) : FormatMoneyText(value, pattern);
}

// A month row's count cell ("##.00") written with "#,##0.00": a digit before
// the point always, grouping from a thousand on.
QString CountText(const QString &cell)
{
    if (cell.startsWith(u'.'))
        return u'0' + cell;
    if (cell.indexOf(u'.') > 3 || !cell.contains(u'.'))
        return Platform::Format(Platform::ToNumber(cell), QStringLiteral("#,##0.00"));
    return cell;
}

// The nine values of a month joined as a report row: a blank and a TAB after
// each value but the last. Without the unit price the row has eight; further
// prices follow the unit price.
QString JoinRow(const std::array<QString, 9> &v, bool withUnitPrice, const QStringList &morePrices)
{
    QStringList cells;
    for (int i = 0; i < 9; ++i) {
        if (i == 4 && !withUnitPrice)
            continue;
        cells << v[i];
        if (i == 4)
            cells << morePrices;
    }
    return cells.join(QStringLiteral(" \t"));
}

} // namespace

QString PricedSinWindow::MonthResults(bool, bool) const
{
    return QStringLiteral(": %1 Results for the Beginning to End of ").arg(ActivityName());
}

// The descriptive block of one month; line 1 is given. Further prices have
// their lines after the unit price's.
QString PricedSinWindow::MonthBlock(const QString &first, const QString &periodLine,
                                    const std::array<QString, 9> &v, const QStringList &morePrices) const
{
    const std::array<QString, 6> &line = m_design.Report.MonthLines;
    const std::vector<PricedReportWords::PriceColumn> &more = m_design.Report.MorePrices;
    QString text = first + CrLf + periodLine + CrLf;
    for (int i = 0; i < 6; ++i) {
        text += line[i] + v[3 + i] + CrLf;
        if (i == 1)
            for (qsizetype j = 0; j < morePrices.size() && j < qsizetype(more.size()); ++j)
                text += more[size_t(j)].Line + morePrices[j] + CrLf;
    }
    return text + Rule;
}

// The months of set period p: one block, tab row or grid row per month,
// numbered on from CurIndex, the running totals carried on from `totals`.
QString PricedSinWindow::PeriodMonthLines(bool future, Output out, qint16 p, bool TextType, qint16 &CurIndex,
                                          CostCore::RunningTotals totals)
{
    const qint16 t = TabOf(future).SinTab;
    if (p < 1 || p > PeriodCount || !PeriodSet[p][t])
        return QString();
    const bool grid = out == Output::Grid;
    // The period's inputs, as the cost model reads them. Nothing can change
    // them while the report is built, so they are read once for all months.
    const PricedPeriod in = ReadPeriodInputs(future, p);
    const QString periodLine = QStringLiteral(" Period ") + QString::number(p) + QStringLiteral(": ") + in.StartDate
                               + QStringLiteral(" to ") + in.StopDate;
    const std::vector<CostCore::PeriodMonth> months = CostCore::PeriodMonths(in, Step(), p, CurIndex, totals);

    QString text;
    Platform::Grid *table = grid ? frmAdvResultsSpd()->fgdAdvResultsSpd : nullptr;
    for (const CostCore::PeriodMonth &month : months) {
        const MonthRow &row = month.Row;
        std::array<QString, 9> v;
        v[0] = QString::number(month.Index);
        v[1] = QString::number(p);
        v[2] = month.Label;
        v[3] = Padded(CountText(row(1, 0)), 12);
        v[4] = Padded(MoneyCell(grid, row(1, 1)), 16);
        QStringList more;
        for (const PricedReportWords::PriceColumn &price : m_design.Report.MorePrices)
            more << Padded(MoneyCell(grid, row(1, price.Cell)), 16);
        v[5] = Padded(MoneyCell(grid, row(1, 2)), grid ? 12 : 14);
        const double D = month.CostWithInterest;
        v[6] = grid ? Padded(FormatMoney(D, QStringLiteral("$#,##0")), 11)
                    : Padded(FormatMoneyText(D, QStringLiteral("$#,##0.00")), 14);
        v[7] = Padded(Money(grid, month.After.OutOfPocket, QStringLiteral("$#,##0")), 14);
        v[8] = Padded(Money(grid, month.After.WithInterest, QStringLiteral("$#,##0")), 14);

        if (table) {
            // below the rows already there: month order
            table->AddItem(JoinRow(v, m_design.Report.RowsShowUnitPrice, more));
        } else if (TextType) {
            text += MonthBlock(QStringLiteral(" Month Number ") + v[0] + MonthResults(future, true) + month.Label
                                   + QStringLiteral(" of Period ") + v[1],
                               periodLine, v, more);
        } else {
            text += JoinRow(v, m_design.Report.RowsShowUnitPrice, more) + CrLf;
        }
    }
    // A period whose stop lies before its start has no months and moves nothing on.
    if (!months.empty())
        CurIndex = qint16(CurIndex + qint16(months.size()));
    CurrentCumulativeCost = totals.OutOfPocket;
    CurrentCumulativeCostWithInterest = totals.WithInterest;
    return text;
}

// The months of a gap after period p (IsPeriod False: strictly between the
// two months) or of switched-off period p (IsPeriod True: both months
// included): nothing spent, only the total with interest grows at period p's
// savings rate less its inflation rate.
QString PricedSinWindow::StretchMonthLines(bool future, Output out, bool IsPeriod, qint16 p, bool TextType,
                                           qint16 &CurIndex, CostCore::RunningTotals totals,
                                           const QString &StartDate, const QString &StopDate)
{
    const qint16 t = TabOf(future).SinTab;
    if (p < 1 || p > PeriodCount || !PeriodSet[p][t])
        return QString();
    const bool grid = out == Output::Grid;
    const qint16 count = qint16(MonthsInclusive(StartDate, StopDate) - (IsPeriod ? 0 : 2));
    const std::vector<CostCore::StretchMonth> months =
        CostCore::StretchMonths(CostCore::NetRate(t, p), StartDate, !IsPeriod, count, CurIndex, totals);

    // The values every month of the stretch shares.
    std::array<QString, 9> v;
    v[1] = IsPeriod ? QString::number(p) : QStringLiteral("N/A");
    v[3] = Padded(grid ? QStringLiteral("0") : QStringLiteral("0.00"), 12);
    v[4] = Padded(QStringLiteral("N/A"), 16);
    QStringList more;
    for (size_t j = 0; j < m_design.Report.MorePrices.size(); ++j)
        more << Padded(QStringLiteral("N/A"), grid ? m_design.Report.OutsideGridMorePriceWidth[future ? 1 : 0] : 16);
    v[5] = grid ? Padded(FormatMoney(0.0, QStringLiteral("$#,##0")), m_design.Report.OutsideGridCostWidth)
                : Padded(FormatMoneyText(0.0, QStringLiteral("$#,##0.00")), 16);
    v[7] = Padded(Money(grid, totals.OutOfPocket, QStringLiteral("$#,##0")), 14);
    const QString periodLine = QStringLiteral(" Period ") + QString::number(p) + QStringLiteral(": ") + StartDate
                               + QStringLiteral(" to ") + StopDate;
    const QString ofPeriod = IsPeriod ? QStringLiteral(" of Period ") + QString::number(p) : QString();

    QString text;
    Platform::Grid *table = grid ? frmAdvResultsSpd()->fgdAdvResultsSpd : nullptr;
    for (const CostCore::StretchMonth &month : months) {
        v[0] = QString::number(month.Index);
        v[2] = month.Label;
        v[6] = grid ? Padded(FormatMoney(month.Interest, QStringLiteral("$#,##0")), 11)
                    : Padded(FormatMoneyText(month.Interest, QStringLiteral("$#,##0.00")), 14);
        v[8] = Padded(Money(grid, month.After.WithInterest, QStringLiteral("$#,##0")), 14);

        if (table) {
            table->AddItem(JoinRow(v, m_design.Report.RowsShowUnitPrice, more));
        } else if (TextType) {
            text += MonthBlock(QStringLiteral(" Month Number ") + v[0] + MonthResults(future, false) + month.Label
                                   + ofPeriod,
                               periodLine, v, more);
        } else {
            text += JoinRow(v, m_design.Report.RowsShowUnitPrice, more) + CrLf;
        }
    }
    CurIndex = qint16(CurIndex + count);
    CurrentCumulativeCost = totals.OutOfPocket;
    CurrentCumulativeCostWithInterest = totals.WithInterest;
    return text;
}

// The parameter block of period k: its inputs, when it is set and switched on.
QString PricedSinWindow::ParameterBlock(bool future, qint16 k)
{
    const qint16 t = TabOf(future).SinTab;
    if (k < 1 || k > PeriodCount || !EngineUtil::SetAndOn(k, t))
        return QString();
    const PricedReportWords &words = m_design.Report;
    const QString count = Platform::Format(CountPerDay(ReadPeriodInputs(future, k)), words.CountPattern);
    QString text;
    text += QStringLiteral("%1 Period %2 Set and Enabled and has the following Parmeters:")
                .arg(TabOf(future).TabWord())
                .arg(k)
            + CrLf;
    text += QStringLiteral("Start %1 Date for Period is: ").arg(ActivityName()) + PeriodStartDate[k][t] + CrLf;
    text += QStringLiteral("Stop %1 Date for Period is: ").arg(ActivityName()) + PeriodStopDate[k][t] + CrLf;
    text += PriceParameterLines(future, k);
    const QString &countLine = future || words.CountPerDayPast.isEmpty() ? words.CountPerDay : words.CountPerDayPast;
    text += countLine + count + CrLf;
    text += QStringLiteral("Yearly Savings Rate One can Earn on Saved Money: ") + PeriodInterestRate[k][t] + CrLf;
    text += QStringLiteral("Yearly Inflation Rate: ") + PeriodInflationRate[k][t] + CrLf;
    text += Rule;
    return text;
}

QString PricedSinWindow::PriceParameterLines(bool future, qint16 k)
{
    if (!m_design.PriceMode)
        return QString();
    const qint16 t = TabOf(future).SinTab;
    const PricedReportWords &words = m_design.Report;
    const SinParameterBlock &b = SinParameters[t];
    QString text = words.InitialCost + b.InitialCost[k] + CrLf;
    if (b.PercentIncreaseMode[k])
        text += words.PercentIncrease + PeriodPercentIncrease[k][t] + CrLf;
    else
        text += words.FinalCost + b.FinalCost[k] + CrLf;
    return text;
}

// ---------------------------------------------------------------- parameter blocks

QString PricedSinWindow::ParametersInPeriodDocFuture(qint16 PeriodFuture)
{
    return ParameterBlock(true, PeriodFuture);
}

QString PricedSinWindow::ParametersInPeriodDocPast(qint16 PeriodPast)
{
    return ParameterBlock(false, PeriodPast);
}

// ---------------------------------------------------------------- column header

QString PricedSinWindow::CsvText(bool TextInclude)
{
    if (!TextInclude)
        return QString();
    QString text;
    for (const CsvHeaderLine &line : m_design.Report.Header) {
        QStringList cells;
        for (int c = 0; c < 9; ++c) {
            if (line.Shifted && c == 5)
                cells << QString();
            cells << Padded(QString::fromLatin1(line.Cells[c]), ColumnWidths[c]);
        }
        text += cells.join(u'\t') + CrLf;
    }
    return text + CrLf;
}

// ---------------------------------------------------------------- month lines

QString PricedSinWindow::ParametersForMonthInPeriodDocFuture(qint16 PeriodFuture, bool TextType,
                                                             qint16 &CurIndex, double CurCumSinCost,
                                                             double CurCumSinCostWithInterest)
{
    return PeriodMonthLines(true, Output::Document, PeriodFuture, TextType, CurIndex, {CurCumSinCost, CurCumSinCostWithInterest});
}

QString PricedSinWindow::ParametersForMonthInPeriodDocPast(qint16 PeriodPast, bool TextType, qint16 &CurIndex,
                                                           double CurCumSinCost, double CurCumSinCostWithInterest)
{
    return PeriodMonthLines(false, Output::Document, PeriodPast, TextType, CurIndex, {CurCumSinCost, CurCumSinCostWithInterest});
}

QString PricedSinWindow::ParametersForMonthInPeriodSpdFuture(qint16 PeriodFuture, qint16 &CurIndex,
                                                             double CurCumSinCost, double CurCumSinCostWithInterest)
{
    PeriodMonthLines(true, Output::Grid, PeriodFuture, false, CurIndex, {CurCumSinCost, CurCumSinCostWithInterest});
    return QString();
}

QString PricedSinWindow::ParametersForMonthInPeriodSpdPast(qint16 PeriodPast, qint16 &CurIndex,
                                                           double CurCumSinCost, double CurCumSinCostWithInterest)
{
    PeriodMonthLines(false, Output::Grid, PeriodPast, false, CurIndex, {CurCumSinCost, CurCumSinCostWithInterest});
    return QString();
}

QString PricedSinWindow::ParametersForMonthInPeriodDocBetweenPeriodsFuture(
    bool IsPeriod, qint16 PeriodFuture, bool TextType, qint16 &CurIndex, double CurCumSinCost,
    double CurCumSinCostWithInterest, const QString &StartDateFut, const QString &StopDateFut)
{
    return StretchMonthLines(true, Output::Document, IsPeriod, PeriodFuture, TextType, CurIndex,
                             {CurCumSinCost, CurCumSinCostWithInterest}, StartDateFut, StopDateFut);
}

QString PricedSinWindow::ParametersForMonthInPeriodDocBetweenPeriodsPast(
    bool IsPeriod, qint16 PeriodPast, bool TextType, qint16 &CurIndex, double CurCumSinCost,
    double CurCumSinCostWithInterest, const QString &StartDatePast, const QString &StopDatePast)
{
    return StretchMonthLines(false, Output::Document, IsPeriod, PeriodPast, TextType, CurIndex,
                             {CurCumSinCost, CurCumSinCostWithInterest}, StartDatePast, StopDatePast);
}

QString PricedSinWindow::ParametersForMonthInPeriodSpdBetweenPeriodsFuture(
    bool IsPeriod, qint16 PeriodFuture, qint16 &CurIndex, double CurCumSinCost,
    double CurCumSinCostWithInterest, const QString &StartDateFut, const QString &StopDateFut)
{
    StretchMonthLines(true, Output::Grid, IsPeriod, PeriodFuture, false, CurIndex,
                      {CurCumSinCost, CurCumSinCostWithInterest}, StartDateFut, StopDateFut);
    return QString();
}

QString PricedSinWindow::ParametersForMonthInPeriodSpdBetweenPeriodsPast(
    bool IsPeriod, qint16 PeriodPast, qint16 &CurIndex, double CurCumSinCost,
    double CurCumSinCostWithInterest, const QString &StartDatePast, const QString &StopDatePast)
{
    StretchMonthLines(false, Output::Grid, IsPeriod, PeriodPast, false, CurIndex,
                      {CurCumSinCost, CurCumSinCostWithInterest}, StartDatePast, StopDatePast);
    return QString();
}
