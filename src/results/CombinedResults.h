#pragma once
// The combined-results window frmCombRes: past, future and combined costs of
// all twelve sins side by side, with totals over the sins the user ticks.
#include <array>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "platform/Controls.h"
#include "shared/SharedState.h"

class SinWindow;

class CombResWindow : public QWidget {
    Q_OBJECT
public:
    CombResWindow();

    // Fills the no-data list; runs once, when the window is created.
    void Form_Load();
    // Every row from its sin window, then the totals.
    void PopulateCombResultsText();
    // The six totals over the ticked rows.
    void PopulateTotals();
    // Row Sin_Index from the sin window Form_ZoS (null: a sin not visited yet,
    // shown as no data). Sin_Description_1/2 are its FUTURE and PAST SinTab.
    void GetIndividualSinValues(SinWindow *Form_ZoS, qint16 Sin_Index, qint16 Sin_Description_1,
                                qint16 Sin_Description_2);
    // The text a box without data shows, as chosen in comDataRep.
    QString NoDataText() const;

    using Column = std::array<Platform::TextBox *, ZoS_General::SinCount>;
    std::array<QCheckBox *, ZoS_General::SinCount> chkWhichSins{};
    Column txtOopPastSins{};
    Column txtCumPastSins{};
    Column txtOopFutSins{};
    Column txtCumFutSins{};
    Column txtOopSins{};
    Column txtCumSins{};
    Platform::TextBox *txtOopPastSinsTotal = nullptr;
    Platform::TextBox *txtCumPastSinsTotal = nullptr;
    Platform::TextBox *txtOopFutSinsTotal = nullptr;
    Platform::TextBox *txtCumFutSinsTotal = nullptr;
    Platform::TextBox *txtOopSinsTotal = nullptr;
    Platform::TextBox *txtCumSinsTotal = nullptr;
    QLabel *lblTotals = nullptr;
    QGroupBox *frmDataRep = nullptr;
    Platform::ComboBox *comDataRep = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdExit = nullptr;

private:
    void chkWhichSins_Click(int Index);
    // The six columns and their totals in the order the totals run.
    std::array<Column *, 6> Columns();
    std::array<Platform::TextBox *, 6> Totals() const;
};

// The one combined-results window, created on first use.
CombResWindow *frmCombRes();
bool CombResExists();
