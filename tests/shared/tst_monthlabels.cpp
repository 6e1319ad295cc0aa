/*
 * Checks the month-label helpers: building "Mon - yyyy" text from a month and year and reading it
 * back, counting the months between two labels, filling a date combo box and naming the present
 * and next month. presentMonth fixes the clock through Platform::SetToday, and cleanup clears it
 * with a null date after every test so that no other test sees a fixed date. Unreadable labels
 * raise Platform::ConversionError, and counts outside qint16 raise Platform::OverflowError.
 */
#include "platform/Clock.h"
#include "platform/NumberParse.h"
#include "shared/ZoS_General.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace ZoS_General;

class TestMonthLabels : public QObject {
    Q_OBJECT
private slots:
    void makeMonthLabel_data();
    void makeMonthLabel();
    void getMonthNumber_data();
    void getMonthNumber();
    void getYearNumber();
    void monthsInclusive_data();
    void monthsInclusive();
    void monthsInclusiveFailures();
    void fillDateCombo_data();
    void fillDateCombo();
    void fillDateComboEditableFutureDateList();
    void fillDateComboBadLabelLeavesListAlone();
    void presentMonth_data();
    void presentMonth();
    void cleanup() { Platform::SetToday(QDate()); }
};

// Months −1, 0 and 13 wrap to Nov, Dec and Jan without changing the year, and anything further out
// gives empty text. The year is not padded.
void TestMonthLabels::makeMonthLabel_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("expected");
    QTest::newRow("March") << 3 << 2007 << "Mar - 2007";
    QTest::newRow("December") << 12 << 2007 << "Dec - 2007";
    QTest::newRow("-1 is November, same year") << -1 << 2008 << "Nov - 2008";
    QTest::newRow("0 is December, same year") << 0 << 2008 << "Dec - 2008";
    QTest::newRow("13 is January, same year") << 13 << 2008 << "Jan - 2008";
    QTest::newRow("14 is nothing") << 14 << 2008 << "";
    QTest::newRow("-2 is nothing") << -2 << 2008 << "";
    QTest::newRow("short year") << 7 << 999 << "Jul - 999";
    QTest::newRow("largest year") << 1 << 32767 << "Jan - 32767";
}

void TestMonthLabels::makeMonthLabel()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, expected);
    QCOMPARE(MakeMonthLabel(qint16(month), qint16(year)), expected);
}

// The month comes from the first three letters, ignoring case; an unknown name or shorter text
// gives 0.
void TestMonthLabels::getMonthNumber_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("expected");
    QTest::newRow("capitalised") << "Mar - 2007" << 3;
    QTest::newRow("lower case") << "mar - 2007" << 3;
    QTest::newRow("upper case") << "DEC - 2007" << 12;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no month") << "Xyz - 2007" << 0;
    QTest::newRow("too short") << "Ma" << 0;
}

void TestMonthLabels::getMonthNumber()
{
    QFETCH(QString, label);
    QFETCH(int, expected);
    QCOMPARE(int(GetMonthNumber(label)), expected);
}

// A year that is not a number, or empty text, throws instead of giving 0.
void TestMonthLabels::getYearNumber()
{
    QCOMPARE(int(GetYearNumber("Mar - 2007")), 2007);
    QCOMPARE(int(GetYearNumber("mar - 1999")), 1999);
    QVERIFY_THROWS_EXCEPTION(Platform::ConversionError, GetYearNumber("Mar - abcd"));
    QVERIFY_THROWS_EXCEPTION(Platform::ConversionError, GetYearNumber(""));
}

// The count is (stop year − start year) × 12 + stop month − start month + 1. Dec - 2007 to Jan -
// 2008 is 12 + 1 − 12 + 1 = 2, and a swapped pair gives 0 or less. Jan - 1000 to Jan - 3730 is
// 2730 × 12 + 1 = 32761. An unknown month counts as 0, so Xyz to Feb is 2 + 1 = 3.
void TestMonthLabels::monthsInclusive_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("expected");
    QTest::newRow("same month") << "Mar - 2007" << "Mar - 2007" << 1;
    QTest::newRow("across new year") << "Dec - 2007" << "Jan - 2008" << 2;
    QTest::newRow("swapped") << "Jan - 2008" << "Dec - 2007" << 0;
    QTest::newRow("further back") << "Jan - 2008" << "Nov - 2007" << -1;
    QTest::newRow("a year") << "Jan - 2007" << "Dec - 2007" << 12;
    QTest::newRow("largest") << "Jan - 1000" << "Jan - 3730" << 32761;
    QTest::newRow("no month counts as 0") << "Xyz - 2007" << "Feb - 2007" << 3;
}

