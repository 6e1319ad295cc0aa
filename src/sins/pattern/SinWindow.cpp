/*
 * Builds and lays out the controls every sin window shares, and passes its resizes to the shared
 * layout code. The constructor ties each PeriodTab to its side's current and previous period
 * members. BuildContractControls then makes the three-page tab control, fills the PAST and FUTURE
 * pages with BuildPeriodTab, and fills the TOTAL page with two summary frames and a total frame.
 * It adds the button row under the tabs and wires the handlers only once every control exists.
 * Page designs are given in pixels and converted to twips, while the window itself and its button
 * row are placed in twips directly.
 */
#include "engine/SinWindow.h"

#include <QCloseEvent>
#include <QFont>
#include <QResizeEvent>

#include "shared/SharedState.h"
#include "sins/pattern/Layout.h"

using namespace Platform;

namespace {

// Designs are drawn in pixels here and stored in twips.
constexpr int px(int pixels) { return pixels * TwipsPerPixel; }

// Converts all four pixel values before SetGeometry, so children drawn in pixels and controls
// placed in twips end up in one unit.
void Place(QWidget *w, int x, int y, int width, int height)
{
    SetGeometry(w, px(x), px(y), px(width), px(height));
}

// Hover texts shared by the period tabs' result headings and the TOTAL page's summary frames, so
// that both show the same words.
const QString kOutOfPocketTip = QStringLiteral("Direct Out of Pocket Expense for Cigarrettes for Each Period");
const QString kCumulativeTip = QStringLiteral("Cumulative Out of Pocket Expense + Accrued Interest if Money Saved");
const QString kTotalTip = QStringLiteral("Simple Addition of Periods (No Interest Between Periods)");
const QString kSpreadsheetTip = QStringLiteral("Month by Month Results in an Excel Type Spreadsheet");

// Gives an input list white text on dark blue in every palette role a combo paints with. When
// large is set, the font is also made bold; it starts from the combo's own font, so the size it
// inherited is kept.
void StyleInputCombo(ComboBox *c, bool large)
{
    QPalette p = c->palette();
    p.setColor(QPalette::Base, QColor(0, 0, 160));
    p.setColor(QPalette::Button, QColor(0, 0, 160));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::WindowText, Qt::white);
    c->setPalette(p);
    if (large) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
    }
}

// Only the window-text role changes, so the label keeps its background.
void BlueLabel(QLabel *l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 192));
    l->setPalette(p);
}

// Sets bold and the point size together on a copy of the widget's font, so the family is kept.
void BoldFont(QWidget *w, double points)
{
    QFont f = w->font();
    f.setBold(true);
    f.setPointSizeF(points);
    w->setFont(f);
}

} // namespace

// Each PeriodTab is told which side it is and gets pointers to this window's current and previous
// period members. Code handed only a tab then reads and changes the right side's period. These
// fields must be set before BuildContractControls, because BuildPeriodTab takes its name endings
// and captions from t.Future.
SinWindow::SinWindow(const SinInfo &info, QWidget *parent) : QWidget(parent), m_info(info)
{
    setObjectName(info.WindowName);
    // With delete-on-close off, closing the window leaves the object alive. HideAndRelease is the
    // way it gives up its native window while the object stays.
    setAttribute(Qt::WA_DeleteOnClose, false);
    tabPast.Future = false;
    tabPast.SinTab = SinTabPast();
    tabPast.CurrentPeriod = &CurrentPeriodPast;
    tabPast.PreviousPeriod = &PreviousPeriodPast;
    tabFut.Future = true;
    tabFut.SinTab = SinTabFuture();
    tabFut.CurrentPeriod = &CurrentPeriodFuture;
    tabFut.PreviousPeriod = &PreviousPeriodFuture;
    // With a TitleWord of Smoking the caption reads: The "Smoking".
    SetCaption(QStringLiteral("The \"%1\"").arg(info.TitleWord));
    BuildContractControls();
}

SinWindow::~SinWindow() = default;

// Returns 0 for normal, 1 for minimized and 2 for maximized. Minimized is tested first, so a
// window whose state carries both flags reports 1.
int SinWindow::WindowState() const
{
    if (isMinimized())
        return 1;
    if (isMaximized())
        return 2;
    return 0;
}

