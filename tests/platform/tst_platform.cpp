/*
 * Checks the number helpers of the platform layer against table-driven cases. Format writes a
 * double through a picture pattern, and ToNumber, ToNumberOrThrow and LeadingNumber read text back
 * into doubles. CheckedInt16, Mul16, Add16 and Sub16 throw OverflowError once a result leaves the
 * signed 16-bit range. Each _data slot fills a QtTest table whose rows run through the slot of the
 * same name, so a new case is one newRow line with its values in the declared column order. The
 * clock slot fixes Today and then releases it again.
 */
#include "platform/Clock.h"
#include "platform/NumberFormat.h"
#include "platform/NumberParse.h"

#include <QtTest>

#include <cmath>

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
    void minusZeroKeepsItsSign();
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
    // 3.025 is stored just below 3.025, so rounding the double itself would give $3.02; its
    // fifteen-digit decimal 3.02500000000000 is an exact half and rounds up to $3.03.
    QTest::newRow("3.025") << "$0.00" << 3.025 << "$3.03";
    QTest::newRow("1.005") << "0.00" << 1.005 << "1.01";
    QTest::newRow("129.285 grouped") << "$#,##0.00" << 129.285 << "$129.29";
    QTest::newRow("6464.5 whole") << "$#,###,##0" << 6464.5 << "$6,465";
    QTest::newRow("2.5 up") << "$0" << 2.5 << "$3";
    QTest::newRow("-2.5 away from zero") << "$0" << -2.5 << "-$3";
    QTest::newRow("0.49 down") << "$0" << 0.49 << "$0";
    QTest::newRow("half cent up") << "$0.00" << 0.005 << "$0.01";
    QTest::newRow("below half cent") << "$0.00" << 0.0049 << "$0.00";
    // Rounding 999.5 adds a digit, so the grouping comma must be placed after rounding to give
    // $1,000.
    QTest::newRow("carry through grouping") << "$#,###,##0" << 999.5 << "$1,000";
    QTest::newRow("carry to a million") << "$#,##0.00" << 999999.995 << "$1,000,000.00";
    QTest::newRow("millions") << "$#,###,##0" << 1234567.5 << "$1,234,568";
    // The value has 17 significant digits; fifteen are kept (123456789012345|67 rounds to
    // 123456789012346) and the rest are shown as zeros.
    QTest::newRow("beyond 15 digits") << "$0" << 12345678901234567.0 << "$12345678901234600";

    // "#" shows only significant digits; "0" always.
    QTest::newRow("zero hash") << "$#,###" << 0.0 << "$";
    QTest::newRow("small hash") << "$#,###" << 0.4 << "$";
    QTest::newRow("zero one digit") << "$#,##0" << 0.0 << "$0";
    // With only "#" before the point, a value below one shows no leading zero.
    QTest::newRow("twentieth") << "##.00" << 0.05 << ".05";
    QTest::newRow("zero quantity") << "##.00" << 0.0 << ".00";
    QTest::newRow("quantity") << "##.00" << 20.0 << "20.00";
    QTest::newRow("more digits than places") << "##.00" << 123.456 << "123.46";
    QTest::newRow("no mark") << "#,##0.00" << 1234.5 << "1,234.50";
    QTest::newRow("price list") << "$0.00" << 3.0 << "$3.00";

    // Minus first; none for an amount that rounds to zero.
    QTest::newRow("negative") << "$#,##0.00" << -1234.5 << "-$1,234.50";
    QTest::newRow("negative whole") << "$0" << -2.0 << "-$2";
    // The minus sign follows the rounded amount: -0.004 becomes 0.00, so no minus is written.
    QTest::newRow("negative rounds to zero") << "$0.00" << -0.004 << "$0.00";
    QTest::newRow("negative hash zero") << "$#,###" << -0.4 << "$";

    // Percent scales by 100.
    QTest::newRow("5%") << "0%" << 0.05 << "5%";
    // The plain double product 0.29 * 100 falls just below 29; the expected 29% shows the digits
    // are rounded, not cut.
    QTest::newRow("29%") << "0%" << 0.29 << "29%";
    QTest::newRow("100%") << "0%" << 1.0 << "100%";
    QTest::newRow("0%") << "0%" << 0.0 << "0%";

    // Any literal prefix.
    QTest::newRow("euro sign") << QString(QChar(0x20AC)) + "#,##0.00" << 1234.5
                               << QString(QChar(0x20AC)) + "1,234.50";
    QTest::newRow("euro sign zero") << QString(QChar(0x20AC)) + "#,###" << 0.0
                                    << QString(QChar(0x20AC));
    QTest::newRow("euro letter") << "e#,##0.00" << 1234.5 << "e1,234.50";
    // The minus goes before the literal prefix, whether that prefix is a sign or a letter.
    QTest::newRow("euro letter negative") << "e#,##0" << -7.0 << "-e7";

    // The fifteen digits are the value's nearest fifteen-digit decimal (an
    // exact tie goes to the even digit); only that decimal is then rounded
    // half away from zero.
    QTest::newRow("tie at the 16th digit to even") << "$0" << 562949953421312.5 << "$562949953421312";
    // The same tie, one higher: the odd 3 goes up to the even 4.
    QTest::newRow("tie at the 16th digit odd") << "$0" << 562949953421313.5 << "$562949953421314";
    // Sixteen significant digits round up to 10^15 already at the fifteen-digit step, and grouping
    // then covers the new digit.
    QTest::newRow("15 nines carry to 10^15") << "$#,##0" << 999999999999999.9 << "$1,000,000,000,000,000";
    // The nearest fifteen-digit decimal is 0.100000000000000, so two places show 0.10, not 0.09.
    QTest::newRow("just below a power of ten") << "0.00" << 0.09999999999999999 << "0.10";
    QTest::newRow("power of ten") << "#,##0" << 1e14 << "100,000,000,000,000";
    QTest::newRow("ten thousandth") << "0.000000" << 0.000123 << "0.000123";
    QTest::newRow("below the ten thousandth") << "0.000000" << 0.0000123 << "0.000012";
    QTest::newRow("tiny rounds to zero") << "$0.00" << 1e-300 << "$0.00";
    // The fifteen digits are a 1 and zeros; the pattern writes all 301 integer digits.
    QTest::newRow("huge") << "0" << 1e300 << "1" + QString(300, u'0');
    QTest::newRow("negative zero") << "$0.00" << -0.0 << "$0.00";
    QTest::newRow("percent with decimals") << "0.00%" << 0.12345 << "12.35%";
    QTest::newRow("optional decimals") << "0.0#" << 2.5 << "2.5";
    QTest::newRow("optional decimals used") << "0.0#" << 2.567 << "2.57";
    // 1234567.125 is exact in binary, so the third decimal is a true half and goes away from zero.
    QTest::newRow("half cent of a large amount") << "$#,##0.00" << 1234567.125 << "$1,234,567.13";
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
    // A failed read returns 0.0 along with the false flag.
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("blank") << "   " << 0.0 << false;
    QTest::newRow("word") << "abc" << 0.0 << false;
    QTest::newRow("mark alone") << "$" << 0.0 << false;
    QTest::newRow("trailing junk") << "12abc" << 0.0 << false;
    // The rows show "$" is read as a mark while the euro sign is not.
    QTest::newRow("euro sign not read") << QString(QChar(0x20AC)) + "5" << 0.0 << false;
    QTest::newRow("two points") << "1.2.3" << 0.0 << false;
    QTest::newRow("n/a") << "n/a" << 0.0 << false;

    // Every spelling reads as the nearest double, short or long.
    QTest::newRow("trailing point") << "5." << 5.0 << true;
    QTest::newRow("fifteen digits") << "123456789012345" << 123456789012345.0 << true;
    QTest::newRow("sixteen digits") << "1234567890123456.7" << 1234567890123456.7 << true;
    QTest::newRow("twenty digits") << "12345678901234567890" << 12345678901234567890.0 << true;
    QTest::newRow("many decimals") << "0.00000000000000000000001" << 1e-23 << true;
    QTest::newRow("cents") << "$0.07" << 0.07 << true;
    QTest::newRow("leading zeros") << "0000.1000" << 0.1 << true;
    QTest::newRow("exponent with sign") << "1.5E+2" << 150.0 << true;
    QTest::newRow("rate with blank") << "5 %" << 5.0 << true;
    // 1e400 is beyond the range of a double, so it is rejected and yields 0.
    QTest::newRow("too large") << "1e400" << 0.0 << false;
    QTest::newRow("point alone") << "." << 0.0 << false;
}

