// A string grid as the screens use it: cells addressed (column, row) with the fixed cells
// counted in, per-cell edit masks, and the grid events the screens' handlers hang on.
// A new grid has no fixed cells, no editing, grid lines and a border, and no scroll bars, and
// is one stop of its window's tab order: Tab and Shift+Tab leave it, the arrow keys move
// between its cells.
//
// The grid paints its own cells, the way an item view of the style draws them, and holds its
// texts itself: a screen creates eighteen of these at start-up, and each must cost little more
// than a plain widget. The cell editor and the scroll bar are made only where they are used.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/CellUnit.h"
#include "platform/GridAxis.h"
#include "platform/GridSelection.h"

class QAction;
class QInputEvent;
class QLineEdit;
class QScrollBar;
class QStyleOptionViewItem;

namespace korvela::platform {

class MaskLineEdit;

// What a grid is built with, so that it takes its final shape once.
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

class StringGrid : public QFrame {
    Q_OBJECT
  public:
    StringGrid(QWidget* parent, const QRect& place, const GridShape& shape);

    void SetColCount(int n);
    void SetRowCount(int n);
    int ColCount() const { return m_columns.Count(); }
    int RowCount() const { return m_rows.Count(); }
    // The header: the top fixed row (when there is one), which stays in place when the grid
    // scrolls; the rows below it are the body.
    int HeaderRows() const { return m_fixedRows > 0 ? 1 : 0; }
    int BodyRows() const { return RowCount() - HeaderRows(); }

    void SetColWidth(int col, int px);
    void SetRowHeight(int row, int px);
    void SetEditing(bool on);
    void SetBorder(bool on);
    // A scroll bar shown while the rows do not all fit, and wheel scrolling with it.
    void SetVerticalScrollBar(bool on);
    void SetTabStop(bool on);
    // Tab and Shift+Tab move from cell to cell instead of leaving the grid; Ctrl+Tab and
    // Ctrl+Shift+Tab then leave it.
    void SetTabMovesCells(bool on);
    // A rectangle of cells can be selected (Shift with the arrow keys, or dragging).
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
    // column's cells that is not fixed.
    void SetColumnTitles(const QStringList& titles) { m_columnTitles = titles; }
    QString ColumnTitle(int col) const { return m_columnTitles.value(col); }
    // What the numbers of each column count, for reading a number pasted into its cells (a
    // column not named counts plain numbers).
    void SetColumnUnits(std::vector<CellUnit> units) { m_columnUnits = std::move(units); }
    CellUnit ColumnUnit(int col) const;

    QString Cell(int col, int row) const;
    // Never raises OnSetEditText; an open editor of that cell shows the new text.
    void SetCell(int col, int row, const QString& text);

    // The current cell.
    int Col() const;
    int Row() const;
    // Makes (col, row) the current cell, raising OnSelectCell as a user's move does.
    void SelectCell(int col, int row);
    // The selected cells (columns across, rows down; empty when nothing is selected). Fixed
    // cells inside it are never shown selected.
    QRect Selection() const { return m_selection.Cells(); }

    // Where cell (col, row) is drawn, in the grid's own coordinates, as the grid is scrolled
    // now (null for a cell outside the grid).
    QRect CellRect(int col, int row) const;
    // The first row below the fixed top row that is in view, and scrolling to put a row there.
    int TopRow() const { return HeaderRows() + m_rows.Position(); }
    void SetTopRow(int row);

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
    // A paste that the cells cannot take whole, refused: the message that says why. Without a
    // handler the grid beeps and shows the message as a tip at the cell.
    std::function<void(const QString& text)> OnPasteRefused;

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
    // The items a screen puts at the top of the grid's context menu, above Copy and Paste.
    void SetMenuActions(const QList<QAction*>& actions);
    // Whether `w` is the grid or a widget inside it (its editor, its scroll bar).
    bool Contains(const QWidget* w) const;
    bool IsFixed(int col, int row) const;

  signals:
    // A typed key the cell's mask refuses, after the beep and the tip that says the limit.
    void KeyRefused(int col, int row, const QString& limit);
    // A cell's editor opened, and later closed (its text committed or not).
    void EditorOpened(int col, int row);
    void EditorClosed(int col, int row);
    // A paste on closed cells is about to write them, and has written them.
    void PasteBegins();
    void PasteEnds(const QRect& cells);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A grid without a scroll bar does not scroll by the wheel.
    void wheelEvent(QWheelEvent* event) override;
    // The screen's items, then Copy and Paste on the current cell.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // A cell whose text is wider than its column shows the whole text as its tip.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    // The grid's parts lie in files of their own beside this one, one concern a file; each
    // group below names its file. The parts share the grid's state, never each other's.
    using Pos = GridPos;  // a cell, its row counted with the fixed rows
    using Select = GridSelection::Command;
    // How the current cell moves, as the keys move it.
    enum class Move { Up, Down, Left, Right, Next, Previous, Home, End, PageUp, PageDown };

    // Shape and cells: StringGrid.cpp.
    int GridLine() const { return m_gridLines ? 1 : 0; }
    bool HasLines(int col, int row) const {
        return m_gridLines && (m_fixedLines || !IsFixed(col, row));
    }
    QString& CellText(int col, int row) { return m_cells[std::size_t(row) * ColCount() + col]; }
    const QString& CellText(int col, int row) const {
        return m_cells[std::size_t(row) * ColCount() + col];
    }
    bool InGrid(int col, int row) const {
        return col >= 0 && col < ColCount() && row >= 0 && row < RowCount();
    }
    bool Selectable(const Pos& p) const { return InGrid(p.col, p.row) && !IsFixed(p.col, p.row); }
    bool Editable(const Pos& p) const { return m_editing && p.Valid() && !IsFixed(p.col, p.row); }
    void Reshape(int cols, int rows);

