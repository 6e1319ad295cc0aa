// Every text the user can see shows whole, in every window at its default
// size: each visible label, button, option, check box, frame title, tab,
// text box and list shows its text inside its own contents rectangle, by its
// own font's metrics (wrapped where the control wraps), and nothing around it
// cuts it off; the grid shows every cell and every column title whole. No
// caption of any window is smaller than the sin windows' on/off ribbons' 7 points.
#include <QComboBox>
#include <QHeaderView>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QtTest>

#include "../sins/SinWindowDriver.h"
#include "ShellFixture.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/CombinedResults.h"
#include "shell/InfoWindow.h"

using namespace SinWindowDriver;

namespace {

// Collects the prompts of any message the program raises, through CaptureMessage as handed to
// StartTestRun. init clears the list, and OpenSinWithPeriods fails when it is not empty.
QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

// Builds one misfit line: the object name (or the class name when unnamed), the text, and the
// needed versus available size in pixels.
QString Describe(const QWidget *w, const QString &text, QSize needed, QSize has)
{
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(has.width())
        .arg(has.height());
}

// The text's box of `size`, placed in `area` as `alignment` places it, must lie
// in the area and in what the window shows of the control.
void Check(QStringList &misfits, const QWidget *w, const QString &text, QSize size, QRect area,
           Qt::Alignment alignment = Qt::AlignCenter)
{
    // A text larger than its area is reported with the area's size, and no placement check
    // follows.
    if (size.width() > area.width() || size.height() > area.height()) {
        misfits << Describe(w, text, size, area.size());
        return;
    }
    // The text box is placed as the widget aligns it, and then the part the window actually shows
    // is subtracted. Anything left over is cut off by a parent or sibling, and it is reported with
    // the visible region's bounding size.
    const QRect placed = QStyle::alignedRect(w->layoutDirection(), alignment, size, area);
    if (!(QRegion(placed) - w->visibleRegion()).isEmpty())
        misfits << Describe(w, text, size, w->visibleRegion().boundingRect().size()) + QStringLiteral(" (cut off)");
}

void CheckLabel(QStringList &misfits, const QLabel *l)
{
    if (l->text().isEmpty())
        return;
    // The margin insets the contents rectangle on all four sides. For example, margin 2 on a
    // 100x20 rectangle leaves 96x16.
    const int m = l->margin();
    const QRect area = l->contentsRect().adjusted(m, m, -m, -m);
    int flags = int(l->alignment());
    // Wrapped labels are measured within the area's width, so long text grows taller rather than
    // wider.
    if (l->wordWrap())
        flags |= Qt::TextWordWrap;
    const QSize size = l->fontMetrics().boundingRect(area, flags, l->text()).size();
    Check(misfits, l, l->text(), size, area, l->alignment());
}

void CheckButton(QStringList &misfits, const QAbstractButton *b)
{
    if (b->text().isEmpty())
        return;
    // The option is filled the way the button is painted, so subElementRect returns the text area
    // the style would draw into.
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    Qt::Alignment alignment = Qt::AlignCenter;
    if (qobject_cast<const QRadioButton *>(b)) {
        element = QStyle::SE_RadioButtonContents;
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QCheckBox *>(b)) {
        element = QStyle::SE_CheckBoxContents;
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto *push = qobject_cast<const QPushButton *>(b)) {
        // The AutoDefaultButton feature is set as the button sets it when painting, since a style
        // may reserve room for the default frame.
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QRect area = b->style()->subElementRect(element, &option, b);
    // TextShowMnemonic keeps an ampersand that marks a shortcut from being counted as a character.
    Check(misfits, b, b->text(), b->fontMetrics().size(Qt::TextShowMnemonic, b->text()), area, alignment);
}

void CheckGroupBox(QStringList &misfits, const QGroupBox *g)
{
    if (g->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.lineWidth = 1;
    option.textAlignment = g->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    // The style sizes the label to its text: it must stay inside the frame.
    const QRect area = g->rect().intersected(label);
    // When the label lies wholly outside the group box, the intersection is empty. An empty area
    // at the label's corner then fails the size test, so the title is reported rather than
    // skipped.
    Check(misfits, g, g->title(), label.size(), area.isEmpty() ? QRect(label.topLeft(), QSize()) : area,
          Qt::AlignLeft | Qt::AlignTop);
}

void CheckLineEdit(QStringList &misfits, const QLineEdit *e)
{
    if (e->text().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(e);
    option.rect = e->contentsRect();
    // A frame width is counted only when the line edit draws a frame, matching how it lays out its
    // text.
    option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e)
                               .marginsRemoved(e->textMargins());
    const QRect area = contents.adjusted(2, 0, -2, 0);   // the line edit's own side margins
    const QFontMetrics fm = e->fontMetrics();
    // The text is measured as one line: the whole text's advance against the font height,
    // left-aligned and vertically centred.
    Check(misfits, e, e->text(), QSize(fm.horizontalAdvance(e->text()), fm.height()), area,
          Qt::AlignLeft | Qt::AlignVCenter);
}

void CheckComboBox(QStringList &misfits, const QComboBox *c)
{
    if (c->isEditable() || c->currentText().isEmpty())
        return;   // an editable list shows its text in its own line edit
    QStyleOptionComboBox option;
    option.initFrom(c);
    option.editable = false;
    option.frame = c->hasFrame();
    option.currentText = c->currentText();
    option.subControls = QStyle::SC_All;
    // The edit-field sub-control is where a non-editable combo box paints its current text. One
    // pixel is trimmed from each side.
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
    const QFontMetrics fm = c->fontMetrics();
    Check(misfits, c, c->currentText(), QSize(fm.horizontalAdvance(c->currentText()), fm.height()),
          field.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter);
}

void CheckTabBar(QStringList &misfits, const QTabBar *bar)
{
    // Each tab is checked on its own, with its text rectangle taken from the style for that tab's
    // rectangle.
    for (int i = 0; i < bar->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        const QRect area = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        Check(misfits, bar, option.text, bar->fontMetrics().size(Qt::TextShowMnemonic, option.text), area);
    }
}

// Every column title inside its header section, wrapped as the header wraps
// it; every cell's shown text inside its cell.
void CheckGrid(QStringList &misfits, const QTableWidget *grid)
{
    const QHeaderView *header = grid->horizontalHeader();
    // Header text is inset by the header margin on each side, and cell text by the focus-frame
    // margin plus one on each side.
    const int headerMargin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int textMargin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // When the grid is shown, one pixel of each column and each row goes to the grid line.
    const int gridLine = grid->showGrid() ? 1 : 0;
    const QFontMetrics headerMetrics = header->fontMetrics();
    const QFontMetrics cellMetrics = grid->fontMetrics();
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QTableWidgetItem *title = grid->horizontalHeaderItem(c);
        // A hidden header or an untitled column is skipped. Titles are measured wrapped and
        // centred, as the header draws them.
        if (header->isVisible() && title && !title->text().isEmpty()) {
            const QRect area(0, 0, header->sectionSize(c) - 2 * headerMargin, header->height() - 2 * headerMargin);
            const QSize size = headerMetrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, title->text()).size();
            if (size.width() > area.width() || size.height() > area.height())
                misfits << QStringLiteral("column %1 title \"%2\": needs %3x%4, has %5x%6")
                               .arg(c)
                               .arg(title->text())
                               .arg(size.width())
                               .arg(size.height())
                               .arg(area.width())
                               .arg(area.height());
        }
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QModelIndex index = grid->model()->index(r, c);
            const auto *delegate = qobject_cast<const QStyledItemDelegate *>(grid->itemDelegateForIndex(index));
            const QVariant value = index.data(Qt::DisplayRole);
            // The styled delegate's displayText gives the text as drawn, formatted for the grid's
            // locale. Without a styled delegate, the raw value's string is used.
            const QString shown = delegate ? delegate->displayText(value, grid->locale()) : value.toString();
            const QSize size(cellMetrics.horizontalAdvance(shown) + 2 * textMargin, cellMetrics.height());
            const QSize has(grid->columnWidth(c) - gridLine, grid->rowHeight(r) - gridLine);
            // Rows are reported counting from 1 and columns from 0.
            if (size.width() > has.width() || size.height() > has.height())
                misfits << QStringLiteral("cell (%1, %2) \"%3\": needs %4x%5, has %6x%7")
                               .arg(r + 1)
                               .arg(c)
                               .arg(shown)
                               .arg(size.width())
                               .arg(size.height())
                               .arg(has.width())
                               .arg(has.height());
        }
    }
}

