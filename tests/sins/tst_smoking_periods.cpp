// Three past smoking periods set as a user sets them: dates picked from the
// month lists, cigarettes and packs, a linear and a percentage price, a gap
// between periods, a period switched off and on, and the TOTAL tab after it.
// The present month is March 2008. Expected boxes worked out from the cost
// formulas: month costs rounded to cents, the chain handed on as the rounded
// text of the cumulative box, gaps at (savings - inflation) / 12 a month of
// the period before them.
//   period 1  Mar - 1990 .. Mar - 1995 (61 months), 20 cigarettes a day,
//             $5.00 to $7.00 linear, 5% / 3%:          $11,164, cumulative $11,728
//   gap       Apr - 1995 .. Mar - 1997 (24 months) at period 1's 5% / 3%
//   period 2  Apr - 1997 .. Apr - 1999 (25 months), 1.00 pack a day,
//             $5.00 rising 10% a year, 8% / 3%:        $4,243, cumulative $18,016
//   period 3  May - 1999 .. May - 2000 (13 months), as period 2:
//                                                      $2,097, cumulative $21,174
#include <QtTest>

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "shared/SharedState.h"
#include "shell/SinWindows.h"
#include "sins/smoking/SmokingWindow.h"

using namespace ZoS_General;
using Platform::ComboBox;
using Platform::Enabled;
using Platform::Visible;

namespace {

QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

} // namespace

class TestSmokingPeriods : public QObject {
    Q_OBJECT

    SmokingWindow *w = nullptr;

