// Times the largest month-by-month report the program allows: four past
// periods over 90 years (1,080 months), built as a document (both styles)
// and in the results grid, beside filling a bare QTableWidget with the same
// rows, and the document window showing the descriptive text beside a bare
// QPlainTextEdit showing it. Prints the best of several runs of each.
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextStream>
#include <algorithm>
#include <functional>

#include "engine/ZoS_CombFunctions.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/RichTextBox.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "shared/ZoS_General.h"
#include "shell/SinWindows.h"
#include "sins/smoking/SmokingWindow.h"

using namespace ZoS_General;

namespace {

// Each measurement runs this many times and only the fastest run is kept, so one slow run from a
// cold cache or a scheduler pause does not set the figure.
constexpr int Runs = 7;

// Times each run of work on its own and returns the smallest time in milliseconds. nsecsElapsed is
// in nanoseconds, so 2,500,000 ns becomes 2.5 ms.
double BestOf(const std::function<void()> &work)
{
    // Starts above any real time, so the first run always replaces it.
    double best = 1e300;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Sees the first paint of a widget.
class PaintSeen : public QObject {
public:
    using QObject::QObject;
    bool Seen = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            Seen = true;
        // The paint is only noted. Returning false lets the event go on, so the widget still
        // paints.
        return false;
    }
};

// Puts a text into a window and shows it, up to its first paint.
double ShowTime(QWidget *window, QWidget *painted, const std::function<void()> &setText)
{
    PaintSeen seen;
    // The filter sits on the widget that draws the text, so the time runs until the text itself is
    // painted, not just the frame.
    painted->installEventFilter(&seen);
    const double best = BestOf([&] {
        window->hide();
        QApplication::processEvents();
        // Cleared after hiding and pumping events, so a paint left over from the run before cannot
        // end this run at once.
        seen.Seen = false;
        setText();
        window->show();
        while (!seen.Seen)
            QApplication::processEvents();
    });
    window->hide();
    // Removed before the local PaintSeen is destroyed on return, so the widget keeps no filter
    // pointing at a dead object.
    painted->removeEventFilter(&seen);
    return best;
}

// Writes four past periods straight into the shared state of the smoking window's PAST tab. Each
// runs about 22.5 years: Jan 1920 to Jun 1942 is 22 * 12 + 6 = 270 months, and four such periods
// make 1,080.
void FillLargestReport(SmokingWindow *w)
{
    // Row 0 is left empty, so dates[k] lines up with periods numbered 1 to 4.
    const char *dates[5][2] = {{},
                               {"Jan - 1920", "Jun - 1942"},
                               {"Jul - 1942", "Dec - 1964"},
                               {"Jan - 1965", "Jun - 1987"},
                               {"Jul - 1987", "Dec - 2009"}};
    const qint16 t = w->SinTabPast();
    for (qint16 k = 1; k <= 4; ++k) {
        PeriodSet[k][t] = true;
        PeriodIncluded[k][t] = true;
        PeriodStartDate[k][t] = QString::fromLatin1(dates[k][0]);
        PeriodStopDate[k][t] = QString::fromLatin1(dates[k][1]);
        PeriodInterestRate[k][t] = QStringLiteral("5%");
        PeriodInflationRate[k][t] = QStringLiteral("3%");
        PeriodPercentIncrease[k][t] = QStringLiteral("4%");
        SinParameters[t].Index[k] = 19;
        SinParameters[t].Mode[k] = true;
        SinParameters[t].InitialCost[k] = QStringLiteral("$2.50");
        SinParameters[t].FinalCost[k] = QStringLiteral("$9.00");
        // Periods 2 and 4 use percent-increase mode and periods 1 and 3 do not, so the report
        // holds both kinds.
        SinParameters[t].PercentIncreaseMode[k] = k % 2 == 0;
        Platform::SetEnabled(w->txtResultsPeriodPast[k], true);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless QT_QPA_PLATFORM already names one, which is kept. This
    // lets it run without a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTextStream out(stdout);

    ResetSharedState();
    DollarMode = true;
    CurrentSinName = QStringLiteral("Smoking");
    SmokingWindow *w = frmZoS1();
    w->LoadSmokingParametersPast();   // the quantity lists
    FillLargestReport(w);

    qint16 index = 0;
    QString text;
    // The descriptive style (first flag true). Afterwards index holds the month count that the
    // summary prints as months.
    const double docDescriptive = BestOf([&] {
        text = ZoS_CombFunctions::BuildAdvResultsDocPast(w, true, true, index, w->SinTabPast());
    });
    const int months = index;
    const QString descriptive = text;
    // Lines are counted by their CRLF endings, the break the document text uses.
    const qsizetype descriptiveLines = descriptive.count(QStringLiteral("\r\n"));

    // Showing that text: the document window against a bare plain-text box of
    // the same size and font.
    AdvResultsDocWindow *docWindow = frmAdvResultsDoc();
    Platform::RichTextBox *rtf = docWindow->rtfAdvResultsDoc;
    // The bare QPlainTextEdit below gets this box's font and size, so the two show times can be
    // set against each other.
    const double docShow = ShowTime(docWindow, rtf->viewport(), [&] { rtf->SetText(descriptive); });
    QPlainTextEdit bareEdit;
    bareEdit.setFont(rtf->font());
    bareEdit.resize(rtf->size());
    QString plain = descriptive;
    // The bare box gets LF breaks instead of CRLF, converted once outside the timing.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const double bareShow = ShowTime(&bareEdit, bareEdit.viewport(), [&] { bareEdit.setPlainText(plain); });
    const double docTabs = BestOf([&] {
        // The same report in the tab-separated style (first flag false).
        text = ZoS_CombFunctions::BuildAdvResultsDocPast(w, false, true, index, w->SinTabPast());
    });
    const qsizetype tabLines = text.count(QStringLiteral("\r\n"));
    // Working out the month lines alone, as tab-separated text, no window.
    const double lines = BestOf([&] {
        // i and both running sums start fresh in each run. The four periods are walked in order
        // with these values carried from one to the next, so every run does the same work.
        qint16 i = 0;
        double cum = 0, cumWithInterest = 0;
        for (qint16 k = 1; k <= 4; ++k)
            text = w->ParametersForMonthInPeriodDocPast(k, false, i, cum, cumWithInterest);
    });
    const double linesDescriptive = BestOf([&] {
        qint16 i = 0;
        double cum = 0, cumWithInterest = 0;
        for (qint16 k = 1; k <= 4; ++k)
            text = w->ParametersForMonthInPeriodDocPast(k, true, i, cum, cumWithInterest);
    });
    const double grid = BestOf([&] {
        // This also fills the results grid whose rows are copied below.
        ZoS_CombFunctions::BuildAdvResultsSpdPast(w, true, true, index, w->SinTabPast());
    });

    // The same rows put into a bare table, one item per cell.
    Platform::Grid *g = frmAdvResultsSpd()->fgdAdvResultsSpd;
    QList<QStringList> rows;
    // Starts at row 1, leaving out row 0. The cells are copied as text before the timing, so the
    // bare fill measures only making and placing items.
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->Cols(); ++c)
            cells << g->TextMatrix(r, c);
        rows << cells;
    }
    QTableWidget bare;
    const double bareFill = BestOf([&] {
        // clear drops all items each run, so every run creates every item afresh.
        bare.clear();
        bare.setColumnCount(9);
        bare.setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                bare.setItem(r, c, new QTableWidgetItem(rows[r][c]));
    });