// What does not fit in a window, one line per text.
QStringList Misfits(QWidget *window)
{
    QStringList misfits;
    // findChildren reaches every descendant, including widgets inside frames and tab pages. The
    // first matching type decides the single check each widget gets.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;   // hidden, or on a tab page not shown
        if (auto *l = qobject_cast<QLabel *>(w))
            CheckLabel(misfits, l);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            CheckButton(misfits, b);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            CheckGroupBox(misfits, g);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            CheckLineEdit(misfits, e);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            CheckComboBox(misfits, c);
        else if (auto *bar = qobject_cast<QTabBar *>(w))
            CheckTabBar(misfits, bar);
        else if (auto *grid = qobject_cast<QTableWidget *>(w))
            CheckGrid(misfits, grid);
    }
    return misfits;
}

// The smallest of a window's visible captions (labels, buttons, options, check
// boxes, frame titles, tab texts): "6 points: OptCigPercentCostIncreasePast".
struct SmallestCaption {
    // Zero points with an empty name means no visible caption has been seen yet.
    qreal points = 0;
    QString where;
};

SmallestCaption SmallestCaptionOf(QWidget *window)
{
    SmallestCaption smallest;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const auto *l = qobject_cast<QLabel *>(w);
        const auto *b = qobject_cast<QAbstractButton *>(w);
        const auto *g = qobject_cast<QGroupBox *>(w);
        const auto *bar = qobject_cast<QTabBar *>(w);
        const bool caption = (l && !l->text().isEmpty()) || (b && !b->text().isEmpty()) ||
                             (g && !g->title().isEmpty()) || (bar && bar->count() > 0);
        if (!caption)
            continue;
        const QFont font = w->font();
        // A font set in pixels has no point size, so its pixels are converted by the widget's
        // logical DPI. For example, 9 px at 96 dpi is 9 * 72 / 96 = 6.75 points.
        const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / w->logicalDpiY();
        // The first caption is taken whatever its size. Later ones replace it only when strictly
        // smaller, so a tie keeps the earlier widget.
        if (smallest.where.isEmpty() || points < smallest.points)
            smallest = {points, w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                           : w->objectName()};
    }
    // A window with no visible caption returns 0 points, which fails any positive floor.
    return smallest;
}

