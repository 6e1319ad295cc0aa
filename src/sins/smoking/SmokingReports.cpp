// Smoking report texts: parameter blocks, column header and month lines.
#include "sins/smoking/SmokingWindow.h"

#include <array>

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

// Where a month's lines go: the document (descriptive blocks or tab rows) or the grid.
enum class Output { Document, Grid };

QString Padded(QString text, qint16 width)
{
    return PadRight(text, width);
}

// The money texts of a report: the letter "e" for the euro in document text,
// the euro sign in the grid.
QString Money(Output out, double value, const QString &pattern)
{
    return out == Output::Grid ? FormatMoney(value, pattern) : FormatMoneyText(value, pattern);
}

// A month row's price or cost cell ("$#,##0.00", always "$") as a report
// money text with that pattern: the same digits, the report's money mark.
QString MoneyCell(Output out, const QString &cell)
{
    if (DollarMode)
        return cell;
    QString text = cell;
    const qsizetype mark = text.indexOf(u'$');
    if (mark >= 0)
        text[mark] = out == Output::Grid ? EuroSign : EuroLetter;
    return text;
}

// A month row's quantity cell ("##.00") written with "#,##0.00": a digit
// before the point always, grouping from a thousand on.
QString QuantityText(const QString &cell)
{
    if (cell.startsWith(u'.'))
        return u'0' + cell;
    if (cell.indexOf(u'.') > 3 || !cell.contains(u'.'))
        return Platform::Format(Platform::ToNumber(cell), QStringLiteral("#,##0.00"));
    return cell;
}

double ReadMoney(Output out, const QString &text)
{
    return Platform::ToNumber(out == Output::Grid ? StripEuroSign(text) : StripEuroLetter(text));
}

// A rate text ("5%") as a fraction; a text without a leading number is 0.
double Rate(const QString &text)
{
    return Platform::LeadingNumber(text) / 100;
}

// The nine values of a month joined as a report row: a blank and a TAB after
// each value but the last.
QString JoinRow(const std::array<QString, 9> &v)
{
    QString row;
    for (int i = 0; i < 9; ++i) {
        row += v[i];
        if (i < 8)
            row += QStringLiteral(" \t");
    }
    return row;
}

// The descriptive block of one month; line 1 is given.
QString MonthBlock(const QString &first, const QString &periodLine, const std::array<QString, 9> &v)
{
    return first + CrLf + periodLine + CrLf
           + QStringLiteral(" Packs Smoked Per Day: ") + v[3] + CrLf
           + QStringLiteral(" Cost of a Pack of Cigarettes: ") + v[4] + CrLf
           + QStringLiteral(" Out of Pocket Monthly Cost of Cigarettes: ") + v[5] + CrLf
           + QStringLiteral(" Monthly Cost of Cigarettes Including Interest for Month: ") + v[6] + CrLf
           + QStringLiteral(" Cumulative Cost of Cigarettes Thru Month: ") + v[7] + CrLf
           + QStringLiteral(" Cumulative Cost of Cigarettes Thru Month with Interest: ") + v[8] + CrLf + Rule;
}

void NextMonth(qint16 &month, qint16 &year)
{
    if (month < 12) {
        ++month;
    } else {
        month = 1;
        ++year;
    }
}

} // namespace