void TestPlatform::toNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, ok);
    // The flag starts opposite to the expected answer, so a ToNumber that never writes it fails
    // the comparison.
    bool good = !ok;
    QCOMPARE(ToNumber(text, &good), expected);
    QCOMPARE(good, ok);
    // ToNumberOrThrow is compared only on readable rows; its failures have their own table below.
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
    // Passes only when ConversionError is thrown; a return, or another exception type, fails the
    // row.
    QVERIFY_THROWS_EXCEPTION(ConversionError, ToNumberOrThrow(text));
}

void TestPlatform::minusZeroKeepsItsSign()
{
    bool ok = false;
    // signbit is needed because -0.0 == 0.0, so QCOMPARE could not tell the two zeros apart.
    QVERIFY(std::signbit(ToNumber(QStringLiteral("-0"), &ok)));
    QVERIFY(ok);
    QVERIFY(std::signbit(ToNumber(QStringLiteral("-$0.00"), &ok)));
    QVERIFY(!std::signbit(ToNumber(QStringLiteral("0"), &ok)));
}

void TestPlatform::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("rate") << "5%" << 5.0;
    QTest::newRow("words after") << "12 packs" << 12.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "n/a" << 0.0;
    // Reading stops at the blank before "left"; the 17-digit amount is compared with the double
    // nearest to its literal.
    QTest::newRow("long money") << "$1,234,567,890,123,456.5 left" << 1234567890123456.5;
    QTest::newRow("exponent") << "2e3 years" << 2000.0;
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
    // CheckedInt16 rounds halves to even, unlike Format's half away from zero: 2.5 gives 2 and 3.5
    // gives 4.
    QTest::newRow("half to even down") << 2.5 << true << 2;
    QTest::newRow("half to even up") << 3.5 << true << 4;
    // 32767.5 is below 32768, but it ties to the even 32768, which is out of range, so the range
    // check comes after rounding.
    QTest::newRow("rounds out of range") << 32767.5 << false << 0;
}