// These are macros rather than functions so that a failing QVERIFY2 returns from the calling test
// slot itself.
#define VERIFY_NO_CAPTION_BELOW(window, floor)                                                                        \
    do {                                                                                                              \
        const SmallestCaption smallest = SmallestCaptionOf(window);                                                   \
        QVERIFY2(smallest.points >= (floor), qPrintable(QStringLiteral("%1 points: %2 in %3")                         \
                                                            .arg(smallest.points)                                     \
                                                            .arg(smallest.where, (window)->windowTitle())));          \
    } while (false)

// The check waits until the window is exposed, so that visibility and visible regions reflect what
// is on screen.
#define VERIFY_ALL_FIT(window)                                                                                        \
    do {                                                                                                              \
        QVERIFY(QTest::qWaitForWindowExposed(window));                                                                \
        const QStringList misfits = Misfits(window);                                                                  \
        QVERIFY2(misfits.isEmpty(), qPrintable(QStringLiteral("%1 text(s) cut in %2:\n").arg(misfits.size())          \
                                                   .arg(window->windowTitle())                                        \
                                               + misfits.join(u'\n')));                                              \
    } while (false)

// Tab names indexed 0 to 2, as the tab numbers passed to ClickTab, used only to name data rows.
const char *const kTabs[3] = {"PAST", "FUTURE", "TOTAL"};

// The on/off ribbons' size: no caption of any window is smaller.
constexpr qreal SmallestPoints = 7;

} // namespace

// Each test starts the program with the smoking window shown and active, and the inherited window
// member starts as that window. cleanup destroys the advanced-results windows before ending the
// program.
class TestEveryTextFits : public QObject, WindowUnderTest {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;

    // Sin 0 is the smoking window that is already open; any other sin is opened first. Past and
    // future periods are then set, and any message raised on the way fails the test with its
    // prompts.
    void OpenSinWithPeriods(int sin)
    {
        if (sin != 0)
            OpenSin(smoking, sin);
        SetPastAndFuturePeriods();
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(u'\n')));
    }

    // Shared data table with one row per sin, named by the sin's name.
    static void SinRows()
    {
        QTest::addColumn<int>("sin");
        for (int sin = 0; sin < 12; ++sin)
            QTest::newRow(qPrintable(ZoS_General::SinNames().at(sin))) << sin;
    }

