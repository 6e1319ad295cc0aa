/*
 * Checks the money helpers under both currency modes. FormatMoney gives screen text with the euro
 * sign in euro mode, and FormatMoneyText gives report text with a plain e instead. StripEuroSign
 * and StripEuroLetter remove these marks so that Platform::ToNumber can read the amount back.
 * DollarMode is shared, so init resets the shared state and each test sets the mode it needs.
 */
#include "platform/NumberParse.h"
#include "shared/ZoS_General.h"

#include <QtTest>

using namespace ZoS_General;

namespace {
// The euro sign, U+20AC.
const QString Euro(QChar(0x20AC));
}

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetSharedState(); }
    void formatMoney_data();
    void formatMoney();
    void formatMoneyOfNumber();
    void noNumberTextIsKept();
    void readsBack_data();
    void readsBack();
    void stripEuroSign_data();
    void stripEuroSign();
    void stripEuroLetter_data();
    void stripEuroLetter();
    void padRight();
};

// The pattern always writes the currency as $, which euro mode replaces. A zero under #,### keeps
// only the mark, and a minus goes before the mark. Money text given as the value is read first, so
// $1,234.5 rounds to $1,235.
void TestMoney::formatMoney_data()
{
    QTest::addColumn<bool>("dollarMode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("fmt");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("reportText");

    QTest::newRow("dollars") << true << "1234.5" << "$#,##0.00" << "$1,234.50" << "$1,234.50";
    QTest::newRow("euros") << false << "1234.5" << "$#,##0.00" << Euro + "1,234.50" << "e1,234.50";
    QTest::newRow("dollar zero, no digit") << true << "0" << "$#,###" << "$" << "$";
    QTest::newRow("euro zero, no digit") << false << "0" << "$#,###" << Euro << "e";
    QTest::newRow("euro result box") << false << "6464.5" << "$#,###,##0" << Euro + "6,465" << "e6,465";
    QTest::newRow("euro negative") << false << "-2" << "$0" << "-" + Euro + "2" << "-e2";
    QTest::newRow("money text as value") << true << "$1,234.5" << "$#,##0" << "$1,235" << "$1,235";
}

void TestMoney::formatMoney()
{
    QFETCH(bool, dollarMode);
    QFETCH(QString, value);
    QFETCH(QString, fmt);
    QFETCH(QString, money);
    QFETCH(QString, reportText);
    DollarMode = dollarMode;
    QCOMPARE(FormatMoney(value, fmt), money);
    QCOMPARE(FormatMoneyText(value, fmt), reportText);
}

// The number form is expected to round 610.935 up to 610.94 in both modes.
void TestMoney::formatMoneyOfNumber()
{
    DollarMode = true;
    QCOMPARE(FormatMoney(610.935, "$0.00"), QString("$610.94"));
    DollarMode = false;
    QCOMPARE(FormatMoney(610.935, "$0.00"), Euro + "610.94");
    QCOMPARE(FormatMoneyText(610.935, "$0.00"), QString("e610.94"));
}

// Text holding no number comes back unchanged, and so does empty text.
void TestMoney::noNumberTextIsKept()
{
    DollarMode = true;
    QCOMPARE(FormatMoney(QString("n/a"), "$#,###"), QString("n/a"));
    QCOMPARE(FormatMoneyText(QString(""), "$#,###"), QString(""));
}

// Every reader strips the euro mark and converts the rest.
void TestMoney::readsBack_data()
{
    QTest::addColumn<bool>("dollarMode");
    QTest::newRow("dollars") << true;
    QTest::newRow("euros") << false;
}

// In dollar mode the strip helpers leave the text alone, and ToNumber still reads the $ and the
// comma.
void TestMoney::readsBack()
{
    QFETCH(bool, dollarMode);
    DollarMode = dollarMode;
    bool ok = false;
    QCOMPARE(Platform::ToNumber(StripEuroSign(FormatMoney(1234.5, "$#,##0.00")), &ok), 1234.5);
    QVERIFY(ok);
    QCOMPARE(Platform::ToNumber(StripEuroLetter(FormatMoneyText(-1234.5, "$#,##0.00")), &ok), -1234.5);
    QVERIFY(ok);
}

void TestMoney::stripEuroSign_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("euro") << Euro + "5.00" << "5.00";
    QTest::newRow("dollar unchanged") << "$5.00" << "$5.00";
    // Only the first sign is removed, including one that follows a minus.
    QTest::newRow("only the first") << Euro + Euro + "5" << Euro + "5";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("letter unchanged") << "e5" << "e5";
    QTest::newRow("negative amount") << "-" + Euro + "60" << "-60";
}

void TestMoney::stripEuroSign()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(StripEuroSign(text), expected);
}

void TestMoney::stripEuroLetter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letter") << "e1,234.50" << "1,234.50";
    // Only the lower-case letter counts as the euro mark.
    QTest::newRow("capital unchanged") << "E5" << "E5";
    QTest::newRow("dollar unchanged") << "$5" << "$5";
    QTest::newRow("sign unchanged") << Euro + "5" << Euro + "5";
    QTest::newRow("negative amount") << "-e2.00" << "-2.00";
    QTest::newRow("empty") << "" << "";
}

void TestMoney::stripEuroLetter()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(StripEuroLetter(text), expected);
}

// PadRight pads its argument in place and returns it; text at or over the width stays as it was.
void TestMoney::padRight()
{
    QString shortText = "abc";
    QCOMPARE(PadRight(shortText, 6), QString("abc   "));
    QCOMPARE(shortText, QString("abc   "));

    QString longText = "abcdefg";
    QCOMPARE(PadRight(longText, 6), QString("abcdefg"));
    QCOMPARE(longText, QString("abcdefg"));

    QString exact = "abcdef";
    QCOMPARE(PadRight(exact, 6), QString("abcdef"));
}

// Only values are checked, so no GUI application is created.
QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
