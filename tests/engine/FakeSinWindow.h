/*
 * Supplies a SinWindow test double that engine tests drive through the ZoS_CombFunctions free
 * functions, which read and write the shared ZoS_General period arrays indexed [period][tab]. A
 * test normally calls LoadTab first, then imitates the user with StorePeriod, SetPeriod,
 * StoreAndSet and SwitchPeriod. The cost overrides work from the dates and rates those helpers
 * left in the shared arrays, and each one appends a line to Calls. LoadTab empties Calls, so only
 * requests made after setup are recorded. CaptureMessages sends message boxes to a static list
 * that lives across tests until it is cleared again.
 */
#pragma once
// A sin window with simple, predictable costs, for testing the period engine
// without a real sin:
//   cost of a period          = its months (start to stop, both counted) x 100,
//                               or the amount put into CostOverride;
//   cumulative in a period    = starting amount + the period's cost;
//   across a gap              = starting amount + (months strictly between)
//                               x the savings rate of the period before (5% adds 5);
//   after the last period     = starting amount x (1 + rate/100 x months/12).
// Every call is logged so tests can see what the engine asked for.
#include <array>
#include <cmath>

#include <QStringList>

#include "engine/EngineUtil.h"
#include "engine/SinWindow.h"
#include "engine/ZoS_CombFunctions.h"
#include "platform/Clock.h"
#include "platform/NumberFormat.h"
#include "platform/NumberParse.h"
#include "shared/ZoS_General.h"

// Builds the fixed SinInfo handed to the SinWindow base, so every FakeSinWindow gets the same
// index and texts.
inline SinInfo FakeSinInfo()
{
    SinInfo info;
    info.SinIndex = 0;
    info.Name = QStringLiteral("Smoking");
    info.Noun = QStringLiteral("Smoke");
    info.WindowName = QStringLiteral("frmFake");
    info.TitleWord = QStringLiteral("Fake");
    info.ActivityText = QStringLiteral("Faking");
    info.EnableDisableText = QStringLiteral("Faking");
    return info;
}

class FakeSinWindow : public SinWindow {
public:
    FakeSinWindow() : SinWindow(FakeSinInfo()) {}

    // One formatted line per cost request, in the order the engine made them; tests compare it
    // whole or search it.
    QStringList Calls;
    // Fixed costs by period number for each tab. NAN means no override, so Cost falls back to
    // months x 100. For example, CostOverridePast[2] = 750 makes past period 2 cost 750 whatever
    // its dates are.
    std::array<double, 5> CostOverridePast{NAN, NAN, NAN, NAN, NAN};
    std::array<double, 5> CostOverrideFut{NAN, NAN, NAN, NAN, NAN};

    // Turns the bool used by every helper into the tab index that the shared arrays take as their
    // second subscript.
    qint16 Tab(bool future) const { return future ? SinTabFuture() : SinTabPast(); }

    // What a sin's load does for the engine: rate lists and defaults, the
    // tab's period arrays, period 1 stored, the controls reset.
    void LoadTab(bool future)
    {
        using namespace ZoS_CombFunctions;
        PeriodTab &t = TabOf(future);
        // Each of the three rate lists gets 101 entries, 0% to 100% in steps of 1%, so the default
        // texts set below match existing entries.
        for (ComboBox *c : {t.comPercentIncrease, t.comInterestRate1, t.comInflationRate1}) {
            c->Clear();
            for (int k = 0; k <= 100; ++k)
                c->AddItem(Platform::Format(k / 100.0, QStringLiteral("0%")));
        }
        t.comPercentIncrease->SetText(QStringLiteral("10%"));
        t.comInterestRate1->SetText(QStringLiteral("5%"));
        t.comInflationRate1->SetText(QStringLiteral("3%"));
        *t.CurrentPeriod = 1;
        *t.PreviousPeriod = 1;
        // Periods 1 to 4 start as first visits and switched on.
        for (int k = 1; k <= 4; ++k) {
            ZoS_General::PeriodFirstVisit[k][Tab(future)] = true;
            ZoS_General::PeriodIncluded[k][Tab(future)] = true;
        }
        // The future tab initializes its period arrays before enabling the period frames, and the
        // past tab does it the other way round; each tab's order is kept as written.
        if (future) {
            InitializePeriodArraysFuture(this, Tab(true));
            EnablePeriodFramesFuture(this, 1);
        } else {
            EnablePeriodFramesPast(this, 1);
            InitializePeriodArraysPast(this, Tab(false));
        }
        // Period 1 is stored from the defaults just set, before the controls are reset.
        SetSinParameters(future, 1);
        if (future)
            ResetPeriodControlsFuture(this);
        else
            ResetPeriodControlsPast(this);
        // Drops any requests made during setup, so a test's expected log starts empty.
        Calls.clear();
    }

