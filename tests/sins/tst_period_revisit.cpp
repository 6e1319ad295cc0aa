// A set period that is visited again keeps its dates: on every sin window,
// PAST and FUTURE, with months picked from the yearly or the monthly lists.
// The user sets period 1, visits period 2 and comes back: the lists show the
// stored start and stop and hold them; Set again changes nothing. Then period
// 1 is set again with an earlier stop, and period 2 starts the month after it.
// Opening a list (which rebuilds both) keeps the months shown.
// The present month is March 2008.
#include <QtTest>

#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"
#include "engine/EngineUtil.h"

using namespace SinWindowDriver;

namespace {

QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

const char *const SinNames[] = {"smoking", "drinking", "gambling", "coffee", "water", "jail",
                                "drugs", "laziness", "soliciting", "tobacco", "internet", "shopping"};

} // namespace

class TestPeriodRevisit : public QObject {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;
    WindowUnderTest u;

    // The user opens a list (it gets the focus, which rebuilds it) and picks an entry.
    void Choose(const QString &combo, const QString &entry)
    {
        Platform::ComboBox *c = u.Combo(combo);
        c->setFocus(Qt::MouseFocusReason);
        QVERIFY(c->hasFocus());
        Pick(u.window, combo, entry);
    }
    // What the user reads of period 1 and the tab: caption, boxes, total.
    QStringList Shown(PeriodTab &t, int k)
    {
        return {t.optTimePeriod[k]->text(), t.txtResultsPeriod[k]->Text(), t.txtCumulativeResultsPeriod[k]->Text(),
                t.txtResultsTotal->Text()};
    }
    // The list shows the month and holds it as its selected entry.
    static bool ShowsHeld(const Platform::ComboBox *c, const QString &month)
    {
        return c->Text() == month && c->currentIndex() >= 0 && c->List(c->currentIndex()) == month;
    }

private slots:
    void initTestCase() { StartTestRun(CaptureMessage); }
    void init()
    {
        g_messages.clear();
        smoking = ShellFixture::StartProgram();
    }
    void cleanup() { ShellFixture::EndProgram(); }

    void revisit_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<bool>("future");
        QTest::addColumn<bool>("monthly");
        QTest::addColumn<QString>("yearlyStart");  // picked from the yearly start list first
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        for (int sin = 0; sin < 12; ++sin) {
            const char *n = SinNames[sin];
            QTest::addRow("%s past yearly", n) << sin << false << false << "Mar - 1990" << "Mar - 1990" << "Mar - 1995";
            QTest::addRow("%s past monthly", n) << sin << false << true << "Mar - 2007" << "Jan - 2007" << "Feb - 2008";
            QTest::addRow("%s future yearly", n) << sin << true << false << "Apr - 2010" << "Apr - 2010" << "Apr - 2015";
            QTest::addRow("%s future monthly", n) << sin << true << true << "Apr - 2010" << "Jan - 2010" << "Dec - 2017";
        }
    }

    void revisit()
    {
        QFETCH(int, sin);
        QFETCH(bool, future);
        QFETCH(bool, monthly);
        QFETCH(QString, yearlyStart);
        QFETCH(QString, start);
        QFETCH(QString, stop);
        u.OpenSin(smoking, sin);
        if (QTest::currentTestFailed())
            return;
        SinWindow *w = u.window;
        PeriodTab &t = w->TabOf(future);
        const QString S = future ? QStringLiteral("Fut") : QStringLiteral("Past");
        if (future)
            u.ClickTab(1);

        // Period 1: the start from the yearly list, then either the stop from
        // the yearly list or both months from monthly lists.
        Choose("comStart" + S, yearlyStart);
        if (monthly) {
            u.Click("optFineDateStop" + S);
            Choose("comStop" + S, stop);
            u.Click("optFineDateStart" + S);
            Choose("comStart" + S, start);
        } else {
            Choose("comStop" + S, stop);
        }
        u.Click(t.cmdSetPeriodParams);
        const QStringList set = Shown(t, 1);
        QVERIFY2(set[0].endsWith(QStringLiteral("(%1) to (%2)").arg(start, stop)), qPrintable(set[0]));

        // Period 2 seeded from period 1, then period 1 again.
        u.Click(t.optTimePeriod[2]);
        QVERIFY(ShowsHeld(t.comStart, EngineUtil::AddMonths(stop, 1)));
        u.Click(t.optTimePeriod[1]);
        QVERIFY2(ShowsHeld(t.comStart, start), qPrintable(ListSummary(t.comStart)));
        QVERIFY2(ShowsHeld(t.comStop, stop), qPrintable(ListSummary(t.comStop)));
        // Opening the lists, which rebuilds them, keeps the months too.
        Choose("comStart" + S, start);
        Choose("comStop" + S, stop);
        QVERIFY2(ShowsHeld(t.comStart, start), qPrintable(ListSummary(t.comStart)));
        u.Click(t.cmdSetPeriodParams);
        QCOMPARE(Shown(t, 1), set);

        // Period 1 set again ending at its first month; period 2, visited
        // before, now starts the month after that, also with a monthly start
        // list chosen, and can be set.
        Choose("comStop" + S, start);
        QCOMPARE(t.comStop->Text(), start);
        u.Click(t.cmdSetPeriodParams);
        u.Click("optFineDateStart" + S);
        u.Click(t.optTimePeriod[2]);
        const QString seed = EngineUtil::AddMonths(start, 1);
        QVERIFY2(ShowsHeld(t.comStart, seed), qPrintable(ListSummary(t.comStart)));
        QVERIFY2(ShowsHeld(t.comStop, seed), qPrintable(ListSummary(t.comStop)));
        u.Click(t.cmdSetPeriodParams);
        QVERIFY2(t.optTimePeriod[2]->text().endsWith(QStringLiteral("(%1) to (%1)").arg(seed)),
                 qPrintable(t.optTimePeriod[2]->text()));
        u.Click(t.optTimePeriod[1]);
        QVERIFY2(ShowsHeld(t.comStart, start), qPrintable(ListSummary(t.comStart)));
        QVERIFY2(ShowsHeld(t.comStop, start), qPrintable(ListSummary(t.comStop)));
        QCOMPARE(g_messages, QStringList());
    }
};

QTEST_MAIN(TestPeriodRevisit)
#include "tst_period_revisit.moc"
