/*
 * Runs the credit screen on a sin window as a queue of timed steps. Each public function only
 * appends steps to a CreditSequence that is a child of the window, and ShowDeveloperCredits or
 * RestoreProgram then starts it. SetSinFormControlsVisible queues the TOTAL tab's controls to hide
 * or show one by one with pauses between them. PrintTypedLine queues one character per pause onto
 * a CreditCanvas child that paints the text beneath the controls. Steps hold the window, widgets
 * and canvas through QPointer, so a step that fires after its target is destroyed does nothing.
 */
#include "shell/ZoS_Developer.h"

#include <QEvent>
#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <exception>
#include <functional>

#include "engine/SinWindow.h"
#include "engine/ZoS_CombFunctions.h"
#include "platform/Controls.h"

using namespace Platform;

namespace {

// Pause length for tests. Any negative value means each caller's own delay is used.
int g_testDelay = -1;

// With g_testDelay at 0, Delay(100) returns 0, so steps still pass through the timer but without
// waiting. With -1 it returns 100.
int Delay(int ms) { return g_testDelay >= 0 ? g_testDelay : ms; }

// The steps of a credit or restore run, one after the other; a pause hands
// control back to the event loop until its timer fires.
class CreditSequence : public QObject {
public:
    // The owner is the window, so the sequence and its timer are deleted with it. The object name
    // is what SequenceOf and CreditsRunning search for. The timer is single-shot: each pause arms
    // it once, and its timeout resumes Run.
    explicit CreditSequence(QObject *owner) : QObject(owner)
    {
        setObjectName(QStringLiteral("CreditSequence"));
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { Run(); });
    }

    // This only queues the step. It runs once Start is called, or when a run already in progress
    // reaches it.
    void Do(std::function<void()> step) { m_steps.append(Step{-1, std::move(step)}); }
    // A pause carries no action; a PauseMs of 0 or more is what marks it as a pause.
    void Pause(int ms) { m_steps.append(Step{ms, {}}); }
    bool Running() const { return m_running; }
    // Returns without doing anything while a run is in progress, so the queue is never run twice
    // at once.
    void Start()
    {
        if (m_running)
            return;
        m_running = true;
        Run();
    }

private:
    struct Step {
        int PauseMs;   // >= 0: a pause; otherwise Act runs
        std::function<void()> Act;
    };

    // Runs actions in queue order until it meets a pause, then arms the timer and returns to the
    // event loop. The timeout calls Run again, which carries on with the step after that pause.
    // m_running turns false only when the queue is empty. Example: Do(a), Pause(100), Do(b), Start
    // runs a, waits 100 ms, runs b and stops. The step is taken out of the queue before Act runs,
    // so an action that queues more steps leaves the running one intact.
    void Run()
    {
        while (!m_steps.isEmpty()) {
            Step step = m_steps.takeFirst();
            if (step.PauseMs >= 0) {
                m_timer.start(step.PauseMs);
                return;
            }
            step.Act();
        }
        m_running = false;
    }

    QList<Step> m_steps;
    QTimer m_timer;
    bool m_running = false;
};

