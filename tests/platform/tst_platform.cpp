#include "platform/Clock.h"
#include "platform/NumberFormat.h"
#include "platform/NumberParse.h"

#include <QtTest>

using namespace Platform;

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void toNumber_data();
    void toNumber();
    void toNumberOrThrowRejectsNoNumber_data();
    void toNumberOrThrowRejectsNoNumber();
    void leadingNumber_data();
    void leadingNumber();
    void checkedInt16_data();
    void checkedInt16();
    void arithmetic16Overflow();
    void clockCanBeSetAndReleased();
};

void TestPlatform::format_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Halves in the 15-digit decimal round away from zero, even where the
    // double lies just below the half.
    QTest::newRow("610.935") << "$0.00" << 610.935 << "$610.94";
    QTest::newRow("3.025") << "$0.00" << 3.025 << "$3.03";
    QTest::newRow("1.005") << "0.00" << 1.005 << "1.01";
    QTest::newRow("129.285 grouped") << "$#,##0.00" << 129.285 << "$129.29";
    QTest::newRow("6464.5 whole") << "$#,###,##0" << 6464.5 << "$6,465";
    QTest::newRow("2.5 up") << "$0" << 2.5 << "$3";
    QTest::newRow("-2.5 away from zero") << "$0" << -2.5 << "-$3";
    QTest::newRow("0.49 down") << "$0" << 0.49 << "$0";
    QTest::newRow("half cent up") << "$0.00" << 0.005 << "$0.01";
    QTest::newRow("below half cent") << "$0.00" << 0.0049 << "$0.00";
    QTest::newRow("carry through grouping") << "$#,###,##0" << 999.5 << "$1,000";
    QTest::newRow("carry to a million") << "$#,##0.00" << 999999.995 << "$1,000,000.00";
    QTest::newRow("millions") << "$#,###,##0" << 1234567.5 << "$1,234,568";
    QTest::newRow("beyond 15 digits") << "$0" << 12345678901234567.0 << "$12345678901234600";

    // "#" shows only significant digits; "0" always.
    QTest::newRow("zero hash") << "$#,###" << 0.0 << "$";
    QTest::newRow("small hash") << "$#,###" << 0.4 << "$";
    QTest::newRow("zero one digit") << "$#,##0" << 0.0 << "$0";
    QTest::newRow("twentieth") << "##.00" << 0.05 << ".05";
    QTest::newRow("zero quantity") << "##.00" << 0.0 << ".00";
    QTest::newRow("quantity") << "##.00" << 20.0 << "20.00";
    QTest::newRow("more digits than places") << "##.00" << 123.456 << "123.46";
    QTest::newRow("no mark") << "#,##0.00" << 1234.5 << "1,234.50";
    QTest::newRow("price list") << "$0.00" << 3.0 << "$3.00";

    // Minus first; none for an amount that rounds to zero.
    QTest::newRow("negative") << "$#,##0.00" << -1234.5 << "-$1,234.50";
    QTest::newRow("negative whole") << "$0" << -2.0 << "-$2";
    QTest::newRow("negative rounds to zero") << "$0.00" << -0.004 << "$0.00";
    QTest::newRow("negative hash zero") << "$#,###" << -0.4 << "$";

    // Percent scales by 100.
    QTest::newRow("5%") << "0%" << 0.05 << "5%";
    QTest::newRow("29%") << "0%" << 0.29 << "29%";
    QTest::newRow("100%") << "0%" << 1.0 << "100%";
    QTest::newRow("0%") << "0%" << 0.0 << "0%";

    // Any literal prefix.
    QTest::newRow("euro sign") << QString(QChar(0x20AC)) + "#,##0.00" << 1234.5
                               << QString(QChar(0x20AC)) + "1,234.50";
    QTest::newRow("euro sign zero") << QString(QChar(0x20AC)) + "#,###" << 0.0
                                    << QString(QChar(0x20AC));
    QTest::newRow("euro letter") << "e#,##0.00" << 1234.5 << "e1,234.50";
    QTest::newRow("euro letter negative") << "e#,##0" << -7.0 << "-e7";
}

void TestPlatform::format()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(Format(value, pattern), expected);
}

void TestPlatform::toNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("ok");

    QTest::newRow("money text") << "$1,234.50" << 1234.5 << true;
    QTest::newRow("blanks") << "  42  " << 42.0 << true;
    QTest::newRow("rate") << "5%" << 5.0 << true;
    QTest::newRow("minus before mark") << "-$2" << -2.0 << true;
    QTest::newRow("minus after mark") << "$-2" << -2.0 << true;
    QTest::newRow("plus") << "+7" << 7.0 << true;
    QTest::newRow("decimal only") << ".05" << 0.05 << true;
    QTest::newRow("millions") << "$1,234,567" << 1234567.0 << true;
    QTest::newRow("exponent") << "1e3" << 1000.0 << true;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("blank") << "   " << 0.0 << false;
    QTest::newRow("word") << "abc" << 0.0 << false;
    QTest::newRow("mark alone") << "$" << 0.0 << false;
    QTest::newRow("trailing junk") << "12abc" << 0.0 << false;
    QTest::newRow("euro sign not read") << QString(QChar(0x20AC)) + "5" << 0.0 << false;
    QTest::newRow("two points") << "1.2.3" << 0.0 << false;
    QTest::newRow("n/a") << "n/a" << 0.0 << false;
}

void TestPlatform::toNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, ok);
    bool good = !ok;
    QCOMPARE(ToNumber(text, &good), expected);
    QCOMPARE(good, ok);
    if (ok)
        QCOMPARE(ToNumberOrThrow(text), expected);
}

void TestPlatform::toNumberOrThrowRejectsNoNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("word") << "abcd";
    QTest::newRow("mark") << "$";
}

void TestPlatform::toNumberOrThrowRejectsNoNumber()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(ConversionError, ToNumberOrThrow(text));
}

void TestPlatform::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("rate") << "5%" << 5.0;
    QTest::newRow("words after") << "12 packs" << 12.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "n/a" << 0.0;
}

void TestPlatform::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(LeadingNumber(text), expected);
}

void TestPlatform::checkedInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("expected");
    QTest::newRow("top") << 32767.0 << true << 32767;
    QTest::newRow("bottom") << -32768.0 << true << -32768;
    QTest::newRow("above") << 32768.0 << false << 0;
    QTest::newRow("below") << -32769.0 << false << 0;
    QTest::newRow("half to even down") << 2.5 << true << 2;
    QTest::newRow("half to even up") << 3.5 << true << 4;
    QTest::newRow("rounds out of range") << 32767.5 << false << 0;
}

void TestPlatform::checkedInt16()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, expected);
    if (fits)
        QCOMPARE(int(CheckedInt16(value)), expected);
    else
        QVERIFY_THROWS_EXCEPTION(OverflowError, CheckedInt16(value));
}

void TestPlatform::arithmetic16Overflow()
{
    QCOMPARE(int(Mul16(2730, 12)), 32760);
    QVERIFY_THROWS_EXCEPTION(OverflowError, Mul16(2731, 12));
    QVERIFY_THROWS_EXCEPTION(OverflowError, Add16(32767, 1));
    QVERIFY_THROWS_EXCEPTION(OverflowError, Sub16(-32768, 1));
    QVERIFY_THROWS_EXCEPTION(OverflowError, CheckedInt16(qint64(40000)));
}

void TestPlatform::clockCanBeSetAndReleased()
{
    SetToday(QDate(2007, 3, 15));
    QCOMPARE(Today(), QDate(2007, 3, 15));
    SetToday(QDate());
    QCOMPARE(Today(), QDate::currentDate());
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
