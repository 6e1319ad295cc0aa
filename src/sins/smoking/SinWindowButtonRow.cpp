// The button row every sin window carries: Switch Sins, Combined Results,
// the balloon-help options, Exit, Help and FAQ.
#include "sins/smoking/SinWindow.h"

#include "results/CombinedResults.h"
#include "shell/InfoWindow.h"
#include "shell/SwitchSins.h"
#include "shell/ToolTipMod.h"
#include "shell/UnloadAllForms.h"

void SinWindow::WireButtonRow()
{
    connect(cmdSwitchSins, &QPushButton::clicked, this, [this] {
        cmdSwitchSins->setEnabled(false);
        ZoS_General::ShowSwitchSins(SinIndex());
        // The smoking window drops its currency bar for good.
        RetireCurrencySwitch();
    });

    connect(cmdCombinedResults, &QPushButton::clicked, this, [] {
        CombResWindow *w = frmCombRes();
        w->show();
        w->activateWindow();
        w->PopulateCombResultsText();
    });

    // Smoking and drinking switch the tips of every sin window; the others
    // only their own.
    connect(optToolTipEnable, &Platform::OptionButton::Click, this, [this] {
        if (SinIndex() <= 1)
            ToolTipMod::EnableAllToolTips();
        else
            ToolTipMod::EnableSinToolTips(SinIndex());
    });
    connect(optToolTipDisable, &Platform::OptionButton::Click, this, [this] {
        if (SinIndex() <= 1)
            ToolTipMod::DisableAllToolTips();
        else
            ToolTipMod::DisableSinToolTips(SinIndex());
    });

    connect(cmdExit, &QPushButton::clicked, this, [] { ZoS_General::UnloadAllForms(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ZoS_General::ShowHelp(); });
    connect(cmdFaq, &QPushButton::clicked, this, [] { ZoS_General::ShowInfoFaq(); });

}
