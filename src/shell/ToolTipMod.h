#pragma once
// Balloon help of the sin windows: a hundred tips per window that explain its
// inputs, result boxes and buttons, kept in a table with one column per sin
// so that they can be switched off and on again.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "shared/SharedState.h"

class SinWindow;

namespace ToolTipMod {

constexpr int SlotCount = 101;   // slots 0..100 of a sin's column; a run fills 0..99

// One tip: the control it explains, its text (lines joined by CR LF) and
// whether it is switched on.
struct ToolTipSlot {
    QPointer<QWidget> Control;
    QString Text;
    bool Active = false;
};

// [slot][SinIndex]; an empty Control means no tip in that slot.
extern ToolTipSlot ToolTipHandles[SlotCount][ZoS_General::SinCount];
// One more than the slot the next tip takes; 101 after any complete SetToolTips.
extern qint16 ToolTipCount;
// How long a balloon stays up, in milliseconds.
extern int ToolTipDelay;
// The control of the tip created last.
extern QPointer<QWidget> hToolTip;

// One balloon tip for Ctl, stored in slot ToolTipCount - 1 of column SinIndex.
void CreateToolTip(qint16 SinIndex, SinWindow *Form_ZoS, QWidget *Ctl, const QString &TipText);
// The hundred tips of one sin window.
void SetToolTips(qint16 SinIndex, SinWindow *Form_ZoS);
// Every stored tip of every sin on (off), and the options of every sin window to match.
void EnableAllToolTips();
void DisableAllToolTips();
// Only the tips of one sin's column; nothing else changes.
void EnableSinToolTips(qint16 SinIndex);
void DisableSinToolTips(qint16 SinIndex);

// The tool-tip text a control shows for a tip text (one line per CR LF pair).
QString BalloonText(const QString &TipText);
// Empties the table (program end).
void ResetToolTips();

} // namespace ToolTipMod
