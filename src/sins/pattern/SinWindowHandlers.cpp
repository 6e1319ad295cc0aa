// Event handlers every sin window shares: date lists, parameter lists, period
// options, Set, on/off ribbons, tab switching and the TOTAL tab's controls.
// Sin-specific parts come in through the virtual procedures and hooks.
#include "engine/SinWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <exception>

#include "engine/ZoS_CombFunctions.h"
#include "platform/NumberFormat.h"
#include "shared/SharedState.h"
#include "sins/pattern/ShellServices.h"

using namespace Platform;
namespace Engine = ZoS_CombFunctions;

namespace {

// A change of tab takes the focus off the page left, as a click on a tab
// control does. Otherwise Qt hands it on to the first list of the page shown
// (and on again when the tab strip is disabled during the tab's load), whose
// GotFocus would rebuild its date lists as if the user had picked them.
// The tab handler puts the focus on the tab strip once the tab is ready.
void TakeFocusFromPages(TabControl *tabs)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && tabs->isAncestorOf(focus))
        focus->clearFocus();
}

// The same for the keys that change the tab (Ctrl+Tab, Ctrl+PageDown, ...),
// seen on their way from the focused control up to the tab control.
class TabKeyFocus : public QObject {
public:
    explicit TabKeyFocus(TabControl *tabs) : QObject(tabs), m_tabs(tabs) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(e);
            const bool tabKey = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                                key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
            if (tabKey && (key->modifiers() & Qt::ControlModifier))
                TakeFocusFromPages(m_tabs);
        }
        return false;
    }

private:
    TabControl *m_tabs;
};

} // namespace

void SinWindow::RunGuarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        MsgBox(QStringLiteral("The calculation could not be completed:\r\n%1").arg(QString::fromUtf8(e.what())),
               QString(), this);
    }
}

void SinWindow::WireHandlers(PeriodTab &t)
{
    connect(t.comStart, &ComboBox::GotFocus, this, [this, &t] { DateListGotFocus(t, true); });
    connect(t.comStop, &ComboBox::GotFocus, this, [this, &t] { DateListGotFocus(t, false); });
    for (ComboBox *combo : {t.comPercentIncrease, t.comInterestRate1, t.comInflationRate1})
        WireSetButtonEnabler(t, combo);
    for (int k = 1; k <= 4; ++k) {
        connect(t.optTimePeriod[k], &OptionButton::Click, this, [this, &t] { PeriodOptionClick(t); });
        // Either ribbon of a pair switches the period; both recompute the tab.
        connect(t.rbnEnabledPeriod[k], &Ribbon::Click, this, [this, &t] { RibbonClick(t); });
        connect(t.rbnDisabledPeriod[k], &Ribbon::Click, this, [this, &t] { RibbonClick(t); });
    }
    connect(t.cmdSetPeriodParams, &QPushButton::clicked, this, [this, &t] { OnSetClicked(t.Future); });
    if (!t.Future)
        WireTabControl();   // once per window
}

void SinWindow::WireTabControl()
{
    connect(SSTab_PastFutureSwitch->tabBar(), &QTabBar::tabBarClicked, this,
            [this](int) { TakeFocusFromPages(SSTab_PastFutureSwitch); });
    SSTab_PastFutureSwitch->installEventFilter(new TabKeyFocus(SSTab_PastFutureSwitch));
    connect(SSTab_PastFutureSwitch, &TabControl::Click, this, [this](int) { OnTabClicked(); });
    for (ComboBox *combo : {comInterestRateFutureDateTot, comInflationRateFutureDateTot, comCumulativeFutureDateTot})
        connect(combo, &ComboBox::GotFocus, this, [this] {
            if (m_info.TotalCombosEnableFutureSet)
                SetEnabled(cmdSetPeriodParamsFut, true);
            SetEnabled(cmdCumulativeFutureDateTot, true);
        });
    connect(cmdCumulativeFutureDateTot, &QPushButton::clicked, this, [this] { CumulativeFutureDateTotClick(); });
}

void SinWindow::WireSetButtonEnabler(PeriodTab &t, ComboBox *combo)
{
    // A choice takes effect when Set is pressed; getting the focus offers it.
    connect(combo, &ComboBox::GotFocus, this, [&t] { SetEnabled(t.cmdSetPeriodParams, true); });
}

void SinWindow::DateListGotFocus(PeriodTab &t, bool startList)
{
    // No tab change while both lists are rebuilt; the page itself stays usable.
    SSTab_PastFutureSwitch->SetTabsEnabled(false);
    RunGuarded([&] {
        if (t.Future)
            startList ? Engine::StartDateFocusFuture(this) : Engine::StopDateFocusFuture(this);
        else
            startList ? Engine::StartDateFocusPast(this) : Engine::StopDateFocusPast(this);
    });
    SSTab_PastFutureSwitch->SetTabsEnabled(true);
}