void TestMonthLabels::monthsInclusive()
{
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(int, expected);
    QCOMPARE(int(MonthsInclusive(start, stop)), expected);
}

// Jan - 1000 to Dec - 3730 is 32772 months, past 32767, and Jan - 9999 to Jan - 1000 is −107987,
// below −32768. A bad label on either side throws a conversion error.
void TestMonthLabels::monthsInclusiveFailures()
{
    QVERIFY_THROWS_EXCEPTION(Platform::OverflowError, MonthsInclusive("Jan - 1000", "Dec - 3730"));
    QVERIFY_THROWS_EXCEPTION(Platform::OverflowError, MonthsInclusive("Jan - 9999", "Jan - 1000"));
    QVERIFY_THROWS_EXCEPTION(Platform::ConversionError, MonthsInclusive("", "Jan - 2008"));
    QVERIFY_THROWS_EXCEPTION(Platform::ConversionError, MonthsInclusive("Jan - 2008", "Jan - 20x8"));
}

// Labels run from the start in steps of the given months while they are before the stop, and the
// stop is added unless a step landed on it. When the box is cleared, the previously selected text
// is kept if listed; otherwise entry 0 is selected. Without clearing, new labels go in at the top
// and labels already listed are skipped, except the start and, when the span is under one step,
// the stop. The selected text stays selected.
void TestMonthLabels::fillDateCombo_data()
{
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("selectedAfter");

    QTest::newRow("yearly, stop off the step")
        << true << QStringList() << -1 << "Mar - 2007" << "Jun - 2009" << 12
        << QStringList{"Mar - 2007", "Mar - 2008", "Mar - 2009", "Jun - 2009"} << "Mar - 2007";
    QTest::newRow("yearly, exactly one step")
        << true << QStringList() << -1 << "Mar - 2007" << "Mar - 2008" << 12
        << QStringList{"Mar - 2007", "Mar - 2008"} << "Mar - 2007";
    QTest::newRow("monthly across new year")
        << true << QStringList() << -1 << "Nov - 2007" << "Feb - 2008" << 1
        << QStringList{"Nov - 2007", "Dec - 2007", "Jan - 2008", "Feb - 2008"} << "Nov - 2007";
    QTest::newRow("start equals stop")
        << true << QStringList() << -1 << "May - 2010" << "May - 2010" << 12
        << QStringList{"May - 2010"} << "May - 2010";
    QTest::newRow("later start than stop")
        << true << QStringList() << -1 << "May - 2010" << "Jan - 2009" << 12
        << QStringList{"May - 2010", "Jan - 2009"} << "May - 2010";
    QTest::newRow("previous text kept when listed")
        << true << QStringList{"Jan - 2000", "Mar - 2008"} << 1 << "Mar - 2007" << "Mar - 2010" << 12
        << QStringList{"Mar - 2007", "Mar - 2008", "Mar - 2009", "Mar - 2010"} << "Mar - 2008";
    QTest::newRow("previous text gone, entry 0")
        << true << QStringList{"Jan - 2000"} << 0 << "Mar - 2007" << "Mar - 2010" << 12
        << QStringList{"Mar - 2007", "Mar - 2008", "Mar - 2009", "Mar - 2010"} << "Mar - 2007";
    QTest::newRow("not cleared, listed label skipped")
        << false << QStringList{"Mar - 2008"} << 0 << "Mar - 2007" << "Mar - 2010" << 12
        << QStringList{"Mar - 2007", "Mar - 2009", "Mar - 2010", "Mar - 2008"} << "Mar - 2008";
    QTest::newRow("not cleared, listed stop skipped")
        << false << QStringList{"Mar - 2010"} << 0 << "Mar - 2007" << "Mar - 2010" << 12
        << QStringList{"Mar - 2007", "Mar - 2008", "Mar - 2009", "Mar - 2010"} << "Mar - 2010";
    QTest::newRow("not cleared, start always inserted")
        << false << QStringList{"Mar - 2007"} << 0 << "Mar - 2007" << "Mar - 2009" << 12
        << QStringList{"Mar - 2007", "Mar - 2008", "Mar - 2009", "Mar - 2007"} << "Mar - 2007";
    QTest::newRow("not cleared, short span not compared")
        << false << QStringList{"Apr - 2007"} << 0 << "Mar - 2007" << "Apr - 2007" << 12
        << QStringList{"Mar - 2007", "Apr - 2007", "Apr - 2007"} << "Apr - 2007";
}

