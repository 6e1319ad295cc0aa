#pragma once
// A spreadsheet-style grid over QTableWidget, addressed the way the results
// windows work with it: rows counted from 0 with the fixed (header) row
// included, rows added as TAB-separated text, a header made from a format
// string ("<Index|^Period|..."), and the selection read as text.
//
// The one fixed row is kept in the table's horizontal header, so it stays in
// view while the rows scroll under it; every other row is a table row.
//
// Cells show their text without the trailing blanks that pad the record
// format; the texts themselves (read, copied, saved) keep them.
//
// Rows added at the end come in one by one while a report is built; they are
// gathered and put into the table together (one row insertion, one change
// notice) before anything reads or shows the grid.
#include <QList>
#include <QString>
#include <QTableWidget>

namespace Platform {

class Grid : public QTableWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);

    // Rows and columns, the fixed row included.
    int Rows() const;
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols);
    // 0 or 1: with 1, row 0 is the header that stays in view.
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int fixedRows);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString &text);

    // Inserts a row in front of row `position` (appends when position is
    // Rows() or beyond); the TAB-separated parts of rowText fill its cells
    // from column 0, and the grid grows columns when a row has more parts.
    void AddItem(const QString &rowText, int position);
    void AddItem(const QString &rowText) { AddItem(rowText, Rows()); }
    void RemoveItem(int row);
    // Empties every cell, the header included; rows and columns stay.
    void Clear();

    // Column titles and alignments: fields separated by "|", each title after
    // an optional "<" (left), "^" (centred) or ">" (right). Sets the number
    // of columns to the number of fields and the fixed row's texts.
    void SetFormatString(const QString &format);

    void SetRowHeight(int row, int twips);
    void SetColWidth(int col, int twips);
    // Column fitted to its heading.
    void FitColToHeading(int col);
    // Widens every column too narrow for a cell's shown text or for the
    // longest word of its title, then makes the fixed row high enough for
    // every title wrapped in its column. Sizes already large enough stay.
    void FitToContents();

    // Current cell and the selection from it to (RowSel, ColSel).
    int Row() const;
    int Col() const;
    void SetRow(int row);
    void SetCol(int col);
    void SetRowSel(int row);
    void SetColSel(int col);
    // Selects from the current cell's row and column 0 to the last row and column.
    void SelectToEnd();

    // The selected cells' texts: TAB between the cells of a row, CR between rows.
    QString Clip() const;

protected:
    bool event(QEvent *e) override;
    bool viewportEvent(QEvent *e) override;

private:
    // Puts the rows gathered at the end into the table.
    void FlushPendingRows() const;
    QString HeaderText(int col) const;
    void SetHeaderText(int col, const QString &text);
    void ApplySelection();

    int m_fixedRows = 0;
    mutable QList<QString> m_pendingRows;   // TAB-separated row texts
    int m_row = 0, m_col = 0, m_rowSel = 0, m_colSel = 0;
};

} // namespace Platform
