// Message boxes fit the screen: a long text typed into one of the TOTAL tab's
// lists is quoted by its first 40 characters only, and any prompt, however
// long, makes a box within a 1280 x 1024 screen.
#include <QMessageBox>
#include <QtTest>

#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"

using namespace SinWindowDriver;

namespace {

QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

// The size of the box a prompt makes, shown as the program shows it.
QSize BoxSize(const QString &prompt)
{
    QSize size;
    QTimer::singleShot(0, [&size] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            size = box->frameGeometry().size().expandedTo(box->size());
            box->accept();
        }
    });
    Platform::SetMsgBoxHook(nullptr);
    Platform::MsgBox(prompt);
    Platform::SetMsgBoxHook(CaptureMessage);
    return size;
}

bool FitsTheScreen(const QSize &size)
{
    return size.isValid() && size.width() <= 1280 && size.height() <= 1024;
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
        SmokingWindow *smoking = ShellFixture::StartProgram();
        auto end = qScopeGuard([] { ShellFixture::EndProgram(); });
        WindowUnderTest u;
        u.OpenSin(smoking, 0);
        u.Click(u.window->cmdSetPeriodParamsPast);
        u.ClickTab(2);
        Platform::ComboBox *combo = u.Combo(list);
        combo->setFocus(Qt::MouseFocusReason);
        combo->lineEdit()->selectAll();
        const QString typed = QStringLiteral("1234567890").repeated(60);
        QTest::keyClicks(combo->lineEdit(), typed);
        QCOMPARE(combo->Text(), typed);
        u.Click(u.window->cmdCumulativeFutureDateTot);

        QCOMPARE(g_messages.size(), 1);
        const QString prompt = g_messages.first();
        QVERIFY2(prompt.contains(u'"' + typed.left(40) + QChar(0x2026) + u'"'), qPrintable(prompt));
        QVERIFY(!prompt.contains(typed.left(41)));
        QVERIFY(FitsTheScreen(BoxSize(prompt)));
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
