/*
 * Implements the sin windows' ShellServices interface by forwarding each request to a shell
 * module: the switch dialog, combined results, tool tips, the information window, unloading all
 * forms and the credit buttons. InstallShellServices registers one static ShellLink through
 * SetShellServices. The object lives until the program ends, so the registered pointer stays
 * valid, and each repeated install registers the same object again.
 */
#include "shell/ShellServices.h"

#include "results/CombinedResults.h"
#include "shell/InfoWindow.h"
#include "shell/SwitchSins.h"
#include "shell/ToolTipMod.h"
#include "shell/UnloadAllForms.h"
#include "shell/ZoS_Developer.h"
#include "sins/pattern/ShellServices.h"

namespace {

class ShellLink : public ShellServices {
public:
    void ShowSwitchSins(qint16 SinIndex) override { ZoS_General::ShowSwitchSins(SinIndex); }
    void ShowCombinedResults() override
    {
        CombResWindow *w = frmCombRes();
        w->show();
        w->activateWindow();
        // The text is rebuilt on every request, also when the window already existed.
        w->PopulateCombResultsText();
    }
    void SetToolTips(qint16 SinIndex, SinWindow *Form_ZoS) override { ToolTipMod::SetToolTips(SinIndex, Form_ZoS); }
    void SwitchSinToolTips(qint16 SinIndex, bool on) override
    {
        // on picks enabling, otherwise the same sin's tool tips are disabled.
        on ? ToolTipMod::EnableSinToolTips(SinIndex) : ToolTipMod::DisableSinToolTips(SinIndex);
    }
    void SwitchAllToolTips(bool on) override
    {
        on ? ToolTipMod::EnableAllToolTips() : ToolTipMod::DisableAllToolTips();
    }
    void ShowHelp() override { ZoS_General::ShowHelp(); }
    void ShowFaq() override { ZoS_General::ShowInfoFaq(); }
    void UnloadAllForms() override { ZoS_General::UnloadAllForms(); }
    void PlaceCreditButtons(SinWindow *Form_ZoS) override { ZoS_Developer::PlaceCreditButtons(Form_ZoS); }
    void WireCreditButtons(SinWindow *Form_ZoS) override { ZoS_Developer::WireCreditButtons(Form_ZoS); }
};

} // namespace

void InstallShellServices()
{
    // Constructed on the first call only; later calls pass the same address.
    static ShellLink link;
    SetShellServices(&link);
}