void TestPlatform::checkedInt16()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, expected);
    // In rows that do not fit, the expected column is 0 and is never read.
    if (fits)
        QCOMPARE(int(CheckedInt16(value)), expected);
    else
        QVERIFY_THROWS_EXCEPTION(OverflowError, CheckedInt16(value));
}

void TestPlatform::arithmetic16Overflow()
{
    // 2730 * 12 = 32760 fits; 2731 * 12 = 32772 exceeds 32767 and throws.
    QCOMPARE(int(Mul16(2730, 12)), 32760);
    QVERIFY_THROWS_EXCEPTION(OverflowError, Mul16(2731, 12));
    QVERIFY_THROWS_EXCEPTION(OverflowError, Add16(32767, 1));
    QVERIFY_THROWS_EXCEPTION(OverflowError, Sub16(-32768, 1));
    // The qint64 overload checks whole numbers as well: 40000 is above 32767.
    QVERIFY_THROWS_EXCEPTION(OverflowError, CheckedInt16(qint64(40000)));
}

void TestPlatform::clockCanBeSetAndReleased()
{
    SetToday(QDate(2007, 3, 15));
    QCOMPARE(Today(), QDate(2007, 3, 15));
    // An invalid QDate releases the fixed date, and Today follows the system date again.
    SetToday(QDate());
    QCOMPARE(Today(), QDate::currentDate());
}

// Runs with a QCoreApplication only, since none of these helpers needs a widget.
QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
