// The controls of our layer: own Enabled/Visible flags, option buttons whose
// Click runs from code too, ribbons set silently, combo focus, tab clicks,
// twips geometry, drop-down lists built when opened, the document box that fills its widget when shown,
// option captions on a ground they can be read on, the lines of a message box.
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

#include "platform/Controls.h"
#include "platform/Ground.h"
#include "platform/RichTextBox.h"

using namespace Platform;

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void ownFlagsIgnoreParents()
    {
        QWidget window;
        QWidget page(&window);
        QLineEdit box(&page);
        // Never shown, never hidden: visible as designed.
        QVERIFY(Visible(&box));
        page.setEnabled(false);
        page.hide();
        QVERIFY(Enabled(&box));
        QVERIFY(Visible(&box));
        SetVisible(&box, false);
        SetEnabled(&box, false);
        QVERIFY(!Visible(&box));
        QVERIFY(!Enabled(&box));
        SetVisible(&box, true);
        QVERIFY(Visible(&box));
        window.show();
        QVERIFY(Visible(&box));
        QVERIFY(!box.isVisible()); // Qt's own answer differs: the page is hidden
    }

    void optionClickFromCodeAndUser()
    {
        QWidget frame;
        OptionButton a(QStringLiteral("A"), &frame), b(QStringLiteral("B"), &frame);
        a.setGeometry(0, 0, 80, 20);
        b.setGeometry(0, 30, 80, 20);
        QSignalSpy clickA(&a, &OptionButton::Click), clickB(&b, &OptionButton::Click);
        b.SetValue(true);
        QCOMPARE(clickB.count(), 1);
        QVERIFY(!a.Value());
        frame.show();
        QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(clickA.count(), 1);
        QVERIFY(!b.Value());
        // A click on the selected option raises Click again.
        QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(clickA.count(), 2);
        // Clearing from code leaves the group with none selected and raises nothing.
        a.SetValue(false);
        QVERIFY(!a.Value() && !b.Value());
        QCOMPARE(clickA.count(), 2);
    }

    // A caption colour too light for the window's grey (the green of a set
    // period, a sin's white or yellow) is written on a dark band; a colour
    // that reads on the grey (the red of an unset period) takes the band away.
    void optionGroundFollowsItsColour_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("then");
        QTest::addColumn<bool>("band");
        QTest::newRow("red") << 255 << 255 << false;
        QTest::newRow("green") << 49152 << 49152 << true;
        QTest::newRow("green, then red") << 49152 << 255 << false;
        QTest::newRow("red, then white") << 255 << 0xffffff << true;
        QTest::newRow("navy") << 0x800000 << 0x800000 << false;
    }
    void optionGroundFollowsItsColour()
    {
        QFETCH(int, first);
        QFETCH(int, then);
        QFETCH(bool, band);
        QWidget window;
        OptionButton option(QStringLiteral("Past Period 1"), &window);
        option.SetForeColor(first);
        option.SetForeColor(then);
        QCOMPARE(option.autoFillBackground(), band);
        if (!band)   // a band taken away leaves the colour the window gives
            QCOMPARE(option.palette().color(option.backgroundRole()), window.palette().color(option.backgroundRole()));
        const QColor ground = band ? option.palette().color(option.backgroundRole())
                                   : window.palette().color(QPalette::Window);
        QVERIFY(ContrastRatio(ColorFromValue(then), ground) >= LeastTextContrast);
        QCOMPARE(option.palette().color(QPalette::WindowText), ColorFromValue(then));
    }

    void ribbonsSilentFromCode()
    {
        QWidget frame;
        Ribbon on(QStringLiteral("Enabled"), &frame), off(QStringLiteral("Disabled"), &frame);
        on.setGeometry(0, 0, 60, 20);
        off.setGeometry(70, 0, 60, 20);
        QSignalSpy clicks(&on, &Ribbon::Click), offClicks(&off, &Ribbon::Click);
        on.SetValue(true);
        QVERIFY(on.Value() && !off.Value());
        off.SetValue(true);
        QVERIFY(!on.Value() && off.Value());
        QCOMPARE(clicks.count() + offClicks.count(), 0);
        frame.show();
        QTest::mouseClick(&on, Qt::LeftButton);
        QVERIFY(on.Value() && !off.Value());
        QCOMPARE(clicks.count(), 1);
    }

    void comboGotFocusIgnoresPopupAndActivation()
    {
        QWidget w;
        ComboBox combo(&w);
        QSignalSpy focus(&combo, &ComboBox::GotFocus);
        QFocusEvent popup(QEvent::FocusIn, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(&combo, &popup);
        QFocusEvent active(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&combo, &active);
        QCOMPARE(focus.count(), 0);
        QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&combo, &tab);
        QCOMPARE(focus.count(), 1);
    }

    void comboTextOfListsAndEditableBoxes()
    {
        ComboBox list;
        list.addItems({QStringLiteral("1%"), QStringLiteral("5%")});
        list.SetText(QStringLiteral("5%"));
        QCOMPARE(list.ListIndex(), 1);
        list.SetText(QStringLiteral("7%")); // not in the list: a drop-down list keeps its entry
        QCOMPARE(list.Text(), QStringLiteral("5%"));
        ComboBox edit(nullptr, true);
        edit.addItems({QStringLiteral("1%"), QStringLiteral("5%")});
        edit.SetText(QStringLiteral("7%"));
        QCOMPARE(edit.Text(), QStringLiteral("7%"));
    }

    void tabClickOnEveryChange()
    {
        TabControl tabs;
        tabs.addTab(new QWidget, QStringLiteral("PAST"));
        tabs.addTab(new QWidget, QStringLiteral("FUTURE"));
        QSignalSpy clicks(&tabs, &TabControl::Click);
        tabs.SetTab(1);
        tabs.SetTab(0);
        QCOMPARE(clicks.count(), 2);
        tabs.SetTabsEnabled(false);
        QVERIFY(!tabs.tabBar()->isEnabled());
        QVERIFY(tabs.widget(0)->isEnabled());
    }

    void twipsSurviveRounding()
    {
        QWidget w;
        SetHeight(&w, 800);          // 53.33 pixels
        QCOMPARE(Height(&w), 800);
        SetTop(&w, 10500 - Height(&w) - 600);
        QCOMPARE(Top(&w), 9100);
        w.resize(w.width(), 100);    // sized from outside: read from the widget
        QCOMPARE(Height(&w), 1500);
        // Two values on the same pixel: the later one counts.
        SetWidth(&w, 1000);          // 66.67 pixels
        SetWidth(&w, 1005);          // 67 pixels exactly
        QCOMPARE(Width(&w), 1005);
        SetGeometry(&w, 1000, 995, 1010, 1000);
        QCOMPARE(QList<int>({Left(&w), Top(&w), Width(&w), Height(&w)}), QList<int>({1000, 995, 1010, 1000}));
        SetGeometry(&w, 1005, 990, 1005, 1005);
        QCOMPARE(QList<int>({Left(&w), Top(&w), Width(&w), Height(&w)}), QList<int>({1005, 990, 1005, 1005}));
    }

    // A styled list box carries no drop-down list until it is opened; opened,
    // the list shows the box's own font.
    void comboListBuiltWhenOpened()
    {
        QWidget window;
        auto *combo = new ComboBox(&window);
        combo->addItems({QStringLiteral("1.00"), QStringLiteral("2.00")});
        QFont bold = combo->font();
        bold.setBold(true);
        bold.setPointSizeF(11);
        combo->setFont(bold);
        QVERIFY(!combo->findChild<QAbstractItemView *>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QVERIFY(list->isVisible());
        QVERIFY(list->font().bold());
        QCOMPARE(list->font().pointSizeF(), 11.0);
        combo->hidePopup();
        // Once built, a later font reaches the list at once.
        bold.setPointSizeF(9);
        combo->setFont(bold);
        QCOMPARE(list->font().pointSizeF(), 9.0);
    }

    // A text set while the box is hidden: kept at once, shown when the box
    // is shown, and selections work on it before that as after.
    void documentBoxSetWhileHidden()
    {
        RichTextBox box;
        box.SetText(QStringLiteral("one\ntwo\r\nthree"));
        QCOMPARE(box.Text(), QStringLiteral("one\r\ntwo\r\nthree"));
        box.SetSelection(5, 3);   // "two"
        QCOMPARE(box.SelText(), QStringLiteral("two"));
        QCOMPARE(box.toPlainText(), QStringLiteral("one\ntwo\nthree"));

        box.SetText(QStringLiteral("first\r\nsecond\r\n"));
        QCOMPARE(box.Text(), QStringLiteral("first\r\nsecond\r\n"));
        box.show();
        QCOMPARE(box.toPlainText(), QStringLiteral("first\nsecond\n"));
        // Shown, a new text goes into the widget at once.
        box.SetText(QStringLiteral("third"));
        QCOMPARE(box.toPlainText(), QStringLiteral("third"));
        box.SelectAll();
        box.SetSelText(QStringLiteral("a\nb"));
        QCOMPARE(box.Text(), QStringLiteral("a\r\nb"));
        QCOMPARE(box.toPlainText(), QStringLiteral("a\nb"));
    }

    // A message box breaks a long line at its last blank within 100 characters,
    // but never inside a month label, a quoted text or a money amount; only one
    // longer than a line is cut. At most 30 lines are shown.
    void promptLines_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("lines");
        const QString word = QStringLiteral("word ");
        QTest::newRow("plain words") << word.repeated(25).trimmed()
                                     << QStringList{word.repeated(20).trimmed(), word.repeated(5).trimmed()};
        QTest::newRow("month label") << word.repeated(18) + QStringLiteral("from Jun - 2171 on")
                                     << QStringList{word.repeated(18) + QStringLiteral("from"),
                                                    QStringLiteral("Jun - 2171 on")};
        QTest::newRow("quoted value with blanks")
            << word.repeated(17) + QStringLiteral("the name \"Jan - 2030 or so\" is no month")
            << QStringList{word.repeated(17) + QStringLiteral("the name"),
                           QStringLiteral("\"Jan - 2030 or so\" is no month")};
        QTest::newRow("money amount at the break") << QString(96, u'x') + QStringLiteral("-$1,234")
                                                   << QStringList{QString(96, u'x'), QStringLiteral("-$1,234")};
        QTest::newRow("over-long unit") << u'"' + QStringLiteral("abcd ").repeated(30) + u'"'
                                        << QStringList{u'"' + QStringLiteral("abcd ").repeated(19) + QStringLiteral("abcd"),
                                                       QStringLiteral("abcd ").repeated(10) + u'"'};
        QStringList thirty(30, QStringLiteral("A line"));
        thirty.last() += QChar(0x2026);
        QTest::newRow("30 lines at most") << QStringLiteral("A line\r\n").repeated(40) << thirty;
    }
    void promptLines()
    {
        QFETCH(QString, prompt);
        QFETCH(QStringList, lines);
        QCOMPARE(FittedPrompt(prompt).split(u'\n'), lines);
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