// Hides the window, then frees its native window only when it is a top-level widget that already
// has one. The QWidget and its child objects remain, so the window can be shown again.
void SinWindow::HideAndRelease()
{
    hide();
    if (isWindow() && testAttribute(Qt::WA_WState_Created))
        destroy();
}

void SinWindow::BuildContractControls()
{
    // The window size is given in twips without px: 12000 by 10500. Children that set no font of
    // their own take the 8-point font set next.
    SetGeometry(this, 0, 0, 12000, 10500);
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    SSTab_PastFutureSwitch = Named(new TabControl(this), QStringLiteral("SSTab_PastFutureSwitch"));
    SetGeometry(SSTab_PastFutureSwitch, 45, 45, 11910, 9000);
    const QString word = m_info.TitleWord;
    // Pages are added in the order PAST, FUTURE, TOTAL. SSPanel_BackColor[i] follows that order,
    // and the build calls below rely on it; with TitleWord Smoking the first caption is "PAST
    // Smoking".
    const QStringList tabCaptions = {QStringLiteral("PAST %1").arg(word), QStringLiteral("FUTURE %1").arg(word),
                                     QStringLiteral("TOTAL (PAST AND FUTURE) %1").arg(word)};
    for (int i = 0; i < 3; ++i) {
        // Each page is a bare widget holding one filled panel of 773 by 545 pixels. Every later
        // control of the page is placed on that panel, not on the page.
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("SSTabPage(%1)").arg(i));
        auto *panel = Named(new QFrame(page), QStringLiteral("SSPanel_BackColor(%1)").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setAutoFillBackground(true);
        Place(panel, 0, 0, 773, 545);
        SSPanel_BackColor[i] = panel;
        SSTab_PastFutureSwitch->addTab(page, tabCaptions[i]);
    }
    // Panels 0, 1 and 2 are the PAST, FUTURE and TOTAL pages, in the order their captions were
    // added above.
    BuildPeriodTab(tabPast, SSPanel_BackColor[0]);
    BuildPeriodTab(tabFut, SSPanel_BackColor[1]);
    BuildTotalTab(SSPanel_BackColor[2]);
    BuildButtonRow();
    // Wiring comes only after all pages and the button row exist, so handlers can reach any
    // control of the window.
    WireHandlers(tabPast);
    WireHandlers(tabFut);
    WireReportButtons();
    WireButtonRow();
    // Nothing is set yet: no report has anything to show.
    for (QPushButton *b : {cmdAdvResultsDocPast, cmdAdvResultsSpdPast, cmdAdvResultsDocSummaryPast,
                           cmdAdvResultsSpdSummaryPast, cmdAdvResultsDocFut, cmdAdvResultsSpdFut,
                           cmdAdvResultsDocSummaryFut, cmdAdvResultsSpdSummaryFut, cmdAdvResultsDocSummaryTot,
                           cmdAdvResultsSpdSummaryTot})
        SetEnabled(b, false);
}

