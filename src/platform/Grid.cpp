/*
 * Keeps a QTableWidget in the grid numbering, where Rows() counts the fixed row (kept in the
 * horizontal header), the table rows and the appended rows still waiting in m_pendingRows. Most
 * readers and writers call FlushPendingRows first, and so does every event, so waiting rows are in
 * the table before anything uses them. The current cell and selection are held as grid row numbers
 * in m_row, m_col, m_rowSel and m_colSel, and ApplySelection turns them into table rows. A
 * delegate trims trailing blanks from what cells show while their texts keep them.
 */
#include "platform/Grid.h"

#include <QHeaderView>
#include <QSet>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Controls.h"

namespace Platform {

namespace {

// Rounds to the nearest pixel: 20 twips give 1.33, so 1 pixel; 23 twips give 1.53, so 2 pixels.
int ToPixels(int twips) { return static_cast<int>(std::lround(twips / double(TwipsPerPixel))); }

// Any mark other than '^' or '>' gives left alignment; every result is vertically centred.
Qt::Alignment AlignmentOf(QChar mark)
{
    if (mark == u'^')
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (mark == u'>')
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A cell's text as the grid shows it: without its trailing pad blanks.
QString ShownText(const QString &text)
{
    // Only trailing whitespace goes, so "  12.00  " shows as "  12.00", and an all-blank text
    // shows as empty.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Trims only the text that is painted; the item's text, read by TextMatrix and Clip, keeps its
// padding.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return ShownText(QStyledItemDelegate::displayText(value, locale));
    }
};

} // namespace

Grid::Grid(QWidget *parent) : QTableWidget(parent)
{
    setItemDelegate(new CellDelegate(this));
    setColumnCount(0);
    setRowCount(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font's line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView *header = horizontalHeader();
    header->setVisible(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setTextElideMode(Qt::ElideNone);
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
}

// Counting waiting rows keeps Rows() right for AddItem positions before any flush. For example, 1
// fixed row, 3 table rows and 2 waiting rows give 6.
int Grid::Rows() const { return rowCount() + int(m_pendingRows.size()) + m_fixedRows; }

void Grid::FlushPendingRows() const
{
    if (m_pendingRows.isEmpty())
        return;
    // The function is const so const readers can flush, and it changes the table through this
    // cast.
    auto *self = const_cast<Grid *>(this);
    // The buffer is emptied before any insertion, so a flush reached again during the insertion
    // finds nothing to add.
    const QList<QString> rows = std::exchange(m_pendingRows, {});
    const int first = rowCount();
    self->setRowCount(first + int(rows.size()));
    // The cells of the new rows are filled with the model quiet and then
    // announced as one changed block, not one notice per cell.
    QAbstractItemModel *m = model();
    const bool wasBlocked = m->blockSignals(true);
    int widest = 0;
    for (int r = 0; r < rows.size(); ++r) {
        int c = 0;
        // Columns were already grown in AddItem, so every part has a column; widest records the
        // most parts in any row.
        for (QStringView cell : QStringView(rows[r]).tokenize(u'\t'))
            self->setItem(first + r, c++, new QTableWidgetItem(cell.toString()));
        widest = std::max(widest, c);
    }
    m->blockSignals(wasBlocked);
    // The single notice is sent only if the caller had not blocked the model itself. For example,
    // 3 rows put at table row 10 with at most 4 parts mark the block (10,0) to (12,3).
    if (!wasBlocked && widest > 0)
        emit m->dataChanged(m->index(first, 0), m->index(first + int(rows.size()) - 1, widest - 1));
}

bool Grid::event(QEvent *e)
{
    // Flushing on every event means any paint, resize or show sees the waiting rows.
    FlushPendingRows();
    return QTableWidget::event(e);
}

bool Grid::viewportEvent(QEvent *e)
{
    FlushPendingRows();
    return QTableWidget::viewportEvent(e);
}

void Grid::SetRows(int rows)
{
    FlushPendingRows();
    // A negative count becomes 0. A count below the fixed rows first turns the header back into
    // row 0, so SetRows(0) leaves no rows at all.
    rows = std::max(rows, 0);
    if (rows < m_fixedRows)
        SetFixedRows(rows);
    // The table holds the rows other than the fixed one: SetRows(5) with a fixed row gives 4 table
    // rows.
    setRowCount(rows - m_fixedRows);
}

void Grid::SetCols(int cols)
{
    FlushPendingRows();
    setColumnCount(std::max(cols, 0));
}

void Grid::SetFixedRows(int fixedRows)
{
    FlushPendingRows();
    // Values above 1 act as 1 and negative ones as 0.
    fixedRows = std::clamp(fixedRows, 0, 1);
    if (fixedRows == m_fixedRows)
        return;
    if (fixedRows == 1) {
        // Row 0 becomes the header: its texts move into the fixed row.
        if (rowCount() == 0)
            insertRow(0);
        for (int c = 0; c < columnCount(); ++c) {
            const QTableWidgetItem *cell = item(0, c);
            SetHeaderText(c, cell ? cell->text() : QString());
        }
        removeRow(0);
        horizontalHeader()->setVisible(true);
    } else {
        // The header goes back into the table as row 0.
        insertRow(0);
        for (int c = 0; c < columnCount(); ++c) {
            const QString text = HeaderText(c);
            // Empty titles leave no item in row 0, and every header text is cleared so that no
            // stale title remains while the header is hidden.
            if (!text.isEmpty())
                setItem(0, c, new QTableWidgetItem(text));
            SetHeaderText(c, QString());
        }
        horizontalHeader()->setVisible(false);
    }
    m_fixedRows = fixedRows;
}

QString Grid::HeaderText(int col) const
{
    const QTableWidgetItem *h = horizontalHeaderItem(col);
    return h ? h->text() : QString();
}

void Grid::SetHeaderText(int col, const QString &text)
{
    QTableWidgetItem *h = horizontalHeaderItem(col);
    if (!h) {
        h = new QTableWidgetItem;
        setHorizontalHeaderItem(col, h);
    }
    h->setText(text);
}

QString Grid::TextMatrix(int row, int col) const
{
    FlushPendingRows();
    // Out-of-range cells read as an empty string; with a fixed row, row 0 reads the header's
    // title.
    if (col < 0 || col >= columnCount() || row < 0 || row >= Rows())
        return QString();
    if (row < m_fixedRows)
        return HeaderText(col);
    const QTableWidgetItem *cell = item(row - m_fixedRows, col);
    return cell ? cell->text() : QString();
}

void Grid::SetTextMatrix(int row, int col, const QString &text)
{
    FlushPendingRows();
    // Writes outside the grid are ignored without notice.
    if (col < 0 || col >= columnCount() || row < 0 || row >= Rows())
        return;
    if (row < m_fixedRows) {
        SetHeaderText(col, text);
        return;
    }
    QTableWidgetItem *cell = item(row - m_fixedRows, col);
    if (cell)
        cell->setText(text);
    else
        setItem(row - m_fixedRows, col, new QTableWidgetItem(text));
}

void Grid::AddItem(const QString &rowText, int position)
{
    // A text with no TAB is one cell; "a\tb\tc" is three. Columns grow before a row is buffered,
    // so flushing never has to add columns.
    const int cells = int(rowText.count(u'\t')) + 1;
    if (cells > columnCount())
        setColumnCount(cells);
    // Positions are clamped to 0..Rows(), so any position past the end appends.
    position = std::clamp(position, 0, Rows());
    if (position == Rows() && position >= m_fixedRows) {
        // A row at the end waits with the others until the grid is read or shown.
        if (m_pendingRows.isEmpty())
            m_pendingRows.reserve(1024);
        m_pendingRows.append(rowText);
        return;
    }
    FlushPendingRows();
    const QStringList parts = rowText.split(u'\t');
    // With a fixed row, row 0 is the header. The header goes back into the table, the new row is
    // inserted in front of it, and the new row then becomes the header.
    if (position < m_fixedRows) {
        // A row put in front of the header takes the header's place; the
        // header's texts become the first table row.
        SetFixedRows(0);
        insertRow(position);
        for (int c = 0; c < parts.size(); ++c)
            setItem(position, c, new QTableWidgetItem(parts[c]));
        SetFixedRows(1);
        return;
    }
    const int r = position - m_fixedRows;
    insertRow(r);
    for (int c = 0; c < parts.size(); ++c)
        setItem(r, c, new QTableWidgetItem(parts[c]));
}

void Grid::RemoveItem(int row)
{
    FlushPendingRows();
    // The fixed row and rows outside the grid cannot be removed this way.
    if (row < m_fixedRows || row >= Rows())
        return;
    removeRow(row - m_fixedRows);
    ApplySelection();   // the current row keeps its number
}

void Grid::Clear()
{
    FlushPendingRows();
    // Items are deleted but header items stay with empty texts; waiting rows were flushed first,
    // so they are emptied too.
    clearContents();
    for (int c = 0; c < columnCount(); ++c)
        if (horizontalHeaderItem(c))
            horizontalHeaderItem(c)->setText(QString());
}

void Grid::SetFormatString(const QString &format)
{
    FlushPendingRows();
    // An empty format still gives one field and so one column. "<Index|^Period|>Amount" gives
    // three columns aligned left, centre and right.
    const QStringList fields = format.split(u'|');
    setColumnCount(int(fields.size()));
    for (int c = 0; c < fields.size(); ++c) {
        QString title = fields[c];
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        // A title without a mark keeps its first character and is left-aligned.
        if (!title.isEmpty() && QStringLiteral("<^>").contains(title.at(0))) {
            align = AlignmentOf(title.at(0));
            title.remove(0, 1);
        }
        if (m_fixedRows == 1) {
            SetHeaderText(c, title);
            horizontalHeaderItem(c)->setTextAlignment(align | Qt::Alignment(Qt::TextWordWrap));
        } else if (rowCount() > 0) {
            SetTextMatrix(0, c, title);
        }
    }
}

void Grid::SetRowHeight(int row, int twips)
{
    FlushPendingRows();
    // The fixed row's height is the header's height, set as fixed.
    if (row < m_fixedRows) {
        horizontalHeader()->setFixedHeight(ToPixels(twips));
        return;
    }
    if (row < Rows())
        setRowHeight(row - m_fixedRows, ToPixels(twips));
}

void Grid::SetColWidth(int col, int twips)
{
    // Does not flush; columns outside the grid are ignored.
    if (col >= 0 && col < columnCount())
        setColumnWidth(col, ToPixels(twips));
}

void Grid::FitColToHeading(int col)
{
    if (col < 0 || col >= columnCount())
        return;
    const QString text = HeaderText(col);
    // The width follows the longest single word, so the title can wrap at its blanks; 16 pixels
    // are added and 24 is the least. Unlike FitToContents, this can also narrow the column.
    int width = 0;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        width = std::max(width, horizontalHeader()->fontMetrics().horizontalAdvance(word));
    setColumnWidth(col, std::max(width + 16, 24));
}

void Grid::FitToContents()
{
    FlushPendingRows();
    QHeaderView *header = horizontalHeader();
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int headerMargin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int gridLine = showGrid() ? 1 : 0;
    const QFontMetrics cellMetrics = fontMetrics();
    const QFontMetrics titleMetrics = header->fontMetrics();
    // Where the ten digits are equally wide (as in the program's font), a
    // column's texts are measured once per shape ("$0,000.00"), not per cell.
    bool digitsAlike = true;
    // If any digit 1 to 9 differs in width from 0, every cell is measured as it stands.
    for (char16_t d = u'1'; d <= u'9'; ++d)
        digitsAlike = digitsAlike && cellMetrics.horizontalAdvance(QChar(d)) == cellMetrics.horizontalAdvance(u'0');
    int titlesHeight = 0;
    for (int c = 0; c < columnCount(); ++c) {
        int widest = 0;
        QSet<QString> measured;
        for (int r = 0; r < rowCount(); ++r) {
            const QTableWidgetItem *cell = item(r, c);
            if (!cell)
                continue;
            QString shape = ShownText(cell->text());
            // With equal digits, "$1,234.56" and "$9,876.54" share the shape "$0,000.00", and the
            // set measures each shape only once per column.
            if (digitsAlike)
                for (QChar &ch : shape)
                    if (ch >= u'1' && ch <= u'9')
                        ch = u'0';
            if (!measured.contains(shape)) {
                widest = std::max(widest, cellMetrics.horizontalAdvance(shape));
                measured.insert(shape);
            }
        }
        // Only table rows are measured; the title is measured word by word, since it wraps within
        // the header.
        int needed = widest + 2 * textMargin + gridLine;
        const QString title = m_fixedRows == 1 ? HeaderText(c) : QString();
        for (const QString &word : title.split(u' ', Qt::SkipEmptyParts))
            needed = std::max(needed, titleMetrics.horizontalAdvance(word) + 2 * headerMargin);
        if (columnWidth(c) < needed)
            setColumnWidth(c, needed);
        if (!title.isEmpty()) {
            // Each title is wrapped into the column's final width less the header margins, and the
            // tallest of them sets the header height.
            const QRect area(0, 0, columnWidth(c) - 2 * headerMargin, QWIDGETSIZE_MAX);
            const QRect text = titleMetrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, title);
            titlesHeight = std::max(titlesHeight, text.height() + 2 * headerMargin);
        }
    }
    // The header height is only ever raised.
    if (header->height() < titlesHeight)
        header->setFixedHeight(titlesHeight);
}

int Grid::Row() const { return m_row; }
int Grid::Col() const { return m_col; }

void Grid::SetRow(int row)
{
    // Setting the current row collapses the row selection onto it; SetCol does the same for
    // columns.
    m_row = row;
    m_rowSel = row;
    ApplySelection();
}

void Grid::SetCol(int col)
{
    m_col = col;
    m_colSel = col;
    ApplySelection();
}

void Grid::SetRowSel(int row)
{
    // Moves only the far corner, so the selection spans from the current cell to it.
    m_rowSel = row;
    ApplySelection();
}

void Grid::SetColSel(int col)
{
    m_colSel = col;
    ApplySelection();
}

void Grid::SelectToEnd()
{
    // The current row stays; the selection runs from its column 0 to the last cell.
    m_col = 0;
    m_rowSel = Rows() - 1;
    m_colSel = Cols() - 1;
    ApplySelection();
}

void Grid::ApplySelection()
{
    FlushPendingRows();
    clearSelection();
    // Grid rows become table rows by subtracting the fixed row. For example, with a fixed row,
    // m_row 3 and m_rowSel 1 give table rows 0 to 2.
    const int top = std::min(m_row, m_rowSel) - m_fixedRows;
    const int bottom = std::max(m_row, m_rowSel) - m_fixedRows;
    const int left = std::min(m_col, m_colSel);
    const int right = std::max(m_col, m_colSel);
    // The range is clipped to the table, so the header row is never selected; a range wholly
    // outside leaves nothing selected.
    const int firstRow = std::max(top, 0);
    const int lastRow = std::min(bottom, rowCount() - 1);
    const int firstCol = std::max(left, 0);
    const int lastCol = std::min(right, columnCount() - 1);
    if (firstRow > lastRow || firstCol > lastCol)
        return;
    // The current cell is kept inside the range, and NoUpdate stops this call from changing the
    // selection set next.
    setCurrentCell(std::clamp(m_row - m_fixedRows, firstRow, lastRow), std::clamp(m_col, firstCol, lastCol),
                   QItemSelectionModel::NoUpdate);
    setRangeSelected(QTableWidgetSelectionRange(firstRow, firstCol, lastRow, lastCol), true);
}

QString Grid::Clip() const
{
    FlushPendingRows();
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return QString();
    // All ranges merge into one bounding rectangle, so unselected cells lying between ranges are
    // copied too.
    int top = ranges[0].topRow(), bottom = ranges[0].bottomRow();
    int left = ranges[0].leftColumn(), right = ranges[0].rightColumn();
    for (const QTableWidgetSelectionRange &r : ranges) {
        top = std::min(top, r.topRow());
        bottom = std::max(bottom, r.bottomRow());
        left = std::min(left, r.leftColumn());
        right = std::max(right, r.rightColumn());
    }
    QString clip;
    for (int r = top; r <= bottom; ++r) {
        // Rows are separated by a lone CR; missing cells add nothing between their TABs, and texts
        // keep their padding.
        if (r > top)
            clip += u'\r';
        for (int c = left; c <= right; ++c) {
            if (c > left)
                clip += u'\t';
            const QTableWidgetItem *cell = item(r, c);
            if (cell)
                clip += cell->text();
        }
    }
    return clip;
}

} // namespace Platform
