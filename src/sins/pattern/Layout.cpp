#include "sins/pattern/Layout.h"

#include "engine/SinWindow.h"
#include "platform/Controls.h"

using namespace Platform;

namespace ZoS_General {

void ArrangeSinFormOnShow(SinWindow *Form_ZoS)
{
    SinWindow *f = Form_ZoS;
    SetWidth(f, 12000);
    SetHeight(f, 10500);
    const int H = Height(f);

    SetLeft(f->cmdSwitchSins, 0);
    SetHeight(f->cmdSwitchSins, 800);
    SetWidth(f->cmdSwitchSins, 2500);
    SetTop(f->cmdSwitchSins, H - Height(f->cmdSwitchSins) - 600);

    SetTop(f->cmdCombinedResults, H - Height(f->cmdCombinedResults) - 600);
    SetWidth(f->cmdCombinedResults, Width(f->cmdSwitchSins));
    SetHeight(f->cmdCombinedResults, Height(f->cmdSwitchSins));
    SetLeft(f->cmdCombinedResults, Left(f->cmdSwitchSins) + 2550);

    SetTop(f->frmToolTipOnOff, Top(f->cmdCombinedResults) - 50);
    SetLeft(f->frmToolTipOnOff, Left(f->cmdCombinedResults) + 2550);
    SetWidth(f->frmToolTipOnOff, Width(f->cmdCombinedResults) + 300);

    SetTop(f->cmdExit, H - Height(f->cmdExit) - 600);
    SetWidth(f->cmdExit, Width(f->cmdSwitchSins) - 300);
    SetHeight(f->cmdExit, Height(f->cmdSwitchSins) + 75);
    SetLeft(f->cmdExit, Left(f->frmToolTipOnOff) + 2900);

    SetTop(f->cmdHelp, H - Height(f->cmdHelp) - 1025);
    SetWidth(f->cmdHelp, Width(f->cmdExit) - 550);
    SetHeight(f->cmdHelp, int(Height(f->cmdExit) * 0.5));
    SetLeft(f->cmdHelp, Left(f->cmdExit) + 2225);

    SetTop(f->cmdFaq, Top(f->cmdHelp) + 450);
    SetWidth(f->cmdFaq, Width(f->cmdHelp));
    SetHeight(f->cmdFaq, Height(f->cmdHelp));
    SetLeft(f->cmdFaq, Left(f->cmdHelp));

    for (QFrame *panel : f->SSPanel_BackColor) {
        SetHeight(panel, Height(f->SSTab_PastFutureSwitch) - 900);
        SetWidth(panel, Width(f->SSTab_PastFutureSwitch) - 310);
        SetTop(panel, 900);
        // The tab page begins below the tab strip: keep the panel's top edge
        // where the strip ends rather than 900 twips further down.
        panel->move(panel->x(), 0);
    }

    f->SSTab_PastFutureSwitch->SetTab(0);
}

void ArrangeSinFormOnResize(SinWindow *Form_ZoS)
{
    SinWindow *f = Form_ZoS;
    const int defaultHeight = f->DefaultHeight();
    if (f->WindowState() == 0) {
        if (Width(f) < 12000 || Width(f) > 16000) {
            SetWidth(f, 12000);
            SetHeight(f, defaultHeight);
        }
        if (Height(f) < 10500 || Height(f) > 15000) {
            SetWidth(f, 12000);
            SetHeight(f, defaultHeight);
        }
    }
    const int H = Height(f);
    SetLeft(f->cmdSwitchSins, 0);
    SetTop(f->cmdSwitchSins, H - Height(f->cmdSwitchSins) - 600);
    SetTop(f->cmdCombinedResults, H - Height(f->cmdCombinedResults) - 600);
    SetLeft(f->cmdCombinedResults, Left(f->cmdSwitchSins) + 2550);
    SetTop(f->frmToolTipOnOff, Top(f->cmdCombinedResults) - 50);
    SetLeft(f->frmToolTipOnOff, Left(f->cmdCombinedResults) + 2550);
    SetTop(f->cmdExit, H - Height(f->cmdExit) - 600);
    SetLeft(f->cmdExit, Left(f->frmToolTipOnOff) + 2900);
    SetTop(f->cmdHelp, H - Height(f->cmdHelp) - 1025);
    SetLeft(f->cmdHelp, Left(f->cmdExit) + 2225);
    SetTop(f->cmdFaq, Top(f->cmdHelp) + 450);
    SetLeft(f->cmdFaq, Left(f->cmdHelp));
}

} // namespace ZoS_General