    // Geometry and scrolling: StringGridGeometry.cpp (the sizes and scroll positions themselves
    // are the two GridAxis).
    int HeaderHeight() const { return HeaderRows() > 0 ? m_rows.Pixels(0) : 0; }
    // Where the rows below the header are drawn, and the header above them.
    QRect CellsArea() const;
    QRect HeaderArea() const;
    Pos CellAt(const QPoint& at) const;  // a cell of the cells' area, or none
    void ScrollTo(const Pos& cell);
    void ScrollToRow(int bodyRow);
    void ScrollToColumn(int col);
    // Fits the scroll positions and the scroll bar to the rows, and places an open editor
    // anew, since the cells' area may have changed.
    void UpdateScrollBar();

    // Painting: StringGridPainting.cpp.
    void InitItemOption(QStyleOptionViewItem& option) const;
    void InitCellOption(QStyleOptionViewItem& option, int col, int row) const;
    void PaintCell(QPainter& painter, QStyleOptionViewItem& option, int col, int row) const;
    void PaintHeader(QPainter& painter, bool recording) const;
    bool Clipped(int col, int row) const;

    // The current cell, the selection and the keys, the Tab rule with them:
    // StringGridKeys.cpp.
    bool InSelection(int col, int row) const {
        return !IsFixed(col, row) && m_selection.Contains(col, row);
    }
    // The current cell moves, raising OnSelectCell first; false when it stays. A move that
    // selects the cell alone starts the next range there.
    bool SetCurrent(const Pos& to, Select command, bool scroll = true);
    void ApplySelection(const Pos& anchor, const Pos& to, Select command);
    // Ctrl with Home and End goes to the first or last row as well.
    Pos MoveFrom(Move move, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // The first cell that can be current: below the fixed rows, right of the fixed columns.
    Pos FirstCell() const;
    // Typing with no current cell goes to the first cell.
    void EnsureCurrent();
    Select CommandFor(const QInputEvent* event, const Pos& at) const;
    void KeyboardSearch(const QString& text);
    // What the mask of the current cell refuses of a key that opens its editor, or nothing.
    QString KeyRefusal(const QKeyEvent& event) const;
    // The beep and the tip at the cell.
    void RefuseKey(const Pos& cell, const QString& limit);
    void ShowTip(const Pos& cell, const QString& text);
    // Moves the focus to the next (or previous) control of the window, out of the grid.
    void LeaveByTab(bool next);
    // Tab and Shift+Tab in the open editor; false for any other key.
    bool TabFromEditor(const QKeyEvent& key);

    // The mouse: StringGridMouse.cpp.
    bool NearEdge(const QPoint& at) const;
    void AutoScroll();

    // Pasting: StringGridPasting.cpp. A text of several lines or tab-separated cells fills a
    // block of cells from the current (or edited) one.
    void PasteOnCell(const QString& text);
    void PasteIntoEditor(const QString& text);
    void PasteBlock(const Pos& from, const QList<QStringList>& rows);
    // The text a pasted text gives cell (col, row) whose whole text it replaces, or false and
    // why not.
    bool PastedCellText(int col, int row, const QString& pasted, QString& text, QString& why) const;
    void RefusePaste(const Pos& cell, const QString& why);
    // Puts a pasted text into a cell as a user's edit: the cell shows it and the screen is told.
    void StorePasted(int col, int row, const QString& text);

    // Leaving the grid: StringGridLeaving.cpp.
    void FocusChanged(QWidget* old, QWidget* now);

    // The cell editor's life: StringGridEditor.cpp.
    bool Edit(const Pos& cell, QEvent* event);
    void PlaceEditor();
    void CommitData();
    void CloseEditor();
    bool TryFixup();

    // Shape and cells.
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    bool m_gridLines = true;
    bool m_fixedLines = true;
    bool m_headerLikeCells = false;
    bool m_editing = false;
    bool m_tabMovesCells = false;
    bool m_rangeSelect = false;
    std::vector<QString> m_cells;  // row by row, the fixed cells included
    QStringList m_columnTitles;
    std::vector<CellUnit> m_columnUnits;
    QList<QPointer<QAction>> m_menuActions;  // of the context menu

    // Geometry and scrolling. The rows scroll from below the header; every column scrolls.
    GridAxis m_columns;
    GridAxis m_rows;
    QScrollBar* m_scrollBar = nullptr;
    bool m_wantsScrollBar = false;
    bool m_scrollOnShow = false;

    // The current cell, the selection and the keys.
    Pos m_current;
    GridSelection m_selection;
    QString m_search;
    QElapsedTimer m_searchTime;

    // The mouse.
    Pos m_pressed;
    bool m_noSelectionOnPress = false;
    bool m_dragSelecting = false;
    bool m_pressClosedEditor = false;
    Pos m_lastEdited;
    QBasicTimer m_pressClosedEditorWatch;
    QBasicTimer m_delayedScroll;
    QBasicTimer m_autoScroll;
    int m_autoScrollCount = 0;
    Qt::KeyboardModifiers m_pressedModifiers;

    // The cell editor.
    QPointer<MaskLineEdit> m_editor;
    Pos m_editCell;
    bool m_edited = false;
    bool m_committing = false;
};

}  // namespace korvela::platform