// The months of set period p: one block, tab row or grid row per month,
// numbered on from CurIndex and carrying the two running totals on.
// ReadInputs gives the period's inputs as the cost model reads them.
template <typename ReadInputs>
static QString PeriodMonthLines(SmokingWindow &w, bool future, Output out, qint16 p, bool TextType,
                                qint16 &CurIndex, double CurCumSmokingCost, double CurCumSmokingCostWithInterest,
                                const ReadInputs &readInputs)
{
    const qint16 t = future ? w.SinTabFuture() : w.SinTabPast();
    if (p < 1 || p > PeriodCount || !PeriodSet[p][t])
        return QString();
    const QString Start = PeriodStartDate[p][t];
    const QString Stop = PeriodStopDate[p][t];
    const qint16 n = MonthsInclusive(Start, Stop);
    qint16 month = GetMonthNumber(Start);
    qint16 year = GetYearNumber(Start);
    // The period's inputs, as the cost model reads them. Nothing can change
    // them while the report is built, so they are read once for all months.
    const auto in = readInputs();
    const double r = Rate(PeriodInterestRate[p][t]) - Rate(PeriodInflationRate[p][t]);

    const QString periodLine = QStringLiteral(" Period ") + QString::number(p) + QStringLiteral(": ") + Start
                               + QStringLiteral(" to ") + Stop;

    double Cum = CurCumSmokingCost;
    double CumWI = CurCumSmokingCostWithInterest;
    QString text;
    Platform::Grid *grid = out == Output::Grid ? frmAdvResultsSpd()->fgdAdvResultsSpd : nullptr;
    for (qint16 m = 1; m <= n; ++m) {
        const int i = CurIndex + m;
        const QString label = MakeMonthLabel(month, year);
        NextMonth(month, year);

        double perDay = in.PerDay;   // the month row turns it into packs
        const MonthRow row = ParametersForMonthSmoking(m, n, in.InitialCost, in.FinalCost, perDay, in.YearlyRate,
                                                       in.PacksMode, in.PercentMode, p);

        std::array<QString, 9> v;
        v[0] = QString::number(i);
        v[1] = QString::number(p);
        v[2] = label;
        v[3] = Padded(QuantityText(row(1, 0)), 12);
        v[4] = Padded(MoneyCell(out, row(1, 1)), 16);
        v[5] = Padded(MoneyCell(out, row(1, 2)), out == Output::Grid ? 12 : 14);
        const double c = ReadMoney(out, v[5]);   // the month's cost as shown, to the cent
        const double D = c * (1 + r / 12) + CumWI * r / 12;
        v[6] = out == Output::Grid ? Padded(FormatMoney(D, QStringLiteral("$#,##0")), 11)
                                   : Padded(FormatMoneyText(D, QStringLiteral("$#,##0.00")), 14);
        Cum = Cum + c;
        v[7] = Padded(Money(out, Cum, QStringLiteral("$#,##0")), 14);
        CumWI = (CumWI + c) * (1 + r / 12);
        v[8] = Padded(Money(out, CumWI, QStringLiteral("$#,##0")), 14);

        if (grid) {
            grid->AddItem(JoinRow(v));   // below the rows already there: month order
        } else if (TextType) {
            text += MonthBlock(QStringLiteral(" Month Number ") + v[0]
                                   + QStringLiteral(": Smoking Results for the Beginning to End of ") + label
                                   + QStringLiteral(" of Period ") + v[1],
                               periodLine, v);
        } else {
            text += JoinRow(v) + CrLf;
        }
    }
    // A period whose stop lies before its start has no months and moves nothing on.
    if (n > 0)
        CurIndex = qint16(CurIndex + n);
    w.CurrentCumulativeCost = Cum;
    w.CurrentCumulativeCostWithInterest = CumWI;
    return text;
}

// The months of a gap after period p (IsPeriod False: strictly between the
// two months) or of switched-off period p (IsPeriod True: both months
// included): nothing spent, only the total with interest grows at period p's
// savings rate less its inflation rate.
static QString StretchMonthLines(SmokingWindow &w, bool future, Output out, bool IsPeriod, qint16 p, bool TextType,
                                 qint16 &CurIndex, double CurCumSmokingCost, double CurCumSmokingCostWithInterest,
                                 const QString &StartDate, const QString &StopDate)
{
    const qint16 t = future ? w.SinTabFuture() : w.SinTabPast();
    if (p < 1 || p > PeriodCount || !PeriodSet[p][t])
        return QString();
    const qint16 count = qint16(MonthsInclusive(StartDate, StopDate) - (IsPeriod ? 0 : 2));
    const double Cum = CurCumSmokingCost;
    double CumWI = CurCumSmokingCostWithInterest;
    const double monthlyRate = (Rate(PeriodInterestRate[p][t]) - Rate(PeriodInflationRate[p][t])) / 12;
    qint16 month = GetMonthNumber(StartDate);
    qint16 year = GetYearNumber(StartDate);
    if (!IsPeriod)
        NextMonth(month, year);

    // The values every month of the stretch shares.
    std::array<QString, 9> v;
    v[1] = IsPeriod ? QString::number(p) : QStringLiteral("N/A");
    v[3] = Padded(out == Output::Grid ? QStringLiteral("0") : QStringLiteral("0.00"), 12);
    v[4] = Padded(QStringLiteral("N/A"), 16);
    v[5] = out == Output::Grid ? Padded(FormatMoney(0.0, QStringLiteral("$#,##0")), 12)
                               : Padded(FormatMoneyText(0.0, QStringLiteral("$#,##0.00")), 16);
    v[7] = Padded(Money(out, Cum, QStringLiteral("$#,##0")), 14);
    const QString periodLine = QStringLiteral(" Period ") + QString::number(p) + QStringLiteral(": ") + StartDate
                               + QStringLiteral(" to ") + StopDate;
    const QString ofPeriod = IsPeriod ? QStringLiteral(" of Period ") + QString::number(p) : QString();

    QString text;
    Platform::Grid *grid = out == Output::Grid ? frmAdvResultsSpd()->fgdAdvResultsSpd : nullptr;
    for (qint16 k = 1; k <= count; ++k) {
        const int n = CurIndex + k;
        const QString label = MakeMonthLabel(month, year);
        NextMonth(month, year);
        const double interest = CumWI * monthlyRate;
        CumWI = CumWI * (1 + monthlyRate);

        v[0] = QString::number(n);
        v[2] = label;
        v[6] = out == Output::Grid ? Padded(FormatMoney(interest, QStringLiteral("$#,##0")), 11)
                                   : Padded(FormatMoneyText(interest, QStringLiteral("$#,##0.00")), 14);
        v[8] = Padded(Money(out, CumWI, QStringLiteral("$#,##0")), 14);

        if (grid) {
            grid->AddItem(JoinRow(v));
        } else if (TextType) {
            text += MonthBlock(QStringLiteral(" Month Number ") + v[0]
                                   + QStringLiteral(": Smoking Results for the Beginning to End of ") + label + ofPeriod,
                               periodLine, v);
        } else {
            text += JoinRow(v) + CrLf;
        }
    }
    CurIndex = qint16(CurIndex + count);
    w.CurrentCumulativeCost = Cum;
    w.CurrentCumulativeCostWithInterest = CumWI;
    return text;
}

