/*
 * Gives each sin window its balloon help. A fixed table pairs a hundred controls with numbered
 * texts, and SetToolTips walks that table, storing each tip in the next slot of the sin's column
 * in ToolTipHandles. CreateToolTip saves a control's designed tool-tip once and installs a filter
 * that draws the balloon centred under the control. Activate switches a slot between the balloon
 * text and the designed tip. The slot counter ToolTipCount is one global shared by all columns, so
 * SwitchColumn and SwitchAll walk as many slots as the last run filled. SetToolTips must set that
 * counter before CreateToolTip, which stores nothing while the counter is 0.
 */
#include "shell/ToolTipMod.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QPalette>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/SinWindow.h"
#include "shared/SharedState.h"
#include "shell/SinWindows.h"

namespace ToolTipMod {

ToolTipSlot ToolTipHandles[SlotCount][ZoS_General::SinCount];
qint16 ToolTipCount = 0;
int ToolTipDelay = 30000;   // half a minute: time enough to read six lines
QPointer<QWidget> hToolTip;

namespace {

// The tip texts, numbered from 1 as the tip table below refers to them.
const QString &NumberedTipText(int number)
{
    // Built once. NumberedTipText needs a number from 1 to 36, since any other number reads
    // outside the array.
    static const QString texts[] = {
        // 1
        QStringLiteral("Set the Start Date for this Period. The Date must \r\n"
                       "be set at least a month past the Stop Date of the \r\n"
                       "previous Period. Manually changing the value may \r\n"
                       "result in Error and Crash!!"),
        // 2
        QStringLiteral("Set the Stop Date for this Period. Date cannot \r\n"
                       "be set past the present month - year.  If set to the \r\n"
                       "present month - year then you cannot set any other \r\n"
                       "periods.Manually changing the value may result \r\n"
                       "in Error and Crash!!"),
        // 3
        QStringLiteral("Set the Start Date for this Period. Date cannot \r\n"
                       "be set prior to the next month past the present month \r\n"
                       "- year. The Date must be set a month past the Stop \r\n"
                       "Date of the previous Period.Manually changing the \r\n"
                       "value may result in Error and Crash!!"),
        // 4
        QStringLiteral("Set the Start Date for this Period. Manually \r\n"
                       "changing the value may result in Error and Crash!!"),
        // 5
        QStringLiteral("Set the Date Resolution for the Date Start Combo Box \r\n"
                       "to the Left.  Fine is for a 1 month Date Increments."),
        // 6
        QStringLiteral("Set the Date Resolution for the Date Start Combo Box \r\n"
                       "to the Left.  Course is for a 6 or 12 month Date \r\n"
                       "Increments."),
        // 7
        QStringLiteral("Set the Date Resolution for the Date Stop Combo Box \r\n"
                       "to the Left.  Fine is for a 1 month Date Increments."),
        // 8
        QStringLiteral("Set the Date Resolution for the Date Stop Combo \r\n"
                       "Box to the Left.  Course is for a 6 or 12 month Date \r\n"
                       "Increments."),
        // 9
        QStringLiteral("Set the Date Resolution for the Date Start Combo \r\n"
                       "Box to the Left.  Fine is for a 1 month Date Increments."),
        // 10
        QStringLiteral("Set the Date Resolution for the Date Start Combo \r\n"
                       "Box to the Left.  Course is for a 6 or 12 month Date \r\n"
                       "Increments."),
        // 11
        QStringLiteral("Set the Date Resolution for the Date Stop Combo \r\n"
                       "Box to the Left.  Fine is for a 1 month Date Increments."),
        // 12
        QStringLiteral("Set the Average Rate of Return you feel you can \r\n"
                       "obtain on money saved in financial institutions \r\n"
                       "during the Period (Bank, Brokerage House, Credit \r\n"
                       "Union, Under your Pillow, etc.)."),
        // 13
        QStringLiteral("Set the Inflation Rate during the Period. This \r\n"
                       "allows you to gauge future currency value from \r\n"
                       "present currency value in results"),
        // 14
        QStringLiteral("Click this Button to generate results for the \r\n"
                       "period based on all of the Parameters set above \r\n"
                       "(Date Period, Sin Parameters, Interest and Inflation \r\n"
                       "Rate)."),
        // 15
        QStringLiteral("Click this Option to allow Setting to the Date \r\n"
                       "Period to the Right.  If this option is not available, \r\n"
                       "Stop Date is likely at the present date and no \r\n"
                       "more Periods can be set. Going back to an earlier \r\n"
                       "time period and setting new parameters will delete \r\n"
                       "later time periods"),
        // 16
        QStringLiteral("Click this Option to allow Setting to the Date \r\n"
                       "Period to the Right.  Going back to an earlier \r\n"
                       "time period and setting new parameters will delete \r\n"
                       "later time periods"),
        // 17
        QStringLiteral("If Disabled, Click this Button to Enable the Period \r\n"
                       "and add results for the period to be included in \r\n"
                       "the Total Out of Pocket and Cumulative Results."),
        // 18
        QStringLiteral("If Enabled, Click this Button to Disable the Period \r\n"
                       "and remove results for the period to be excluded \r\n"
                       "in the Total Out of Pocket and Cumulative Results."),
        // 19
        QStringLiteral("If Disabled, Click this Button to Enable the Period \r\n"
                       "and add results for the period to be included \r\n"
                       "in the Total Out of Pocket and Cumulative Results."),
        // 20
        QStringLiteral("This result corresponds to the actual money you \r\n"
                       "spent (out of your pocket!!) during the period."),
        // 21
        QStringLiteral("This result corresponds to the cumulative amount \r\n"
                       "of money you could have saved up through the given \r\n"
                       "period including interest and inflation.  Note \r\n"
                       "that interest and inflation in time gaps between \r\n"
                       "periods are taken into account!!"),
        // 22
        QStringLiteral("This result corresponds to the actual money \r\n"
                       "you spent (out of your pocket!!) during \r\n"
                       "the period."),
        // 23
        QStringLiteral("This result is the total Out of Pocket Expense \r\n"
                       "from all the set and enabled periods above."),
        // 24
        QStringLiteral("Click this Button to open a Window depicting \r\n"
                       "the Past month to month results from all set \r\n"
                       "and enabled periods in a Microsoft Word Like \r\n"
                       "Document Format."),
        // 25
        QStringLiteral("Click this Button to open a Window depicting \r\n"
                       "the Future month to month results from all set \r\n"
                       "and enabled periods in a Microsoft Word Like \r\n"
                       "Document Format."),
        // 26
        QStringLiteral("Click this Button to open a Window depicting \r\n"
                       "the Past month to month results from all set \r\n"
                       "and enabled periods in a SpreadSheet Like \r\n"
                       "Format."),
        // 27
        QStringLiteral("Click this Button to open a Window depicting \r\n"
                       "the Future month to month results from all set \r\n"
                       "and enabled periods in a SpreadSheet Like \r\n"
                       "Format."),
        // 28
        QStringLiteral("Click this Button to open a Window depicting \r\n"
                       "combined Past and Future month to month results \r\n"
                       "from all set and enabled periods in a Microsoft Word \r\n"
                       "Like Document Format."),
        // 29
        QStringLiteral("Click this Button to open a Window depicting \r\n"
                       "combined Past and Future month to month results \r\n"
                       "from all set and enabled periods in a SpreadSheet \r\n"
                       "Like Format."),
        // 30
        QStringLiteral("Set Parameters related to the frequency of use \r\n"
                       "or cost per time the one inbibes in this particular Sin."),
        // 31
        QStringLiteral("Set Parameters related to the cost of individual\r\n"
                       "items related to this particular sin and the rise \r\n"
                       "in cost over time of those items."),
        // 32
        QStringLiteral("Set Parameters related to the rate one can achieve \r\n"
                       "on saved money (interest, stock or mutual fund \r\n"
                       "gain, etc..) and inflation rate during the time period"),
        // 33
        QStringLiteral("Click this Button to hide the present Window and \r\n"
                       "open a new window for calculating results for another \r\n"
                       "SIN (smoking, drinking, gambling, etc..).  Any \r\n"
                       "previous results will be saved until you close the \r\n"
                       "program."),
        // 34
        QStringLiteral("Click this Button to show a new Window depicting \r\n"
                       "the combined results of all Sins where results have \r\n"
                       "been generated.  Results of all individual sins will \r\n"
                       "be shown along with the combined Sums"),
        // 35
        QStringLiteral("This result is the total Out of Pocket Expense \r\n"
                       "from all the set and enabled Past and\r\n"
                       "Future Periods"),
        // 36
        QStringLiteral("This result is the total Cumlative Cost \r\n"
                       "from all the set and enabled Past and\r\n"
                       "Future Periods.  This value includes Inflation modified\r\n"
                       "Interest incurred while imbibing in the sin,\r\n"
                       "time between periods, and any time between \r\n"
                       "Past and Future"),
    };
    // For example, number 1 reads texts[0].
    return texts[number - 1];
}

// The hundred tips of a sin window, in slot order: the control and its text.
struct TipEntry {
    std::function<QWidget *(SinWindow *)> Control;
    int Text;
};

const std::vector<TipEntry> &TipTable()
{
    // The immediately called lambda fills the table on the first call only, and every later call
    // returns the same vector.
    static const std::vector<TipEntry> table = [] {
        std::vector<TipEntry> t;
        auto add = [&t](std::function<QWidget *(SinWindow *)> c, int text) { t.push_back({std::move(c), text}); };
        add([](SinWindow *f) { return f->frmSetStartPast; }, 1);
        add([](SinWindow *f) { return f->frmSetStopPast; }, 2);
        add([](SinWindow *f) { return f->frmSetStartFut; }, 3);
        add([](SinWindow *f) { return f->frmSetStopFut; }, 4);
        add([](SinWindow *f) { return f->optFineDateStartPast; }, 5);
        add([](SinWindow *f) { return f->optCourseDateStartPast; }, 6);
        add([](SinWindow *f) { return f->optFineDateStopPast; }, 7);
        add([](SinWindow *f) { return f->optCourseDateStopPast; }, 8);
        add([](SinWindow *f) { return f->optFineDateStartFut; }, 9);
        add([](SinWindow *f) { return f->optCourseDateStartFut; }, 10);
        add([](SinWindow *f) { return f->optFineDateStopFut; }, 11);
        add([](SinWindow *f) { return f->optCourseDateStopFut; }, 8);
        add([](SinWindow *f) { return f->comInterestRate1Past; }, 12);
        add([](SinWindow *f) { return f->comInterestRate1Fut; }, 12);
        add([](SinWindow *f) { return f->comInflationRate1Past; }, 13);
        add([](SinWindow *f) { return f->comInflationRate1Fut; }, 13);
        add([](SinWindow *f) { return f->cmdSetPeriodParamsPast; }, 14);
        add([](SinWindow *f) { return f->cmdSetPeriodParamsFut; }, 14);
        for (int k = 1; k <= 4; ++k) {
            // Each lambda captures k by value, so each entry reads its own element of the period
            // arrays.
            add([k](SinWindow *f) { return f->optTimePeriodPast[k]; }, 15);
            add([k](SinWindow *f) { return f->optTimePeriodFut[k]; }, 16);
            add([k](SinWindow *f) { return f->rbnEnabledPeriodPast[k]; }, 17);
            add([k](SinWindow *f) { return f->rbnDisabledPeriodPast[k]; }, 18);
            add([k](SinWindow *f) { return f->rbnEnabledPeriodFut[k]; }, 19);
            add([k](SinWindow *f) { return f->rbnDisabledPeriodFut[k]; }, 18);
            add([k](SinWindow *f) { return f->txtResultsPeriodPast[k]; }, 20);
            add([k](SinWindow *f) { return f->txtResultsPeriodFut[k]; }, 20);
            add([k](SinWindow *f) { return f->txtCumulativeResultsPeriodPast[k]; }, 21);
            add([k](SinWindow *f) { return f->txtCumulativeResultsPeriodFut[k]; }, 21);
        }
        // Periods 5 to 8 have only result boxes, so they get four entries each instead of ten.
        for (int k = 5; k <= 8; ++k) {
            add([k](SinWindow *f) { return f->txtResultsPeriodPast[k]; }, 22);
            add([k](SinWindow *f) { return f->txtResultsPeriodFut[k]; }, 22);
            add([k](SinWindow *f) { return f->txtCumulativeResultsPeriodPast[k]; }, 21);
            add([k](SinWindow *f) { return f->txtCumulativeResultsPeriodFut[k]; }, 21);
        }
        add([](SinWindow *f) { return f->txtResultsTotalPast; }, 23);
        add([](SinWindow *f) { return f->txtResultsTotalFut; }, 23);
        add([](SinWindow *f) { return f->cmdAdvResultsDocPast; }, 24);
        add([](SinWindow *f) { return f->cmdAdvResultsDocFut; }, 25);
        add([](SinWindow *f) { return f->cmdAdvResultsSpdPast; }, 26);
        add([](SinWindow *f) { return f->cmdAdvResultsSpdFut; }, 27);
        add([](SinWindow *f) { return f->txtResultsTotalSummaryPast; }, 23);
        add([](SinWindow *f) { return f->txtResultsTotalSummaryFut; }, 23);
        add([](SinWindow *f) { return f->cmdAdvResultsDocSummaryPast; }, 24);
        add([](SinWindow *f) { return f->cmdAdvResultsDocSummaryFut; }, 25);
        add([](SinWindow *f) { return f->cmdAdvResultsSpdSummaryPast; }, 26);
        add([](SinWindow *f) { return f->cmdAdvResultsSpdSummaryFut; }, 27);
        add([](SinWindow *f) { return f->cmdAdvResultsDocSummaryTot; }, 28);
        add([](SinWindow *f) { return f->cmdAdvResultsSpdSummaryTot; }, 29);
        // The past total carries the same tip three times.
        add([](SinWindow *f) { return f->txtResultsTotalPast; }, 23);
        add([](SinWindow *f) { return f->txtResultsTotalPast; }, 23);
        add([](SinWindow *f) { return f->frmDailyPast; }, 30);
        add([](SinWindow *f) { return f->frmDailyFut; }, 30);
        add([](SinWindow *f) { return f->frmCostChangePast; }, 31);
        add([](SinWindow *f) { return f->frmCostChangeFut; }, 31);
        add([](SinWindow *f) { return f->frmRatesPast; }, 32);
        add([](SinWindow *f) { return f->frmRatesFut; }, 32);
        add([](SinWindow *f) { return f->cmdSwitchSins; }, 33);
        add([](SinWindow *f) { return f->cmdCombinedResults; }, 34);
        add([](SinWindow *f) { return f->txtResultsTotalSummaryTot; }, 35);
        add([](SinWindow *f) { return f->txtCumulativeResultsTotalSummaryTot; }, 36);
        // The entries add up to 18 + 4·10 + 4·4 + 14 + 2 + 10 = 100.
        Q_ASSERT(t.size() == 100);
        return t;
    }();
    return table;
}

// This is the control property that the filter reads to choose between a balloon and a plain tip;
// Activate writes it.
const char *const BalloonOn = "balloonOn";

// White balloons with dark-blue text; every other tool-tip keeps the
// desktop's own colours.
QPalette BalloonPalette()
{
    // Starting from the tool-tip palette keeps every role but these two at the desktop's values.
    QPalette p = QToolTip::palette();
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 255));
    p.setColor(QPalette::ToolTipText, QColor(0, 0, 150));
    return p;
}