// The window's drawing surface for the typed text: it lies under every
// control, lets the mouse through, and repaints its text whenever the window
// is uncovered.
class CreditCanvas : public QWidget {
public:
    // Covers the whole window and is lowered beneath its sibling widgets. It lets mouse events
    // pass through and watches the window for resizes so that it keeps covering it.
    explicit CreditCanvas(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("CreditCanvas"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        lower();
        show();
        window->installEventFilter(this);
    }

    // Changes only the bold flag and point size. Painting uses this one font for every segment, so
    // text already typed changes with it.
    void SetPrintFont(bool bold, int points)
    {
        QFont f = font();
        f.setBold(bold);
        f.setPointSize(points);
        setFont(f);
        update();
    }
    // Moves down n lines and closes the current segment, so the next character opens a new segment
    // at x 0 unless SetCurrentX comes first.
    void LineAdvance(int n)
    {
        m_line += n;
        m_segment = -1;
    }
    // Opens a new empty segment on the current line. Segments are never merged; each one draws at
    // its own x.
    void SetCurrentX(int twips)
    {
        m_segments.append({m_line, twips, QString()});
        m_segment = int(m_segments.size()) - 1;
    }
    // With no open segment, the character starts one at x 0 on the current line.
    void PrintChar(QChar c)
    {
        if (m_segment < 0)
            SetCurrentX(0);
        m_segments[m_segment].Text += c;
        update();
    }
    // Drops all text and returns to the first line. The font stays as it was set.
    void Cls()
    {
        m_segments.clear();
        m_line = 0;
        m_segment = -1;
        update();
    }
    QString Text() const
    {
        int last = -1;
        for (const Segment &s : m_segments)
            if (!s.Text.isEmpty())
                last = std::max(last, s.Line);
        QStringList lines;
        for (int l = 0; l <= last; ++l) {
            QString line;
            for (const Segment &s : m_segments)
                if (s.Line == l)
                    line += s.Text;
            lines << line;
        }
        return lines.join(QLatin1Char('\n'));
    }

protected:
    // Never consumes the event; it only follows the window's resizes.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == parent() && e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics fm(font());
        for (const Segment &s : m_segments)
            p.drawText(s.XTwips / TwipsPerPixel, s.Line * fm.height() + fm.ascent(), s.Text);
    }

private:
    struct Segment {
        int Line;
        int XTwips;
        QString Text;
    };
    QList<Segment> m_segments;
    int m_line = 0;
    int m_segment = -1;
};

// Looks among direct children only and creates the sequence when none exists. The constructor sets
// the name, so later lookups find this one.
CreditSequence *SequenceOf(SinWindow *w)
{
    auto *q = w->findChild<CreditSequence *>(QStringLiteral("CreditSequence"), Qt::FindDirectChildrenOnly);
    return q ? q : new CreditSequence(w);
}

// Creating the canvas here lays it over the window at once, empty.
CreditCanvas *CanvasOf(SinWindow *w)
{
    auto *c = w->findChild<CreditCanvas *>(QStringLiteral("CreditCanvas"), Qt::FindDirectChildrenOnly);
    return c ? c : new CreditCanvas(w);
}

// The credit lines: text, horizontal position (twips) and the line advances after it.
struct CreditLine {
    const char *Text;
    int X;
    int LinesAfter;
};
// Each line is typed at its X twips on the current line, then moves down LinesAfter lines. A 1
// puts the next line directly below; a 2 leaves a blank line between.
const CreditLine kCreditLines[7] = {
    {"The Writer and Developer Of", 1500, 2},
    {"The Vexmoor Financial Calculator and", 100, 1},
    {"The Quillane Financial Calculator", 100, 2},
    {"Vexmoor Software", 2200, 2},
    {"Independent Makers", 3000, 2},
    {"of Money Tools", 2900, 2},
    {"Thanks For Using Our Programs", 900, 2},
};

// The panel event that uncovers the hidden credit button: a double-click on
// any of the three tab panels (the button itself sits on the TOTAL tab's).
class RevealOnDoubleClick : public QObject {
public:
    // The filter is a child of the panel, so it is deleted with the panel. The window is held by
    // QPointer, so a filter that outlives the window does nothing.
    RevealOnDoubleClick(SinWindow *w, QFrame *panel) : QObject(panel), m_window(w) {}

protected:
    // Recomputes the button's place at each double-click, 400 twips in from the lower right corner
    // of the TOTAL panel, so it follows any resize of the panel. raise puts it above its siblings.
    // The event is passed on, not consumed.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick && m_window) {
            QFrame *panel = m_window->SSPanel_BackColor[2];
            QPushButton *b = m_window->cmdRevealDeveloper;
            SetGeometry(b, Width(panel) - 400, Height(panel) - 400, 60, 60);
            b->setVisible(true);
            b->raise();
        }
        return false;
    }

private:
    QPointer<SinWindow> m_window;
};

} // namespace

