// Every sin's name and figures can be read: in the switch window and in the
// combined-results window each text written in a sin's colour keeps at least
// 3:1 contrast against the ground painted right behind it, in every state the
// combined results can be in (with and without data, each no-data text, a row
// ticked off, euro amounts); so does every text of a sin window. Colour and
// ground are read off a picture of the window, as the user sees it.
#include <QCheckBox>
#include <QHash>
#include <QtTest>
#include <cmath>

#include "../sins/SinWindowDriver.h"
#include "ShellFixture.h"
#include "engine/SinRegistry.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/CombinedResults.h"
#include "shell/InfoWindow.h"

using namespace SinWindowDriver;

namespace {

void IgnoreMessage(const QString &, const QString &) {}

// The contrast ratio of two colours by their relative luminances.
double Contrast(QColor a, QColor b)
{
    auto luminance = [](QColor c) {
        auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// The control as the window shows it.
QImage Picture(QWidget *control)
{
    QWidget *window = control->window();
    return window->grab(QRect(control->mapTo(window, QPoint(0, 0)), control->size())).toImage();
}

// The colour most of the picture is painted in: the ground.
QColor Ground(const QImage &picture)
{
    QHash<QRgb, int> count;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++count[picture.pixel(x, y) | 0xff000000u];
    QRgb most = 0;
    int best = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor::fromRgb(most);
}

// The picture holds text painted in the text colour: pixels that lie on the
// way from the ground to the text colour (anti-aliased edges are blends of
// the two), at least most of the way there.
bool Shows(const QImage &picture, QColor ground, QColor text)
{
    const double d[3] = {double(text.red() - ground.red()), double(text.green() - ground.green()),
                         double(text.blue() - ground.blue())};
    const double length2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (length2 == 0)
        return false;
    int found = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = QColor::fromRgb(picture.pixel(x, y));
            const double p[3] = {double(c.red() - ground.red()), double(c.green() - ground.green()),
                                 double(c.blue() - ground.blue())};
            const double along = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / length2;
            double off2 = 0;
            for (int k = 0; k < 3; ++k)
                off2 += (p[k] - along * d[k]) * (p[k] - along * d[k]);
            if (along >= 0.6 && off2 <= 24 * 24)
                ++found;
        }
    return found >= 3;
}

// "gambling OptSwitchSins(2) "Gambling": #ffff00 on #efefef, 1.07:1" for each
// text that cannot be read.
void CheckText(QStringList &unreadable, const QString &state, QWidget *control, const QString &text, QColor colour)
{
    const QImage picture = Picture(control);
    const QColor ground = Ground(picture);
    const double ratio = Contrast(colour, ground);
    const bool painted = text.isEmpty() || Shows(picture, ground, colour);
    if (ratio < 3.0 || !painted)
        unreadable << QStringLiteral("%1: %2 \"%3\": %4 on %5, %6:1%7")
                          .arg(state, control->objectName(), text, colour.name(), ground.name())
                          .arg(ratio, 0, 'f', 2)
                          .arg(painted ? QString() : QStringLiteral(" (text not in its colour)"));
}

// Every enabled, visible text of a window: labels, buttons, options, check
// boxes and text boxes. (Disabled texts keep the desktop's greyed-out look.)
void CheckWindowTexts(QStringList &unreadable, const QString &state, QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        QString text;
        QColor colour;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            text = l->text();
            colour = l->palette().color(QPalette::WindowText);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // Options and check boxes write in the window's text colour,
            // push buttons in the button's.
            text = b->text();
            const bool label = qobject_cast<QRadioButton *>(b) || qobject_cast<QCheckBox *>(b);
            colour = b->palette().color(label ? QPalette::WindowText : QPalette::ButtonText);
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            text = e->text();
            colour = e->palette().color(QPalette::Text);
        } else
            continue;
        if (!text.isEmpty())
            CheckText(unreadable, state, w, text, colour);
    }
}

// Pictures for the documentation when VEXMOOR_PICTURES names a folder.
void SavePicture(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("VEXMOOR_PICTURES");
    if (!folder.isEmpty())
        window->grab().save(folder + u'/' + name);
}

} // namespace

class TestSinColours : public QObject, WindowUnderTest {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;

    // Row `sin` of the combined results, its check box and six figures.
    void CheckCombinedRow(QStringList &unreadable, const QString &state, int sin)
    {
        CombResWindow *c = frmCombRes();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        QCheckBox *check = c->chkWhichSins[sin];
        // Coffee keeps the desktop's text colour, jail time its workspace grey.
        const QColor label = sin == 3   ? check->palette().color(QPalette::WindowText)
                             : sin == 5 ? QColor(171, 171, 171)
                                        : SinRecordOf(sin).Combined.Colour;
        QCOMPARE(check->palette().color(QPalette::WindowText), label);
        CheckText(unreadable, state, check, check->text(), label);
        for (Platform::TextBox *box : {c->txtOopPastSins[sin], c->txtCumPastSins[sin], c->txtOopFutSins[sin],
                                       c->txtCumFutSins[sin], c->txtOopSins[sin], c->txtCumSins[sin]}) {
            QCOMPARE(box->palette().color(QPalette::Text), SinRecordOf(sin).Combined.Colour);
            CheckText(unreadable, state, box, box->text(), SinRecordOf(sin).Combined.Colour);
        }
    }

    CombResWindow *OpenCombinedResults()
    {
        Click(smoking->cmdCombinedResults);
        CombResWindow *c = frmCombRes();
        c->activateWindow();
        return c;
    }

private slots:
    void initTestCase() { StartTestRun(IgnoreMessage); }
    void init()
    {
        QVERIFY(ShellFixture::StartProgramShown(smoking));
        window = smoking;
    }
    void cleanup() { ShellFixture::EndProgram(); }