// Builds one PAST or FUTURE tab on panel and stores each control in t. Most object names end in
// Past or Fut, as in frmDailyPast or comStartFut. A few use the long word, as
// lblIndividualPeriodFuture does, and the per-period controls take an index, as
// optTimePeriodFut(3) does.
void SinWindow::BuildPeriodTab(PeriodTab &t, QFrame *panel)
{
    t.Panel = panel;
    const QString S = t.Future ? QStringLiteral("Fut") : QStringLiteral("Past");
    const QString Long = t.Future ? QStringLiteral("Future") : QStringLiteral("Past");
    auto name = [&](const QString &base) { return base + S; };

    // Builds the start or stop frame: a date list, a course option and a fine option, with the
    // course option checked. References to t's members let one lambda fill either set. The start
    // frame sits at y 4 and the stop frame at y 78, each 72 pixels high.
    auto makeDateFrame = [&](QGroupBox *&frame, ComboBox *&combo, OptionButton *&course, OptionButton *&fine,
                             const QString &which, int y) {
        frame = Named(new QGroupBox(panel), name(QStringLiteral("frmSet%1").arg(which)));
        Place(frame, 6, y, 300, 72);
        combo = Named(new ComboBox(frame), name(QStringLiteral("com%1").arg(which)));
        Place(combo, 8, 24, 140, 26);
        StyleInputCombo(combo, true);
        course = Named(new OptionButton(QStringLiteral("Course: 6-12 Months"), frame),
                       name(QStringLiteral("optCourseDate%1").arg(which)));
        Place(course, 155, 18, 140, 22);
        fine = Named(new OptionButton(QStringLiteral("Fine: 1 Month"), frame),
                     name(QStringLiteral("optFineDate%1").arg(which)));
        Place(fine, 155, 42, 140, 22);
        fine->setToolTip(QStringLiteral("+/- 6 months of Combo Value if Allowed"));
        course->setChecked(true);
    };
    makeDateFrame(t.frmSetStart, t.comStart, t.optCourseDateStart, t.optFineDateStart, QStringLiteral("Start"), 4);
    makeDateFrame(t.frmSetStop, t.comStop, t.optCourseDateStop, t.optFineDateStop, QStringLiteral("Stop"), 78);

    // Only the daily and cost-change frames are made here, without captions. Of their inputs, only
    // the percent-increase list is placed, at the foot of the cost-change frame (x 210, y 88).
    t.frmDaily = Named(new QGroupBox(panel), name(QStringLiteral("frmDaily")));
    Place(t.frmDaily, 6, 152, 300, 100);
    t.frmCostChange = Named(new QGroupBox(panel), name(QStringLiteral("frmCostChange")));
    Place(t.frmCostChange, 6, 254, 300, 122);
    t.comPercentIncrease = Named(new ComboBox(t.frmCostChange), name(QStringLiteral("comPercentIncrease")));
    Place(t.comPercentIncrease, 210, 88, 80, 26);
    StyleInputCombo(t.comPercentIncrease, true);

    // The rates frame and the set button start with captions that name period 1.
    t.frmRates = Named(new QGroupBox(QStringLiteral("%1 Period 1: Savings and Inflation Rates").arg(Long), panel),
                       name(QStringLiteral("frmRates")));
    Place(t.frmRates, 6, 378, 300, 106);
    t.lblInterestRate = Named(new QLabel(QStringLiteral("Yearly Interest Rate, Gain, or Yield on Banked Money (%)"),
                                         t.frmRates),
                              name(QStringLiteral("lblInterestRate")));
    t.lblInterestRate->setWordWrap(true);
    Place(t.lblInterestRate, 8, 18, 195, 38);
    t.comInterestRate1 = Named(new ComboBox(t.frmRates), name(QStringLiteral("comInterestRate1")));
    Place(t.comInterestRate1, 210, 24, 80, 26);
    StyleInputCombo(t.comInterestRate1, true);
    t.lblInflationRate = Named(new QLabel(QStringLiteral("Yearly Inflation Rate (%)"), t.frmRates),
                               name(QStringLiteral("lblInflationRate")));
    Place(t.lblInflationRate, 8, 66, 195, 26);
    t.comInflationRate1 = Named(new ComboBox(t.frmRates), name(QStringLiteral("comInflationRate1")));
    Place(t.comInflationRate1, 210, 66, 80, 26);
    StyleInputCombo(t.comInflationRate1, true);

    t.cmdSetPeriodParams = Named(new QPushButton(QStringLiteral("Set %1 Period 1 Parameters").arg(Long), panel),
                                 name(QStringLiteral("cmdSetPeriodParams")));
    Place(t.cmdSetPeriodParams, 6, 488, 300, 44);
    BoldFont(t.cmdSetPeriodParams, 12);

    // Period options
    t.frmSetTimePeriod = new QGroupBox(QStringLiteral("Set Time Period"), panel);
    t.frmSetTimePeriod->setObjectName(t.Future ? QStringLiteral("SSFrame1")
                                               : QStringLiteral("frmSetTime%1Period").arg(m_info.Name));
    Place(t.frmSetTimePeriod, 312, 74, 455, 132);
    // The period options fill slots 1 to 4 of optTimePeriod, 28 pixels apart. Period 4 sits at y
    // 18 + 3 × 28 = 102 and ends at 128, inside the frame's 132.
    for (int k = 1; k <= 4; ++k) {
        auto *opt = Named(new OptionButton(QStringLiteral("%1 Period %2").arg(Long).arg(k), t.frmSetTimePeriod),
                          QStringLiteral("optTimePeriod%1(%2)").arg(S).arg(k));
        Place(opt, 6, 18 + (k - 1) * 28, 445, 26);
        opt->SetForeColor(255);
        // Only periods 2 to 4 get a hover text.
        if (k > 1)
            opt->setToolTip(QStringLiteral("Set to This Option to Define Period %1").arg(k));
        t.optTimePeriod[k] = opt;
    }
    // Period 1 is the one chosen when the tab is first shown.
    t.optTimePeriod[1]->setChecked(true);

    // On/off ribbons
    t.frmEnableDisable = new QGroupBox(QStringLiteral("Enable/Disable Periods of %1").arg(m_info.EnableDisableText),
                                       panel);
    t.frmEnableDisable->setObjectName(QStringLiteral("frmEnableDisable%1%2").arg(m_info.Name, S));
    Place(t.frmEnableDisable, 312, 4, 455, 68);
    t.frmEnableDisable->setToolTip(t.frmEnableDisable->title());
    for (int k = 1; k <= 4; ++k) {
        auto *frame = Named(new QGroupBox(QStringLiteral("%1 Period %2").arg(Long).arg(k), t.frmEnableDisable),
                            QStringLiteral("frmEnabledDisabledPeriod%1(%2)").arg(S).arg(k));
        Place(frame, 4 + (k - 1) * 112, 18, 110, 46);
        auto *on = Named(new Ribbon(QStringLiteral("Enabled"), frame),
                         QStringLiteral("rbnEnabledPeriod%1(%2)").arg(S).arg(k));
        auto *off = Named(new Ribbon(QStringLiteral("Disabled"), frame),
                          QStringLiteral("rbnDisabledPeriod%1(%2)").arg(S).arg(k));
        Place(on, 3, 18, 52, 22);
        ZoS_General::SetSmallCaptionFont(on);
        Place(off, 55, 18, 52, 22);
        ZoS_General::SetSmallCaptionFont(off);
        // Each ribbon is given the other as its partner, and every period starts with its Enabled
        // ribbon on.
        on->SetPartner(off);
        off->SetPartner(on);
        on->SetValue(true);
        t.frmEnabledDisabledPeriod[k] = frame;
        t.rbnEnabledPeriod[k] = on;
        t.rbnDisabledPeriod[k] = off;
    }

    // Results
    t.frmResults = Named(new QGroupBox(QStringLiteral("%1 %2 Results").arg(Long, m_info.TitleWord), panel),
                         name(QStringLiteral("frmResults")));
    Place(t.frmResults, 312, 208, 455, 324);
    t.lblIndividualPeriod = Named(new QLabel(QStringLiteral("Out of Pocket Expense"), t.frmResults),
                                  QStringLiteral("lblIndividualPeriod%1").arg(Long));
    Place(t.lblIndividualPeriod, 160, 16, 130, 20);
    t.lblIndividualPeriod->setToolTip(kOutOfPocketTip);
    t.lblCumulativePeriods = Named(new QLabel(QStringLiteral("Cumulative Cost"), t.frmResults),
                                   QStringLiteral("lblCumulativePeriods%1").arg(Long));
    Place(t.lblCumulativePeriods, 300, 16, 130, 20);
    t.lblCumulativePeriods->setToolTip(kCumulativeTip);
    // Result rows k = 1 to 4 sit at y 40, 72, 104 and 136, with the total row at 172. They fill
    // slots 1 to 4 of arrays whose slots 5 to 8 BuildSummaryFrame fills on the TOTAL page.
    for (int k = 1; k <= 4; ++k) {
        const int y = 40 + (k - 1) * 32;
        auto *lbl = Named(new QLabel(QStringLiteral("Period %1: %2 %3").arg(k).arg(Long, m_info.TitleWord),
                                     t.frmResults),
                          QStringLiteral("lblResultsPeriod%1(%2)").arg(S).arg(k));
        Place(lbl, 8, y + 2, 150, 22);
        BlueLabel(lbl);
        t.lblResultsPeriod[k] = lbl;
        t.txtResultsPeriod[k] = Named(new TextBox(t.frmResults), QStringLiteral("txtResultsPeriod%1(%2)").arg(S).arg(k));
        Place(t.txtResultsPeriod[k], 160, y, 130, 26);
        t.txtCumulativeResultsPeriod[k] =
            Named(new TextBox(t.frmResults), QStringLiteral("txtCumulativeResultsPeriod%1(%2)").arg(S).arg(k));
        Place(t.txtCumulativeResultsPeriod[k], 300, y, 130, 26);
    }
    t.lblResultsTotal = Named(new QLabel(QStringLiteral("Total: %1 %2").arg(Long, m_info.TitleWord), t.frmResults),
                              QStringLiteral("lblResults%1Total").arg(S));
    Place(t.lblResultsTotal, 8, 174, 150, 22);
    BlueLabel(t.lblResultsTotal);
    t.lblResultsTotal->setToolTip(kTotalTip);
    t.txtResultsTotal = Named(new TextBox(t.frmResults), name(QStringLiteral("txtResultsTotal")));
    Place(t.txtResultsTotal, 160, 172, 130, 26);
    t.cmdAdvResultsDoc = Named(new QPushButton(QStringLiteral("Advanced Results (Document Style)"), t.frmResults),
                               name(QStringLiteral("cmdAdvResultsDoc")));
    Place(t.cmdAdvResultsDoc, 8, 220, 215, 44);
    t.cmdAdvResultsSpd = Named(new QPushButton(QStringLiteral("Advanced Results (Spreadsheet Style)"), t.frmResults),
                               name(QStringLiteral("cmdAdvResultsSpd")));
    Place(t.cmdAdvResultsSpd, 230, 220, 215, 44);
    t.cmdAdvResultsSpd->setToolTip(kSpreadsheetTip);
}