// The tip on the screen, or null.
QWidget *ShownTip()
{
    // Qt's tool-tip label is a top-level widget of class QTipLabel. The first visible one is the
    // tip on the screen.
    for (QWidget *tip : QApplication::topLevelWidgets())
        if (tip->isVisible() && qstrcmp(tip->metaObject()->className(), "QTipLabel") == 0)
            return tip;
    return nullptr;
}

// Opens a control's balloon centred under the control rather than at the
// mouse pointer, kept on the screen, in the balloon's colours. With its
// balloon off the control's own short tip shows as a plain tool-tip.
class BalloonUnderControl : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Any other event goes on to the control unchanged.
        if (e->type() != QEvent::ToolTip)
            return false;
        auto *ctl = qobject_cast<QWidget *>(watched);
        // A control with no tip text is left to Qt's default handling.
        if (!ctl || ctl->toolTip().isEmpty())
            return false;
        const bool balloon = ctl->property(BalloonOn).toBool();
        if (balloon)
            QToolTip::showText(ctl->mapToGlobal(QPoint(ctl->width() / 2, ctl->height())), ctl->toolTip(), ctl,
                               QRect(), ctl->toolTipDuration());
        else
            QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), ctl->toolTip(), ctl);
        // A tip still on the screen is reused: its colours are set each time.
        if (QWidget *tip = ShownTip()) {
            tip->setPalette(balloon ? BalloonPalette() : QToolTip::palette());
            if (balloon)
                PlaceUnder(ctl, tip);
        }
        // Consuming the event stops Qt from showing its own tip at the mouse pointer as well.
        return true;
    }

