#pragma once
// The sin window: the members every one of the twelve sin windows carries
// under the same names, so that the period engine, the layout routines, the
// results windows and the switch window can work on any of them alike.
// Each sin derives from it and supplies its own inputs, lists, defaults,
// month arithmetic and report texts through the virtual procedures below.
#include <array>
#include <functional>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "engine/CostCore.h"
#include "platform/Controls.h"

using Platform::ComboBox;
using Platform::OptionButton;
using Platform::Ribbon;
using Platform::TabControl;
using Platform::TextBox;

// What tells one sin window from another beyond its own controls.
struct SinInfo {
    qint16 SinIndex;        // 0..11 in the fixed order of the sins
    QString Name;           // CurrentSinName: "Smoking", "Drinking", ...
    QString Noun;           // the caption procedures' noun: "Smoke", "Drink", ...
    QString WindowName;     // "frmZoS1", ...
    QString TitleWord;      // the window title's word: "Quillane", ...
    QString ActivityText;   // TOTAL-tab button labels: "Detailed Results on Past <ActivityText>"
    QString EnableDisableText; // "Enable/Disable Periods of <...>"
    bool HasCreditButtons = false; // Restore Program and the hidden credit button
    bool UpperCaseTotalFrame = false; // the TOTAL frame names the title word in capitals
    bool TotalCombosEnableFutureSet = false; // the TOTAL tab's combos also enable the FUTURE Set button
    QString ResultsWord{};  // the results windows' "<...> Results - ..." when it is not Noun
    const QString &ResultsCaptionWord() const { return ResultsWord.isEmpty() ? Noun : ResultsWord; }
};

// The controls of one PAST or FUTURE tab. The window names each of them under
// its own name as well (comStartPast, comStartFut, ...); routines that work on
// either tab take this table.
struct PeriodTab {
    bool Future = false;
    qint16 SinTab = 0;                       // 2 x SinIndex + 1 (PAST) or + 2 (FUTURE)
    qint16 *CurrentPeriod = nullptr;         // the window's CurrentPeriodPast / CurrentPeriodFuture
    qint16 *PreviousPeriod = nullptr;

    QFrame *Panel = nullptr;                 // SSPanel_BackColor(0) or (1)

    QGroupBox *frmSetStart = nullptr;
    ComboBox *comStart = nullptr;
    OptionButton *optCourseDateStart = nullptr;
    OptionButton *optFineDateStart = nullptr;
    QGroupBox *frmSetStop = nullptr;
    ComboBox *comStop = nullptr;
    OptionButton *optCourseDateStop = nullptr;
    OptionButton *optFineDateStop = nullptr;

    QGroupBox *frmDaily = nullptr;           // the sin fills in its quantity inputs
    QGroupBox *frmCostChange = nullptr;      // the sin fills in its price inputs
    ComboBox *comPercentIncrease = nullptr;  // lives in frmCostChange
    QGroupBox *frmRates = nullptr;
    QLabel *lblInterestRate = nullptr;
    ComboBox *comInterestRate1 = nullptr;
    QLabel *lblInflationRate = nullptr;
    ComboBox *comInflationRate1 = nullptr;
    QPushButton *cmdSetPeriodParams = nullptr;

    QGroupBox *frmEnableDisable = nullptr;   // holds the four ribbon frames
    std::array<QGroupBox *, 5> frmEnabledDisabledPeriod{};   // 1..4
    std::array<Ribbon *, 5> rbnEnabledPeriod{};               // 1..4
    std::array<Ribbon *, 5> rbnDisabledPeriod{};              // 1..4
    QGroupBox *frmSetTimePeriod = nullptr;   // holds the period options
    std::array<OptionButton *, 5> optTimePeriod{};            // 1..4

    QGroupBox *frmResults = nullptr;
    QLabel *lblIndividualPeriod = nullptr;
    QLabel *lblCumulativePeriods = nullptr;
    std::array<QLabel *, 9> lblResultsPeriod{};               // 1..4 here, 5..8 on the TOTAL tab
    std::array<TextBox *, 9> txtResultsPeriod{};              // 1..4 here, 5..8 on the TOTAL tab
    std::array<TextBox *, 9> txtCumulativeResultsPeriod{};    // 1..4 here, 5..8 on the TOTAL tab
    QLabel *lblResultsTotal = nullptr;
    TextBox *txtResultsTotal = nullptr;
    QPushButton *cmdAdvResultsDoc = nullptr;
    QPushButton *cmdAdvResultsSpd = nullptr;

