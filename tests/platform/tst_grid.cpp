// The results grid: rows added as TAB-separated text, read back by row and
// column with the header row counted, whether rows come in at the end (as a
// report adds them) or in between.
#include "platform/Grid.h"

#include <QSignalSpy>
#include <QtTest>

using Platform::Grid;

namespace {

// Column 0 of every row, the header row included.
QStringList FirstColumn(const Grid &grid)
{
    QStringList cells;
    for (int r = 0; r < grid.Rows(); ++r)
        cells << grid.TextMatrix(r, 0);
    return cells;
}

} // namespace

class TestGrid : public QObject {
    Q_OBJECT
private slots:
    void rowsAtTheEndReadBack();
    void afterRowsAtTheEnd_data();
    void afterRowsAtTheEnd();
    void headerFromFirstRow();
    void clipOfSelectedRows();
    void shownGridHoldsEveryRow();
    void rowsAtTheEndAnnouncedOnce();
};

void TestGrid::rowsAtTheEndReadBack()
{
    Grid grid;
    grid.SetRows(1);
    grid.AddItem(QStringLiteral("1 \tJan - 2009\t$5 "));
    grid.AddItem(QStringLiteral("2 \t\t"));
    grid.AddItem(QStringLiteral("3 \tMar - 2009\t$7 \textra"));
    QCOMPARE(grid.Rows(), 4);
    QCOMPARE(grid.Cols(), 4);   // the widest row
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("Jan - 2009"));
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("2 "));
    QCOMPARE(grid.TextMatrix(2, 1), QString());   // empty cells stay empty
    QCOMPARE(grid.TextMatrix(2, 2), QString());
    QCOMPARE(grid.TextMatrix(3, 3), QStringLiteral("extra"));
    QCOMPARE(grid.TextMatrix(1, 3), QString());   // a short row has no more cells
    QCOMPARE(grid.TextMatrix(4, 0), QString());   // no row 4
}

// Whatever comes after rows added at the end sees them in their place.
void TestGrid::afterRowsAtTheEnd_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("insert in between") << "insert" << QStringList{"", "A", "X", "B", "C"};
    QTest::newRow("insert in front of all") << "front" << QStringList{"X", "", "A", "B", "C"};
    QTest::newRow("remove a row") << "remove" << QStringList{"", "B", "C"};
    QTest::newRow("more rows at the end") << "append" << QStringList{"", "A", "B", "C", "X"};
    QTest::newRow("rows cut") << "cut" << QStringList{"", "A"};
    QTest::newRow("cell written") << "write" << QStringList{"", "A", "X", "C"};
    QTest::newRow("emptied") << "clear" << QStringList{"", "", "", ""};
}

void TestGrid::afterRowsAtTheEnd()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, expected);
    Grid grid;
    grid.SetRows(1);
    for (const char *row : {"A\ta2", "B\tb2", "C\tc2"})
        grid.AddItem(QString::fromLatin1(row));
    if (operation == QLatin1String("insert"))
        grid.AddItem(QStringLiteral("X"), 2);
    else if (operation == QLatin1String("front"))
        grid.AddItem(QStringLiteral("X"), 0);
    else if (operation == QLatin1String("remove"))
        grid.RemoveItem(1);
    else if (operation == QLatin1String("append"))
        grid.AddItem(QStringLiteral("X"), grid.Rows());
    else if (operation == QLatin1String("cut"))
        grid.SetRows(2);
    else if (operation == QLatin1String("write"))
        grid.SetTextMatrix(2, 0, QStringLiteral("X"));
    else if (operation == QLatin1String("clear"))
        grid.Clear();
    QCOMPARE(FirstColumn(grid), expected);
}

// Row 0 made the fixed row keeps its texts as the header; the rows below
// move up one place in the table but keep their numbers.
void TestGrid::headerFromFirstRow()
{
    Grid grid;
    grid.SetRows(0);
    grid.AddItem(QStringLiteral("Index\tPeriod"));
    grid.AddItem(QStringLiteral("1 \t1 "));
    grid.AddItem(QStringLiteral("2 \t1 "));
    grid.SetFixedRows(1);
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Period"));
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("2 "));
    grid.AddItem(QStringLiteral("3 \t2 "));
    grid.SetFormatString(QStringLiteral("<Index|^Period"));
    QCOMPARE(FirstColumn(grid), (QStringList{"Index", "1 ", "2 ", "3 "}));
}

void TestGrid::clipOfSelectedRows()
{
    Grid grid;
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.AddItem(QStringLiteral("1 \ta"));
    grid.AddItem(QStringLiteral("2 \tb"));
    grid.AddItem(QStringLiteral("3 \tc"));
    grid.SetRow(2);
    grid.SetCol(0);
    grid.SetRowSel(3);
    grid.SetColSel(1);
    QCOMPARE(grid.Clip(), QStringLiteral("2 \tb\r3 \tc"));
    grid.SetRow(1);
    grid.SelectToEnd();
    QCOMPARE(grid.Clip(), QStringLiteral("1 \ta\r2 \tb\r3 \tc"));
}

// A grid on the screen shows every row added, without being read first.
void TestGrid::shownGridHoldsEveryRow()
{
    Grid grid;
    grid.resize(400, 300);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    for (int i = 1; i <= 50; ++i)
        grid.AddItem(QStringLiteral("%1 \tx").arg(i));
    grid.grab();   // paints the grid as the screen would
    QCOMPARE(grid.model()->rowCount(), 50);
    QCOMPARE(grid.model()->index(49, 0).data().toString(), QStringLiteral("50 "));
}

// A block of rows added at the end reaches the views as one change.
void TestGrid::rowsAtTheEndAnnouncedOnce()
{
    Grid grid;
    grid.SetRows(1);
    grid.SetFixedRows(1);
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    for (int i = 1; i <= 100; ++i)
        grid.AddItem(QStringLiteral("%1 \tx\ty").arg(i));
    QCOMPARE(grid.TextMatrix(100, 2), QStringLiteral("y"));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(changed.count(), 1);
    const QModelIndex topLeft = changed.at(0).at(0).value<QModelIndex>();
    const QModelIndex bottomRight = changed.at(0).at(1).value<QModelIndex>();
    QCOMPARE(topLeft.row(), 0);
    QCOMPARE(bottomRight.row(), 99);
    QCOMPARE(bottomRight.column(), 2);
}

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