    void sinColours_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<bool>("combined");
        for (bool combined : {false, true})
            for (int sin = 0; sin < ZoS_General::SinCount; ++sin)
                QTest::addRow("%s %s", combined ? "combined results" : "switch window",
                              qPrintable(ZoS_General::SinNames().at(sin)))
                    << sin << combined;
    }
    void sinColours()
    {
        QFETCH(int, sin);
        QFETCH(bool, combined);
        QStringList unreadable;
        if (!combined) {
            Click(smoking->cmdSwitchSins);
            SwitchSinsWindow *s = frmSwitchSins();
            QVERIFY(QTest::qWaitForWindowExposed(s));
            Platform::OptionButton *option = s->OptSwitchSins[sin];
            QCOMPARE(option->palette().color(QPalette::WindowText), SinRecordOf(sin).Switch.Colour);
            CheckText(unreadable, QStringLiteral("switch window"), option, option->text(),
                      SinRecordOf(sin).Switch.Colour);
            if (sin == 0)
                SavePicture(s, QStringLiteral("switch-window.png"));
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
            return;
        }

        // No sin has data: the currency zero, then the other no-data texts.
        CombResWindow *c = OpenCombinedResults();
        CheckCombinedRow(unreadable, QStringLiteral("no data, $0"), sin);
        for (const QString &noData : {QStringLiteral("NO DATA"), QStringLiteral("BLANK")}) {
            c->comDataRep->SetText(noData);
            CheckCombinedRow(unreadable, QStringLiteral("no data, ") + noData, sin);
        }
        // The sin's own periods set, then its row ticked off.
        c->hide();
        if (sin != 0)
            OpenSin(smoking, sin);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        SetPastAndFuturePeriods();
        Click(window->cmdCombinedResults);
        c->comDataRep->SetText(QStringLiteral("$0"));
        QVERIFY(!c->txtOopSins[sin]->text().isEmpty());
        CheckCombinedRow(unreadable, QStringLiteral("with data"), sin);
        if (sin == 0)
            SavePicture(c, QStringLiteral("combined-results.png"));
        QTest::mouseClick(c->chkWhichSins[sin], Qt::LeftButton, {}, QPoint(6, c->chkWhichSins[sin]->height() / 2));
        QVERIFY(!c->chkWhichSins[sin]->isChecked());
        CheckCombinedRow(unreadable, QStringLiteral("ticked off"), sin);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
    }

    // Every text of a sin window, on its three tabs with periods set: the
    // green captions of set periods included.
    void sinWindowTexts_data()
    {
        QTest::addColumn<int>("sin");
        for (int sin = 0; sin < ZoS_General::SinCount; ++sin)
            QTest::addRow("%s", qPrintable(ZoS_General::SinNames().at(sin))) << sin;
    }
    void sinWindowTexts()
    {
        QFETCH(int, sin);
        if (sin != 0)
            OpenSin(smoking, sin);
        SetPastAndFuturePeriods();
        QStringList unreadable;
        for (int tab = 0; tab < 3; ++tab) {
            ClickTab(tab);
            CheckWindowTexts(unreadable, QStringLiteral("tab %1").arg(tab), window);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
        QVERIFY(window->optTimePeriodPast[1]->text().contains(QStringLiteral("SET")));
    }

    // The other windows' texts: the switch window, the combined results with
    // data, both results windows with a report, help and FAQ.
    void otherWindowTexts()
    {
        SetPastAndFuturePeriods();
        QStringList unreadable;
        Click(smoking->cmdCombinedResults);
        CheckWindowTexts(unreadable, QStringLiteral("combined results"), frmCombRes());
        frmCombRes()->hide();
        ClickTab(2);
        Click(smoking->cmdAdvResultsDocSummaryTot);
        QVERIFY(QTest::qWaitForWindowExposed(frmAdvResultsDoc()));
        CheckWindowTexts(unreadable, QStringLiteral("document"), frmAdvResultsDoc());
        Click(smoking->cmdAdvResultsSpdSummaryTot);
        QVERIFY(QTest::qWaitForWindowExposed(frmAdvResultsSpd()));
        CheckWindowTexts(unreadable, QStringLiteral("grid"), frmAdvResultsSpd());
        DestroyAdvResultsWindows();
        for (QAbstractButton *info : {smoking->cmdHelp, smoking->cmdFaq}) {
            smoking->activateWindow();
            Click(info);
            QVERIFY(QTest::qWaitForWindowExposed(frmInfo()));
            CheckWindowTexts(unreadable, info->text(), frmInfo());
        }
        smoking->activateWindow();
        Click(smoking->cmdSwitchSins);
        QVERIFY(QTest::qWaitForWindowExposed(frmSwitchSins()));
        CheckWindowTexts(unreadable, QStringLiteral("switch window"), frmSwitchSins());
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
    }

    // In euro the figures keep their colours and grounds.
    void euroFigures()
    {
        Click(smoking->cmdEuro);
        SetPastAndFuturePeriods();
        CombResWindow *c = OpenCombinedResults();
        QVERIFY(c->txtOopSins[0]->text().startsWith(QChar(0x20AC)));
        QStringList unreadable;
        for (int sin = 0; sin < ZoS_General::SinCount; ++sin)
            CheckCombinedRow(unreadable, QStringLiteral("euro"), sin);
        SavePicture(c, QStringLiteral("combined-results-euro.png"));
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
    }
};

QTEST_MAIN(TestSinColours)
#include "tst_sin_colours.moc"