    // The tab's part of the TOTAL tab.
    QGroupBox *frmSummary = nullptr;
    QPushButton *cmdAdvResultsDocSummary = nullptr;
    QPushButton *cmdAdvResultsSpdSummary = nullptr;
    std::array<QLabel *, 5> lblFirstDate{};                   // 1..4
    std::array<QLabel *, 5> lblLastDate{};                    // 1..4
    QLabel *lblResultsTotalSummary = nullptr;
    TextBox *txtResultsTotalSummary = nullptr;
    QLabel *lblSummaryButtons = nullptr;
    QLabel *lblOutOfPocketHead = nullptr;    // Label2 (PAST) / Label6 (FUTURE)
    QLabel *lblCumulativeHead = nullptr;     // Label1 (PAST) / Label4 (FUTURE)

    QString TabWord() const { return Future ? QStringLiteral("Future") : QStringLiteral("Past"); }
};

class SinWindow : public QWidget, public CostCore::TabCosts {
    Q_OBJECT
public:
    explicit SinWindow(const SinInfo &info, QWidget *parent = nullptr);
    ~SinWindow() override;

    const SinInfo &Info() const { return m_info; }
    qint16 SinIndex() const { return m_info.SinIndex; }
    qint16 SinTabPast() const { return qint16(2 * m_info.SinIndex + 1); }
    qint16 SinTabFuture() const { return qint16(2 * m_info.SinIndex + 2); }
    PeriodTab &TabOf(bool future) { return future ? tabFut : tabPast; }

    // The height the resize rule returns the window to (twips).
    virtual int DefaultHeight() const { return 10500; }