void SinWindow::PeriodOptionClick(PeriodTab &t)
{
    using ZoS_General::PeriodFirstVisit;
    SetEnabled(t.cmdSetPeriodParams, false);
    RunGuarded([&] {
        for (qint16 k = 1; k <= 4; ++k) {
            if (!t.optTimePeriod[k]->Value())
                continue;
            *t.CurrentPeriod = k;
            // A later period visited for the first time moving forward starts
            // the month after the previous period stops, with the inputs shown.
            if (k != 1 && k > *t.PreviousPeriod && PeriodFirstVisit[k][t.SinTab]) {
                if (t.Future)
                    Engine::SeedNewPeriodDatesFuture(this, k, t.SinTab);
                else
                    Engine::SeedNewPeriodDatesPast(this, k, t.SinTab);
                SetSinParameters(t.Future, k);
                PeriodFirstVisit[k][t.SinTab] = false;
            }
            *t.PreviousPeriod = k;
            GetSinParameters(t.Future, k);
            LabelMakerSin(t.Future, k);
        }
    });
    SetEnabled(t.cmdSetPeriodParams, true);
}

void SinWindow::OnSetClicked(bool future)
{
    PeriodTab &t = TabOf(future);
    RunGuarded([&] {
        // A stop month before the start month is refused before anything is stored.
        if (!Engine::PeriodDatesInOrder(this, future))
            return;
        const qint16 k = *t.CurrentPeriod;
        // Setting a period clears the set periods after it, whose dates may no
        // longer follow on: the user agrees first, or nothing changes.
        const QString clears = Engine::ClearLaterPeriodsPrompt(this, future, k, t.SinTab);
        if (!clears.isEmpty() && !MsgBoxOkCancel(clears, QString(), this))
            return;
        SetSinParameters(future, k);
        // Setting a period ends by bringing flags, boxes, total and chain in
        // line with the ribbons; the report buttons follow them too.
        if (future) {
            Engine::SetPeriodFuture(this, k, t.SinTab);
            Engine::UpdateAdvResultsButtonsFuture(this, t.SinTab);
        } else {
            Engine::SetPeriodPast(this, k, t.SinTab);
            Engine::UpdateAdvResultsButtonsPast(this, t.SinTab);
            RetireCurrencySwitch();
        }
    });
}

void SinWindow::RibbonClick(PeriodTab &t)
{
    RunGuarded([&] {
        if (t.Future) {
            Engine::ApplyPeriodEnabledStatesFuture(this, t.SinTab);
            Engine::UpdateAdvResultsButtonsFuture(this, t.SinTab);
        } else {
            Engine::ApplyPeriodEnabledStatesPast(this, t.SinTab);
            Engine::UpdateAdvResultsButtonsPast(this, t.SinTab);
        }
    });
}

void SinWindow::FillTotalRateLists()
{
    for (ComboBox *combo : {comInterestRateFutureDateTot, comInflationRateFutureDateTot}) {
        if (combo->ListCount() > 0)
            continue;
        const QString shown = combo->Text();
        for (int k = 0; k <= 100; ++k)
            combo->AddItem(Format(k / 100.0, QStringLiteral("0%")));
        combo->SetText(shown);
    }
}

void SinWindow::OnTabClicked()
{
    using ZoS_General::CurrentSinTab;
    // Not even the tab strip keeps the focus while the tab loads: disabling it
    // would hand the focus on to the first list of the page.
    TakeFocusFromPages(SSTab_PastFutureSwitch);
    FillTotalRateLists();
    RunGuarded([&] {
        switch (SSTab_PastFutureSwitch->Tab()) {
        case 0:
            SetEnabled(tabPast.cmdSetPeriodParams, true);
            CurrentSinTab = SinTabPast();
            break;
        case 1:
            SetEnabled(tabFut.cmdSetPeriodParams, true);
            if (!ZoS_General::PeriodSet[1][SinTabFuture()])
                LoadSinParametersFuture();
            CurrentSinTab = SinTabFuture();
            RetireCurrencySwitch();
            break;
        case 2:
            Engine::RefreshSummaryTab(this, SinTabFuture(), SinTabPast());
            RetireCurrencySwitch();
            break;
        default:
            break;
        }
    });
    if (isActiveWindow() && !QApplication::focusWidget())
        SSTab_PastFutureSwitch->tabBar()->setFocus(Qt::OtherFocusReason);
}

void SinWindow::CumulativeFutureDateTotClick()
{
    RunGuarded([&] { Engine::ComputeFutureDateTotal(this, SinTabFuture(), SinTabPast()); });
}

void SinWindow::closeEvent(QCloseEvent *e)
{
    // Closing a sin window by its title bar ends the program, as Exit does.
    QWidget::closeEvent(e);
    if (e->isAccepted() && Shell())
        Shell()->UnloadAllForms();
}
