/*
 * Builds the combined-results window: a column of check boxes, one per sin, and six columns of
 * figure boxes (past, future and combined, out-of-pocket and cumulative), with a totals row
 * beneath. Update, or a change of the no-data choice, runs PopulateCombResultsText, which fills
 * each sin's row from its sin window through GetIndividualSinValues and then adds up the ticked
 * rows in PopulateTotals. The no-data text chosen in comDataRep is written into cells that have no
 * figure. Combining and adding test cells against that same text to skip them. Layout is in twips,
 * and frmCombRes hands out one instance.
 */
#include "results/CombinedResults.h"

#include <QPointer>

#include "engine/SinRegistry.h"
#include "engine/SinWindow.h"
#include "engine/ZoS_CombFunctions.h"
#include "platform/Ground.h"
#include "platform/NumberParse.h"
#include "shared/Money.h"
#include "shared/SharedState.h"

using namespace Platform;

namespace {

// Top of each sin's row in twips, shared by its check box and its six figure boxes; there is one
// entry per sin index.
const int kRowTop[ZoS_General::SinCount] = {390, 765, 1140, 1515, 1890, 2265, 2640, 3015, 3405, 3780, 4155, 4530};

// The check-box column comes first, then the six figure columns in the same order as kColumnName,
// Columns() and Totals().
const char *const kColumnCaption[7] = {
    "Included Sins",
    "OutOfPocket Cost Past Sins",
    "Cumulative Cost Past Sins",
    "OutOfPocket Cost Future Sins",
    "Cumulative Cost Future Sins",
    "Combined OutOfPocket Cost",
    "Combined Cumulative Cost ",
};

const char *const kColumnName[6] = {"txtOopPastSins", "txtCumPastSins", "txtOopFutSins",
                                    "txtCumFutSins",  "txtOopSins",     "txtCumSins"};

// Column 0 is 2745 wide at the left; figure column c starts at 2745 + (c - 1) * 2295, so column 3
// starts at 7335 and column 6 at 14220, ending at 16515 inside the 16950-wide window.
int ColumnLeft(int column) { return column == 0 ? 0 : 2745 + (column - 1) * 2295; }
int ColumnWidth(int column) { return column == 0 ? 2745 : 2295; }

void SetFontOf(QWidget *w, double points, bool bold)
{
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

// The amount of a money text; a text that holds no number (a bare currency
// mark included) counts as nothing.
double AmountOf(const QString &text)
{
    bool ok = false;
    const double v = ToNumber(ZoS_General::StripEuroSign(text), &ok);
    return ok ? v : 0.0;
}

// Whole units, "$#,###"; an amount below one unit shows as "$0", not as the
// bare currency mark.
QString WholeMoney(double amount)
{
    const QString text = ZoS_General::FormatMoney(amount, QStringLiteral("$#,###"));
    for (QChar c : text)
        if (c.isDigit())
            return text;
    return ZoS_General::FormatMoney(amount, QStringLiteral("$0"));
}

// The pointer turns null when the window is deleted, so frmCombRes then builds a new one.
QPointer<CombResWindow> &Instance()
{
    static QPointer<CombResWindow> w;
    return w;
}

} // namespace

CombResWindow::CombResWindow()
{
    setObjectName(QStringLiteral("frmCombRes"));
    setWindowTitle(QStringLiteral("The \"Vexmoor\" Combined Results"));
    resize(16950 / TwipsPerPixel, 6375 / TwipsPerPixel);

    // The frames are needed only here; the figure boxes are reached later through Columns() and
    // Totals().
    std::array<QGroupBox *, 7> frames{};
    for (int c = 0; c < 7; ++c) {
        frames[c] = new QGroupBox(QString::fromLatin1(kColumnCaption[c]), this);
        SetGeometry(frames[c], ColumnLeft(c), 0, ColumnWidth(c), 5025);
    }
    frames[0]->setObjectName(QStringLiteral("frameIncludedSins"));

    for (int i = 0; i < ZoS_General::SinCount; ++i) {
        // The caption and colour come from the sin's record, and the index goes into the name,
        // such as chkWhichSins(0).
        auto *chk = new QCheckBox(QString::fromLatin1(SinRecordOf(i).Combined.Text), frames[0]);
        chk->setObjectName(QStringLiteral("chkWhichSins(%1)").arg(i));
        SetGeometry(chk, 60, kRowTop[i], 2600, 300);
        SetFontOf(chk, chk->font().pointSizeF(), true);
        // Coffee keeps the default text colour; jail time shows in the
        // workspace grey. A light colour gets a dark band to be read on.
        if (i != 3) {
            QPalette p = chk->palette();
            const QColor colour = i == 5 ? QColor(171, 171, 171) : SinRecordOf(i).Combined.Colour;
            p.setColor(QPalette::WindowText, colour);
            p.setColor(QPalette::ButtonText, colour);
            chk->setPalette(p);
            GiveReadableGround(chk, colour);
        }
        // Every sin starts ticked, so the first totals add up every row.
        chk->setChecked(true);
        // The index is captured by value, so each box reports its own row.
        connect(chk, &QCheckBox::clicked, this, [this, i] { chkWhichSins_Click(i); });
        chkWhichSins[i] = chk;
    }

    std::array<Column *, 6> columns = Columns();
    for (int c = 0; c < 6; ++c) {
        // The frame name drops the first three characters of the column name, so txtOopPastSins
        // gives frameOopPastSins.
        frames[c + 1]->setObjectName(QStringLiteral("frame%1").arg(QString::fromLatin1(kColumnName[c]).mid(3)));
        for (int i = 0; i < ZoS_General::SinCount; ++i) {
            auto *box = new TextBox(frames[c + 1]);
            box->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(kColumnName[c])).arg(i));
            SetGeometry(box, 90, kRowTop[i], 1900, 350);
            SetFontOf(box, 9.75, false);
            // The figures sit in grey boxes; a light colour's boxes are dark.
            QPalette p = box->palette();
            const QColor colour = SinRecordOf(i).Combined.Colour;
            // Base is the box's background: the light grey, or whatever GroundFor picks for this
            // colour; the text is drawn in the sin's colour.
            p.setColor(QPalette::Base, GroundFor(colour, QColor(224, 224, 224)));
            p.setColor(QPalette::Text, colour);
            box->setPalette(p);
            (*columns[c])[i] = box;
        }
    }

    std::array<TextBox **, 6> totals = {&txtOopPastSinsTotal, &txtCumPastSinsTotal, &txtOopFutSinsTotal,
                                        &txtCumFutSinsTotal,  &txtOopSinsTotal,     &txtCumSinsTotal};
    for (int c = 0; c < 6; ++c) {
        auto *box = new TextBox(this);
        box->setObjectName(QStringLiteral("%1Total").arg(QString::fromLatin1(kColumnName[c])));
        // Each total sits under its column, 90 twips in from each side; the first one starts at
        // 2835 and is 2115 wide.
        SetGeometry(box, ColumnLeft(c + 1) + 90, 5040, ColumnWidth(c + 1) - 180, 495);
        SetFontOf(box, 13.5, true);
        *totals[c] = box;
    }
    lblTotals = new QLabel(QStringLiteral("TOTALS"), this);
    lblTotals->setObjectName(QStringLiteral("lblTotals"));
    lblTotals->setAlignment(Qt::AlignCenter);
    SetGeometry(lblTotals, 0, 5040, ColumnWidth(0), 495);
    SetFontOf(lblTotals, 18, true);

    frmDataRep = new QGroupBox(QStringLiteral("Representation for No Data in Textbox"), this);
    frmDataRep->setObjectName(QStringLiteral("frmDataRep"));
    SetGeometry(frmDataRep, 5400, 5580, 3225, 765);
    comDataRep = new ComboBox(frmDataRep);
    comDataRep->setObjectName(QStringLiteral("comDataRep"));
    SetGeometry(comDataRep, 120, 300, 2985, 375);

    cmdUpdate = new QPushButton(QStringLiteral("Update"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    SetGeometry(cmdUpdate, 2970, 5730, 2205, 615);
    cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    SetGeometry(cmdExit, -30, 5700, 2775, 615);

    // Form_Load runs before the signals are connected, so setting the list index there does not
    // trigger PopulateCombResultsText.
    Form_Load();

    connect(cmdUpdate, &QPushButton::clicked, this, &CombResWindow::PopulateCombResultsText);
    // Exit only hides the window, so it and its figures stay for the next showing.
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::hide);
    connect(comDataRep, &QComboBox::currentIndexChanged, this, &CombResWindow::PopulateCombResultsText);
}