    // Window caption (the original's Caption property).
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &c) { setWindowTitle(c); }
    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const;
    // Hides the window and gives its screen image back to the system (a
    // window's image takes as much memory as all of its controls); showing
    // the window again makes a new one.
    void HideAndRelease();

    // ------------------------------------------------------------ public variables
    bool cmdAdvResultsSpdPast_Flag = false;
    bool cmdAdvResultsSpdFut_Flag = false;
    bool cmdAdvResultsSpdSummaryPast_Flag = false;
    bool cmdAdvResultsSpdSummaryFut_Flag = false;
    bool cmdAdvResultsSpdSummaryTot_Flag = false;
    bool cmdAdvResultsDocPast_Flag = false;
    bool cmdAdvResultsDocFut_Flag = false;
    bool cmdAdvResultsDocSummaryPast_Flag = false;
    bool cmdAdvResultsDocSummaryFut_Flag = false;
    bool cmdAdvResultsDocSummaryTot_Flag = false;
    QString PastBeginManualDate;
    QString FutureBeginManualDate;
    qint16 FuturePast_Flag = 0;
    qint16 PreviousPeriodPast = 0;
    qint16 CurrentPeriodPast = 0;
    qint16 PreviousPeriodFuture = 0;
    qint16 CurrentPeriodFuture = 0;
    qint16 CurrentIndexSub = 0;
    // The running totals of the report being built: the month-line
    // procedures below start from the totals passed to them and leave the
    // totals after their last month here.
    double CurrentCumulativeCostWithInterest = 0;
    double CurrentCumulativeCost = 0;
    // A report-button family (grid, document) held back after its results
    // window was closed while another sin was shown; it comes back when the
    // user reaches this window again.
    bool SpdButtonsHeld = false;
    bool DocButtonsHeld = false;

    // ------------------------------------------------------------ public procedures
    // Each sin implements these under its own names (InitializeSmokingParametersFuture,
    // LabelMakerSmokePast, ...) and forwards the overrides to them.
    virtual void InitializeSinParametersFuture() = 0;
    virtual void InitializeSinParametersPast() = 0;
    virtual void LoadSinParametersInitialFuture() = 0;
    virtual void LoadSinParametersFuture() = 0;
    virtual void LoadSinParametersPast() = 0;
    virtual double CostInPeriodFuture(qint16 PeriodFuture) = 0;
    virtual double CumulativeCostInPeriodFuture(const QString &StartingCost, qint16 PeriodFuture,
                                                const QString &CalculateToDate) = 0;
    virtual double CumulativeCostBetweenPeriodFuture(const QString &StartingCost, qint16 PeriodFuture,
                                                     const QString &StartDateFut, const QString &StopDateFut) = 0;
    virtual double CostInPeriodPast(qint16 PeriodPast) = 0;
    virtual double CumulativeCostInPeriodPast(const QString &StartingCost, qint16 PeriodPast,
                                              const QString &CalculateToDate) = 0;
    virtual double CumulativeCostBetweenPeriodPast(const QString &StartingCost, qint16 PeriodPast,
                                                   const QString &StartDatePast, const QString &StopDatePast) = 0;
    virtual double CostAfterLastPeriod(const QString &StartingCost, double InterestRate,
                                       const QString &StartDatePast, const QString &StopDatePast) = 0;
    virtual void LabelMakerSinPast(qint16 PeriodPast) = 0;
    virtual void LabelMakerSinFut(qint16 PeriodFuture) = 0;
    virtual void SetPeriodParametersSinPast(const QString &Period) = 0;
    virtual void SetPeriodParametersSinFuture(const QString &Period) = 0;
    virtual void SetSinParametersFuture(qint16 PeriodFuture) = 0;
    virtual void SetSinParametersPast(qint16 PeriodPast) = 0;
    virtual void GetSinParametersFuture(qint16 PeriodFuture) = 0;
    virtual void GetSinParametersPast(qint16 PeriodPast) = 0;
    virtual QString ParametersInPeriodDocFuture(qint16 PeriodFuture) = 0;
    virtual QString ParametersForMonthInPeriodDocFuture(qint16 PeriodFuture, bool TextType, qint16 &CurIndex,
                                                        double CurCumSinCost, double CurCumSinCostWithInterest) = 0;
    virtual QString ParametersForMonthInPeriodDocBetweenPeriodsFuture(bool IsPeriod, qint16 PeriodFuture,
                                                                      bool TextType, qint16 &CurIndex,
                                                                      double CurCumSinCost,
                                                                      double CurCumSinCostWithInterest,
                                                                      const QString &StartDateFut,
                                                                      const QString &StopDateFut) = 0;
    virtual QString ParametersForMonthInPeriodSpdFuture(qint16 PeriodFuture, qint16 &CurIndex,
                                                        double CurCumSinCost, double CurCumSinCostWithInterest) = 0;
    virtual QString ParametersForMonthInPeriodSpdBetweenPeriodsFuture(bool IsPeriod, qint16 PeriodFuture,
                                                                      qint16 &CurIndex, double CurCumSinCost,
                                                                      double CurCumSinCostWithInterest,
                                                                      const QString &StartDateFut,
                                                                      const QString &StopDateFut) = 0;
    virtual QString ParametersInPeriodDocPast(qint16 PeriodPast) = 0;
    virtual QString ParametersForMonthInPeriodDocPast(qint16 PeriodPast, bool TextType, qint16 &CurIndex,
                                                      double CurCumSinCost, double CurCumSinCostWithInterest) = 0;
    virtual QString ParametersForMonthInPeriodDocBetweenPeriodsPast(bool IsPeriod, qint16 PeriodPast,
                                                                    bool TextType, qint16 &CurIndex,
                                                                    double CurCumSinCost,
                                                                    double CurCumSinCostWithInterest,
                                                                    const QString &StartDatePast,
                                                                    const QString &StopDatePast) = 0;
    virtual QString ParametersForMonthInPeriodSpdPast(qint16 PeriodPast, qint16 &CurIndex,
                                                      double CurCumSinCost, double CurCumSinCostWithInterest) = 0;
    virtual QString ParametersForMonthInPeriodSpdBetweenPeriodsPast(bool IsPeriod, qint16 PeriodPast,
                                                                    qint16 &CurIndex, double CurCumSinCost,
                                                                    double CurCumSinCostWithInterest,
                                                                    const QString &StartDatePast,
                                                                    const QString &StopDatePast) = 0;
    virtual QString CsvText(bool TextInclude) = 0;

    // Where the month-by-month reports go (the results windows).
    // The document report's whole text shown; gives back the text as shown.
    QString ShowReportText(const QString &text);
    // The results grid emptied for a new report (one empty row, the header row
    // to be), its window hidden.
    void StartReportGrid();
    // The grid's header set up for the sin shown; the set-up's seed row goes again.
    void FinishReportGrid();

    // Tab-generic forms of the twin procedures, for routines that serve both tabs.
    void LoadSinParameters(bool future) { future ? LoadSinParametersFuture() : LoadSinParametersPast(); }
    void LabelMakerSin(bool future, qint16 k) { future ? LabelMakerSinFut(k) : LabelMakerSinPast(k); }
    void SetSinParameters(bool future, qint16 k) { future ? SetSinParametersFuture(k) : SetSinParametersPast(k); }
    void GetSinParameters(bool future, qint16 k) { future ? GetSinParametersFuture(k) : GetSinParametersPast(k); }
    // The cost model as the core's tab walk asks for it.
    double CostInPeriod(bool future, qint16 k) override
    {
        return future ? CostInPeriodFuture(k) : CostInPeriodPast(k);
    }
    double CumulativeCostInPeriod(bool future, const QString &start, qint16 k, const QString &to) override
    {
        return future ? CumulativeCostInPeriodFuture(start, k, to) : CumulativeCostInPeriodPast(start, k, to);
    }
    double CumulativeCostBetweenPeriod(bool future, const QString &start, qint16 k, const QString &from,
                                       const QString &to) override
    {
        return future ? CumulativeCostBetweenPeriodFuture(start, k, from, to)
                      : CumulativeCostBetweenPeriodPast(start, k, from, to);
    }

    // ------------------------------------------------------------ controls
    PeriodTab tabPast;
    PeriodTab tabFut;

    TabControl *SSTab_PastFutureSwitch = nullptr;
    std::array<QFrame *, 3> SSPanel_BackColor{};

    // PAST tab
    ComboBox *&comStartPast = tabPast.comStart;
    ComboBox *&comStopPast = tabPast.comStop;
    OptionButton *&optCourseDateStartPast = tabPast.optCourseDateStart;
    OptionButton *&optFineDateStartPast = tabPast.optFineDateStart;
    OptionButton *&optCourseDateStopPast = tabPast.optCourseDateStop;
    OptionButton *&optFineDateStopPast = tabPast.optFineDateStop;
    ComboBox *&comPercentIncreasePast = tabPast.comPercentIncrease;
    ComboBox *&comInterestRate1Past = tabPast.comInterestRate1;
    ComboBox *&comInflationRate1Past = tabPast.comInflationRate1;
    QPushButton *&cmdSetPeriodParamsPast = tabPast.cmdSetPeriodParams;
    std::array<OptionButton *, 5> &optTimePeriodPast = tabPast.optTimePeriod;
    std::array<QGroupBox *, 5> &frmEnabledDisabledPeriodPast = tabPast.frmEnabledDisabledPeriod;
    std::array<Ribbon *, 5> &rbnEnabledPeriodPast = tabPast.rbnEnabledPeriod;
    std::array<Ribbon *, 5> &rbnDisabledPeriodPast = tabPast.rbnDisabledPeriod;
    std::array<TextBox *, 9> &txtResultsPeriodPast = tabPast.txtResultsPeriod;
    std::array<TextBox *, 9> &txtCumulativeResultsPeriodPast = tabPast.txtCumulativeResultsPeriod;
    TextBox *&txtResultsTotalPast = tabPast.txtResultsTotal;
    QPushButton *&cmdAdvResultsSpdPast = tabPast.cmdAdvResultsSpd;
    QPushButton *&cmdAdvResultsDocPast = tabPast.cmdAdvResultsDoc;
    QPushButton *&cmdAdvResultsSpdSummaryPast = tabPast.cmdAdvResultsSpdSummary;
    QPushButton *&cmdAdvResultsDocSummaryPast = tabPast.cmdAdvResultsDocSummary;
    QGroupBox *&frmSetStartPast = tabPast.frmSetStart;
    QGroupBox *&frmSetStopPast = tabPast.frmSetStop;
    QGroupBox *&frmDailyPast = tabPast.frmDaily;
    QGroupBox *&frmCostChangePast = tabPast.frmCostChange;
    QGroupBox *&frmRatesPast = tabPast.frmRates;
    QGroupBox *&frmResultsPast = tabPast.frmResults;
    QLabel *&lblInterestRatePast = tabPast.lblInterestRate;
    QLabel *&lblInflationRatePast = tabPast.lblInflationRate;
    std::array<QLabel *, 9> &lblResultsPeriodPast = tabPast.lblResultsPeriod;

    // FUTURE tab
    ComboBox *&comStartFut = tabFut.comStart;
    ComboBox *&comStopFut = tabFut.comStop;
    OptionButton *&optCourseDateStartFut = tabFut.optCourseDateStart;
    OptionButton *&optFineDateStartFut = tabFut.optFineDateStart;
    OptionButton *&optCourseDateStopFut = tabFut.optCourseDateStop;
    OptionButton *&optFineDateStopFut = tabFut.optFineDateStop;
    ComboBox *&comPercentIncreaseFut = tabFut.comPercentIncrease;
    ComboBox *&comInterestRate1Fut = tabFut.comInterestRate1;
    ComboBox *&comInflationRate1Fut = tabFut.comInflationRate1;
    QPushButton *&cmdSetPeriodParamsFut = tabFut.cmdSetPeriodParams;
    std::array<OptionButton *, 5> &optTimePeriodFut = tabFut.optTimePeriod;
    std::array<QGroupBox *, 5> &frmEnabledDisabledPeriodFut = tabFut.frmEnabledDisabledPeriod;
    std::array<Ribbon *, 5> &rbnEnabledPeriodFut = tabFut.rbnEnabledPeriod;
    std::array<Ribbon *, 5> &rbnDisabledPeriodFut = tabFut.rbnDisabledPeriod;
    std::array<TextBox *, 9> &txtResultsPeriodFut = tabFut.txtResultsPeriod;
    std::array<TextBox *, 9> &txtCumulativeResultsPeriodFut = tabFut.txtCumulativeResultsPeriod;
    TextBox *&txtResultsTotalFut = tabFut.txtResultsTotal;
    QPushButton *&cmdAdvResultsSpdFut = tabFut.cmdAdvResultsSpd;
    QPushButton *&cmdAdvResultsDocFut = tabFut.cmdAdvResultsDoc;
    QPushButton *&cmdAdvResultsSpdSummaryFut = tabFut.cmdAdvResultsSpdSummary;
    QPushButton *&cmdAdvResultsDocSummaryFut = tabFut.cmdAdvResultsDocSummary;
    QGroupBox *&frmSetStartFut = tabFut.frmSetStart;
    QGroupBox *&frmSetStopFut = tabFut.frmSetStop;
    QGroupBox *&frmDailyFut = tabFut.frmDaily;
    QGroupBox *&frmCostChangeFut = tabFut.frmCostChange;
    QGroupBox *&frmRatesFut = tabFut.frmRates;
    QGroupBox *&frmResultsFut = tabFut.frmResults;
    QLabel *&lblInterestRateFut = tabFut.lblInterestRate;
    QLabel *&lblInflationRateFut = tabFut.lblInflationRate;
    std::array<QLabel *, 9> &lblResultsPeriodFut = tabFut.lblResultsPeriod;

    // TOTAL tab
    std::array<QLabel *, 5> &lblFirstDatePast = tabPast.lblFirstDate;
    std::array<QLabel *, 5> &lblLastDatePast = tabPast.lblLastDate;
    std::array<QLabel *, 5> &lblFirstDateFut = tabFut.lblFirstDate;
    std::array<QLabel *, 5> &lblLastDateFut = tabFut.lblLastDate;
    std::array<QLabel *, 9> lblTo{};                          // 1..4 past, 5..8 future
    TextBox *&txtResultsTotalSummaryPast = tabPast.txtResultsTotalSummary;
    TextBox *&txtResultsTotalSummaryFut = tabFut.txtResultsTotalSummary;
    TextBox *txtResultsTotalSummaryTot = nullptr;
    TextBox *txtCumulativeResultsTotalSummaryTot = nullptr;
    ComboBox *comInterestRateFutureDateTot = nullptr;
    ComboBox *comInflationRateFutureDateTot = nullptr;
    ComboBox *comCumulativeFutureDateTot = nullptr;
    TextBox *txtCumulativeFutureDateTot = nullptr;
    QPushButton *cmdCumulativeFutureDateTot = nullptr;
    QPushButton *cmdAdvResultsSpdSummaryTot = nullptr;
    QPushButton *cmdAdvResultsDocSummaryTot = nullptr;
    QGroupBox *&frmSummaryPast = tabPast.frmSummary;
    QGroupBox *&frmSummaryfut = tabFut.frmSummary;
    QGroupBox *frmSummarytot = nullptr;
    QGroupBox *frmCumulativeResultsTotalFutureDateTot = nullptr;
    QLabel *&lblResultsTotalSummaryPast = tabPast.lblResultsTotalSummary;
    QLabel *&lblResultsTotalSummaryFut = tabFut.lblResultsTotalSummary;
    QLabel *lblResultsTotalSummaryTot = nullptr;
    QLabel *lblCumulativeResultsTotalSummaryTot = nullptr;
    QLabel *&lblSummaryButtonsPast = tabPast.lblSummaryButtons;
    QLabel *&lblSummaryButtonsFut = tabFut.lblSummaryButtons;
    QLabel *lblSummaryButtonsTot = nullptr;
    QLabel *lblInterestRateFutureDateTot = nullptr;
    QLabel *lblInflationRateFutureDateTot = nullptr;
    QLabel *lblCumulativeFutureDateTot = nullptr;
    QLabel *&Label1 = tabPast.lblCumulativeHead;
    QLabel *&Label2 = tabPast.lblOutOfPocketHead;
    QLabel *&Label4 = tabFut.lblCumulativeHead;
    QLabel *&Label6 = tabFut.lblOutOfPocketHead;

    // Button row
    QPushButton *cmdSwitchSins = nullptr;
    QPushButton *cmdCombinedResults = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdFaq = nullptr;
    QGroupBox *frmToolTipOnOff = nullptr;
    OptionButton *optToolTipEnable = nullptr;
    OptionButton *optToolTipDisable = nullptr;

    // Credit-screen buttons (smoking and internet windows only; null elsewhere)
    QPushButton *cmdRestoreProgram = nullptr;
    QPushButton *cmdRevealDeveloper = nullptr;