private:
    static void PlaceUnder(QWidget *ctl, QWidget *tip)
    {
        QPoint at = ctl->mapToGlobal(QPoint(ctl->width() / 2, ctl->height()));
        // Shifting left by half the tip's width centres the tip on the control.
        at.rx() -= tip->width() / 2;
        if (const QScreen *screen = ctl->screen()) {
            const QRect room = screen->availableGeometry();
            // Keeps the tip horizontally on the screen. For example, on a screen 0..1919 a
            // 300-wide tip at x = 1800 moves to 1620. The max() keeps the range valid when the tip
            // is wider than the screen.
            at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - tip->width())));
            // When the tip would run past the bottom, it goes above the control instead, with its
            // lower edge at the control's top.
            if (at.y() + tip->height() > room.bottom() + 1)
                at.setY(ctl->mapToGlobal(QPoint(0, 0)).y() - tip->height());
        }
        tip->move(at);
    }
};

// Shows or withdraws one stored tip. A control keeps the plain tool-tip it
// was designed with; that one comes back while its balloon is switched off.
void Activate(ToolTipSlot &slot, bool on)
{
    // The flag is set even when the control is gone, because the QPointer has gone null and then
    // nothing else changes.
    slot.Active = on;
    QWidget *ctl = slot.Control;
    if (!ctl)
        return;
    ctl->setProperty(BalloonOn, on);
    if (on) {
        // BalloonText turns the stored CR LF pairs into plain line breaks.
        ctl->setToolTip(BalloonText(slot.Text));
        ctl->setToolTipDuration(ToolTipDelay);
    } else {
        ctl->setToolTip(ctl->property("designToolTip").toString());
        // A duration of -1 restores Qt's default timing for the designed tip.
        ctl->setToolTipDuration(-1);
    }
}