// Builds one side's summary at x left on the TOTAL page. Its four period rows go into slots 5 to 8
// of the same tab arrays, so names run from lblResultsPeriodPast(5) to lblResultsPeriodPast(8).
// The shared lblTo array takes slots 1 to 4 for PAST and 5 to 8 for FUTURE. Date labels are
// indexed 1 to 4 on both sides.
void SinWindow::BuildSummaryFrame(PeriodTab &t, QFrame *panel, int left)
{
    const QString S = t.Future ? QStringLiteral("Fut") : QStringLiteral("Past");
    const QString Long = t.TabWord();
    t.frmSummary = Named(new QGroupBox(QStringLiteral("Summary: %1 %2").arg(Long, m_info.TitleWord), panel),
                         t.Future ? QStringLiteral("frmSummaryfut") : QStringLiteral("frmSummaryPast"));
    QGroupBox *f = t.frmSummary;
    Place(f, left, 4, 378, 282);
    t.lblOutOfPocketHead = Named(new QLabel(QStringLiteral("Out of Pocket Expense"), f),
                                 t.Future ? QStringLiteral("Label6") : QStringLiteral("Label2"));
    Place(t.lblOutOfPocketHead, 140, 16, 120, 18);
    t.lblOutOfPocketHead->setToolTip(kOutOfPocketTip);
    t.lblCumulativeHead = Named(new QLabel(QStringLiteral("Cumulative Cost"), f),
                                t.Future ? QStringLiteral("Label4") : QStringLiteral("Label1"));
    Place(t.lblCumulativeHead, 264, 16, 108, 18);
    t.lblCumulativeHead->setToolTip(kCumulativeTip);
    // Rows sit 40 pixels apart, at y 36, 76, 116 and 156. Each row's date labels sit 22 pixels
    // lower, so the last pair ends at 194, just above the total row at 196.
    for (int k = 1; k <= 4; ++k) {
        const int y = 36 + (k - 1) * 40;
        auto *lbl = Named(new QLabel(QStringLiteral("Period %1: %2 %3").arg(k).arg(Long, m_info.TitleWord), f),
                          QStringLiteral("lblResultsPeriod%1(%2)").arg(S).arg(k + 4));
        Place(lbl, 6, y + 2, 138, 20);
        BlueLabel(lbl);
        t.lblResultsPeriod[k + 4] = lbl;
        auto *cost = Named(new TextBox(f), QStringLiteral("txtResultsPeriod%1(%2)").arg(S).arg(k + 4));
        Place(cost, 146, y, 106, 22);
        // Unlike the period tab's result boxes, the summary boxes start with the text $0.
        cost->SetText(QStringLiteral("$0"));
        t.txtResultsPeriod[k + 4] = cost;
        auto *cum = Named(new TextBox(f), QStringLiteral("txtCumulativeResultsPeriod%1(%2)").arg(S).arg(k + 4));
        Place(cum, 264, y, 106, 22);
        cum->SetText(QStringLiteral("$0"));
        t.txtCumulativeResultsPeriod[k + 4] = cum;
        t.lblFirstDate[k] = Named(new QLabel(t.Future ? QStringLiteral("Jan - 2010") : QStringLiteral("Jan - 2000"), f),
                                  QStringLiteral("lblFirstDate%1(%2)").arg(S).arg(k));
        Place(t.lblFirstDate[k], 146, y + 22, 70, 16);
        auto *to = Named(new QLabel(QStringLiteral("to"), f), QStringLiteral("lblTo(%1)").arg(t.Future ? k + 4 : k));
        Place(to, 218, y + 22, 20, 16);
        lblTo[t.Future ? k + 4 : k] = to;
        t.lblLastDate[k] = Named(new QLabel(t.Future ? QStringLiteral("Jan - 2020") : QStringLiteral("Jan - 2007"), f),
                                 QStringLiteral("lblLastDate%1(%2)").arg(S).arg(k));
        Place(t.lblLastDate[k], 240, y + 22, 70, 16);
    }
    t.lblResultsTotalSummary = Named(new QLabel(QStringLiteral("Total: %1 %2").arg(Long, m_info.TitleWord), f),
                                     QStringLiteral("lblResultsTotalSummary%1").arg(S));
    Place(t.lblResultsTotalSummary, 6, 198, 138, 20);
    BlueLabel(t.lblResultsTotalSummary);
    t.lblResultsTotalSummary->setToolTip(kTotalTip);
    t.txtResultsTotalSummary = Named(new TextBox(f), QStringLiteral("txtResultsTotalSummary%1").arg(S));
    Place(t.txtResultsTotalSummary, 146, 196, 110, 22);
    t.txtResultsTotalSummary->SetText(QStringLiteral("$0"));
    t.lblSummaryButtons = Named(new QLabel(QStringLiteral("Detailed Results on %1 %2").arg(Long, m_info.ActivityText), f),
                                QStringLiteral("lblSummaryButtons%1").arg(S));
    Place(t.lblSummaryButtons, 6, 224, 364, 18);
    t.cmdAdvResultsDocSummary = Named(new QPushButton(QStringLiteral("Advanced Results (Document Style)"), f),
                                      QStringLiteral("cmdAdvResultsDocSummary%1").arg(S));
    Place(t.cmdAdvResultsDocSummary, 6, 244, 180, 30);
    t.cmdAdvResultsSpdSummary = Named(new QPushButton(QStringLiteral("Advanced Results (Spreadsheet Style)"), f),
                                      QStringLiteral("cmdAdvResultsSpdSummary%1").arg(S));
    Place(t.cmdAdvResultsSpdSummary, 190, 244, 180, 30);
    t.cmdAdvResultsSpdSummary->setToolTip(kSpreadsheetTip);
    ZoS_General::SetSmallCaptionFont(t.cmdAdvResultsDocSummary);
    ZoS_General::SetSmallCaptionFont(t.cmdAdvResultsSpdSummary);
}