// The parameter block of period k: its inputs, when it is set and switched on.
static QString PeriodParameters(bool future, qint16 k, qint16 t)
{
    if (k < 1 || k > PeriodCount || !PeriodSet[k][t] || !PeriodIncluded[k][t])
        return QString();
    const SinParameterBlock &b = SinParameters[t];
    const QString packsPerDay = Platform::Format((b.Index[k] + 1) / 20.0, QStringLiteral("0.00"));
    QString text;
    text += QStringLiteral("%1 Period %2 Set and Enabled and has the following Parmeters:")
                .arg(future ? QStringLiteral("Future") : QStringLiteral("Past"))
                .arg(k)
            + CrLf;
    text += QStringLiteral("Start Smoking Date for Period is: ") + PeriodStartDate[k][t] + CrLf;
    text += QStringLiteral("Stop Smoking Date for Period is: ") + PeriodStopDate[k][t] + CrLf;
    text += QStringLiteral("Initial Cost of Cigarettes at Start Smoking Date: ") + b.InitialCost[k] + CrLf;
    if (b.PercentIncreaseMode[k])
        text += QStringLiteral("Yearly Percent Increase in Cigarette Cost in Smoking Period: ")
                + PeriodPercentIncrease[k][t] + CrLf;
    else
        text += QStringLiteral("Final Cost of Cigarettes at Stop Smoking Date: ") + b.FinalCost[k] + CrLf;
    text += QStringLiteral("Pack of Cigarettes Smoked Per Day During Period: ") + packsPerDay + CrLf;
    text += QStringLiteral("Yearly Savings Rate One can Earn on Saved Money: ") + PeriodInterestRate[k][t] + CrLf;
    text += QStringLiteral("Yearly Inflation Rate: ") + PeriodInflationRate[k][t] + CrLf;
    text += Rule;
    return text;
}

// ---------------------------------------------------------------- parameter blocks

QString SmokingWindow::ParametersInPeriodDocFuture(qint16 CurrentPeriodFuture)
{
    return PeriodParameters(true, CurrentPeriodFuture, SinTabFuture());
}

QString SmokingWindow::ParametersInPeriodDocPast(qint16 CurrentPeriodPast)
{
    return PeriodParameters(false, CurrentPeriodPast, SinTabPast());
}

// ---------------------------------------------------------------- column header

QString SmokingWindow::CsvText(bool TextInclude)
{
    if (!TextInclude)
        return QString();
    static const std::array<qint16, 9> widths = {5, 6, 16, 15, 20, 19, 19, 19, 20};
    const std::array<std::array<const char *, 9>, 3> titles = {{
        {"Index", "Period", "Eval.", "Packs", "Cost of", "Smoking", "Smoking Cost:", "Cumulative", "Cumulative"},
        {"", "", "Month", "Smoked", "Cigarettes", "Cost", "Month With", "Smoking Cost:", "Smoking Cost"},
        {"", "", "", "Per Day", "Per Pack", "Per Month", "Interest", "In Month", "In Month"},
    }};
    QString text;
    for (const auto &line : titles) {
        QStringList cells;
        for (int c = 0; c < 9; ++c)
            cells << Padded(QString::fromLatin1(line[c]), widths[c]);
        text += cells.join(u'\t') + CrLf;
    }
    // Lines 4 and 5 carry an empty cell after the fifth, so their last four
    // cells stand one TAB further on.
    const std::array<std::array<const char *, 4>, 2> pocket = {{{"Out of", "", "Out of", "With"},
                                                                {"Pocket", "", "Pocket", "Interest"}}};
    static const std::array<qint16, 4> pocketWidths = {19, 19, 19, 20};
    for (const auto &line : pocket) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << QString(widths[c], u' ');
        cells << QString();
        for (int c = 0; c < 4; ++c)
            cells << Padded(QString::fromLatin1(line[c]), pocketWidths[c]);
        text += cells.join(u'\t') + CrLf;
    }
    return text + CrLf;
}

