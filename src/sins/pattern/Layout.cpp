#include "sins/pattern/Layout.h"

#include "engine/SinWindow.h"
#include "platform/Controls.h"

#include <QComboBox>
#include <algorithm>
#include <tuple>

using namespace Platform;

namespace {

// Tab walks a tab's controls as the eye reads them: the frames of the left
// half from top to bottom, then those of the right half, and inside a frame
// row by row, each row from left to right. Controls that a window adds after
// the shared ones (its own inputs, advertising) so take their place among
// them instead of trailing behind the button row.
void ChainTabKeys(QWidget *panel)
{
    struct Key {
        int column, frameTop;
        QRect at;
        QWidget *control;
    };
    QList<Key> keys;
    for (QWidget *c : panel->findChildren<QWidget *>()) {
        if (!(c->focusPolicy() & Qt::TabFocus) || c->focusProxy() || c->window() != panel->window() ||
            qobject_cast<QComboBox *>(c->parentWidget()))
            continue;
        QWidget *frame = c;
        while (frame->parentWidget() != panel)
            frame = frame->parentWidget();
        const bool right = frame->x() + frame->width() / 2 > panel->width() / 2;
        keys.append({right ? 1 : 0, frame->y(), QRect(c->mapTo(panel, QPoint(0, 0)), c->size()), c});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        return std::tuple(a.column, a.frameTop, a.at.top(), a.at.left()) <
               std::tuple(b.column, b.frameTop, b.at.top(), b.at.left());
    });
    // A row: the controls of one frame that overlap the first one vertically.
    for (qsizetype row = 0; row < keys.size();) {
        qsizetype end = row + 1;
        while (end < keys.size() && keys[end].column == keys[row].column && keys[end].frameTop == keys[row].frameTop &&
               keys[end].at.top() < keys[row].at.bottom())
            ++end;
        std::stable_sort(keys.begin() + row, keys.begin() + end,
                         [](const Key &a, const Key &b) { return a.at.left() < b.at.left(); });
        row = end;
    }
    for (qsizetype i = 1; i < keys.size(); ++i)
        QWidget::setTabOrder(keys[i - 1].control, keys[i].control);
}

} // namespace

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

    for (QFrame *panel : f->SSPanel_BackColor)
        ChainTabKeys(panel);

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

void SetSmallCaptionFont(QWidget *control)
{
    QFont font = control->font();
    font.setPointSizeF(SmallCaptionPoints);
    control->setFont(font);
}

} // namespace ZoS_General
