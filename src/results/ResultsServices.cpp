#include "results/ResultsServices.h"

#include <algorithm>
#include <array>

#include "engine/SinRegistry.h"
#include "engine/SinWindow.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/ResultsWindowBase.h"
#include "shared/SharedState.h"

namespace ZoS_General {

// ------------------------------------------------------------------ grid headers

namespace {

QString GridHeaderOf(int sinIndex)
{
    return QString::fromUtf8(SinRecordOf(sinIndex).GridHeader);
}

} // namespace

QString GridHeaderSmoking() { return GridHeaderOf(0); }
QString GridHeaderDrinking() { return GridHeaderOf(1); }
QString GridHeaderGambling() { return GridHeaderOf(2); }
QString GridHeaderCoffeeing() { return GridHeaderOf(3); }
QString GridHeaderWatering() { return GridHeaderOf(4); }
QString GridHeaderJailing() { return GridHeaderOf(5); }
QString GridHeaderDrugging() { return GridHeaderOf(6); }
QString GridHeaderSlothing() { return GridHeaderOf(7); }
QString GridHeaderSoliciting() { return GridHeaderOf(8); }
QString GridHeaderTobaccoing() { return GridHeaderOf(9); }
QString GridHeaderInterring() { return GridHeaderOf(10); }
QString GridHeaderShopping() { return GridHeaderOf(11); }

QString GridHeaderFor(const QString &sinName)
{
    const int sinIndex = SinIndexOf(sinName);
    return sinIndex >= 0 ? GridHeaderOf(sinIndex) : QString();
}

// ------------------------------------------------------------------ grid set-up

void SetupAdvResultsGrid()
{
    Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
    if (grid->Rows() == 0)
        grid->SetRows(1);   // the row that becomes the header
    // The seed row stands as row 1 while the header row is fixed; the report
    // builder removes it again. A "0" in each column the grid has: the
    // seed makes no columns of its own.
    grid->AddItem(QStringList(std::max(grid->Cols(), 1), QStringLiteral("0")).join(u'\t'), 1);
    grid->SetRow(1);
    grid->SetRowSel(1);
    grid->SetFixedRows(1);
    const QString header = GridHeaderFor(CurrentSinName);
    if (!header.isEmpty())
        grid->SetFormatString(header);
    grid->SetRow(1);
    grid->SetRowSel(1);
    grid->SetRowHeight(0, 900);
    grid->FitColToHeading(0);
    grid->FitColToHeading(1);
    for (int c = 2; c < grid->Cols(); ++c)
        grid->SetColWidth(c, 1000);
    // Wider columns and a higher title row only where a text needs them.
    grid->FitToContents();
}

// ------------------------------------------------------------------ report buttons

namespace {

struct ButtonMark {
    QPushButton *button;
    bool *flag;
};

// The family's five buttons in the order Past, Fut, SummaryPast, SummaryFut, SummaryTot.
std::array<ButtonMark, 5> SpdButtons(SinWindow *w)
{
    return {{{w->cmdAdvResultsSpdPast, &w->cmdAdvResultsSpdPast_Flag},
             {w->cmdAdvResultsSpdFut, &w->cmdAdvResultsSpdFut_Flag},
             {w->cmdAdvResultsSpdSummaryPast, &w->cmdAdvResultsSpdSummaryPast_Flag},
             {w->cmdAdvResultsSpdSummaryFut, &w->cmdAdvResultsSpdSummaryFut_Flag},
             {w->cmdAdvResultsSpdSummaryTot, &w->cmdAdvResultsSpdSummaryTot_Flag}}};
}

std::array<ButtonMark, 5> DocButtons(SinWindow *w)
{
    return {{{w->cmdAdvResultsDocPast, &w->cmdAdvResultsDocPast_Flag},
             {w->cmdAdvResultsDocFut, &w->cmdAdvResultsDocFut_Flag},
             {w->cmdAdvResultsDocSummaryPast, &w->cmdAdvResultsDocSummaryPast_Flag},
             {w->cmdAdvResultsDocSummaryFut, &w->cmdAdvResultsDocSummaryFut_Flag},
             {w->cmdAdvResultsDocSummaryTot, &w->cmdAdvResultsDocSummaryTot_Flag}}};
}

// keepMarks: the family is already held for this window's open report (the
// TOTAL tab may offer its summary button again); the buttons held stay marked.
void Suspend(const std::array<ButtonMark, 5> &family, bool keepMarks = false)
{
    for (const ButtonMark &m : family)
        *m.flag = *m.flag && keepMarks;
    for (const ButtonMark &m : family) {
        if (m.button && Platform::Enabled(m.button)) {
            Platform::SetEnabled(m.button, false);
            *m.flag = true;
        }
    }
}

void Restore(const std::array<ButtonMark, 5> &family)
{
    for (const ButtonMark &m : family)
        if (m.button && *m.flag)
            Platform::SetEnabled(m.button, true);
}

} // namespace

void SuspendSpdButtonsOnForm(SinWindow *Form_ZoS)
{
    if (Form_ZoS)
        Suspend(SpdButtons(Form_ZoS));
}

void RestoreSpdButtonsOnForm(SinWindow *Form_ZoS)
{
    if (Form_ZoS)
        Restore(SpdButtons(Form_ZoS));
}

void SuspendDocButtonsOnForm(SinWindow *Form_ZoS)
{
    if (Form_ZoS)
        Suspend(DocButtons(Form_ZoS));
}

void RestoreDocButtonsOnForm(SinWindow *Form_ZoS)
{
    if (Form_ZoS)
        Restore(DocButtons(Form_ZoS));
}

namespace {

// A family of report buttons and where its suspension is kept. The results
// window holds the sin window whose report it shows (its owner); a sin window
// whose results window was closed while another sin was shown is marked as
// held, since the restore went to the sin shown: its buttons come back when
// the user reaches it again.
struct Family {
    bool (*Exists)();
    ResultsWindowBase *(*ResultsWindow)();
    bool SinWindow::*Held;
    void (*Suspend)(SinWindow *);
    void (*Restore)(SinWindow *);
    void (*HoldMore)(SinWindow *);