// Places the PAST summary at x 6 and the FUTURE summary at 389 (6 + 378 + 5), then the total frame
// below them at y 290, across 761 pixels. UpperCaseTotalFrame changes only the total frame's
// caption; the labels inside keep TitleWord as given.
void SinWindow::BuildTotalTab(QFrame *panel)
{
    BuildSummaryFrame(tabPast, panel, 6);
    BuildSummaryFrame(tabFut, panel, 389);
    const QString totalWord = m_info.UpperCaseTotalFrame ? m_info.TitleWord.toUpper() : m_info.TitleWord;
    frmSummarytot = Named(new QGroupBox(QStringLiteral("TOTAL %1").arg(totalWord), panel),
                          QStringLiteral("frmSummarytot"));
    Place(frmSummarytot, 6, 290, 761, 244);
    QGroupBox *f = frmSummarytot;
    lblResultsTotalSummaryTot = Named(new QLabel(QStringLiteral("TOTAL %1 (Out of Pocket)").arg(m_info.TitleWord), f),
                                      QStringLiteral("lblResultsTotalSummaryTot"));
    Place(lblResultsTotalSummaryTot, 8, 24, 180, 20);
    lblResultsTotalSummaryTot->setToolTip(kTotalTip);
    txtResultsTotalSummaryTot = Named(new TextBox(f), QStringLiteral("txtResultsTotalSummaryTot"));
    Place(txtResultsTotalSummaryTot, 190, 22, 115, 24);
    txtResultsTotalSummaryTot->SetText(QStringLiteral("$0"));
    lblCumulativeResultsTotalSummaryTot =
        Named(new QLabel(QStringLiteral("TOTAL %1 (Cumulative)").arg(m_info.TitleWord), f),
              QStringLiteral("lblCumulativeResultsTotalSummaryTot"));
    Place(lblCumulativeResultsTotalSummaryTot, 8, 56, 180, 20);
    lblCumulativeResultsTotalSummaryTot->setToolTip(kTotalTip);
    txtCumulativeResultsTotalSummaryTot = Named(new TextBox(f), QStringLiteral("txtCumulativeResultsTotalSummaryTot"));
    Place(txtCumulativeResultsTotalSummaryTot, 190, 54, 115, 24);
    txtCumulativeResultsTotalSummaryTot->SetText(QStringLiteral("$0"));
    lblSummaryButtonsTot = Named(new QLabel(QStringLiteral("Detailed Results on (Past + Future) %1").arg(m_info.ActivityText), f),
                                 QStringLiteral("lblSummaryButtonsTot"));
    lblSummaryButtonsTot->setWordWrap(true);
    Place(lblSummaryButtonsTot, 8, 96, 297, 36);
    cmdAdvResultsDocSummaryTot = Named(new QPushButton(QStringLiteral("Advanced Results (Document Style)"), f),
                                       QStringLiteral("cmdAdvResultsDocSummaryTot"));
    Place(cmdAdvResultsDocSummaryTot, 8, 136, 200, 34);
    cmdAdvResultsSpdSummaryTot = Named(new QPushButton(QStringLiteral("Advanced Results (Spreadsheet Style)"), f),
                                       QStringLiteral("cmdAdvResultsSpdSummaryTot"));
    Place(cmdAdvResultsSpdSummaryTot, 8, 176, 200, 34);
    cmdAdvResultsSpdSummaryTot->setToolTip(kSpreadsheetTip);

    frmCumulativeResultsTotalFutureDateTot =
        Named(new QGroupBox(QStringLiteral("TOTAL %1 at Future Date").arg(m_info.TitleWord), f),
              QStringLiteral("frmCumulativeResultsTotalFutureDateTot"));
    QGroupBox *g = frmCumulativeResultsTotalFutureDateTot;
    Place(g, 320, 14, 432, 222);
    lblInterestRateFutureDateTot = Named(new QLabel(QStringLiteral("Future Savings Rate"), g),
                                         QStringLiteral("lblInterestRateFutureDateTot"));
    Place(lblInterestRateFutureDateTot, 10, 28, 150, 20);
    // The future-date lists are made with the second argument true, and they start with the edit
    // texts 5% and 3%.
    comInterestRateFutureDateTot = Named(new ComboBox(g, true), QStringLiteral("comInterestRateFutureDateTot"));
    Place(comInterestRateFutureDateTot, 170, 24, 100, 26);
    comInterestRateFutureDateTot->setEditText(QStringLiteral("5%"));
    lblInflationRateFutureDateTot = Named(new QLabel(QStringLiteral("Future Inflation Rate"), g),
                                          QStringLiteral("lblInflationRateFutureDateTot"));
    Place(lblInflationRateFutureDateTot, 10, 64, 150, 20);
    comInflationRateFutureDateTot = Named(new ComboBox(g, true), QStringLiteral("comInflationRateFutureDateTot"));
    Place(comInflationRateFutureDateTot, 170, 60, 100, 26);
    comInflationRateFutureDateTot->setEditText(QStringLiteral("3%"));
    lblCumulativeFutureDateTot = Named(new QLabel(QStringLiteral("Future Date"), g),
                                       QStringLiteral("lblCumulativeFutureDateTot"));
    Place(lblCumulativeFutureDateTot, 10, 100, 150, 20);
    comCumulativeFutureDateTot = Named(new ComboBox(g, true), QStringLiteral("comCumulativeFutureDateTot"));
    Place(comCumulativeFutureDateTot, 170, 96, 130, 26);
    comCumulativeFutureDateTot->setEditText(QStringLiteral("Combo1"));
    cmdCumulativeFutureDateTot = Named(new QPushButton(QStringLiteral("Update"), g),
                                       QStringLiteral("cmdCumulativeFutureDateTot"));
    Place(cmdCumulativeFutureDateTot, 10, 150, 120, 36);
    txtCumulativeFutureDateTot = Named(new TextBox(g), QStringLiteral("txtCumulativeFutureDateTot"));
    Place(txtCumulativeFutureDateTot, 170, 154, 150, 26);
    txtCumulativeFutureDateTot->SetText(QStringLiteral("$0"));

    // Made only for sins with credit buttons, and kept flat and hidden.
    if (m_info.HasCreditButtons) {
        cmdRevealDeveloper = Named(new QPushButton(panel), QStringLiteral("cmdRevealDeveloper"));
        cmdRevealDeveloper->setFlat(true);
        cmdRevealDeveloper->setVisible(false);
    }
}