void SwitchColumn(int s, bool on)
{
    // Walks slots 0..n-1 of one column, capped at SlotCount. A slot with no control only gets its
    // flag changed.
    const int n = ToolTipCount;
    for (int i = 1; i <= n && i <= SlotCount; ++i)
        Activate(ToolTipHandles[i - 1][s], on);
}

void SwitchAll(bool on)
{
    static bool busy = false;   // setting the options below runs their handlers
    if (busy)
        return;
    busy = true;
    // Like SwitchColumn, this walks the slots up to the shared count, here across all twelve
    // columns.
    const int n = ToolTipCount;
    for (int i = 1; i <= n && i <= SlotCount; ++i)
        for (int s = 0; s < ZoS_General::SinCount; ++s)
            Activate(ToolTipHandles[i - 1][s], on);
    // Windows not built yet take the choice up when they are built.
    ZoS_General::BalloonHelpOn = on;
    for (int s = 0; s < ZoS_General::SinCount; ++s) {
        SinWindow *w = ExistingSinWindow(s);
        if (!w)
            continue;
        // Both options are set so that each window shows the new choice; the busy guard stops
        // their handlers from switching the tips again.
        w->optToolTipEnable->SetValue(on);
        w->optToolTipDisable->SetValue(!on);
    }
    busy = false;
}

} // namespace