std::array<CombResWindow::Column *, 6> CombResWindow::Columns()
{
    // Pointers to the member arrays, so that the constructor can write boxes into them and other
    // methods can index them by sin.
    return {&txtOopPastSins, &txtCumPastSins, &txtOopFutSins, &txtCumFutSins, &txtOopSins, &txtCumSins};
}

std::array<TextBox *, 6> CombResWindow::Totals() const
{
    return {txtOopPastSinsTotal, txtCumPastSinsTotal, txtOopFutSinsTotal,
            txtCumFutSinsTotal,  txtOopSinsTotal,     txtCumSinsTotal};
}

void CombResWindow::Form_Load()
{
    // The list order is fixed: 0 is NO DATA, 1 is BLANK, and 2 is the currency zero chosen here.
    comDataRep->AddItem(QStringLiteral("NO DATA"));
    comDataRep->AddItem(QStringLiteral("BLANK"));
    // The currency zero of the moment the window is made; it stays so.
    comDataRep->AddItem(ZoS_General::DollarMode ? QStringLiteral("$0")
                                                : QString(ZoS_General::EuroSign) + QStringLiteral("0"));
    // The currency zero is the starting no-data text.
    comDataRep->SetListIndex(2);
}

// BLANK, or any text not listed, gives the empty text, so an empty cell then stands for no data.
QString CombResWindow::NoDataText() const
{
    const QString t = comDataRep->Text();
    // Both the dollar and the euro zero are tested, so either one is accepted whichever of them
    // the list holds.
    if (t == QStringLiteral("NO DATA") || t == QStringLiteral("$0")
        || t == QString(ZoS_General::EuroSign) + QStringLiteral("0"))
        return t;
    return QString();
}