    template <typename T = QWidget>
    T *Control(const QString &name)
    {
        T *c = w->findChild<T *>(name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    void Click(const QString &name)
    {
        auto *b = Control<QAbstractButton>(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // The user opens a list (it gets the focus) and picks one of its entries.
    void Choose(const QString &combo, const QString &entry)
    {
        ComboBox *c = Control<ComboBox>(combo);
        c->setFocus(Qt::MouseFocusReason);
        QVERIFY(c->hasFocus());
        const int i = c->findText(entry);
        QVERIFY2(i >= 0, qPrintable(combo + QStringLiteral(": ") + entry));
        c->setCurrentIndex(i);
    }
    void ClickTab(int tab)
    {
        QTabBar *bar = w->SSTab_PastFutureSwitch->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }
    // The four period boxes of the PAST tab as shown: their text, "-" when hidden.
    QStringList Shown(const QString &array)
    {
        QStringList list;
        for (int k = 1; k <= 4; ++k) {
            auto *box = Control<Platform::TextBox>(QStringLiteral("%1(%2)").arg(array).arg(k));
            list << (Visible(box) && Enabled(box) ? box->Text() : QStringLiteral("-"));
        }
        return list;
    }
    QString Text(const QString &name) { return Control<Platform::TextBox>(name)->Text(); }

    // Periods 1, 2 and 3 of the scenario, set one after the other.
    void SetThreePeriods()
    {
        // Period 1: cigarettes, price from initial to final.
        Click("OptCigsPerDayPast");
        Click("OptCigInitialFinalCostIncreasePast");
        Choose("comStartPast", "Mar - 1990");
        Choose("comStopPast", "Mar - 1995");
        Click("cmdSetPeriodParamsPast");

        // Period 2: starts the month after period 1 stops until the user moves it.
        Click("optTimePeriodPast(2)");
        QCOMPARE(Control<ComboBox>("comStartPast")->Text(), QStringLiteral("Apr - 1995"));
        Click("OptPacksPerDayPast");
        Click("OptCigPercentCostIncreasePast");
        Choose("comInterestRate1Past", "8%");
        Choose("comStopPast", "Apr - 1999");
        Choose("comStartPast", "Apr - 1997");
        QCOMPARE(Control<ComboBox>("comStopPast")->Text(), QStringLiteral("Apr - 1999"));
        Click("cmdSetPeriodParamsPast");

        // Period 3 keeps the inputs shown for period 2.
        Click("optTimePeriodPast(3)");
        QCOMPARE(Control<ComboBox>("comStartPast")->Text(), QStringLiteral("May - 1999"));
        Choose("comStopPast", "May - 2000");
        Click("cmdSetPeriodParamsPast");
    }

private slots:
    void initTestCase()
    {
        Platform::SetToday(QDate(2008, 3, 15));
        Platform::SetMsgBoxHook(CaptureMessage);
    }

    void init()
    {
        DestroyAllSinWindows();
        ResetSharedState();
        g_messages.clear();
        w = frmZoS1();
        w->Load();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void cleanup()
    {
        DestroyAllSinWindows();
        w = nullptr;
    }

    void periodByPeriod()
    {
        Click("OptCigsPerDayPast");
        Click("OptCigInitialFinalCostIncreasePast");
        Choose("comStartPast", "Mar - 1990");
        Choose("comStopPast", "Mar - 1995");
        Click("cmdSetPeriodParamsPast");
        QCOMPARE(Control<QAbstractButton>("optTimePeriodPast(1)")->text(),
                 QStringLiteral("Past Period 1 SET to Dates: (Mar - 1990) to (Mar - 1995)"));
        QCOMPARE(Shown("txtResultsPeriodPast"), (QStringList{"$11,164", "-", "-", "-"}));
        QCOMPARE(Shown("txtCumulativeResultsPeriodPast"), (QStringList{"$11,728", "-", "-", "-"}));
        QCOMPARE(Text("txtResultsTotalPast"), QStringLiteral("$11,164"));
        QVERIFY(Enabled(Control("optTimePeriodPast(2)")));

        // Period 1 stays priced in cigarettes, from its initial to its final
        // price, while the tab shows packs and the yearly percentage.
        Click("optTimePeriodPast(2)");
        Click("OptPacksPerDayPast");
        Click("OptCigPercentCostIncreasePast");
        Choose("comInterestRate1Past", "8%");
        Choose("comStopPast", "Apr - 1999");
        Choose("comStartPast", "Apr - 1997");
        Click("cmdSetPeriodParamsPast");
        QCOMPARE(Shown("txtResultsPeriodPast"), (QStringList{"$11,164", "$4,243", "-", "-"}));
        // The 24 months between the periods grow at period 1's rates.
        QCOMPARE(Shown("txtCumulativeResultsPeriodPast"), (QStringList{"$11,728", "$18,016", "-", "-"}));
        QCOMPARE(Text("txtResultsTotalPast"), QStringLiteral("$15,407"));

        Click("optTimePeriodPast(3)");
        Choose("comStopPast", "May - 2000");
        Click("cmdSetPeriodParamsPast");
        QCOMPARE(Shown("txtResultsPeriodPast"), (QStringList{"$11,164", "$4,243", "$2,097", "-"}));
        QCOMPARE(Shown("txtCumulativeResultsPeriodPast"), (QStringList{"$11,728", "$18,016", "$21,174", "-"}));
        QCOMPARE(Text("txtResultsTotalPast"), QStringLiteral("$17,504"));
        QVERIFY(g_messages.isEmpty());
    }

    // Period 2 switched off: its boxes go, period 1's value is carried from
    // Mar - 1995 to May - 1999 at period 1's rates into period 3.
    void middlePeriodOffAndOn()
    {
        SetThreePeriods();
        Click("rbnDisabledPeriodPast(2)");
        QVERIFY(!PeriodIncluded[2][1]);
        QCOMPARE(Shown("txtResultsPeriodPast"), (QStringList{"$11,164", "-", "$2,097", "-"}));
        QCOMPARE(Shown("txtCumulativeResultsPeriodPast"), (QStringList{"$11,728", "-", "$15,589", "-"}));
        QCOMPARE(Text("txtResultsTotalPast"), QStringLiteral("$13,261"));
        QVERIFY(Enabled(Control("cmdAdvResultsDocPast")));

        Click("rbnEnabledPeriodPast(2)");
        QCOMPARE(Shown("txtResultsPeriodPast"), (QStringList{"$11,164", "$4,243", "$2,097", "-"}));
        QCOMPARE(Shown("txtCumulativeResultsPeriodPast"), (QStringList{"$11,728", "$18,016", "$21,174", "-"}));
        QCOMPARE(Text("txtResultsTotalPast"), QStringLiteral("$17,504"));
    }

    // Period 1 switched off, then period 3 set again: period 1 stays out of
    // every figure, also on the TOTAL tab opened afterwards.
    void firstPeriodOffThroughSetAndTotalTab()
    {
        SetThreePeriods();
        Click("rbnDisabledPeriodPast(1)");
        Click("rbnDisabledPeriodPast(2)");
        Click("optTimePeriodPast(3)");
        Click("cmdSetPeriodParamsPast");
        // Set brings the later periods back on; period 1 stays off.
        QVERIFY(!PeriodIncluded[1][1] && PeriodIncluded[2][1]);
        QCOMPARE(Shown("txtResultsPeriodPast"), (QStringList{"-", "$4,243", "$2,097", "-"}));
        QCOMPARE(Shown("txtCumulativeResultsPeriodPast"), (QStringList{"-", "$4,473", "$6,879", "-"}));
        QCOMPARE(Text("txtResultsTotalPast"), QStringLiteral("$6,340"));

        ClickTab(2);
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 2);
        QVERIFY(!Visible(w->lblFirstDatePast[1]) && !Visible(w->lblTo[1]));
        QVERIFY(Visible(w->lblFirstDatePast[2]) && Visible(w->lblLastDatePast[3]));
        QCOMPARE(w->lblFirstDatePast[2]->text(), QStringLiteral("Apr - 1997"));
        QCOMPARE(w->lblLastDatePast[3]->text(), QStringLiteral("May - 2000"));
        QCOMPARE(Text("txtResultsTotalSummaryPast"), QStringLiteral("$6,340"));
        QCOMPARE(Text("txtResultsTotalSummaryTot"), QStringLiteral("$6,340"));
        QCOMPARE(Text("txtCumulativeResultsTotalSummaryTot"), QStringLiteral("$6,879"));
        // Monthly from the last stop to December 2004, then every six months
        // from January 2005 to 155 years on; January 2005 is chosen.
        ComboBox *dates = w->comCumulativeFutureDateTot;
        QCOMPARE(dates->ListCount(), 357);
        QCOMPARE(dates->List(0), QStringLiteral("May - 2000"));
        QCOMPARE(dates->List(55), QStringLiteral("Dec - 2004"));
        QCOMPARE(dates->List(56), QStringLiteral("Jan - 2005"));
        QCOMPARE(dates->List(356), QStringLiteral("Jan - 2155"));
        QCOMPARE(dates->Text(), QStringLiteral("Jan - 2005"));
        // 55 months at 5% - 3% a year.
        QCOMPARE(Text("txtCumulativeFutureDateTot"), QStringLiteral("$7,539"));
        QVERIFY(g_messages.isEmpty());
    }
};

QTEST_MAIN(TestSmokingPeriods)
#include "tst_smoking_periods.moc"
