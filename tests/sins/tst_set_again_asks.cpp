// Setting an earlier period again clears the set periods after it, so the
// window asks first: on every sin window, PAST and FUTURE. Cancel leaves every
// period as it was; OK sets the period and clears the later ones. Setting the
// last set period again asks nothing. The present month is March 2008.
#include <QtTest>

#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"
#include "shared/SharedState.h"

using namespace SinWindowDriver;

namespace {

QStringList g_messages;
QStringList g_questions;
bool g_answerOk = false;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }
bool AnswerQuestion(const QString &prompt, const QString &)
{
    g_questions << prompt;
    return g_answerOk;
}

const char *const SinNames[] = {"smoking", "drinking", "gambling", "coffee", "water", "jail",
                                "drugs", "laziness", "soliciting", "tobacco", "internet", "shopping"};

// What the user reads of a tab's periods: each caption with its two result
// boxes ("-" for a hidden box), then the tab total.
QStringList Shown(const PeriodTab &t)
{
    QStringList shown;
    const auto box = [](const Platform::TextBox *b) { return Platform::Visible(b) ? b->Text() : QStringLiteral("-"); };
    for (int k = 1; k <= 4; ++k)
        shown << QStringLiteral("%1 | %2 | %3")
                     .arg(t.optTimePeriod[k]->text(), box(t.txtResultsPeriod[k]), box(t.txtCumulativeResultsPeriod[k]));
    shown << t.txtResultsTotal->Text();
    return shown;
}

} // namespace

class TestSetAgainAsks : public QObject {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;
    WindowUnderTest u;

private slots:
    void initTestCase() { StartTestRun(CaptureMessage); }
    void init()
    {
        g_messages.clear();
        g_questions.clear();
        Platform::SetMsgBoxOkCancelHook(AnswerQuestion);
        smoking = ShellFixture::StartProgram();
    }
    void cleanup()
    {
        ShellFixture::EndProgram();
        Platform::SetMsgBoxOkCancelHook(nullptr);
    }

    void setEarlierPeriodAgain_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<bool>("future");
        for (int sin = 0; sin < 12; ++sin) {
            QTest::addRow("%s past", SinNames[sin]) << sin << false;
            QTest::addRow("%s future", SinNames[sin]) << sin << true;
        }
    }

    void setEarlierPeriodAgain()
    {
        QFETCH(int, sin);
        QFETCH(bool, future);
        u.OpenSin(smoking, sin);
        if (QTest::currentTestFailed())
            return;
        PeriodTab &t = u.window->TabOf(future);
        const QString S = future ? QStringLiteral("Fut") : QStringLiteral("Past");
        const QString word = t.TabWord();

        // Period 1 ending before the tab's limit month (past: one month before
        // March 2008; future: a year from April 2008, the month after the
        // present, in which a period would keep the next one closed); period
        // 2 the month after it, as the period option seeds it.
        if (future) {
            u.ClickTab(1);
            u.Choose("comStartFut", "Apr - 2008");
            u.Choose("comStopFut", "Apr - 2009");
        } else {
            u.Choose("comStartPast", "Mar - 2008");
            u.Choose("comStopPast", "Mar - 2008");
            u.Click("optFineDateStartPast");
            u.Choose("comStartPast", "Jan - 2008");
            u.Click("optFineDateStopPast");
            u.Choose("comStopPast", "Jan - 2008");
        }
        u.Click(t.cmdSetPeriodParams);
        const QStringList periodOneAlone = Shown(t);
        u.Click(t.optTimePeriod[2]);
        u.Click(t.cmdSetPeriodParams);
        const QStringList both = Shown(t);
        QVERIFY2(both[1].startsWith(word + QStringLiteral(" Period 2 SET to Dates: ")), qPrintable(both[1]));
        QVERIFY(both[1] != periodOneAlone[1]);

        // The last set period set again: nothing after it, no question.
        u.Click(t.optTimePeriod[2]);
        u.Click(t.cmdSetPeriodParams);
        QCOMPARE(g_questions, QStringList());
        QCOMPARE(Shown(t), both);

        // Back to period 1, another savings rate and Set, answered Cancel:
        // nothing changes, not even the rate stored for period 1.
        u.Click(t.optTimePeriod[1]);
        const QString rate = t.comInterestRate1->Text();
        u.Choose(t.comInterestRate1->objectName(), rate == QStringLiteral("9%") ? "8%" : "9%");
        g_answerOk = false;
        u.Click(t.cmdSetPeriodParams);
        QCOMPARE(g_questions.size(), 1);
        QCOMPARE(Shown(t), both);
        QVERIFY(ZoS_General::PeriodSet[2][t.SinTab]);
        u.Click(t.optTimePeriod[2]);
        u.Click(t.optTimePeriod[1]);
        QCOMPARE(t.comInterestRate1->Text(), rate);

        // Set again, answered OK: period 1 as it was, period 2 cleared.
        g_answerOk = true;
        u.Click(t.cmdSetPeriodParams);
        QCOMPARE(g_questions.size(), 2);
        const QString period2 = word + QStringLiteral(" Period 2");
        QVERIFY2(g_questions[1].startsWith(QStringLiteral("Setting %1 Period 1 again clears %2, which is set.")
                                               .arg(word, period2)),
                 qPrintable(g_questions[1]));
        QCOMPARE(Shown(t), periodOneAlone);
        QCOMPARE(t.optTimePeriod[2]->text(), period2);
        QVERIFY(!ZoS_General::PeriodSet[2][t.SinTab]);
        QCOMPARE(g_messages, QStringList());
    }
};

QTEST_MAIN(TestSetAgainAsks)
#include "tst_set_again_asks.moc"
