/*
 * Builds the Switch Sins window, with one coloured option per sin and an Exit button, and keeps
 * one instance of it, made on first use. Clicking an option gets or creates that sin's window,
 * sets it up on its first visit, and hides every other sin window. The Switch Sins buttons of all
 * existing sin windows are turned back on when the window closes. ShowSwitchSins clears the
 * options before showing the window and marks the calling sin visited, so SetUpOnFirstVisit later
 * skips it.
 */
#include "shell/SwitchSins.h"

#include <QCloseEvent>
#include <QPointer>

#include "engine/SinWindow.h"
#include "results/ResultsServices.h"
#include "shared/SharedState.h"
#include "shell/SinWindows.h"
#include "shell/ToolTipMod.h"
#include "sins/pattern/Layout.h"
#include "sins/smoking/SmokingWindow.h"

using namespace Platform;

namespace {

void BoldPoints(QWidget *w, double points)
{
    QFont f = w->font();
    f.setBold(true);
    f.setPointSizeF(points);
    w->setFont(f);
}

// Switch Sins back on in every sin window there is.
void EnableAllSwitchButtons()
{
    for (int k = 0; k < ZoS_General::SinCount; ++k)
        if (SinWindow *w = ExistingSinWindow(k))
            w->cmdSwitchSins->setEnabled(true);
}

// The QPointer turns null once the window is destroyed, so frmSwitchSins builds a fresh one after
// an unload.
QPointer<SwitchSinsWindow> &Instance()
{
    static QPointer<SwitchSinsWindow> w;
    return w;
}

} // namespace

SwitchSinsWindow::SwitchSinsWindow()
{
    setObjectName(QStringLiteral("frmSwitchSins"));
    setWindowTitle(QStringLiteral("Switch Sins"));
    // Sizes are given in twips and divided by TwipsPerPixel.
    resize(3315 / TwipsPerPixel, 5250 / TwipsPerPixel);

    frameSwitchSins = new QGroupBox(QStringLiteral("Switch Sins"), this);
    frameSwitchSins->setObjectName(QStringLiteral("frameSwitchSins"));
    SetGeometry(frameSwitchSins, 150, 150, 2955, 4215);
    BoldPoints(frameSwitchSins, 12);

    for (int k = 0; k < ZoS_General::SinCount; ++k) {
        const SinCaption &row = SinRecordOf(k).Switch;
        auto *opt = new OptionButton(QString::fromLatin1(row.Text), frameSwitchSins);
        opt->setObjectName(QStringLiteral("OptSwitchSins(%1)").arg(k));
        // The rows are 321 apart, so the last option (k = 11) starts at 3831 and ends at 4131,
        // inside the frame's height of 4215.
        SetGeometry(opt, 120, 300 + 321 * k, 2700, 300);
        BoldPoints(opt, 9.75);
        // Packs the colour as red + 256·green + 65536·blue; for example, (0, 0, 150) gives
        // 9830400.
        opt->SetForeColor(row.Colour.red() + 256 * row.Colour.green() + 65536 * row.Colour.blue());
        connect(opt, &OptionButton::Click, this, &SwitchSinsWindow::OptSwitchSins_Click);
        OptSwitchSins[k] = opt;
    }

    cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    SetGeometry(cmdExit, 150, 4410, 2985, 615);
    BoldPoints(cmdExit, 13.5);
    connect(cmdExit, &QPushButton::clicked, this, &SwitchSinsWindow::cmdExit_Click);
}

void SwitchSinsWindow::SetUpOnFirstVisit(int SinIndex, SinWindow *Form_ZoS)
{
    // Ignores a missing window or an index outside 0..SinCount-1.
    if (!Form_ZoS || SinIndex < 0 || SinIndex >= ZoS_General::SinCount)
        return;
    // Any past or future total, or a visit already marked by ShowSwitchSins, means the window was
    // set up before.
    if (!Form_ZoS->txtResultsTotalPast->Text().isEmpty() || !Form_ZoS->txtResultsTotalFut->Text().isEmpty()
        || ZoS_General::SinVisited[SinIndex])
        return;
    if (SinIndex >= 1)
        ToolTipMod::SetToolTips(qint16(SinIndex), Form_ZoS);
    Form_ZoS->LoadSinParametersPast();
    Form_ZoS->LoadSinParametersInitialFuture();
}

