#include "shell/UnloadAllForms.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

#include "engine/SinWindow.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/CombinedResults.h"
#include "shell/InfoWindow.h"
#include "shell/SinWindows.h"
#include "shell/SwitchSins.h"
#include "shell/ToolTipMod.h"

namespace {

// Takes a window off the screen at once and destroys it once the event that
// led here (an Exit click on one of these very windows) has finished.
void Unload(QWidget *w)
{
    if (!w)
        return;
    w->hide();
    w->deleteLater();
}

} // namespace

namespace ZoS_General {

void UnloadAllForms()
{
    static bool unloading = false;
    if (unloading)
        return;
    unloading = true;

    for (int k = 0; k < ZoS_General::SinCount; ++k)
        Unload(ExistingSinWindow(k));
    if (SwitchSinsExists())
        Unload(frmSwitchSins());
    if (AdvResultsDocExists())
        Unload(frmAdvResultsDoc());
    if (AdvResultsSpdExists())
        Unload(frmAdvResultsSpd());
    if (CombResExists())
        Unload(frmCombRes());
    if (InfoWindowExists())
        Unload(frmInfo());
    // Nothing else of the program may stay on the screen.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->hide();
    ToolTipMod::ResetToolTips();

    unloading = false;
    // With no window left the program ends (when it is running at all).
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
}

} // namespace ZoS_General
