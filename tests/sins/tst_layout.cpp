// The layout every sin window shares: its size, the button row along the
// bottom edge, and the size limits a resize snaps back into.
#include <QtTest>

#include "../engine/FakeSinWindow.h"
#include "shell/SinWindows.h"
#include "sins/pattern/Layout.h"
#include "sins/smoking/SmokingWindow.h"

using namespace Platform;

namespace {

// Left, top, width and height of a control, in twips.
QList<int> Place(const QWidget *w) { return {Left(w), Top(w), Width(w), Height(w)}; }

// A size given to the window as the user drags it, once the resize has run.
void Drag(QWidget *w, int width, int height)
{
    w->resize(width / TwipsPerPixel, height / TwipsPerPixel);
    QCoreApplication::sendPostedEvents();
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void init() { ZoS_General::ResetSharedState(); }
    void cleanup() { DestroyAllSinWindows(); }

    void buttonRowOnShow();
    void resizeSnapsBack_data();
    void resizeSnapsBack();
    void currencyBarMakesTheSmokingWindowTaller();
    void maximisedWindowKeepsItsSize();
};

void TestLayout::buttonRowOnShow()
{
    FakeSinWindow w;
    w.SSTab_PastFutureSwitch->SetTab(2);
    ZoS_General::ArrangeSinFormOnShow(&w);
    ZoS_General::ArrangeSinFormOnShow(&w);   // a second call changes nothing
    QCOMPARE(Width(&w), 12000);
    QCOMPARE(Height(&w), 10500);
    QCOMPARE(w.SSTab_PastFutureSwitch->Tab(), 0);
    QCOMPARE(Place(w.cmdSwitchSins), (QList<int>{0, 9100, 2500, 800}));
    QCOMPARE(Place(w.cmdCombinedResults), (QList<int>{2550, 9100, 2500, 800}));
    QCOMPARE(Left(w.frmToolTipOnOff), 5100);
    QCOMPARE(Top(w.frmToolTipOnOff), 9050);
    QCOMPARE(Width(w.frmToolTipOnOff), 2800);
    QCOMPARE(Place(w.cmdExit), (QList<int>{8000, 9025, 2200, 875}));
    // Help and FAQ half as high as Exit, stacked to its right.
    QCOMPARE(Place(w.cmdHelp), (QList<int>{10225, 10500 - 437 - 1025, 1650, 437}));
    QCOMPARE(Place(w.cmdFaq), (QList<int>{10225, 10500 - 437 - 1025 + 450, 1650, 437}));
    for (QFrame *panel : w.SSPanel_BackColor) {
        QCOMPARE(Width(panel), Width(w.SSTab_PastFutureSwitch) - 310);
        QCOMPARE(Height(panel), Height(w.SSTab_PastFutureSwitch) - 900);
    }
}

void TestLayout::resizeSnapsBack_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<int>("expectedHeight");
    QTest::newRow("within the limits") << 14010 << 12000 << 14010 << 12000;
    QTest::newRow("too narrow") << 11000 << 12000 << 12000 << 10500;
    QTest::newRow("too wide") << 16500 << 12000 << 12000 << 10500;
    QTest::newRow("too low") << 13005 << 9000 << 12000 << 10500;
    // The width is reset with the height.
    QTest::newRow("too high, width within") << 14010 << 15600 << 12000 << 10500;
}

void TestLayout::resizeSnapsBack()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, expectedWidth);
    QFETCH(int, expectedHeight);
    FakeSinWindow w;
    ZoS_General::ArrangeSinFormOnShow(&w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Drag(&w, width, height);
    QCOMPARE(Width(&w), expectedWidth);
    QCOMPARE(Height(&w), expectedHeight);
    // The button row sits 600 twips above the bottom edge.
    QCOMPARE(Top(w.cmdExit), expectedHeight - Height(w.cmdExit) - 600);
    QCOMPARE(Top(w.cmdSwitchSins), expectedHeight - Height(w.cmdSwitchSins) - 600);
    QCOMPARE(Top(w.cmdFaq), Top(w.cmdHelp) + 450);
}

// While its currency bar shows, the smoking window snaps back to 11250 high.
void TestLayout::currencyBarMakesTheSmokingWindowTaller()
{
    SmokingWindow *w = frmZoS1();
    w->Load();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Drag(w, 11000, 11250);
    QCOMPARE(Width(w), 12000);
    QCOMPARE(Height(w), 11250);
    QCOMPARE(Top(w->cmdEuro), 11250 - Height(w->cmdEuro) - Height(w->cmdSwitchSins) - 700);
    // Without the bar the default is the one of every sin window.
    QTest::mouseClick(w->cmdEuro, Qt::LeftButton);
    Drag(w, 11000, 11250);
    QCOMPARE(Width(w), 12000);
    QCOMPARE(Height(w), 10500);
}

void TestLayout::maximisedWindowKeepsItsSize()
{
    FakeSinWindow w;
    ZoS_General::ArrangeSinFormOnShow(&w);
    w.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(w.isMaximized());
    QCoreApplication::sendPostedEvents();
    const int H = Height(&w);
    QCOMPARE(Top(w.cmdExit), H - Height(w.cmdExit) - 600);
    QCOMPARE(Top(w.cmdHelp), H - Height(w.cmdHelp) - 1025);
    QCOMPARE(Left(w.cmdExit), 8000);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