QString BalloonText(const QString &TipText)
{
    // For example, "a \r\nb" becomes "a \nb".
    QString text = TipText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void CreateToolTip(qint16 SinIndex, SinWindow *Form_ZoS, QWidget *Ctl, const QString &TipText)
{
    Q_UNUSED(Form_ZoS);
    // A count of 0, as after ResetToolTips, stores nothing. A null control returns before the
    // count rises, so the tips after it each move up one slot.
    if (SinIndex < 0 || SinIndex >= ZoS_General::SinCount || ToolTipCount < 1 || ToolTipCount > SlotCount || !Ctl)
        return;
    // Only the first call for a control saves its designed tip and installs the filter. A second
    // SetToolTips run therefore neither adds a second filter nor saves a balloon text as the
    // designed tip.
    if (!Ctl->property("designToolTip").isValid()) {
        Ctl->setProperty("designToolTip", Ctl->toolTip());
        // The filter is a child of the control and is destroyed with it.
        Ctl->installEventFilter(new BalloonUnderControl(Ctl));
    }
    ToolTipSlot &slot = ToolTipHandles[ToolTipCount - 1][SinIndex];
    slot.Control = Ctl;
    slot.Text = TipText;
    // Each run leaves hToolTip on the control of the last stored tip.
    hToolTip = Ctl;
    ++ToolTipCount;
    // Switching the tip on here means a window set up after the tips were turned off still starts
    // with its balloons on.
    Activate(slot, true);   // a new tip is switched on
}

void SetToolTips(qint16 SinIndex, SinWindow *Form_ZoS)
{
    if (!Form_ZoS)
        return;
    // Restarts at slot 0, so a second run for the same sin overwrites the column's slots in the
    // same order.
    ToolTipCount = 1;
    for (const TipEntry &e : TipTable())
        CreateToolTip(SinIndex, Form_ZoS, e.Control(Form_ZoS), NumberedTipText(e.Text));
}

void EnableAllToolTips() { SwitchAll(true); }
void DisableAllToolTips() { SwitchAll(false); }

void EnableSinToolTips(qint16 SinIndex)
{
    if (SinIndex >= 0 && SinIndex < ZoS_General::SinCount)
        SwitchColumn(SinIndex, true);
}

void DisableSinToolTips(qint16 SinIndex)
{
    if (SinIndex >= 0 && SinIndex < ZoS_General::SinCount)
        SwitchColumn(SinIndex, false);
}

void ResetToolTips()
{
    // Only the stored slots are emptied. Controls keep their filter and their saved design tip.
    for (auto &row : ToolTipHandles)
        for (ToolTipSlot &slot : row)
            slot = ToolTipSlot();
    // With the count at 0, CreateToolTip refuses new tips until SetToolTips sets the count again.
    ToolTipCount = 0;
    hToolTip = nullptr;
}

} // namespace ToolTipMod
