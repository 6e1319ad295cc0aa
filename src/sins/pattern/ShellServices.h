#pragma once
// What a sin window asks of the program around it: the switch window, the
// combined results, balloon help, help and FAQ, the end of the program and
// the credit buttons. The shell supplies these (shell/ShellServices.h) before
// it makes the first sin window; a window made without the shell (a test's
// own) asks for nothing.
#include <QtGlobal>

class SinWindow;

class ShellServices {
public:
    virtual ~ShellServices() = default;
    virtual void ShowSwitchSins(qint16 SinIndex) = 0;
    virtual void ShowCombinedResults() = 0;
    // The balloon tips of one sin (column SinIndex of the tip table), and of
    // every sin at once.
    virtual void SetToolTips(qint16 SinIndex, SinWindow *Form_ZoS) = 0;
    virtual void SwitchSinToolTips(qint16 SinIndex, bool on) = 0;
    virtual void SwitchAllToolTips(bool on) = 0;
    virtual void ShowHelp() = 0;
    virtual void ShowFaq() = 0;
    virtual void UnloadAllForms() = 0;
    virtual void PlaceCreditButtons(SinWindow *Form_ZoS) = 0;
    virtual void WireCreditButtons(SinWindow *Form_ZoS) = 0;
};

// The services the sin windows use; null until the shell gives them.
ShellServices *Shell();
void SetShellServices(ShellServices *services);
