#pragma once
// The summary-total reports of a sin window: its past report, the one gap up
// to its first future period, and its future report, as a document or in the
// results grid. The TOTAL tab's report buttons and the document window's
// rebuild both use them.
#include <QString>
#include <exception>

class QWidget;
class SinWindow;
namespace Platform { class TextBox; }

namespace ZoS_Results {

// The amount of a total box: its money text read as a number, a leading
// euro sign removed; an empty box or one holding no number counts as 0.
double TotalAmount(const Platform::TextBox *box);

// Which parts a summary-total report has. A tab takes part when its total is
// not zero and it has a period that is set and switched on.
struct SummaryParts {
    bool Past = false;
    bool Future = false;
    qint16 LastPast = 0;     // last set and switched-on past period
    qint16 FirstFuture = 0;  // first set and switched-on future period
};
SummaryParts SummaryTotalParts(SinWindow *Form_ZoS, qint16 SinTabPast, qint16 SinTabFut);

// The running values the gap starts from: the past total and the cumulative
// box of the last included past period; PastBeginManualDate is set to that
// period's stop month.
void PrepareSummaryGap(SinWindow *Form_ZoS, const SummaryParts &parts, qint16 SinTabPast);

// The document text of the summary-total report (past report, gap, future
// report); the empty text when neither tab takes part. A future report
// without a past one starts afresh. CurIndex runs through the report.
QString BuildSummaryTotalDoc(SinWindow *Form_ZoS, bool TextType, qint16 &CurIndex, qint16 SinTabPast,
                             qint16 SinTabFut);

// The same report in the results grid; FuturePast_Flag ends at 1 after the
// past part and at 2 after the future part.
void BuildSummaryTotalSpd(SinWindow *Form_ZoS, qint16 &CurIndex, qint16 SinTabPast, qint16 SinTabFut);

// A report that could not be built (a stored month that is no month):
// a message box instead of a half-made report.
void ReportFailed(const std::exception &error, QWidget *parent);

} // namespace ZoS_Results
