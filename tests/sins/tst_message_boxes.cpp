// Message boxes fit the screen: a long text typed into one of the TOTAL tab's
// lists is quoted by its first 40 characters only, and any prompt, however
// long, makes a box within a 1280 x 1024 screen. Their lines break between
// month labels and quoted texts, not inside them.
#include <QMessageBox>
#include <QtTest>

#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"

using namespace SinWindowDriver;

namespace {

QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

// The box that an action shows, as the user sees it: its size, its text, and
// whether its label is too narrow for a line of it and so wraps it again.
struct ShownBox {
    QSize size;
    QString text;
    bool wrapsAgain = false;
};

bool WrapsAgain(const QMessageBox *box)
{
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (label->text() != box->text())
            continue;
        const int room = label->contentsRect().width() - 2 * label->margin();
        for (const QString &line : box->text().split(u'\n'))
            if (label->fontMetrics().horizontalAdvance(line) > room)
                return true;
    }
    return false;
}

template <typename Action>
ShownBox Shown(Action action)
{
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = {box->frameGeometry().size().expandedTo(box->size()), box->text(), WrapsAgain(box)};
            box->accept();
        }
    });
    Platform::SetMsgBoxHook(nullptr);
    action();
    Platform::SetMsgBoxHook(CaptureMessage);
    return shown;
}

// The size of the box a prompt makes, shown as the program shows it.
QSize BoxSize(const QString &prompt)
{
    return Shown([&prompt] { Platform::MsgBox(prompt); }).size;
}

bool FitsTheScreen(const QSize &size)
{
    return size.isValid() && size.width() <= 1280 && size.height() <= 1024;
}

// The program started, past period 1 set, and `typed` typed over the text of
// the TOTAL tab's list `list` of the smoking window driven by `u`.
Platform::ComboBox *TypeIntoTotalList(WindowUnderTest &u, const QString &list, const QString &typed)
{
    u.OpenSin(ShellFixture::StartProgram(), 0);
    u.Click(u.window->cmdSetPeriodParamsPast);
    u.ClickTab(2);
    Platform::ComboBox *combo = u.Combo(list);
    combo->setFocus(Qt::MouseFocusReason);
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), typed);
    return combo;
}

} // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartTestRun(CaptureMessage); }
    void init() { g_messages.clear(); }

    void longTypedText_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("savings rate") << "comInterestRateFutureDateTot";
        QTest::newRow("inflation rate") << "comInflationRateFutureDateTot";
        QTest::newRow("future date") << "comCumulativeFutureDateTot";
    }

    void longTypedText()
    {
        QFETCH(QString, list);
        auto end = qScopeGuard([] { ShellFixture::EndProgram(); });
        WindowUnderTest u;
        const QString typed = QStringLiteral("1234567890").repeated(60);
        Platform::ComboBox *combo = TypeIntoTotalList(u, list, typed);
        QCOMPARE(combo->Text(), typed);
        u.Click(u.window->cmdCumulativeFutureDateTot);

        QCOMPARE(g_messages.size(), 1);
        const QString prompt = g_messages.first();
        QVERIFY2(prompt.contains(u'"' + typed.left(40) + QChar(0x2026) + u'"'), qPrintable(prompt));
        QVERIFY(!prompt.contains(typed.left(41)));
        QVERIFY(FitsTheScreen(BoxSize(prompt)));
    }

    // A future date typed with blanks and refused: the line that names the
    // list's months is broken before the last of them, not inside it, and the
    // box shows its lines as they are.
    void refusedFutureDateKeepsMonthsWhole()
    {
        auto end = qScopeGuard([] { ShellFixture::EndProgram(); });
        WindowUnderTest u;
        const QString typed = QStringLiteral("The June after next, in the year 2171 or so");
        Platform::ComboBox *combo = TypeIntoTotalList(u, QStringLiteral("comCumulativeFutureDateTot"), typed);
        const QString first = combo->List(0);
        const QString last = combo->List(combo->ListCount() - 1);

        const ShownBox box = Shown([&u] { u.Click(u.window->cmdCumulativeFutureDateTot); });
        const QStringList expected = {
            QStringLiteral("The Future Date \"%1\" is not a month from %2 to").arg(Platform::QuotedInput(typed), first),
            last + u'.',
            QStringLiteral("Please choose a month from the list or type one such as %1.").arg(first),
        };
        QCOMPARE(box.text.split(u'\n'), expected);
        QVERIFY(!box.wrapsAgain);
    }

    // Any prompt: an unbroken run of characters, many short lines.
    void anyPromptFits_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::newRow("6000 characters") << QString(6000, u'W');
        QTest::newRow("400 lines") << QStringLiteral("A line\r\n").repeated(400);
        QTest::newRow("long words") << QStringLiteral("The file \"%1\" could not be written.").arg(QString(900, u'M'));
    }

    void anyPromptFits()
    {
        QFETCH(QString, prompt);
        const QSize size = BoxSize(prompt);
        QVERIFY2(FitsTheScreen(size), qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