    // Period k of a tab stored with these dates and savings rate, as if the
    // user had picked them and pressed Set (the Set itself is left to the test).
    void StorePeriod(bool future, int k, const QString &start, const QString &stop,
                     const QString &interest = QStringLiteral("5%"))
    {
        PeriodTab &t = TabOf(future);
        *t.CurrentPeriod = qint16(k);
        // Filling each date list from the date to itself leaves just that month in it, so the
        // combo shows exactly the requested date.
        ZoS_General::FillDateCombo(true, t.comStart, start, start, 12);
        ZoS_General::FillDateCombo(true, t.comStop, stop, stop, 12);
        t.comInterestRate1->SetText(interest);
        // This only copies the controls into the shared arrays for period k; nothing is computed
        // until SetPeriod runs.
        SetSinParameters(future, qint16(k));
    }

    void SetPeriod(bool future, int k)
    {
        // Runs the engine's Set for period k on the chosen tab, which asks the cost overrides
        // below for figures.
        if (future)
            ZoS_CombFunctions::SetPeriodFuture(this, qint16(k), Tab(true));
        else
            ZoS_CombFunctions::SetPeriodPast(this, qint16(k), Tab(false));
    }

    // Stores and sets period k in one go.
    void StoreAndSet(bool future, int k, const QString &start, const QString &stop,
                     const QString &interest = QStringLiteral("5%"))
    {
        StorePeriod(future, k, start, stop, interest);
        SetPeriod(future, k);
    }

    // The user presses a period's off (or on) ribbon.
    void SwitchPeriod(bool future, int k, bool on)
    {
        PeriodTab &t = TabOf(future);
        // Both ribbons are set so they stay opposite, as a click would leave them, before the
        // engine applies the enabled states.
        t.rbnEnabledPeriod[k]->SetValue(on);
        t.rbnDisabledPeriod[k]->SetValue(!on);
        if (future)
            ZoS_CombFunctions::ApplyPeriodEnabledStatesFuture(this, Tab(true));
        else
            ZoS_CombFunctions::ApplyPeriodEnabledStatesPast(this, Tab(false));
    }

    // ------------------------------------------------------------ cost model
    double Cost(bool future, qint16 k)
    {
        // An override wins even when it is 0; only NAN lets the dates decide.
        const double o = (future ? CostOverrideFut : CostOverridePast)[k];
        if (!std::isnan(o))
            return o;
        const int t = Tab(future);
        // Counts both ends of the period: Jan - 2005 to Dec - 2005 is 12 months, so 1200. Apr -
        // 2008 to Dec - 2008 is 9 months, so 900.
        return 100.0 * ZoS_General::MonthsInclusive(ZoS_General::PeriodStartDate[k][t],
                                                    ZoS_General::PeriodStopDate[k][t]);
    }
    // Reads a money text such as the engine hands on back into a number, so chained amounts enter
    // the model as they were passed.
    static double Amount(const QString &text) { return EngineUtil::MoneyValue(text); }
    static int MonthsBetween(const QString &from, const QString &to)
    {
        // Counts only the months strictly between the two dates, so adjacent months add nothing;
        // any result below 0 becomes 0.
        return std::max(0, EngineUtil::MonthsFromTo(from, to) - 1);
    }
    double Gap(bool future, const QString &start, qint16 k, const QString &from, const QString &to)
    {
        // The rate is the number in period k's stored interest text, so "5%" adds 5 per month. For
        // example, $100 across Jan..Apr (Feb and Mar lie between) gives 100 + 2 x 5 = 110.
        const double rate = Platform::ToNumber(ZoS_General::PeriodInterestRate[k][Tab(future)]);
        return Amount(start) + MonthsBetween(from, to) * rate;
    }
    QString W(bool future) const { return future ? QStringLiteral("F") : QStringLiteral("P"); }