// ---------------------------------------------------------------- month lines

QString SmokingWindow::ParametersForMonthInPeriodDocFuture(qint16 CurrentPeriodFuture, bool TextType, qint16 &CurIndex,
                                                           double &CurCumSmokingCost,
                                                           double &CurCumSmokingCostWithInterest)
{
    return PeriodMonthLines(*this, true, Output::Document, CurrentPeriodFuture, TextType, CurIndex, CurCumSmokingCost,
                            CurCumSmokingCostWithInterest,
                            [this, p = CurrentPeriodFuture] { return ReadPeriodInputs(true, p); });
}

QString SmokingWindow::ParametersForMonthInPeriodDocPast(qint16 CurrentPeriodPast, bool TextType, qint16 &CurIndex,
                                                         double &CurCumSmokingCost,
                                                         double &CurCumSmokingCostWithInterest)
{
    return PeriodMonthLines(*this, false, Output::Document, CurrentPeriodPast, TextType, CurIndex, CurCumSmokingCost,
                            CurCumSmokingCostWithInterest,
                            [this, p = CurrentPeriodPast] { return ReadPeriodInputs(false, p); });
}

QString SmokingWindow::ParametersForMonthInPeriodSpdFuture(qint16 CurrentPeriodFuture, qint16 &CurIndex,
                                                           double &CurCumSmokingCost,
                                                           double &CurCumSmokingCostWithInterest)
{
    PeriodMonthLines(*this, true, Output::Grid, CurrentPeriodFuture, false, CurIndex, CurCumSmokingCost,
                     CurCumSmokingCostWithInterest,
                     [this, p = CurrentPeriodFuture] { return ReadPeriodInputs(true, p); });
    return QString();
}

QString SmokingWindow::ParametersForMonthInPeriodSpdPast(qint16 CurrentPeriodPast, qint16 &CurIndex,
                                                         double &CurCumSmokingCost,
                                                         double &CurCumSmokingCostWithInterest)
{
    PeriodMonthLines(*this, false, Output::Grid, CurrentPeriodPast, false, CurIndex, CurCumSmokingCost,
                     CurCumSmokingCostWithInterest,
                     [this, p = CurrentPeriodPast] { return ReadPeriodInputs(false, p); });
    return QString();
}

QString SmokingWindow::ParametersForMonthInPeriodDocBetweenPeriodsFuture(
    bool IsPeriod, qint16 CurrentPeriodFuture, bool TextType, qint16 &CurIndex, double &CurCumSmokingCost,
    double &CurCumSmokingCostWithInterest, const QString &StartDateFut, const QString &StopDateFut)
{
    return StretchMonthLines(*this, true, Output::Document, IsPeriod, CurrentPeriodFuture, TextType, CurIndex,
                             CurCumSmokingCost, CurCumSmokingCostWithInterest, StartDateFut, StopDateFut);
}

QString SmokingWindow::ParametersForMonthInPeriodDocBetweenPeriodsPast(
    bool IsPeriod, qint16 CurrentPeriodPast, bool TextType, qint16 &CurIndex, double &CurCumSmokingCost,
    double &CurCumSmokingCostWithInterest, const QString &StartDatePast, const QString &StopDatePast)
{
    return StretchMonthLines(*this, false, Output::Document, IsPeriod, CurrentPeriodPast, TextType, CurIndex,
                             CurCumSmokingCost, CurCumSmokingCostWithInterest, StartDatePast, StopDatePast);
}

QString SmokingWindow::ParametersForMonthInPeriodSpdBetweenPeriodsFuture(
    bool IsPeriod, qint16 CurrentPeriodFuture, qint16 &CurIndex, double &CurCumSmokingCost,
    double &CurCumSmokingCostWithInterest, const QString &StartDateFut, const QString &StopDateFut)
{
    StretchMonthLines(*this, true, Output::Grid, IsPeriod, CurrentPeriodFuture, false, CurIndex, CurCumSmokingCost,
                      CurCumSmokingCostWithInterest, StartDateFut, StopDateFut);
    return QString();
}

QString SmokingWindow::ParametersForMonthInPeriodSpdBetweenPeriodsPast(
    bool IsPeriod, qint16 CurrentPeriodPast, qint16 &CurIndex, double &CurCumSmokingCost,
    double &CurCumSmokingCostWithInterest, const QString &StartDatePast, const QString &StopDatePast)
{
    StretchMonthLines(*this, false, Output::Grid, IsPeriod, CurrentPeriodPast, false, CurIndex, CurCumSmokingCost,
                      CurCumSmokingCostWithInterest, StartDatePast, StopDatePast);
    return QString();
}