void CombResWindow::PopulateCombResultsText()
{
    // A sin never visited has no window; its row shows the no-data text, as
    // the empty boxes of a window just built would give.
    for (int k = 0; k < ZoS_General::SinCount; ++k)
        GetIndividualSinValues(ExistingSinWindow(k), qint16(k), ZoS_General::FutureSinTab(k),
                               ZoS_General::PastSinTab(k));
    // Totals are worked out last because they read the boxes that the row pass has just written.
    PopulateTotals();
}

void CombResWindow::GetIndividualSinValues(SinWindow *Form_ZoS, qint16 Sin_Index, qint16 Sin_Description_1,
                                           qint16 Sin_Description_2)
{
    // An index out of range leaves every box unchanged.
    if (Sin_Index < 0 || Sin_Index >= ZoS_General::SinCount)
        return;
    const int i = Sin_Index;
    SinWindow *W = Form_ZoS;
    if (W) {
        const QString P = W->txtResultsTotalPast->Text();
        const QString F = W->txtResultsTotalFut->Text();
        // The window's combined totals are refreshed only when its past or future total shows
        // something other than empty or "0". Sin_Description_1 is the future tab and
        // Sin_Description_2 the past tab, as PopulateCombResultsText passes them.
        if ((!P.isEmpty() && P != QStringLiteral("0")) || (!F.isEmpty() && F != QStringLiteral("0")))
            ZoS_CombFunctions::RefreshCombinedSinTotals(W, Sin_Description_1, Sin_Description_2);
    }
    const QString N = NoDataText();

    // The end of a tab's chain: the last switched-on period's cumulative cost.
    auto lastCumulative = [&N](const std::array<TextBox *, 9> &boxes) {
        // Only boxes 1 to 4 are read here, from the last down. A box that is disabled or shows "0"
        // is passed over; with periods 1 and 2 on and 3 and 4 off, period 2's text is returned.
        for (int p = 4; p >= 1; --p)
            if (Enabled(boxes[p]) && boxes[p]->Text() != QStringLiteral("0"))
                return boxes[p]->Text();
        return N;
    };

    // Without a window the out-of-pocket cells get the empty text and the cumulative ones N; the
    // loop below turns the empty ones into N as well.
    txtOopPastSins[i]->SetText(W ? W->txtResultsTotalPast->Text() : QString());
    txtCumPastSins[i]->SetText(W ? lastCumulative(W->txtCumulativeResultsPeriodPast) : N);
    txtOopFutSins[i]->SetText(W ? W->txtResultsTotalFut->Text() : QString());
    txtCumFutSins[i]->SetText(W ? lastCumulative(W->txtCumulativeResultsPeriodFut) : N);
    // After this loop each of the four cells holds N or the text taken from the window.
    for (TextBox *box : {txtOopPastSins[i], txtCumPastSins[i], txtOopFutSins[i], txtCumFutSins[i]})
        if (box->Text().isEmpty() || box->Text() == QStringLiteral("0"))
            box->SetText(N);

    // combine gives N when both sides are N, the other side as it stands when one of them is, and
    // calls bothText only when both hold figures.
    auto combine = [&N](const QString &a, const QString &b, auto bothText) {
        const bool hasA = a != N;
        const bool hasB = b != N;
        if (!hasA && !hasB)
            return N;
        if (!hasA)
            return b;
        if (!hasB)
            return a;
        return bothText();
    };
    const QString oopPast = txtOopPastSins[i]->Text();
    const QString oopFut = txtOopFutSins[i]->Text();
    // The two out-of-pocket texts are read back as numbers, added and shown in whole units.
    txtOopSins[i]->SetText(combine(oopPast, oopFut, [&] { return WholeMoney(AmountOf(oopPast) + AmountOf(oopFut)); }));
    // The combined cumulative cost is the past chain carried on into the
    // future chain, as the sin window's TOTAL tab has it.
    txtCumSins[i]->SetText(combine(txtCumPastSins[i]->Text(), txtCumFutSins[i]->Text(), [&] {
        // Both cumulative cells can hold figures only when W is set, since without a window both
        // are N. The value comes from the window's summary total box, not from adding the two
        // cells.
        return WholeMoney(AmountOf(W ? W->txtCumulativeResultsTotalSummaryTot->Text() : QString()));
    }));
}