    out << "report of " << months << " months (" << rows.size() << " grid rows), best of " << Runs << " runs:\n";
    out << QStringLiteral("  document, descriptive text   %1 ms  (%2 lines)\n").arg(docDescriptive, 7, 'f', 1).arg(descriptiveLines);
    out << QStringLiteral("  document, tab-separated      %1 ms  (%2 lines)\n").arg(docTabs, 7, 'f', 1).arg(tabLines);
    out << QStringLiteral("  descriptive / tab-separated  %1    (goal <= 3)\n").arg(docDescriptive / docTabs, 7, 'f', 2);
    out << QStringLiteral("  document window shows it     %1 ms\n").arg(docShow, 7, 'f', 1);
    out << QStringLiteral("  bare QPlainTextEdit shows it %1 ms\n").arg(bareShow, 7, 'f', 1);
    out << QStringLiteral("  window / bare                %1    (goal <= 1.3)\n").arg(docShow / bareShow, 7, 'f', 2);
    out << QStringLiteral("  month lines alone, tabs      %1 ms\n").arg(lines, 7, 'f', 1);
    out << QStringLiteral("  month lines alone, described %1 ms\n").arg(linesDescriptive, 7, 'f', 1);
    out << QStringLiteral("  grid                         %1 ms\n").arg(grid, 7, 'f', 1);
    out << QStringLiteral("  bare QTableWidget fill       %1 ms\n").arg(bareFill, 7, 'f', 1);
    out << QStringLiteral("  grid / bare fill             %1\n").arg(grid / bareFill, 7, 'f', 2);
    // Takes the time of the month lines alone out of the grid's time, leaving the grid's own work
    // to set against the bare fill.
    out << QStringLiteral("  (grid - month lines) / bare  %1\n").arg((grid - lines) / bareFill, 7, 'f', 2);
    out.flush();

    DestroyAdvResultsWindows();
    DestroyAllSinWindows();
    return 0;
}
