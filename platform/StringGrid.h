// A string grid as the screens use it: cells addressed (column, row) with the fixed cells
// counted in, per-cell edit masks, and the grid events the screens' handlers hang on.
// A new grid has no fixed cells, no editing, grid lines and a border, and no scroll bars, and
// is one stop of its window's tab order: Tab and Shift+Tab leave it, the arrow keys move
// between its cells.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <vector>

class QLineEdit;

namespace korvela::platform {

class CellDelegate;

// What a grid is built with, so that it takes its final shape once: each setter of a shape
// that a grid already has reshapes it again.
struct GridShape {
    int colCount = 0;
    int rowCount = 0;
    // Fixed cells are drawn in the button face, take no editing and are never the current
    // cell. The top fixed row stays in place when the grid scrolls.
    int fixedRows = 0;
    int fixedCols = 0;
    int colWidth = 64;  // every column, until SetColWidth
    int defaultRowHeight = 24;
    // Lines between the cells; a column or row with lines is one pixel wider or higher.
    bool gridLines = true;
    // Whether the fixed cells have lines too (when the grid has lines at all). Without them a
    // fixed cell fills its line's pixel, so the columns keep their places.
    bool fixedLines = true;
};

class StringGrid : public QTableWidget {
    Q_OBJECT
  public:
    StringGrid(QWidget* parent, const QRect& place, const GridShape& shape);

    void SetColCount(int n);
    void SetRowCount(int n);
    int ColCount() const { return m_colCount; }
    int RowCount() const { return m_rowCount; }

    void SetColWidth(int col, int px);
    void SetRowHeight(int row, int px);
    void SetEditing(bool on);
    void SetBorder(bool on);
    void SetVerticalScrollBar(bool on);
    void SetTabStop(bool on);
    // Tab and Shift+Tab move from cell to cell instead of leaving the grid; Ctrl+Tab and
    // Ctrl+Shift+Tab then leave it.
    void SetTabMovesCells(bool on);
    void SetRangeSelect(bool on);
    // The hint shown when the pointer rests on the grid; a screen reader says it too.
    void SetHint(const QString& text);
    // The colour behind the cells that are not fixed.
    void SetCellColor(const QColor& color);
    // The top fixed row drawn as the fixed rows below it (text at the top left, as far in as
    // the cells' texts, no lines) instead of as a header of its columns; for titles that run
    // over several fixed rows.
    void SetHeaderLikeCells(bool on);

    // The title of each column, which a screen reader gives as the description of each of the
    // column's cells. The cells hold it only while a screen reader listens, so that a grid keeps
    // nothing a cell otherwise.
    void SetColumnTitles(const QStringList& titles);

    QString Cell(int col, int row) const;
    // Never raises OnSetEditText; an open editor of that cell shows the new text.
    void SetCell(int col, int row, const QString& text);

    // The current cell.
    int Col() const;
    int Row() const;
    // Makes (col, row) the current cell, raising OnSelectCell as a user's move does.
    void SelectCell(int col, int row);

    // Asked whenever a cell's editor opens; an empty mask admits any text.
    std::function<QString(int col, int row)> OnGetEditMask;
    // At every change of the editor's text, and once more when an editor whose text was
    // changed closes. The cell holds the text already.
    std::function<void(int col, int row, const QString& value)> OnSetEditText;
    // Before the current cell moves; canSelect starts true.
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    // The focus left the grid (or its editor) for another control of the same window. Runs
    // from the event loop after the focus change, or earlier when a button of the window is
    // clicked; a message box never counts as a leave.
    std::function<void()> OnExit;

    ~StringGrid() override;
    // Stops every report to the screen: the screen that set the handlers is going away, and
    // closing an open editor while the windows are torn down must not reach it.
    void Detach();

    // Queues OnExit as the focus leaving the grid does.
    void Leave();

    // Commits an open editor and closes it (done before any message box is shown).
    void CommitEdit();
    // Opens the editor of cell (col, row) with the cursor after its text, so that typing goes
    // on where it stopped. Nothing happens while the grid is hidden or an editor is open.
    void EditCell(int col, int row);
    // The open cell editor, or null.
    QLineEdit* Editor() const;
    bool IsFixed(int col, int row) const;
    // The model index of cell (col, row); the top fixed row is the header and has none.
    QModelIndex IndexOf(int col, int row) const;

  protected:
    // A key that the current cell's mask refuses opens no editor and changes nothing.
    void keyPressEvent(QKeyEvent* event) override;
    // A grid without a scroll bar in the wheel's direction does not scroll.
    void wheelEvent(QWheelEvent* event) override;
    // A cell whose text is wider than its column shows the whole text as its tip.
    bool viewportEvent(QEvent* event) override;

  private:
    friend class CellDelegate;
    friend class GridSelectionModel;
    friend class GridHeader;
    friend class CellDescriptions;

    // The shape before a change, so that a reshape touches only what the change moved.
    struct Before {
        int headerRows;
        int fixedRows;
        int fixedCols;
        std::vector<QString> topRow;
    };

    int HeaderRows() const { return m_fixedRows > 0 ? 1 : 0; }
    int ScreenRow(const QModelIndex& index) const { return index.row() + HeaderRows(); }
    Before Snapshot() const;
    void Reshape(const Before& before);
    void SetFixedFlags(int col, int row);
    QTableWidgetItem* CellItem(int col, int row) const;
    void FocusChanged(QWidget* old, QWidget* now);
    bool Contains(const QWidget* w) const;
    int GridLine() const { return m_gridLines ? 1 : 0; }
    bool HasLines(int col, int row) const {
        return m_gridLines && (m_fixedLines || !IsFixed(col, row));
    }
    // Moves the focus to the next (or previous) control of the window, out of the grid.
    void LeaveByTab(bool next);
    bool RefusesKey(const QKeyEvent& event) const;
    bool Clipped(const QModelIndex& index) const;
    // Gives every cell that is not fixed its column's title as its accessible description,
    // and the columns of a grid without a drawn header their titles as header names.
    void DescribeCells();

    int m_colCount = 0;
    int m_rowCount = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    int m_defaultRowHeight = 24;
    bool m_gridLines = true;
    bool m_fixedLines = true;
    int m_defaultColWidth = 64;
    bool m_headerLikeCells = false;
    std::vector<int> m_colWidths;
    std::vector<int> m_rowHeights;  // 0: the default height
    QStringList m_columnTitles;
    CellDelegate* m_delegate;
};

}  // namespace korvela::platform