    void GiveBack(SinWindow *w) const
    {
        if (w && w->*Held) {
            w->*Held = false;
            Restore(w);
        }
    }
};

const Family SpdFamily{AdvResultsSpdExists, [] { return static_cast<ResultsWindowBase *>(frmAdvResultsSpd()); },
                       &SinWindow::SpdButtonsHeld, SuspendSpdButtonsOnForm, RestoreSpdButtonsOnForm,
                       [](SinWindow *w) { Suspend(SpdButtons(w), true); }};
const Family DocFamily{AdvResultsDocExists, [] { return static_cast<ResultsWindowBase *>(frmAdvResultsDoc()); },
                       &SinWindow::DocButtonsHeld, SuspendDocButtonsOnForm, RestoreDocButtonsOnForm,
                       [](SinWindow *w) { Suspend(DocButtons(w), true); }};

SinWindow *OwnerOf(const ResultsWindowBase *window)
{
    return static_cast<SinWindow *>(window->ReportOwner.data());
}

// A report of another sin taking over the results window gives the previous
// sin its buttons back at once.
void SuspendFor(const Family &f)
{
    SinWindow *w = ExistingSinWindowByName(CurrentSinName);
    ResultsWindowBase *shownIn = f.ResultsWindow();
    f.GiveBack(w);
    SinWindow *owner = OwnerOf(shownIn);
    if (w && owner == w) {
        f.HoldMore(w);
        return;
    }
    if (owner)
        f.Restore(owner);
    shownIn->ReportOwner = w;
    f.Suspend(w);
}

void RestoreFor(const Family &f)
{
    SinWindow *w = ExistingSinWindowByName(CurrentSinName);
    f.Restore(w);
    if (!f.Exists())
        return;
    ResultsWindowBase *shownIn = f.ResultsWindow();
    if (SinWindow *owner = OwnerOf(shownIn); owner && owner != w)
        owner->*f.Held = true;
    shownIn->ReportOwner = nullptr;
}

} // namespace

void SuspendAdvResultsSpdButtons() { SuspendFor(SpdFamily); }
void RestoreAdvResultsSpdButtons() { RestoreFor(SpdFamily); }
void SuspendAdvResultsDocButtons() { SuspendFor(DocFamily); }
void RestoreAdvResultsDocButtons() { RestoreFor(DocFamily); }

SinWindow *SinOfShownDocReport()
{
    if (!AdvResultsDocExists() || !frmAdvResultsDoc()->isVisible())
        return nullptr;
    return OwnerOf(frmAdvResultsDoc());
}

void GiveBackHeldReportButtons(SinWindow *Form_ZoS)
{
    SpdFamily.GiveBack(Form_ZoS);
    DocFamily.GiveBack(Form_ZoS);
}

} // namespace ZoS_General