protected:
    // Builds every contract control; the sin adds its own inputs to
    // frmDaily/frmCostChange of each tab afterwards.
    void BuildContractControls();
    // Gives a control its name (objectName) as the windows' routines know it.
    template <typename T>
    T *Named(T *w, const QString &name)
    {
        w->setObjectName(name);
        return w;
    }

    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

    // Hooks a sin may extend.
    virtual void OnResize();          // default: ArrangeSinFormOnResize
    virtual void OnSetClicked(bool future);
    virtual void OnTabClicked();
    // The smoking window's one-way currency bar goes for good (hidden,
    // disabled, the window 750 twips lower) when a past period is set, the
    // FUTURE or TOTAL tab is opened or the sin is switched; other sins have none.
    virtual void RetireCurrencySwitch() {}

    // Shared handlers (SinWindowHandlers.cpp).
    // A parameter combo of the tab that enables the tab's Set button when it
    // gets the focus; each sin wires its own quantity and price lists with it.
    void WireSetButtonEnabler(PeriodTab &t, ComboBox *combo);
    void DateListGotFocus(PeriodTab &t, bool startList);
    void PeriodOptionClick(PeriodTab &t);
    void RibbonClick(PeriodTab &t);
    void CumulativeFutureDateTotClick();
    // The TOTAL tab's two rate lists, 0% to 100%, filled once; typed texts stay.
    void FillTotalRateLists();
    // Runs a handler's work; a figure that cannot be worked out is reported in
    // a message box instead of ending the program.
    void RunGuarded(const std::function<void()> &work);

private:
    void BuildPeriodTab(PeriodTab &t, QFrame *panel);
    void BuildSummaryFrame(PeriodTab &t, QFrame *panel, int left);
    void BuildTotalTab(QFrame *panel);
    void BuildButtonRow();
    void WireHandlers(PeriodTab &t);     // SinWindowHandlers.cpp
    void WireReportButtons();            // SinWindowReports.cpp
    void WireButtonRow();                // SinWindowButtonRow.cpp
    void WireTabControl();               // SinWindowHandlers.cpp

    SinInfo m_info;
};
