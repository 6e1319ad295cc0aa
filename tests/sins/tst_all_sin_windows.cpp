// Every one of the twelve sin windows exists under its name, with its title,
// its three tabs and the TOTAL frame captioned as its design has it.
#include <QtTest>

#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"
#include "engine/SinWindow.h"
#include "platform/Controls.h"
#include "shell/SinWindows.h"

namespace {

// Message-box hook that throws away both the prompt and the title. reportButtonsAtCreation
// installs it through StartTestRun, so nothing a box says during that test is recorded or checked.
void IgnoreMessage(const QString &, const QString &) {}

// Row tags for the data-driven tests, indexed by sin index 0 to 11 in the same order as the rows
// of windows_data.
const char *const SinNames[] = {"smoking", "drinking", "gambling", "coffee", "water", "jail",
                                "drugs", "laziness", "soliciting", "tobacco", "internet", "shopping"};

// The ten report buttons of a window that are enabled, by name.
QStringList EnabledReportButtons(SinWindow *w)
{
    // Names are collected in the fixed order of the list below: the PAST tab's four, then the
    // FUTURE tab's four, then the TOTAL tab's two. QStringList comparison depends on order, so the
    // expected lists in reportButtonsAtCreation must keep this order too.
    QStringList on;
    for (QPushButton *b : {w->cmdAdvResultsDocPast, w->cmdAdvResultsSpdPast, w->cmdAdvResultsDocSummaryPast,
                           w->cmdAdvResultsSpdSummaryPast, w->cmdAdvResultsDocFut, w->cmdAdvResultsSpdFut,
                           w->cmdAdvResultsDocSummaryFut, w->cmdAdvResultsSpdSummaryFut,
                           w->cmdAdvResultsDocSummaryTot, w->cmdAdvResultsSpdSummaryTot})
        if (Platform::Enabled(b))
            on << b->objectName();
    // The list is empty when every one of the ten buttons is disabled, which is the state expected
    // for a new window.
    return on;
}

} // namespace

