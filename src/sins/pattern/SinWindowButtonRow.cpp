// The button row every sin window carries: Switch Sins, Combined Results,
// the balloon-help options, Exit, Help and FAQ.
#include "engine/SinWindow.h"

#include "sins/pattern/ShellServices.h"

namespace {

// The request goes to the shell when there is one.
template <typename Request>
void AskShell(Request request)
{
    if (ShellServices *shell = Shell())
        request(*shell);
}

} // namespace

void SinWindow::WireButtonRow()
{
    connect(cmdSwitchSins, &QPushButton::clicked, this, [this] {
        cmdSwitchSins->setEnabled(false);
        AskShell([this](ShellServices &shell) { shell.ShowSwitchSins(SinIndex()); });
        // The smoking window drops its currency bar for good.
        RetireCurrencySwitch();
    });

    connect(cmdCombinedResults, &QPushButton::clicked, this,
            [] { AskShell([](ShellServices &shell) { shell.ShowCombinedResults(); }); });

    // Smoking and drinking switch the tips of every sin window; the others
    // only their own.
    for (const bool on : {true, false}) {
        connect(on ? optToolTipEnable : optToolTipDisable, &Platform::OptionButton::Click, this, [this, on] {
            AskShell([this, on](ShellServices &shell) {
                if (SinIndex() <= 1)
                    shell.SwitchAllToolTips(on);
                else
                    shell.SwitchSinToolTips(SinIndex(), on);
            });
        });
    }

    connect(cmdExit, &QPushButton::clicked, this,
            [] { AskShell([](ShellServices &shell) { shell.UnloadAllForms(); }); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { AskShell([](ShellServices &shell) { shell.ShowHelp(); }); });
    connect(cmdFaq, &QPushButton::clicked, this, [] { AskShell([](ShellServices &shell) { shell.ShowFaq(); }); });
}