namespace ZoS_Developer {

void SetTestDelay(int Ms) { g_testDelay = Ms; }

// Only looks for a sequence; never creates one.
bool CreditsRunning(SinWindow *Form_ZoS)
{
    if (!Form_ZoS)
        return false;
    auto *q = Form_ZoS->findChild<CreditSequence *>(QStringLiteral("CreditSequence"), Qt::FindDirectChildrenOnly);
    return q && q->Running();
}

// Only looks for a canvas; never creates one.
QString CreditText(SinWindow *Form_ZoS)
{
    if (!Form_ZoS)
        return {};
    auto *c = Form_ZoS->findChild<CreditCanvas *>(QStringLiteral("CreditCanvas"), Qt::FindDirectChildrenOnly);
    return c ? c->Text() : QString();
}

// Queues the steps but does not start them. The first step switches to tab 2. When showing, the
// containers come back before their contents; when hiding, they go after them. Every pause lasts
// Delay(DelayMs).
void SetSinFormControlsVisible(SinWindow *Form_ZoS, bool Visible, int DelayMs)
{
    SinWindow *F = Form_ZoS;
    CreditSequence *q = SequenceOf(F);
    const int D = Delay(DelayMs);
    auto pause = [q, D] { q->Pause(D); };
    // Each widget is wrapped in a QPointer, so a widget deleted before its step runs is skipped.
    auto set = [q, Visible](QWidget *w) {
        q->Do([w = QPointer<QWidget>(w), Visible] {
            if (w)
                w->setVisible(Visible);
        });
    };
    // Changes one period tab's summary widgets in a fixed order, with a pause after each. The
    // exception is the date rows, where first date, "to" label and last date change together.
    // toOffset selects lblTo[1..4] for the past tab and lblTo[5..8] for the future tab.
    auto summary = [&](PeriodTab &t, int toOffset) {
        for (int k = 5; k <= 8; ++k) {
            set(t.lblResultsPeriod[k]);
            pause();
        }
        set(t.lblResultsTotalSummary);
        pause();
        for (int k = 5; k <= 8; ++k) {
            set(t.txtResultsPeriod[k]);
            pause();
        }
        for (QWidget *w : {static_cast<QWidget *>(t.txtResultsTotalSummary), static_cast<QWidget *>(t.lblOutOfPocketHead),
                           static_cast<QWidget *>(t.lblCumulativeHead), static_cast<QWidget *>(t.lblSummaryButtons),
                           static_cast<QWidget *>(t.cmdAdvResultsDocSummary),
                           static_cast<QWidget *>(t.cmdAdvResultsSpdSummary)}) {
            set(w);
            pause();
        }
        for (int k = 5; k <= 8; ++k) {
            set(t.txtCumulativeResultsPeriod[k]);
            pause();
        }
        for (int k = 1; k <= 4; ++k) {
            set(t.lblFirstDate[k]);
            set(F->lblTo[k + toOffset]);
            set(t.lblLastDate[k]);
            pause();
        }
    };

    // Switches to the TOTAL tab before any widget changes.
    q->Do([F = QPointer<SinWindow>(F)] {
        if (F)
            F->SSTab_PastFutureSwitch->SetTab(2);
    });
    if (Visible) {
        for (QWidget *w : {static_cast<QWidget *>(F->SSPanel_BackColor[2]),
                           static_cast<QWidget *>(F->SSTab_PastFutureSwitch),
                           static_cast<QWidget *>(F->frmSummaryPast)}) {
            pause();
            set(w);
        }
    }
    summary(F->tabPast, 0);
    // When hiding, the past frame goes after its contents. When showing, the future frame comes up
    // before its own contents are shown.
    if (!Visible) {
        pause();
        set(F->frmSummaryPast);
    } else {
        pause();
        set(F->frmSummaryfut);
    }
    summary(F->tabFut, 4);
    // When hiding, the future frame goes last. When showing, the two total frames come up before
    // the totals list that follows.
    if (!Visible) {
        pause();
        set(F->frmSummaryfut);
    } else {
        set(F->frmCumulativeResultsTotalFutureDateTot);
        pause();
        set(F->frmSummarytot);
        pause();
    }
    const QList<QWidget *> totals = {
        F->lblResultsTotalSummaryTot,    F->lblCumulativeResultsTotalSummaryTot, F->txtResultsTotalSummaryTot,
        F->txtCumulativeResultsTotalSummaryTot, F->lblSummaryButtonsTot,    F->cmdAdvResultsDocSummaryTot,
        F->cmdAdvResultsSpdSummaryTot,   F->lblInterestRateFutureDateTot,        F->lblInflationRateFutureDateTot,
        F->comInterestRateFutureDateTot, F->comInflationRateFutureDateTot,       F->lblCumulativeFutureDateTot,
        F->comCumulativeFutureDateTot,   F->txtCumulativeFutureDateTot,          F->cmdCumulativeFutureDateTot,
    };
    for (QWidget *w : totals) {
        set(w);
        pause();
    }
    // Hiding ends with the total frames, then the TOTAL panel and the tab control. The two pauses
    // in a row double the wait before the panel goes.
    if (!Visible) {
        set(F->frmCumulativeResultsTotalFutureDateTot);
        pause();
        set(F->frmSummarytot);
        pause();
        pause();
        set(F->SSPanel_BackColor[2]);
        pause();
        set(F->SSTab_PastFutureSwitch);
    }
}

// Queues a step that positions the canvas, then a pause followed by a character for each character
// of Text, then the line advance. Example: "Hi" at 100 ms gives position, 100 ms, H, 100 ms, i,
// advance. An empty Text queues only the two position steps.
void PrintTypedLine(SinWindow *Form_ZoS, const QString &Text, int DelayMs, int X, int LinesBefore, int LinesAfter)
{
    CreditSequence *q = SequenceOf(Form_ZoS);
    // The canvas is created when the steps are queued, so it already exists when they run.
    QPointer<CreditCanvas> canvas = CanvasOf(Form_ZoS);
    const int D = Delay(DelayMs);
    q->Do([canvas, LinesBefore, X] {
        if (!canvas)
            return;
        canvas->LineAdvance(LinesBefore);
        canvas->SetCurrentX(X);
    });
    for (QChar c : Text) {
        q->Pause(D);
        q->Do([canvas, c] {
            if (canvas)
                canvas->PrintChar(c);
        });
    }
    q->Do([canvas, LinesAfter] {
        if (canvas)
            canvas->LineAdvance(LinesAfter);
    });
}

// Queues a switch to a bold 30-point font, then the seven lines at 100 ms per character with no
// lines before each, then the Restore Program button.
void PrintDeveloperCredits(SinWindow *Form_ZoS)
{
    CreditSequence *q = SequenceOf(Form_ZoS);
    QPointer<CreditCanvas> canvas = CanvasOf(Form_ZoS);
    q->Do([canvas] {
        if (canvas)
            canvas->SetPrintFont(true, 30);
    });
    for (const CreditLine &line : kCreditLines)
        PrintTypedLine(Form_ZoS, QString::fromLatin1(line.Text), 100, line.X, 0, line.LinesAfter);
    q->Do([F = QPointer<SinWindow>(Form_ZoS)] {
        if (!F || !F->cmdRestoreProgram)
            return;
        // Just above Exit, as wide as Exit.
        QPushButton *b = F->cmdRestoreProgram;
        // Example: Exit with top 6000 and height 500 twips puts the button at top 4500 with height
        // 200.
        SetGeometry(b, Left(F->cmdExit), Top(F->cmdExit) - 1500, Width(F->cmdExit), Height(F->cmdExit) - 300);
        b->setVisible(true);
        b->raise();
    });
}

// Checks for null and for a running sequence before queueing anything, so a repeated call adds no
// steps. The queued order is: disable Exit, hide controls, type credits, enable Exit. Start then
// runs them.
void ShowDeveloperCredits(SinWindow *Form_ZoS)
{
    if (!Form_ZoS || CreditsRunning(Form_ZoS))
        return;
    CreditSequence *q = SequenceOf(Form_ZoS);
    QPointer<SinWindow> F = Form_ZoS;
    q->Do([F] {
        if (F)
            F->cmdExit->setEnabled(false);
    });
    SetSinFormControlsVisible(Form_ZoS, false, 100);
    PrintDeveloperCredits(Form_ZoS);
    q->Do([F] {
        if (F)
            F->cmdExit->setEnabled(true);
    });
    q->Start();
}

// Queues: disable Exit, hide Restore, clear the canvas, bring the controls back, hide the reveal
// button, refresh TOTAL if it is the tab shown, then enable Exit.
void RestoreProgram(SinWindow *Form_ZoS)
{
    if (!Form_ZoS || CreditsRunning(Form_ZoS))
        return;
    CreditSequence *q = SequenceOf(Form_ZoS);
    QPointer<SinWindow> F = Form_ZoS;
    QPointer<CreditCanvas> canvas = CanvasOf(Form_ZoS);
    q->Do([F, canvas] {
        if (!F)
            return;
        // Leaving the program in the middle of the restore is not offered.
        F->cmdExit->setEnabled(false);
        if (F->cmdRestoreProgram)
            F->cmdRestoreProgram->setVisible(false);
        if (canvas)
            canvas->Cls();
    });
    SetSinFormControlsVisible(Form_ZoS, true, 100);
    q->Do([F] {
        if (!F)
            return;
        if (F->cmdRevealDeveloper)
            F->cmdRevealDeveloper->setVisible(false);
        // Every control came back; the TOTAL tab then shows again what its
        // periods say: no date labels with stand-in months, no boxes of
        // periods that are not set and switched on.
        if (F->SSTab_PastFutureSwitch->Tab() == 2) {
            // A failed refresh is reported in a message box and the step goes on, so Exit is
            // enabled again either way.
            try {
                ZoS_CombFunctions::RefreshSummaryTab(F, F->SinTabFuture(), F->SinTabPast());
            } catch (const std::exception &error) {
                MsgBox(QStringLiteral("The TOTAL tab could not be brought up to date:\r\n%1")
                           .arg(QString::fromLocal8Bit(error.what())),
                       QString(), F);
            }
        }
        F->cmdExit->setEnabled(true);
    });
    q->Start();
}

void WireCreditButtons(SinWindow *Form_ZoS)
{
    SinWindow *F = Form_ZoS;
    // Both buttons are needed; without them nothing is wired.
    if (!F || !F->cmdRevealDeveloper || !F->cmdRestoreProgram)
        return;
    // Each panel gets its own filter object, owned by that panel.
    for (QFrame *panel : F->SSPanel_BackColor)
        panel->installEventFilter(new RevealOnDoubleClick(F, panel));
    // Using F as the context object disconnects the handler when F is destroyed. Clicks are
    // ignored while a sequence runs, and nothing starts unless OK is chosen.
    QObject::connect(F->cmdRevealDeveloper, &QPushButton::clicked, F, [F] {
        if (CreditsRunning(F))
            return;
        const QString prompt =
            QStringLiteral("Clicking OK will generate a sequence of events that will identify \r\n"
                           "the writer/developer of this and other programs.  Please note that \r\n"
                           "no harm will come to this program or your computer if you click OK \r\n"
                           "and one one can restore the program to its original state by clicking \r\n"
                           "the Retore Program Button or by exiting and restarting the program");
        if (MsgBoxOkCancel(prompt, QStringLiteral("Program Writer/Developer Identification"), F))
            ShowDeveloperCredits(F);
    });
    // RestoreProgram makes its own null and running checks.
    QObject::connect(F->cmdRestoreProgram, &QPushButton::clicked, F, [F] { RestoreProgram(F); });
}

// Only hides Restore and places both buttons. The reveal button's visibility is left unchanged.
void PlaceCreditButtons(SinWindow *Form_ZoS)
{
    SinWindow *F = Form_ZoS;
    if (!F || !F->cmdRevealDeveloper || !F->cmdRestoreProgram)
        return;
    SetVisible(F->cmdRestoreProgram, false);
    SetLeft(F->cmdRestoreProgram, Left(F->cmdExit));
    SetWidth(F->cmdRestoreProgram, Width(F->cmdExit));
    SetHeight(F->cmdRestoreProgram, Height(F->cmdExit) - 300);
    SetTop(F->cmdRestoreProgram, Top(F->cmdExit) - 1500);

    SetLeft(F->cmdRevealDeveloper, Width(F->SSPanel_BackColor[2]) - 400);
    SetTop(F->cmdRevealDeveloper, Height(F->SSPanel_BackColor[2]) - 400);
    SetWidth(F->cmdRevealDeveloper, 60);
    SetHeight(F->cmdRevealDeveloper, 60);
}

} // namespace ZoS_Developer
