// Where the string grid lays out its header, cells and scroll bar, and how it scrolls them; the
// sizes and scroll positions of its columns and rows are the two GridAxis it holds.
#include <QScrollBar>

#include "platform/StringGrid.h"

namespace korvela::platform {

// ---------------------------------------------------------------------------------------------
// Geometry: the header (the top fixed row) above the cells' area, the scroll bar at the right
// of both, as an item view lays them out inside its frame.

QRect StringGrid::CellsArea() const {
    QRect area = contentsRect();
    area.setTop(area.top() + HeaderHeight());
    if (m_scrollBar && m_scrollBar->isVisibleTo(this))
        area.setRight(area.right() - m_scrollBar->width());
    return area;
}

QRect StringGrid::HeaderArea() const {
    const QRect cells = CellsArea();
    return QRect(cells.left(), contentsRect().top(), cells.width(), HeaderHeight());
}

StringGrid::Pos StringGrid::CellAt(const QPoint& at) const {
    const QRect cells = CellsArea();
    const QPoint p = at - cells.topLeft();
    const int col = m_columns.At(p.x(), cells.width());
    const int row = m_rows.At(p.y(), cells.height());
    if (col < 0 || row < 0) return Pos{};
    return Pos{col, row};
}

QRect StringGrid::CellRect(int col, int row) const {
    if (!InGrid(col, row)) return QRect();
    const QRect cells = CellsArea();
    const int left = cells.left() + m_columns.Start(col, cells.width());
    if (row < HeaderRows()) {
        const QRect header = HeaderArea();
        return QRect(left, header.top(), m_columns.Pixels(col), header.height());
    }
    return QRect(left, cells.top() + m_rows.Start(row, cells.height()), m_columns.Pixels(col),
                 m_rows.Pixels(row));
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    UpdateScrollBar();
}

// ---------------------------------------------------------------------------------------------
// Scrolling: a row (a column) at a time, the rows also by the scroll bar

void StringGrid::SetVerticalScrollBar(bool on) {
    m_wantsScrollBar = on;
    if (on && !m_scrollBar) {
        m_scrollBar = new QScrollBar(Qt::Vertical, this);
        m_scrollBar->setFocusPolicy(Qt::NoFocus);
        m_scrollBar->setSingleStep(1);
        m_scrollBar->hide();
        connect(m_scrollBar, &QScrollBar::valueChanged, this, &StringGrid::ScrollToRow);
    }
    UpdateScrollBar();
}

void StringGrid::UpdateScrollBar() {
    const int height = CellsArea().height();
    const int max = m_rows.MaxPosition(height);
    m_rows.Fit(height);
    if (m_scrollBar) {
        const QRect inside = contentsRect();
        const int width = m_scrollBar->sizeHint().width();
        m_scrollBar->setGeometry(inside.right() - width + 1, inside.top(), width, inside.height());
        const QSignalBlocker quiet(m_scrollBar);
        m_scrollBar->setRange(0, max);
        m_scrollBar->setPageStep(m_rows.Page(height));
        m_scrollBar->setValue(m_rows.Position());
        const bool shown = m_wantsScrollBar && max > 0;
        if (shown != m_scrollBar->isVisibleTo(this)) {
            m_scrollBar->setVisible(shown);
            update();
        }
    }
    m_columns.Fit(CellsArea().width());
    PlaceEditor();
}

void StringGrid::ScrollToRow(int bodyRow) {
    if (!m_rows.ScrollTo(bodyRow, CellsArea().height())) return;
    // Any scrolling of the rows, the user's too, ends a click's wait to scroll its row into
    // view.
    m_delayedScroll.stop();
    if (m_scrollBar) {
        const QSignalBlocker quiet(m_scrollBar);
        m_scrollBar->setValue(m_rows.Position());
    }
    PlaceEditor();
    update();
}

void StringGrid::ScrollToColumn(int col) {
    if (!m_columns.ScrollTo(col, CellsArea().width())) return;
    PlaceEditor();
    update();
}

void StringGrid::SetTopRow(int row) { ScrollToRow(row - HeaderRows()); }

void StringGrid::ScrollTo(const Pos& cell) {
    if (!cell.Valid() || cell.row < HeaderRows()) return;
    const QRect area = CellsArea();
    if (const auto top = m_rows.PositionShowing(cell.row, area.height())) ScrollToRow(*top);
    if (const auto left = m_columns.PositionShowing(cell.col, area.width())) ScrollToColumn(*left);
}

void StringGrid::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (m_scrollOnShow) {
        m_scrollOnShow = false;
        ScrollTo(m_current);
    }
}

}  // namespace korvela::platform
