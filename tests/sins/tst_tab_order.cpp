// Moving through a sin window with Tab: on the PAST and FUTURE tabs every
// list of the inputs is reached before the tab's Set button, the sin's own
// lists (counts, prices) among them, from the dates down to the rates.
#include <QtTest>

#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"

namespace {

void IgnoreMessage(const QString &, const QString &) {}

const char *const SinNames[] = {"smoking", "drinking", "gambling", "coffee", "water", "jail",
                                "drugs", "laziness", "soliciting", "tobacco", "internet", "shopping"};

} // namespace

class TestTabOrder : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        SinWindowDriver::StartTestRun(IgnoreMessage);
        smoking = ShellFixture::StartProgram();
        QVERIFY(QTest::qWaitForWindowExposed(smoking));
    }
    void cleanup()
    {
        ShellFixture::EndProgram();
        Platform::SetMsgBoxHook(nullptr);
    }

    void inputListsComeBeforeSet_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<bool>("future");
        for (int sin = 0; sin < 12; ++sin) {
            QTest::addRow("%s PAST", SinNames[sin]) << sin << false;
            QTest::addRow("%s FUTURE", SinNames[sin]) << sin << true;
        }
    }

    void inputListsComeBeforeSet()
    {
        QFETCH(int, sin);
        QFETCH(bool, future);
        SinWindowDriver::WindowUnderTest u{smoking};
        if (sin != 0)
            u.OpenSin(smoking, sin);
        SinWindow *w = u.window;
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        u.ClickTab(future ? 1 : 0);
        const int tab = future ? 1 : 0;
        QWidget *panel = w->SSPanel_BackColor[tab];
        QPushButton *set = future ? w->cmdSetPeriodParamsFut : w->cmdSetPeriodParamsPast;
        Platform::ComboBox *start = future ? w->comStartFut : w->comStartPast;

        // The lists a user sees on the left-hand side of the tab, top to bottom.
        QList<Platform::ComboBox *> lists;
        for (Platform::ComboBox *c : panel->findChildren<Platform::ComboBox *>())
            if (c->isVisibleTo(w) && c->isEnabled() && c->mapTo(panel, QPoint(0, 0)).x() < set->x() + set->width())
                lists << c;
        std::stable_sort(lists.begin(), lists.end(), [panel](QWidget *a, QWidget *b) {
            return a->mapTo(panel, QPoint(0, 0)).y() < b->mapTo(panel, QPoint(0, 0)).y();
        });
        QVERIFY(lists.size() >= 5);
        QCOMPARE(lists.first(), start);

        start->setFocus(Qt::TabFocusReason);
        QStringList reached;
        for (int i = 0; i < 40 && QApplication::focusWidget() != set; ++i) {
            QWidget *f = QApplication::focusWidget();
            QVERIFY(f);
            if (qobject_cast<Platform::ComboBox *>(f))
                reached << f->objectName();
            QTest::keyClick(f, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), set);
        // Each list once, the dates first and the savings and inflation rates last.
        QStringList expected;
        for (QWidget *c : lists)
            expected << c->objectName();
        QCOMPARE(reached.size(), expected.size());
        QCOMPARE(QSet<QString>(reached.begin(), reached.end()), QSet<QString>(expected.begin(), expected.end()));
        QCOMPARE(reached.mid(0, 2), expected.mid(0, 2));
        QCOMPARE(reached.mid(reached.size() - 2), expected.mid(expected.size() - 2));
    }

private:
    SmokingWindow *smoking = nullptr;
};

QTEST_MAIN(TestTabOrder)
#include "tst_tab_order.moc"