// The selection must sit on the first entry with the expected text, which matters where a label
// appears twice.
void TestMonthLabels::fillDateCombo()
{
    QFETCH(bool, clearFirst);
    QFETCH(QStringList, before);
    QFETCH(int, selectedBefore);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(int, step);
    QFETCH(QStringList, after);
    QFETCH(QString, selectedAfter);

    QComboBox combo;
    combo.addItems(before);
    combo.setCurrentIndex(selectedBefore);
    FillDateCombo(clearFirst, &combo, start, stop, qint16(step));

    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    QCOMPARE(entries, after);
    QCOMPARE(combo.currentText(), selectedAfter);
    QCOMPARE(combo.currentIndex(), int(after.indexOf(selectedAfter)));
}

// The TOTAL tab's future-date list: an editable box showing the start month,
// filled every six months from January five years on, then monthly from the
// start month without clearing.
void TestMonthLabels::fillDateComboEditableFutureDateList()
{
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText("Mar - 2007");

    FillDateCombo(true, &combo, "Jan - 2012", "Jan - 2112", 6);
    // Jan - 2012 to Jan - 2112 every six months is 100 × 2 + 1 = 201 labels, and the box then
    // shows the first of them instead of the typed Mar - 2007.
    QCOMPARE(combo.count(), 201);
    QCOMPARE(combo.itemText(1), QString("Jul - 2012"));
    QCOMPARE(combo.itemText(200), QString("Jan - 2112"));
    QCOMPARE(combo.currentText(), QString("Jan - 2012"));

    // The monthly labels go in ahead of the half-yearly ones, while the shown text stays on Jan -
    // 2012.
    FillDateCombo(false, &combo, "Mar - 2007", "Jan - 2012", 1);
    // Mar 2007 .. Dec 2011 are 58 months; Jan 2012 was listed already.
    QCOMPARE(combo.count(), 201 + 58);
    QCOMPARE(combo.itemText(0), QString("Mar - 2007"));
    QCOMPARE(combo.itemText(57), QString("Dec - 2011"));
    QCOMPARE(combo.itemText(58), QString("Jan - 2012"));
    QCOMPARE(combo.itemText(59), QString("Jul - 2012"));
    QCOMPARE(combo.currentText(), QString("Jan - 2012"));
    QCOMPARE(combo.lineEdit()->text(), QString("Jan - 2012"));
}

// The bad stop label throws before anything changes, so both the entries and the selection
// survive.
void TestMonthLabels::fillDateComboBadLabelLeavesListAlone()
{
    QComboBox combo;
    combo.addItems({"Mar - 2007", "Mar - 2008"});
    combo.setCurrentIndex(1);
    QVERIFY_THROWS_EXCEPTION(Platform::ConversionError,
                             FillDateCombo(true, &combo, "Mar - 2007", "garbage", 12));
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.currentText(), QString("Mar - 2008"));
}

// December 31 checks that the next month rolls into January of the following year.
void TestMonthLabels::presentMonth_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("next");
    QTest::newRow("March") << QDate(2007, 3, 1) << "Mar - 2007" << "Apr - 2007";
    QTest::newRow("December") << QDate(2007, 12, 31) << "Dec - 2007" << "Jan - 2008";
}

void TestMonthLabels::presentMonth()
{
    QFETCH(QDate, today);
    QFETCH(QString, present);
    QFETCH(QString, next);
    Platform::SetToday(today);
    QCOMPARE(PresentMonthLabel(), present);
    QCOMPARE(MonthAfterPresentLabel(), next);
}

QTEST_MAIN(TestMonthLabels)
#include "tst_monthlabels.moc"