    double CostInPeriodFuture(qint16 k) override
    {
        Calls << QStringLiteral("Cost F%1").arg(k);
        return Cost(true, k);
    }
    double CostInPeriodPast(qint16 k) override
    {
        Calls << QStringLiteral("Cost P%1").arg(k);
        return Cost(false, k);
    }
    double CumulativeCostInPeriodFuture(const QString &s, qint16 k, const QString &to) override
    {
        // The to-date is logged but plays no part in the result.
        Calls << QStringLiteral("In F%1 from %2 to %3").arg(k).arg(s, to);
        return Amount(s) + Cost(true, k);
    }
    double CumulativeCostInPeriodPast(const QString &s, qint16 k, const QString &to) override
    {
        Calls << QStringLiteral("In P%1 from %2 to %3").arg(k).arg(s, to);
        return Amount(s) + Cost(false, k);
    }
    double CumulativeCostBetweenPeriodFuture(const QString &s, qint16 k, const QString &a, const QString &b) override
    {
        // a and b bound the gap; only the months strictly between them count, at the rate of
        // period k, the period before the gap.
        Calls << QStringLiteral("Gap F%1 from %2 %3..%4").arg(k).arg(s, a, b);
        return Gap(true, s, k, a, b);
    }
    double CumulativeCostBetweenPeriodPast(const QString &s, qint16 k, const QString &a, const QString &b) override
    {
        Calls << QStringLiteral("Gap P%1 from %2 %3..%4").arg(k).arg(s, a, b);
        return Gap(false, s, k, a, b);
    }
    double CostAfterLastPeriod(const QString &s, double rate, const QString &a, const QString &b) override
    {
        // rate arrives as a plain number. For example, $1,000 at 12 over Jan..Jul (5 months
        // between) gives 1000 x (1 + 0.12 x 5 / 12) = 1050.
        Calls << QStringLiteral("After from %1 at %2 %3..%4").arg(s).arg(rate).arg(a, b);
        return Amount(s) * (1 + rate / 100.0 * MonthsBetween(a, b) / 12.0);
    }

    // ------------------------------------------------------------ storage
    void SetSinParametersFuture(qint16 k) override
    {
        // Storage goes through the engine's own save and restore helpers, so period data
        // round-trips through the shared arrays.
        ZoS_CombFunctions::SavePeriodParametersFuture(this, k, SinTabFuture());
    }
    void SetSinParametersPast(qint16 k) override { ZoS_CombFunctions::SavePeriodParametersPast(this, k, SinTabPast()); }
    void GetSinParametersFuture(qint16 k) override
    {
        ZoS_CombFunctions::RestorePeriodParametersFuture(this, k, SinTabFuture());
    }
    void GetSinParametersPast(qint16 k) override
    {
        ZoS_CombFunctions::RestorePeriodParametersPast(this, k, SinTabPast());
    }

    // ------------------------------------------------------------ unused here
    void InitializeSinParametersFuture() override {}
    // Along with the one above, the loading, label, report and CSV hooks do nothing here, and the
    // text ones return an empty string.
    void InitializeSinParametersPast() override {}
    void LoadSinParametersInitialFuture() override {}
    void LoadSinParametersFuture() override {}
    void LoadSinParametersPast() override {}
    void LabelMakerSinPast(qint16) override {}
    void LabelMakerSinFut(qint16) override {}
    void SetPeriodParametersSinPast(const QString &) override {}
    void SetPeriodParametersSinFuture(const QString &) override {}
    QString ParametersInPeriodDocFuture(qint16) override { return {}; }
    QString ParametersForMonthInPeriodDocFuture(qint16, bool, qint16 &, double, double) override { return {}; }
    QString ParametersForMonthInPeriodDocBetweenPeriodsFuture(bool, qint16, bool, qint16 &, double, double,
                                                              const QString &, const QString &) override
    {
        return {};
    }
    QString ParametersForMonthInPeriodSpdFuture(qint16, qint16 &, double, double) override { return {}; }
    QString ParametersForMonthInPeriodSpdBetweenPeriodsFuture(bool, qint16, qint16 &, double, double,
                                                              const QString &, const QString &) override
    {
        return {};
    }
    QString ParametersInPeriodDocPast(qint16) override { return {}; }
    QString ParametersForMonthInPeriodDocPast(qint16, bool, qint16 &, double, double) override { return {}; }
    QString ParametersForMonthInPeriodDocBetweenPeriodsPast(bool, qint16, bool, qint16 &, double, double,
                                                            const QString &, const QString &) override
    {
        return {};
    }
    QString ParametersForMonthInPeriodSpdPast(qint16, qint16 &, double, double) override { return {}; }
    QString ParametersForMonthInPeriodSpdBetweenPeriodsPast(bool, qint16, qint16 &, double, double,
                                                            const QString &, const QString &) override
    {
        return {};
    }
    QString CsvText(bool) override { return {}; }
};

// Message boxes shown during a test, instead of on screen.
inline QStringList &ShownMessages()
{
    // A function-local static, so every test in the binary shares one list until CaptureMessages
    // clears it.
    static QStringList messages;
    return messages;
}

inline void CaptureMessages()
{
    ShownMessages().clear();
    // Keeps only the prompt; the second argument is ignored.
    Platform::SetMsgBoxHook([](const QString &prompt, const QString &) { ShownMessages() << prompt; });
}