private slots:
    void initTestCase() { StartTestRun(CaptureMessage); }
    void init()
    {
        g_messages.clear();
        QVERIFY(ShellFixture::StartProgramShown(smoking));
        window = smoking;
    }
    void cleanup()
    {
        DestroyAdvResultsWindows();
        ShellFixture::EndProgram();
    }

    // The twelve sin windows on each of their three tabs, the smoking window
    // also with its currency and advertising rows as at start-up; none of
    // their captions below 7 points.
    void sinWindowTabs_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<int>("tab");
        for (int sin = 0; sin < 12; ++sin)
            for (int tab = 0; tab < 3; ++tab)
                QTest::addRow("%s %s", qPrintable(ZoS_General::SinNames().at(sin)), kTabs[tab]) << sin << tab;
    }
    void sinWindowTabs()
    {
        QFETCH(int, sin);
        QFETCH(int, tab);
        // Only the smoking rows also check the window before any periods are set, as it looks at
        // program start.
        if (sin == 0) {
            VERIFY_ALL_FIT(smoking);   // as the program starts
            VERIFY_NO_CAPTION_BELOW(smoking, SmallestPoints);
        }
        OpenSinWithPeriods(sin);
        ClickTab(tab);
        VERIFY_ALL_FIT(window);
        VERIFY_NO_CAPTION_BELOW(window, SmallestPoints);
        // The priced sins' price inputs also as an initial and a final price.
        const QString S = tab == 0 ? QStringLiteral("Past") : QStringLiteral("Fut");
        if (auto *initialFinal = window->findChild<QAbstractButton *>("OptCigInitialFinalCostIncrease" + S)) {
            Click(initialFinal);
            VERIFY_ALL_FIT(window);
            VERIFY_NO_CAPTION_BELOW(window, SmallestPoints);
        }
    }

    // Both results windows holding the sin's summary report, the document in
    // either style.
    void resultsWindows_data() { SinRows(); }
    void resultsWindows()
    {
        QFETCH(int, sin);
        OpenSinWithPeriods(sin);
        ClickTab(2);
        // The summary button opens the document window. Clicking Opt_Doc switches its style, and
        // the window is checked again.
        Click(window->cmdAdvResultsDocSummaryTot);
        AdvResultsDocWindow *doc = frmAdvResultsDoc();
        VERIFY_ALL_FIT(doc);
        VERIFY_NO_CAPTION_BELOW(doc, SmallestPoints);
        Click(doc->Opt_Doc);
        VERIFY_ALL_FIT(doc);
        Click(window->cmdAdvResultsSpdSummaryTot);
        AdvResultsSpdWindow *spd = frmAdvResultsSpd();
        // The grid must hold more than one row, so the cell checks measure real content.
        QVERIFY(spd->fgdAdvResultsSpd->Rows() > 1);
        VERIFY_ALL_FIT(spd);
        VERIFY_NO_CAPTION_BELOW(spd, SmallestPoints);
    }

    void combinedResults()
    {
        OpenSinWithPeriods(0);
        Click(smoking->cmdCombinedResults);
        CombResWindow *combined = frmCombRes();
        QVERIFY(combined->isVisible());
        VERIFY_ALL_FIT(combined);
        VERIFY_NO_CAPTION_BELOW(combined, SmallestPoints);
    }

    void switchWindow()
    {
        Click(smoking->cmdSwitchSins);
        SwitchSinsWindow *w = frmSwitchSins();
        QVERIFY(w->isVisible());
        VERIFY_ALL_FIT(w);
        VERIFY_NO_CAPTION_BELOW(w, SmallestPoints);
    }

    void informationWindow_data()
    {
        // One data row each for the help and FAQ buttons, which both open the same information
        // window.
        QTest::addColumn<bool>("faq");
        QTest::newRow("help") << false;
        QTest::newRow("faq") << true;
    }
    void informationWindow()
    {
        QFETCH(bool, faq);
        Click(faq ? smoking->cmdFaq : smoking->cmdHelp);
        InfoWindow *w = frmInfo();
        QVERIFY(w->isVisible());
        VERIFY_ALL_FIT(w);
        VERIFY_NO_CAPTION_BELOW(w, SmallestPoints);
    }
};

QTEST_MAIN(TestEveryTextFits)
#include "tst_every_text_fits.moc"