// The button row is placed in twips on the window itself, under the tab control, which ends at 45
// + 9000 = 9045; the buttons start at 9100.
void SinWindow::BuildButtonRow()
{
    cmdSwitchSins = Named(new QPushButton(QStringLiteral("Switch Sins"), this), QStringLiteral("cmdSwitchSins"));
    SetGeometry(cmdSwitchSins, 0, 9100, 2500, 800);
    cmdCombinedResults = Named(new QPushButton(QStringLiteral("Combined Sins Results"), this),
                               QStringLiteral("cmdCombinedResults"));
    SetGeometry(cmdCombinedResults, 2550, 9100, 2500, 800);
    BoldFont(cmdCombinedResults, 9);
    frmToolTipOnOff = Named(new QGroupBox(QStringLiteral("Balloon Help: Enable or Disable"), this),
                            QStringLiteral("frmToolTipOnOff"));
    SetGeometry(frmToolTipOnOff, 5100, 9050, 2800, 850);
    optToolTipEnable = Named(new OptionButton(QStringLiteral("Enable"), frmToolTipOnOff), QStringLiteral("optToolTipEnable"));
    SetGeometry(optToolTipEnable, 150, 330, 1200, 400);
    optToolTipDisable = Named(new OptionButton(QStringLiteral("Disable"), frmToolTipOnOff),
                              QStringLiteral("optToolTipDisable"));
    SetGeometry(optToolTipDisable, 1450, 330, 1200, 400);
    // As the last switch of balloon help left the windows built before.
    (ZoS_General::BalloonHelpOn ? optToolTipEnable : optToolTipDisable)->setChecked(true);
    cmdExit = Named(new QPushButton(QStringLiteral("Exit Program"), this), QStringLiteral("cmdExit"));
    SetGeometry(cmdExit, 8000, 9025, 2200, 875);
    BoldFont(cmdExit, 12);
    cmdHelp = Named(new QPushButton(QStringLiteral("Help"), this), QStringLiteral("cmdHelp"));
    SetGeometry(cmdHelp, 10225, 9037, 1650, 437);
    BoldFont(cmdHelp, 10);
    cmdFaq = Named(new QPushButton(QStringLiteral("FAQ and Info"), this), QStringLiteral("cmdFaq"));
    SetGeometry(cmdFaq, 10225, 9487, 1650, 437);
    BoldFont(cmdFaq, 10);
    // Restore Program exists only with credit buttons, and it starts hidden.
    if (m_info.HasCreditButtons) {
        cmdRestoreProgram = Named(new QPushButton(QStringLiteral("Restore Program"), this),
                                  QStringLiteral("cmdRestoreProgram"));
        cmdRestoreProgram->setVisible(false);
    }
}

// The base handler runs first, so the new size is in place before the shared layout arranges the
// window.
void SinWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    OnResize();
}

// The layout is left to ZoS_General::ArrangeSinFormOnResize, which is given the whole window.
void SinWindow::OnResize()
{
    ZoS_General::ArrangeSinFormOnResize(this);
}