void CombResWindow::PopulateTotals()
{
    const std::array<TextBox *, 6> totals = Totals();
    const std::array<Column *, 6> columns = Columns();
    const QString N = NoDataText();
    std::array<double, 6> sum{};
    // Unticked sins add nothing, and neither do cells showing N; text that is not a number counts
    // as 0.
    for (int i = 0; i < ZoS_General::SinCount; ++i) {
        if (!chkWhichSins[i]->isChecked())
            continue;
        for (int c = 0; c < 6; ++c) {
            const QString text = (*columns[c])[i]->Text();
            if (text != N)
                sum[c] += AmountOf(text);
        }
    }
    // Nothing to add, or an exact zero, shows the no-data text.
    for (int c = 0; c < 6; ++c)
        totals[c]->SetText(sum[c] == 0.0 ? N : WholeMoney(sum[c]));
}

void CombResWindow::chkWhichSins_Click(int Index)
{
    // The totals are worked out from the new tick first; then the row's six figure boxes are
    // enabled or disabled to match.
    PopulateTotals();
    const bool on = chkWhichSins[Index]->isChecked();
    for (Column *column : Columns())
        (*column)[Index]->setEnabled(on);
}

CombResWindow *frmCombRes()
{
    QPointer<CombResWindow> &w = Instance();
    // Built on the first call; it is not shown here.
    if (!w)
        w = new CombResWindow;
    return w;
}

bool CombResExists() { return !Instance().isNull(); }
