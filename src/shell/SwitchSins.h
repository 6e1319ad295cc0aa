#pragma once
// The switch window frmSwitchSins: the twelve sins as options; choosing one
// shows that sin's window on its PAST tab, setting it up on its first visit.
#include <array>

#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

#include "platform/Controls.h"
#include "shared/SharedState.h"

class SinWindow;

class SwitchSinsWindow : public QWidget {
    Q_OBJECT
public:
    SwitchSinsWindow();

    // Hides the twelve sin windows and shows Form_ZoS.
    void ShowAndHideForms(SinWindow *Form_ZoS);
    // Sets a sin window up when it has no results and was never left through
    // its Switch Sins button: its tool-tips (not for smoking, whose load makes
    // them), its PAST tab, and the initial state of its FUTURE tab.
    static void SetUpOnFirstVisit(int SinIndex, SinWindow *Form_ZoS);

    QGroupBox *frameSwitchSins = nullptr;
    std::array<Platform::OptionButton *, ZoS_General::SinCount> OptSwitchSins{};
    QPushButton *cmdExit = nullptr;

protected:
    // The close box acts as Exit.
    void closeEvent(QCloseEvent *e) override;

private:
    void OptSwitchSins_Click();
    void cmdExit_Click();
};

// The one switch window, created on first use.
SwitchSinsWindow *frmSwitchSins();
bool SwitchSinsExists();

namespace ZoS_General {
// Opens the switch window for the sin whose Switch Sins button was pressed.
void ShowSwitchSins(qint16 SinIndex);
} // namespace ZoS_General