void SwitchSinsWindow::OptSwitchSins_Click()
{
    // Both controls stay disabled while the chosen window is prepared, so no second option or Exit
    // can be clicked meanwhile.
    frameSwitchSins->setEnabled(false);
    cmdExit->setEnabled(false);

    int chosen = -1;
    // The first checked option wins. With none checked, W stays null and the window only
    // re-enables and hides.
    for (int k = 0; k < ZoS_General::SinCount && chosen < 0; ++k)
        if (OptSwitchSins[k]->Value())
            chosen = k;
    SinWindow *W = chosen >= 0 ? SinWindowFor(chosen) : nullptr;
    if (W) {
        ZoS_General::ArrangeSinFormOnShow(W);
        ZoS_General::CurrentSinName = ZoS_General::SinNames().at(chosen);
        ZoS_General::CurrentSinTab = ZoS_General::PastSinTab(chosen);
        SetUpOnFirstVisit(chosen, W);
        ShowAndHideForms(W);
        // The smoking window gets its own caption and shows its Switch Sins button, while its
        // advertising buttons are hidden when they exist.
        if (chosen == 0) {
            SmokingWindow *s = frmZoS1();
            s->SetCaption(QStringLiteral("The \"Quillane\""));
            s->cmdSwitchSins->setEnabled(true);
            s->cmdSwitchSins->setVisible(true);
            if (s->cmdHideAdvertisingPast)
                s->cmdHideAdvertisingPast->setVisible(false);
            if (s->cmdHideAdvertisingFut)
                s->cmdHideAdvertisingFut->setVisible(false);
        }
    }

    frameSwitchSins->setEnabled(true);
    cmdExit->setEnabled(true);
    hide();
    // The chosen window exists now; the Switch Sins buttons of all of them come back.
    EnableAllSwitchButtons();
}

void SwitchSinsWindow::ShowAndHideForms(SinWindow *Form_ZoS)
{
    // The chosen window stays up when it is the one shown: hiding it too
    // would leave the program with no active window.
    for (int k = 0; k < ZoS_General::SinCount; ++k)
        if (SinWindow *w = ExistingSinWindow(k); w && w != Form_ZoS)
            w->HideAndRelease();
    ZoS_General::GiveBackHeldReportButtons(Form_ZoS);
    Form_ZoS->show();
    Form_ZoS->activateWindow();
}

void SwitchSinsWindow::cmdExit_Click()
{
    // Clears every option so that no choice is left checked the next time the window opens.
    for (OptionButton *opt : OptSwitchSins)
        opt->SetValue(false);
    EnableAllSwitchButtons();
    hide();
}

void SwitchSinsWindow::closeEvent(QCloseEvent *e)
{
    cmdExit_Click();
    e->accept();
}

SwitchSinsWindow *frmSwitchSins()
{
    QPointer<SwitchSinsWindow> &w = Instance();
    if (!w)
        w = new SwitchSinsWindow;
    return w;
}

bool SwitchSinsExists() { return !Instance().isNull(); }

namespace ZoS_General {

void ShowSwitchSins(qint16 SinIndex)
{
    SwitchSinsWindow *w = frmSwitchSins();
    for (OptionButton *opt : w->OptSwitchSins)
        opt->SetValue(false);
    w->show();
    w->activateWindow();
    // Only a valid index is marked. After that, SetUpOnFirstVisit leaves that sin's window as it
    // is.
    if (SinIndex >= 0 && SinIndex < ZoS_General::SinCount)
        SinVisited[SinIndex] = true;
}

} // namespace ZoS_General