// Data-driven checks run against the twelve windows of the shell. Most rows call SinWindowFor on
// the running program, while reportButtonsAtCreation starts and ends a program of its own for each
// row.
class TestAllSinWindows : public QObject {
    Q_OBJECT
private slots:
    // One row per sin: its index, the object name its window must carry, and the TOTAL frame title
    // expected where it differs from the general pattern.
    void windows_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("totalFrame");
        QTest::newRow("smoking") << 0 << "frmZoS1" << "TOTAL QUILLANE";
        QTest::newRow("drinking") << 1 << "frmZoD1" << "TOTAL Brevotan";
        QTest::newRow("gambling") << 2 << "frmZoG1" << "TOTAL Haskerel";
        QTest::newRow("coffee") << 3 << "frmZoC1" << "TOTAL Ommelind";
        QTest::newRow("water") << 4 << "frmZoW1" << "TOTAL Pellivar";
        QTest::newRow("jail") << 5 << "frmZoJ1" << "TOTAL Torvessa";
        QTest::newRow("drugs") << 6 << "frmZoD2" << "TOTAL Delvaran";
        // An empty totalFrame means the title is derived in windows() as "TOTAL " followed by the
        // window's TitleWord, rather than given literally.
        QTest::newRow("laziness") << 7 << "frmZoS2" << "";
        QTest::newRow("soliciting") << 8 << "frmZoP1" << "";
        QTest::newRow("tobacco") << 9 << "frmZoT1" << "";
        QTest::newRow("internet") << 10 << "frmZoI1" << "";
        QTest::newRow("shopping") << 11 << "frmZoS3" << "";
    }

    void windows()
    {
        QFETCH(int, sin);
        QFETCH(QString, windowName);
        QFETCH(QString, totalFrame);
        SinWindow *w = SinWindowFor(sin);
        QVERIFY(w);
        QCOMPARE(w->objectName(), windowName);
        // SinIndex returns a qint16, so the int from the row is cast to make QCOMPARE compare the
        // same type.
        QCOMPARE(w->SinIndex(), qint16(sin));
        QCOMPARE(w->SSTab_PastFutureSwitch->count(), 3);
        const QString word = w->Info().TitleWord;
        // The smoking window's caption is left unchecked. Every other window must read The
        // "<TitleWord>", with the quotes included.
        if (sin != 0)
            QCOMPARE(w->Caption(), QStringLiteral("The \"%1\"").arg(word));
        // For example, the laziness row has no literal title, so the expected title becomes "TOTAL
        // " plus that window's own TitleWord.
        if (totalFrame.isEmpty())
            totalFrame = QStringLiteral("TOTAL ") + word;
        QCOMPARE(w->frmSummarytot->title(), totalFrame);
        // A second lookup must return the same pointer, so SinWindowFor keeps a single window per
        // sin instead of building a new one on each call.
        QCOMPARE(SinWindowFor(sin), w); // one instance, reused
    }

    // The TOTAL tab's combos enable Update; those of the soliciting, coffee,
    // water, gambling, internet and shopping windows also make the FUTURE
    // period settable again.
    void totalCombosFocus_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<bool>("futureSetEnabled");
        // Indexed by sin. It is true at 2, 3, 4, 8, 10 and 11 (gambling, coffee, water,
        // soliciting, internet, shopping), which are the windows named in the comment above.
        const bool futureSet[12] = {false, false, true, true, true, false, false, false, true, false, true, true};
        for (int sin = 0; sin < 12; ++sin)
            QTest::newRow(SinNames[sin]) << sin << futureSet[sin];
    }

    void totalCombosFocus()
    {
        QFETCH(int, sin);
        QFETCH(bool, futureSetEnabled);
        SinWindow *w = SinWindowFor(sin);
        // Both buttons are switched off first, so that only the focus event can switch them back
        // on. Without this, a button that was already enabled would let the check pass.
        w->cmdSetPeriodParamsFut->setEnabled(false);
        w->cmdCumulativeFutureDateTot->setEnabled(false);
        // A FocusIn event is delivered straight to the combo with sendEvent. Its focus handler
        // runs without keyboard focus actually moving or the window being active.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w->comInflationRateFutureDateTot, &focus);
        QVERIFY(Platform::Enabled(w->cmdCumulativeFutureDateTot));
        // Windows whose row is false must leave the FUTURE Set button disabled, not just keep it
        // as it was.
        QCOMPARE(Platform::Enabled(w->cmdSetPeriodParamsFut), futureSetEnabled);
    }

    // Every window names its own controls as its design does: the switch
    // window, the tool-tips and the combined results find them by name.
    // Names ending in Past or Fut come in both; one control each.
    void controlNames_data()
    {
        QTest::addColumn<int>("sin");
        // Each twin is a base name that gets Past and Fut inserted. A trailing array suffix such
        // as "(1)" stays after the inserted ending.
        QTest::addColumn<QStringList>("twins");
        QTest::addColumn<QStringList>("single");
        QTest::newRow("smoking") << 0
            << QStringList{"lblSmokesPerDay", "lblCigCost", "lblCigPercentIncrease", "comPacksPerDay", "comCigsPerDay",
                           "OptPacksPerDay", "OptCigsPerDay", "OptCigPercentCostIncrease",
                           "OptCigInitialFinalCostIncrease", "frmEnabledDisabledPeriod(1)", "optTimePeriod(4)"}
            << QStringList{"SSFrame1", "frmSummaryPast", "frmSummaryfut", "frmSummarytot", "SSTab_PastFutureSwitch"};
        QTest::newRow("drinking") << 1
            << QStringList{"lblDrinksPerDay", "lblDrinkCost", "lblDrinkPercentIncrease", "frmEnableDisableDrinking"}
            << QStringList{"frmSetTimeDrinkingPeriod", "SSFrame1"};
        QTest::newRow("gambling") << 2
            << QStringList{"lblGamblePercentIncrease", "frmEnableDisable", "comCostof", "lblCostOf"}
            << QStringList{"frmSetTimeGamblingPeriod", "SSFrame1"};
        QTest::newRow("coffee") << 3
            << QStringList{"lblCoffeesPerDay", "lblCoffeeCost", "lblCoffeePercentIncrease", "frmEnableDisableCoffeeing",
                           "comPerPeriod", "comSubCost"}
            << QStringList{"frmSetTimeCoffeeingPeriod", "SSFrame1"};
        QTest::newRow("water") << 4
            << QStringList{"lblWatersPerDay", "lblWaterCost", "lblWaterPercentIncrease", "frmEnableDisableWatering"}
            << QStringList{"frmSetTimeWateringPeriod"};
        QTest::newRow("jail") << 5 << QStringList{"lblJailPercentIncrease", "frmEnableDisable"}
                              << QStringList{"frmSetTimeJailingPeriod"};
        QTest::newRow("drugs") << 6 << QStringList{"lblDrugPercentIncrease", "frmEnableDisable"}
                               << QStringList{"frmSetTimeDruggingPeriod"};
        QTest::newRow("laziness") << 7 << QStringList{"lblSlothPercentIncrease", "frmEnableDisable"}
                                  << QStringList{"frmSetTimeSlothingPeriod", "Label5"};
        QTest::newRow("soliciting") << 8
            << QStringList{"lblSolicitesPerDay", "lblSoliciteCost", "lblSolicitePercentIncrease",
                           "frmEnableDisableSoliciting"}
            << QStringList{"frmSetTimeSolicitingPeriod"};
        QTest::newRow("tobacco") << 9 << QStringList{"lblTobaccoPercentIncrease", "frmEnableDisable"}
                                 << QStringList{"frmSetTimeTobaccoingPeriod", "lblResultsFutTotal"};
        QTest::newRow("internet") << 10 << QStringList{"lblInternetPercentIncrease", "frmEnableDisable"}
                                  << QStringList{"frmSetTimeInterringPeriod", "cmdRevealDeveloper", "cmdRestoreProgram"};
        QTest::newRow("shopping") << 11 << QStringList{"lblShopPercentIncrease", "frmEnableDisableShopping"}
                                  << QStringList{"frmSetTimeShoppingPeriod"};
    }

    void controlNames()
    {
        QFETCH(int, sin);
        QFETCH(QStringList, twins);
        QFETCH(QStringList, single);
        SinWindow *w = SinWindowFor(sin);
        QStringList names = single;
        for (const QString &name : twins) {
            // Splitting at the first '(' keeps the index suffix last.
            // "frmEnabledDisabledPeriod(1)" becomes "frmEnabledDisabledPeriodPast(1)" and
            // "frmEnabledDisabledPeriodFut(1)", while "lblSmokesPerDay" becomes
            // "lblSmokesPerDayPast" and "lblSmokesPerDayFut".
            const int index = name.indexOf(u'(');
            const QString base = index < 0 ? name : name.left(index);
            const QString rest = index < 0 ? QString() : name.mid(index);
            names << base + "Past" + rest << base + "Fut" + rest;
        }
        QStringList wrong;
        for (const QString &name : names)
            if (w->findChildren<QObject *>(name).size() != 1)
                wrong << name;
        // The offenders are gathered before comparing against an empty list, so a failure reports
        // every bad name at once instead of stopping at the first.
        QCOMPARE(wrong, QStringList());
    }

    // A new window offers no report; a PAST Set enables the PAST tab's four
    // buttons and the two of the TOTAL tab's (Past + Future) row, and the
    // FUTURE tab's stay off also once that tab has been opened.
    void reportButtonsAtCreation_data()
    {
        QTest::addColumn<int>("sin");
        for (int sin = 0; sin < 12; ++sin)
            QTest::newRow(SinNames[sin]) << sin;
    }

    void reportButtonsAtCreation()
    {
        QFETCH(int, sin);
        // Each row starts a fresh program with its own hook. The scope guard ends the program even
        // when a QVERIFY returns early, so the next row does not find a leftover shell.
        SinWindowDriver::StartTestRun(IgnoreMessage);
        SmokingWindow *smoking = ShellFixture::StartProgram();
        auto end = qScopeGuard([] { ShellFixture::EndProgram(); });
        SinWindowDriver::WindowUnderTest u;
        u.OpenSin(smoking, sin);
        // A QVERIFY failing inside OpenSin only returns from that helper. This check stops the
        // test function itself before it drives a window that is not there.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(EnabledReportButtons(u.window), QStringList());
        // Opening the TOTAL tab before anything is set must still leave all ten buttons off.
        u.ClickTab(2);
        QCOMPARE(EnabledReportButtons(u.window), QStringList());
        u.ClickTab(0);
        // Set is pressed on the PAST tab with the window's default period. After that, only the
        // PAST buttons and the TOTAL tab's two may be on.
        u.Click(u.window->cmdSetPeriodParamsPast);
        // The FUTURE tab is opened only after the PAST Set. Its buttons must stay off, proving
        // that visiting the tab does not enable them.
        u.ClickTab(1);
        QCOMPARE(EnabledReportButtons(u.window),
                 QStringList({"cmdAdvResultsDocPast", "cmdAdvResultsSpdPast", "cmdAdvResultsDocSummaryPast",
                              "cmdAdvResultsSpdSummaryPast", "cmdAdvResultsDocSummaryTot",
                              "cmdAdvResultsSpdSummaryTot"}));
    }

    // A double-click on any of the three panels uncovers the hidden credit button.
    void creditButtonFromAnyPanel()
    {
        // The internet window, sin 10, is the one whose credit button is checked here. It must
        // exist but start hidden.
        SinWindow *w = SinWindowFor(10);
        QVERIFY(w->cmdRevealDeveloper);
        QVERIFY(!Platform::Visible(w->cmdRevealDeveloper));
        // A double-click on the first panel, index 0, is enough here; the other test file uses the
        // TOTAL panel, index 2.
        QTest::mouseDClick(w->SSPanel_BackColor[0], Qt::LeftButton);
        QVERIFY(Platform::Visible(w->cmdRevealDeveloper));
    }
};

// QTEST_MAIN supplies main(). It builds the application object that the widgets need and runs
// every private slot in declaration order.
QTEST_MAIN(TestAllSinWindows)
#include "tst_all_sin_windows.moc"
