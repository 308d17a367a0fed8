#include "platform/StringGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "platform/EditMask.h"
#include "platform/Form.h"
#include "platform/GridAccessible.h"
#include "platform/MaskLineEdit.h"
#include "platform/PendingLeaves.h"

namespace korvela::platform {

namespace {
// A header label starts this far into its section.
constexpr int kHeaderTextIndent = 2;
// A selection dragged this near an edge of the cells scrolls them, a step every so often.
constexpr int kAutoScrollMargin = 16;
constexpr int kAutoScrollMs = 50;

bool isTab(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}
bool tabForward(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
}
}  // namespace

StringGrid::StringGrid(QWidget* parent, const QRect& place, const GridShape& shape)
    : QFrame(clientOf(parent)) {
    installGridAccessibility();
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setGeometry(place);
    m_gridLines = shape.gridLines;
    m_fixedLines = shape.fixedLines;
    m_defaultColWidth = shape.colWidth;
    m_defaultRowHeight = shape.defaultRowHeight;
    m_colCount = std::max(0, shape.colCount);
    m_rowCount = std::max(0, shape.rowCount);
    m_fixedRows = std::max(0, shape.fixedRows);
    m_fixedCols = std::max(0, shape.fixedCols);
    Reshape();
    connect(qApp, &QApplication::focusChanged, this, &StringGrid::FocusChanged);
}

StringGrid::~StringGrid() {
    if (m_editor) m_editor->removeEventFilter(this);
    Detach();
}

void StringGrid::Detach() {
    OnGetEditMask = nullptr;
    OnSetEditText = nullptr;
    OnSelectCell = nullptr;
    OnExit = nullptr;
    disconnect(qApp, &QApplication::focusChanged, this, &StringGrid::FocusChanged);
}

// ---------------------------------------------------------------------------------------------
// Shape

void StringGrid::Reshape() {
    const int oldCols = static_cast<int>(m_colWidths.size());
    const int oldRows = oldCols > 0 ? static_cast<int>(m_cells.size()) / oldCols : 0;
    if (oldCols != m_colCount || oldRows != m_rowCount) {
        std::vector<QString> cells(std::size_t(m_colCount) * std::size_t(m_rowCount));
        for (int r = 0; r < std::min(oldRows, m_rowCount); ++r)
            for (int c = 0; c < std::min(oldCols, m_colCount); ++c)
                cells[std::size_t(r) * m_colCount + c] =
                    std::move(m_cells[std::size_t(r) * oldCols + c]);
        m_cells = std::move(cells);
    }
    m_colWidths.resize(m_colCount, m_defaultColWidth);
    m_rowHeights.resize(m_rowCount, 0);
    if (m_current.Valid() && (m_current.col >= m_colCount || m_current.row >= m_rowCount))
        m_current = Pos{};
    UpdateScrollBar();
    update();
}

void StringGrid::SetColCount(int n) {
    m_colCount = std::max(0, n);
    Reshape();
}
void StringGrid::SetRowCount(int n) {
    m_rowCount = std::max(0, n);
    Reshape();
}

void StringGrid::SetColWidth(int col, int px) {
    if (col < 0 || col >= m_colCount) return;
    m_colWidths[col] = px;
    PlaceEditor();
    update();
}

void StringGrid::SetRowHeight(int row, int px) {
    if (row < 0 || row >= m_rowCount) return;
    m_rowHeights[row] = px;
    UpdateScrollBar();
    update();
}

int StringGrid::RowPixels(int row) const {
    const int px = m_rowHeights[row];
    return (px > 0 ? px : m_defaultRowHeight) + GridLine();
}

void StringGrid::SetEditing(bool on) { m_editing = on; }

void StringGrid::SetBorder(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }

void StringGrid::SetVerticalScrollBar(bool on) {
    m_wantsScrollBar = on;
    if (on && !m_scrollBar) {
        m_scrollBar = new QScrollBar(Qt::Vertical, this);
        m_scrollBar->setFocusPolicy(Qt::NoFocus);
        m_scrollBar->setSingleStep(1);
        m_scrollBar->hide();
        connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
            if (value == m_topRow) return;
            // The user scrolls: a click's scrolling into view is off.
            m_delayedScroll.stop();
            m_topRow = value;
            PlaceEditor();
            update();
        });
    }
    UpdateScrollBar();
}

void StringGrid::SetTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

void StringGrid::SetTabMovesCells(bool on) { m_tabMovesCells = on; }

void StringGrid::SetRangeSelect(bool on) { m_rangeSelect = on; }

void StringGrid::SetHint(const QString& text) {
    setToolTip(text);
    // A table's accessible description is its own, never its tool tip.
    setAccessibleDescription(text);
}

void StringGrid::SetHeaderLikeCells(bool on) {
    m_headerLikeCells = on;
    update();
}

void StringGrid::SetCellColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

bool StringGrid::IsFixed(int col, int row) const { return row < m_fixedRows || col < m_fixedCols; }

// ---------------------------------------------------------------------------------------------
// Cells

QString StringGrid::Cell(int col, int row) const {
    if (!InGrid(col, row)) return QString();
    return CellText(col, row);
}

void StringGrid::SetCell(int col, int row, const QString& text) {
    if (!InGrid(col, row)) return;
    QString& cell = CellText(col, row);
    if (cell == text) return;
    cell = text;
    // The open editor of the cell shows what the cell holds; writing the same text back
    // would move its cursor to the end.
    if (m_editor && m_editCell == Pos{col, row} && m_editor->text() != text)
        m_editor->setText(text);
    if (isVisible()) update(CellRect(col, row));
}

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

// The view scrolls a row (a column) at a time; at its last position it shows the last row
// (column) flush with the bottom (right) edge, as far as the rest fits.
int StringGrid::VerticalOffset() const {
    if (m_topRow <= 0) return 0;
    const int max = MaxTopRow();
    int offset = 0;
    if (m_topRow >= max) {
        for (int r = HeaderRows(); r < m_rowCount; ++r) offset += RowPixels(r);
        return std::max(0, offset - CellsArea().height());
    }
    for (int r = HeaderRows(); r < HeaderRows() + m_topRow; ++r) offset += RowPixels(r);
    return offset;
}

int StringGrid::HorizontalOffset() const {
    if (m_leftCol <= 0) return 0;
    const int max = MaxLeftCol();
    int offset = 0;
    if (m_leftCol >= max) {
        for (int c = 0; c < m_colCount; ++c) offset += ColumnPixels(c);
        return std::max(0, offset - CellsArea().width());
    }
    for (int c = 0; c < m_leftCol; ++c) offset += ColumnPixels(c);
    return offset;
}

int StringGrid::ColumnLeft(int col) const {
    int x = -HorizontalOffset();
    for (int c = 0; c < col; ++c) x += ColumnPixels(c);
    return x;
}

int StringGrid::RowTop(int row) const {
    int y = -VerticalOffset();
    for (int r = HeaderRows(); r < row; ++r) y += RowPixels(r);
    return y;
}

int StringGrid::ColumnAt(int x) const {
    x += HorizontalOffset();
    if (x < 0) return -1;
    for (int c = 0; c < m_colCount; ++c) {
        x -= ColumnPixels(c);
        if (x < 0) return c;
    }
    return -1;
}

int StringGrid::RowAt(int y) const {
    y += VerticalOffset();
    if (y < 0) return -1;
    for (int r = HeaderRows(); r < m_rowCount; ++r) {
        y -= RowPixels(r);
        if (y < 0) return r;
    }
    return -1;
}

StringGrid::Pos StringGrid::CellAt(const QPoint& at) const {
    const QRect cells = CellsArea();
    const QPoint p = at - cells.topLeft();
    const int col = ColumnAt(p.x());
    const int row = RowAt(p.y());
    if (col < 0 || row < 0) return Pos{};
    return Pos{col, row};
}

QRect StringGrid::CellRect(int col, int row) const {
    if (!InGrid(col, row)) return QRect();
    if (row < HeaderRows()) {
        const QRect header = HeaderArea();
        return QRect(header.left() + ColumnLeft(col), header.top(), ColumnPixels(col),
                     header.height());
    }
    const QRect cells = CellsArea();
    return QRect(cells.left() + ColumnLeft(col), cells.top() + RowTop(row), ColumnPixels(col),
                 RowPixels(row));
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    UpdateScrollBar();
}

// The last scroll positions: as many rows (columns) as fit whole at the end of the view stay
// in view there.
int StringGrid::MaxTopRow() const {
    const int height = contentsRect().height() - HeaderHeight();
    int rows = 0;
    int used = 0;
    for (int r = m_rowCount - 1; r >= HeaderRows(); --r) {
        used += RowPixels(r);
        if (used > height) break;
        ++rows;
    }
    return std::max(0, BodyRows() - rows);
}

int StringGrid::MaxLeftCol() const {
    const int width = CellsArea().width();
    int cols = 0;
    int used = 0;
    for (int c = m_colCount - 1; c >= 0; --c) {
        used += ColumnPixels(c);
        if (used > width) break;
        ++cols;
    }
    return std::max(0, m_colCount - cols);
}

void StringGrid::UpdateScrollBar() {
    const int max = MaxTopRow();
    if (m_topRow > max) m_topRow = max;
    if (m_scrollBar) {
        const QRect inside = contentsRect();
        const int width = m_scrollBar->sizeHint().width();
        m_scrollBar->setGeometry(inside.right() - width + 1, inside.top(), width, inside.height());
        const QSignalBlocker quiet(m_scrollBar);
        m_scrollBar->setRange(0, max);
        m_scrollBar->setPageStep(BodyRows() - max);
        m_scrollBar->setValue(m_topRow);
        const bool shown = m_wantsScrollBar && max > 0;
        if (shown != m_scrollBar->isVisibleTo(this)) {
            m_scrollBar->setVisible(shown);
            update();
        }
    }
    m_leftCol = std::min(m_leftCol, MaxLeftCol());
    PlaceEditor();
}

void StringGrid::ScrollToRow(int bodyRow) {
    bodyRow = std::clamp(bodyRow, 0, MaxTopRow());
    if (bodyRow == m_topRow) return;
    m_delayedScroll.stop();
    m_topRow = bodyRow;
    if (m_scrollBar) {
        const QSignalBlocker quiet(m_scrollBar);
        m_scrollBar->setValue(m_topRow);
    }
    PlaceEditor();
    update();
}

void StringGrid::ScrollToColumn(int col) {
    col = std::clamp(col, 0, MaxLeftCol());
    if (col == m_leftCol) return;
    m_leftCol = col;
    PlaceEditor();
    update();
}

void StringGrid::SetTopRow(int row) { ScrollToRow(row - HeaderRows()); }

// Brings a cell into view, as an item view does: a row (column) before the view comes first in
// it, one after it last, and one larger than the view comes first.
void StringGrid::ScrollTo(const Pos& cell) {
    if (!cell.Valid() || cell.row < HeaderRows()) return;
    const QRect area = CellsArea();
    const int top = RowTop(cell.row);
    const int height = RowPixels(cell.row);
    if (top < 0 || height > area.height()) {
        ScrollToRow(cell.row - HeaderRows());
    } else if (top + height > area.height()) {
        int first = cell.row;
        int used = height;
        while (first > HeaderRows()) {
            used += RowPixels(first - 1);
            if (used > area.height()) break;
            --first;
        }
        ScrollToRow(first - HeaderRows());
    }
    const int left = ColumnLeft(cell.col);
    const int width = ColumnPixels(cell.col);
    if (left < 0 || width > area.width()) {
        ScrollToColumn(cell.col);
    } else if (left + width > area.width()) {
        int first = cell.col;
        int used = width;
        while (first > 0) {
            used += ColumnPixels(first - 1);
            if (used > area.width()) break;
            --first;
        }
        ScrollToColumn(first);
    }
}

void StringGrid::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (m_scrollOnShow) {
        m_scrollOnShow = false;
        ScrollTo(m_current);
    }
}

// ---------------------------------------------------------------------------------------------
// Painting, as an item view of the style paints its items: the style's item panel and text,
// the focus frame on the current cell, and the grid's own lines.

void StringGrid::InitItemOption(QStyleOptionViewItem& option) const {
    option.initFrom(this);
    option.state &= ~QStyle::State_MouseOver;
    option.font = font();
    if (!hasFocus()) option.state &= ~QStyle::State_Active;
    option.state &= ~QStyle::State_HasFocus;
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option.decorationSize = QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // A text wider than its cell is cut at the cell's edge, never shortened with dots.
    option.textElideMode = Qt::ElideNone;
    option.rect = QRect();
    option.showDecorationSelected = true;
    option.locale = locale();
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = this;
}

void StringGrid::InitCellOption(QStyleOptionViewItem& option, int col, int row) const {
    option.fontMetrics = QFontMetrics(option.font);
    const QString& text = CellText(col, row);
    if (!text.isEmpty()) {
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = text;
    }
    // Texts start at the top left of their cells, so that a grid drawn lower than its rows (a
    // one-line grid of 17 pixels with rows of 20) still shows them whole.
    option.displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    if (IsFixed(col, row)) {
        option.backgroundBrush = palette().button();
        option.palette.setBrush(QPalette::Text, palette().buttonText());
    }
}

bool StringGrid::InSelection(int col, int row) const {
    return !IsFixed(col, row) && m_selection.contains(col, row);
}

bool StringGrid::Selectable(const Pos& p) const {
    return InGrid(p.col, p.row) && !IsFixed(p.col, p.row);
}

// A cell with lines leaves its last column and row of pixels to them.
void StringGrid::PaintCell(QPainter& painter, QStyleOptionViewItem& base, int col, int row) const {
    QStyleOptionViewItem option(base);
    if (InSelection(col, row)) option.state |= QStyle::State_Selected;
    if (option.state & QStyle::State_Enabled) option.palette.setCurrentColorGroup(QPalette::Normal);
    if (Pos{col, row} == m_current && hasFocus()) option.state |= QStyle::State_HasFocus;
    QStyle* s = style();
    s->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
    const bool lines = HasLines(col, row);
    QStyleOptionViewItem item(option);
    if (lines) item.rect.adjust(0, 0, -GridLine(), -GridLine());
    InitCellOption(item, col, row);
    s->drawControl(QStyle::CE_ItemViewItem, &item, &painter, this);
    if (!lines) return;
    const QRect r = option.rect;
    const int hint = s->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
    painter.save();
    painter.setPen(QColor::fromRgba(static_cast<QRgb>(hint)));
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.restore();
}

// The top fixed row, which stays in place when the grid scrolls: drawn flat in the button
// face, its labels as a header draws them, with the grid's lines between its cells.
void StringGrid::PaintHeader(QPainter& painter, bool recording) const {
    const QRect area = HeaderArea();
    if (area.isEmpty() || m_colCount == 0) return;
    painter.save();
    if (!recording) painter.setClipRect(area);
    painter.translate(area.topLeft());
    const QPalette& colors = palette();
    QStyle* s = style();
    const int height = area.height();
    const QFontMetrics metrics = fontMetrics();
    int x = -HorizontalOffset();
    for (int c = 0; c < m_colCount && x < area.width(); ++c) {
        const QRect rect(x, 0, ColumnPixels(c), height);
        x += rect.width();
        if (!rect.isValid()) continue;
        painter.fillRect(rect, colors.button());
        QRect text = rect;
        if (m_headerLikeCells) {
            // As far in as the texts of the cells below (the item view's text margin).
            text.setLeft(rect.left() + s->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        } else {
            text.setLeft(rect.left() + kHeaderTextIndent);
            if (HasLines(c, 0)) {
                const QBrush line = colors.mid();
                painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), line);
                painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), line);
                text.adjust(0, 0, -1, -1);
            }
        }
        // As the style draws a header's label: cut short with dots when it is too wide.
        const QString shown = metrics.elidedText(CellText(c, 0), Qt::ElideRight, text.width() - 4);
        const Qt::Alignment at =
            m_headerLikeCells ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter;
        s->drawItemText(&painter, text, at, colors, isEnabled(), shown, QPalette::ButtonText);
    }
    if (x < area.width()) {
        QStyleOption rest;
        rest.initFrom(this);
        rest.state |= QStyle::State_Horizontal;
        rest.rect = QRect(x, 0, area.width() - x, height);
        s->drawControl(QStyle::CE_HeaderEmptyArea, &rest, &painter, this);
    }
    painter.restore();
}

void StringGrid::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // A recording of the screen (the printout) keeps no clip of the widgets it records: there
    // the cells are clipped as the style clips each of them, as an item view's are.
    const bool recording = painter.paintEngine()->type() == QPaintEngine::Picture;
    const QRect cells = CellsArea();
    if (!cells.isEmpty()) {
        // Drawn from the top left corner of the cells' area, as an item view draws on its
        // viewport: the style's rounded focus frame comes out the same to the pixel.
        painter.save();
        if (!recording) painter.setClipRect(cells);
        painter.translate(cells.topLeft());
        const QRegion dirty = event->region().translated(-cells.topLeft());
        painter.fillRect(QRect(QPoint(0, 0), cells.size()), palette().brush(QPalette::Base));
        QStyleOptionViewItem option;
        InitItemOption(option);
        int y = RowTop(HeaderRows());
        for (int r = HeaderRows(); r < m_rowCount && y < cells.height(); ++r) {
            const int height = RowPixels(r);
            if (y + height <= 0) {
                y += height;
                continue;
            }
            int x = -HorizontalOffset();
            for (int c = 0; c < m_colCount && x < cells.width(); ++c) {
                const int width = ColumnPixels(c);
                option.rect = QRect(x, y, width, height);
                if (dirty.intersects(option.rect)) PaintCell(painter, option, c, r);
                x += width;
            }
            y += height;
        }
        painter.restore();
    }
    // The header lies over the cells' area, which a row scrolled half out of view reaches.
    PaintHeader(painter, recording);
}

bool StringGrid::Clipped(int col, int row) const {
    QStyleOptionViewItem option;
    InitItemOption(option);
    option.rect = CellRect(col, row);
    InitCellOption(option, col, row);
    const int room = option.rect.width() - (HasLines(col, row) ? GridLine() : 0);
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width() >
           room;
}

bool StringGrid::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        if (CellsArea().contains(help->pos())) {
            const Pos at = CellAt(help->pos());
            if (at.Valid() && !CellText(at.col, at.row).isEmpty() && Clipped(at.col, at.row)) {
                QToolTip::showText(help->globalPos(), CellText(at.col, at.row), this,
                                   CellRect(at.col, at.row));
                return true;
            }
        }
        QToolTip::hideText();
    }
    return QFrame::event(e);
}

// ---------------------------------------------------------------------------------------------
// The current cell and the selection

int StringGrid::Col() const { return m_current.Valid() ? m_current.col : 0; }
int StringGrid::Row() const { return m_current.Valid() ? m_current.row : m_fixedRows; }

bool StringGrid::SetCurrent(const Pos& to, Select command, bool scroll) {
    if (!to.Valid() || to.col >= m_colCount || to.row < HeaderRows() || to.row >= m_rowCount)
        return false;
    if (to == m_current) {
        ApplySelection(to, to, command);
        return true;
    }
    if (IsFixed(to.col, to.row)) return false;
    bool canSelect = true;
    if (OnSelectCell) OnSelectCell(to.col, to.row, canSelect);
    if (!canSelect) return false;
    const Pos previous = m_current;
    m_current = to;
    // A composed character (a dead key, an input method) reaches a cell that takes typing.
    setAttribute(Qt::WA_InputMethodEnabled, true);
    ApplySelection(to, to, command);
    if (previous.Valid()) update(CellRect(previous.col, previous.row));
    // The editor of the cell left behind closes, its text kept.
    if (m_editor && m_editCell == previous) {
        CommitData();
        CloseEditor(AfterEdit::Stay);
    }
    if (isVisible()) {
        if (scroll) ScrollTo(to);
        update(CellRect(to.col, to.row));
    } else {
        m_scrollOnShow = true;
    }
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(accessibleChildIndex(*this, to.col, to.row));
        QAccessible::updateAccessibility(&focus);
    }
    return true;
}

void StringGrid::ApplySelection(const Pos& anchor, const Pos& to, Select command) {
    const QRect before = m_selection;
    switch (command) {
        case Select::None:
            return;
        case Select::Clear:
            m_selection = QRect();
            break;
        case Select::Deselect:
            if (m_selection.contains(to.col, to.row) && m_selection.width() == 1 &&
                m_selection.height() == 1)
                m_selection = QRect();
            break;
        case Select::ClearAndSelect:
        case Select::Extend: {
            if (!anchor.Valid() || !to.Valid()) return;
            QRect range = QRect(QPoint(std::min(anchor.col, to.col), std::min(anchor.row, to.row)),
                                QPoint(std::max(anchor.col, to.col), std::max(anchor.row, to.row)));
            // A range of fixed cells alone selects nothing.
            bool any = false;
            for (int r = range.top(); r <= range.bottom() && !any; ++r)
                for (int c = range.left(); c <= range.right() && !any; ++c) any = !IsFixed(c, r);
            m_selection = any ? range : QRect();
            break;
        }
    }
    if (m_selection != before) update();
}

void StringGrid::SelectCell(int col, int row) {
    if (col < 0 || col >= m_colCount || row < HeaderRows() || row >= m_rowCount) return;
    SetCurrent(Pos{col, row}, Select::ClearAndSelect);
}

// How a key or a click changes the selection: a grid of single cells selects the cell it
// moves to; one with range selection extends the range with Shift (and Ctrl on a click).
StringGrid::Select StringGrid::CommandFor(const QInputEvent* event, const Pos& at) const {
    Qt::KeyboardModifiers modifiers =
        event ? event->modifiers() : QGuiApplication::keyboardModifiers();
    const QEvent::Type type = event ? event->type() : QEvent::None;
    if (!m_rangeSelect) {
        if (type == QEvent::MouseButtonRelease) return Select::None;
        if ((modifiers & Qt::ControlModifier) && Selectable(at) &&
            m_selection.contains(at.col, at.row) && type != QEvent::MouseMove)
            return Select::Deselect;
        return Select::ClearAndSelect;
    }
    // Range selection, as a contiguous selection of an item view.
    switch (type) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            const bool right = mouse->button() & Qt::RightButton;
            const bool shift = modifiers & Qt::ShiftModifier;
            const bool control = modifiers & Qt::ControlModifier;
            if ((shift || control) && right) return Select::None;
            if (!shift && !control && InSelection(at.col, at.row)) return Select::None;
            if (!at.Valid()) return Select::Clear;
            if (shift || control) return Select::Extend;
            return Select::ClearAndSelect;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            const bool right = mouse->button() & Qt::RightButton;
            if (((at == m_pressed && InSelection(at.col, at.row)) || !at.Valid()) &&
                !m_dragSelecting && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) &&
                (!right || !at.Valid()))
                return Select::ClearAndSelect;
            return Select::None;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            switch (key->key()) {
                case Qt::Key_Backtab:
                    modifiers &= ~Qt::ShiftModifier;
                    [[fallthrough]];
                case Qt::Key_Down:
                case Qt::Key_Up:
                case Qt::Key_Left:
                case Qt::Key_Right:
                case Qt::Key_Home:
                case Qt::Key_End:
                case Qt::Key_PageUp:
                case Qt::Key_PageDown:
                case Qt::Key_Tab:
                    if (modifiers & Qt::ControlModifier) return Select::ClearAndSelect;
                    break;
                case Qt::Key_Space:
                    return Select::Extend;
                default:
                    break;
            }
            break;
        }
        case QEvent::MouseMove:
            if (modifiers & Qt::ControlModifier) return Select::Extend;
            break;
        default:
            break;
    }
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) return Select::Extend;
    if (m_dragSelecting) return Select::Extend;
    return Select::ClearAndSelect;
}

// Where a key moves the current cell to, as a table view moves it: the fixed cells below the
// top row are cells too (the move to one is then refused), Tab and Shift+Tab run on to the
// next row and wrap around at the ends.
StringGrid::Pos StringGrid::MoveFrom(Move move, Qt::KeyboardModifiers modifiers) const {
    const int firstRow = HeaderRows();
    const int bottom = m_rowCount - 1;
    const int right = m_colCount - 1;
    if (bottom < firstRow || right < 0) return Pos{};
    if (!m_current.Valid()) return Pos{0, firstRow};
    int col = std::min(m_current.col, right);
    int row = std::min(m_current.row, bottom);
    switch (move) {
        case Move::Up:
            if (row > firstRow) --row;
            break;
        case Move::Down:
            if (row < bottom) ++row;
            break;
        case Move::Left:
            if (col > 0) --col;
            break;
        case Move::Right:
            if (col < right) ++col;
            break;
        case Move::Previous:
            if (--col < 0) {
                col = right;
                if (--row < firstRow) row = bottom;
            }
            break;
        case Move::Next:
            if (++col > right) {
                col = 0;
                if (++row > bottom) row = firstRow;
            }
            break;
        case Move::Home:
            col = 0;
            if (modifiers & Qt::ControlModifier) row = firstRow;
            break;
        case Move::End:
            col = right;
            if (modifiers & Qt::ControlModifier) row = bottom;
            break;
        case Move::PageUp: {
            const QRect rect = CellRect(m_current.col, m_current.row);
            const int at = RowAt(rect.bottom() - CellsArea().top() - CellsArea().height());
            row = at < 0 ? firstRow : at;
            return Pos{m_current.col, row};
        }
        case Move::PageDown: {
            const QRect rect = CellRect(m_current.col, m_current.row);
            const int at = RowAt(rect.top() - CellsArea().top() + CellsArea().height());
            row = at < 0 ? bottom : at;
            return Pos{m_current.col, row};
        }
    }
    return Pos{col, row};
}

void StringGrid::KeyboardSearch(const QString& text) {
    const int firstRow = HeaderRows();
    if (m_rowCount <= firstRow || m_colCount == 0) return;
    Pos start = m_current.Valid() ? m_current : Pos{0, firstRow};
    bool skipRow = false;
    const bool timed = m_searchTime.isValid();
    const qint64 elapsed = timed ? m_searchTime.restart() : 0;
    if (!timed) m_searchTime.start();
    if (text.isEmpty() || !timed || elapsed > QApplication::keyboardInputInterval()) {
        m_search = text;
        skipRow = m_current.Valid();
    } else {
        m_search += text;
    }
    // The same key again steps on to the next cell that starts with it.
    if (m_search.size() > 1 && m_search.count(m_search.back()) == m_search.size()) skipRow = true;
    if (skipRow) start.row = start.row < m_rowCount - 1 ? start.row + 1 : firstRow;
    for (int i = 0; i < m_rowCount - firstRow; ++i) {
        const int row = firstRow + (start.row - firstRow + i) % (m_rowCount - firstRow);
        const QString& cell = CellText(start.col, row);
        if (!cell.isEmpty() && cell.startsWith(m_search, Qt::CaseInsensitive)) {
            SetCurrent(Pos{start.col, row}, CommandFor(nullptr, Pos{start.col, row}));
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Keys

bool StringGrid::RefusesKey(const QKeyEvent& event) const {
    if (m_editor || !m_editing) return false;
    const QString typed = typedText(event);
    if (typed.isEmpty() || !m_current.Valid() || !OnGetEditMask) return false;
    // The key would open the editor and replace the cell's whole text.
    return !EditMask(OnGetEditMask(m_current.col, m_current.row)).Takes(typed);
}

bool StringGrid::focusNextPrevChild(bool next) {
    if (m_tabMovesCells && isVisible() && isEnabled()) {
        QKeyEvent key(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
        keyPressEvent(&key);
        if (key.isAccepted()) return true;
    }
    return QFrame::focusNextPrevChild(next);
}

void StringGrid::LeaveByTab(bool next) {
    // The widget's own move along the window's tab order, not the move between cells.
    QWidget::focusNextPrevChild(next);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (isTab(*event) && (event->modifiers() & Qt::ControlModifier)) {
        LeaveByTab(tabForward(*event));
        return;
    }
    if (RefusesKey(*event)) return;
    if (event == QKeySequence::Copy) {
        if (m_current.Valid()) {
            QGuiApplication::clipboard()->setText(CellText(m_current.col, m_current.row));
            return;
        }
    }
    bool moves = true;
    Move move = Move::Down;
    switch (event->key()) {
        case Qt::Key_Down:
            move = Move::Down;
            break;
        case Qt::Key_Up:
            move = Move::Up;
            break;
        case Qt::Key_Left:
            move = Move::Left;
            break;
        case Qt::Key_Right:
            move = Move::Right;
            break;
        case Qt::Key_Home:
            move = Move::Home;
            break;
        case Qt::Key_End:
            move = Move::End;
            break;
        case Qt::Key_PageUp:
            move = Move::PageUp;
            break;
        case Qt::Key_PageDown:
            move = Move::PageDown;
            break;
        case Qt::Key_Tab:
            move = Move::Next;
            moves = m_tabMovesCells;
            break;
        case Qt::Key_Backtab:
            move = Move::Previous;
            moves = m_tabMovesCells;
            break;
        default:
            moves = false;
    }
    if (moves) {
        const Pos to = MoveFrom(move, event->modifiers());
        if (to.Valid() && to != m_current) {
            const Select command = CommandFor(event, to);
            // A move the screen refuses changes neither the current cell nor the highlight.
            if (command == Select::Extend) {
                if (!m_selectionStart.Valid()) m_selectionStart = m_current;
                if (SetCurrent(to, Select::None)) ApplySelection(m_selectionStart, to, command);
            } else if (SetCurrent(to, command)) {
                m_selectionStart = to;
            }
            return;
        }
    }
    switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Escape:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            event->ignore();
            return;
        case Qt::Key_Space:
        case Qt::Key_Select:
            if (!Edit(m_current, event)) {
                if (m_current.Valid())
                    ApplySelection(m_current, m_current, CommandFor(event, m_current));
                if (event->key() == Qt::Key_Space) KeyboardSearch(event->text());
            }
            return;
        case Qt::Key_F2:
            if (!Edit(m_current, nullptr)) event->ignore();
            return;
        case Qt::Key_Enter:
        case Qt::Key_Return:
            // An open editor's Return has reached the grid: it stays here.
            if (!m_editor || hasFocus()) event->ignore();
            return;
        default:
            break;
    }
    if (event == QKeySequence::SelectAll) {
        if (m_rangeSelect && m_rowCount > HeaderRows() && m_colCount > 0)
            ApplySelection(Pos{0, HeaderRows()}, Pos{m_colCount - 1, m_rowCount - 1},
                           Select::ClearAndSelect);
        return;
    }
    const bool modified =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!event->text().isEmpty() && !modified && !Edit(m_current, event)) {
        KeyboardSearch(event->text());
        event->accept();
    } else {
        event->ignore();
    }
}

// A character composed by an input method opens the cell's editor, which takes the input
// method's next characters (the first one stays out, as in Qt's item views).
void StringGrid::inputMethodEvent(QInputMethodEvent* event) {
    if (!Edit(m_current, nullptr) && !event->commitString().isEmpty()) {
        KeyboardSearch(event->commitString());
        event->accept();
    }
}

QVariant StringGrid::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle && m_current.Valid())
        return CellRect(m_current.col, m_current.row);
    return QFrame::inputMethodQuery(query);
}

// ---------------------------------------------------------------------------------------------
// The mouse

void StringGrid::mousePressEvent(QMouseEvent* event) {
    m_delayedScroll.stop();
    const QPoint pos = event->position().toPoint();
    const Pos at = CellsArea().contains(pos) ? CellAt(pos) : Pos{};
    // The press that closed the editor of this very cell (through the focus change).
    m_pressClosedEditor = m_pressClosedEditorWatch.isActive() && m_lastEdited == at;
    if (m_editor && at.Valid() && m_editCell == at) return;
    m_pressedAlreadySelected = at.Valid() && InSelection(at.col, at.row);
    m_pressed = at;
    m_pressedModifiers = event->modifiers();
    Select command = CommandFor(event, at);
    // A move the screen refuses changes neither the current cell nor the highlight, and starts
    // no drag.
    if (at.Valid() && !IsFixed(at.col, at.row) && !SetCurrent(at, Select::None, /*scroll=*/false)) {
        m_pressed = Pos{};
        m_noSelectionOnPress = false;
        event->accept();
        return;
    }
    m_noSelectionOnPress = command == Select::None || !at.Valid();
    if (command != Select::Extend)
        m_selectionStart = at;
    else if (!m_selectionStart.Valid())
        m_selectionStart = m_current;
    if (at.Valid()) {
        if (command == Select::Extend)
            ApplySelection(m_selectionStart, at, command);
        else
            ApplySelection(at, at, command);
        // A row cut off at the bottom scrolls into view once a double click can no longer
        // come.
        m_delayedScroll.start(QApplication::doubleClickInterval() + 100, this);
    }
    event->accept();
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !m_pressed.Valid() || m_editor) return;
    const QPoint pos = event->position().toPoint();
    const Pos at = CellAt(pos);
    if (!Selectable(at)) return;
    m_dragSelecting = true;
    const Select command = CommandFor(event, at);
    if (m_rangeSelect)
        ApplySelection(m_pressed, at, command);
    else
        ApplySelection(at, at, command);
    if (at != m_current) {
        SetCurrent(at, Select::None);
    } else if (NearEdge(pos) && !m_autoScroll.isActive()) {
        // Held at the edge of the view, the selection goes on into the rows out of view.
        m_autoScrollCount = 0;
        m_autoScroll.start(kAutoScrollMs, this);
    }
}

bool StringGrid::NearEdge(const QPoint& at) const {
    const QRect area = CellsArea();
    return at.y() - area.top() < kAutoScrollMargin || area.bottom() - at.y() < kAutoScrollMargin ||
           at.x() - area.left() < kAutoScrollMargin || area.right() - at.x() < kAutoScrollMargin;
}

// A step of scrolling while a selection is dragged past an edge: a row (column) more at each
// step, up to a page, then the selection follows the pointer.
void StringGrid::AutoScroll() {
    const int rowPage = BodyRows() - MaxTopRow();
    const int colPage = m_colCount - MaxLeftCol();
    if (m_autoScrollCount < std::max(rowPage, colPage)) ++m_autoScrollCount;
    const QPoint pos = mapFromGlobal(QCursor::pos());
    const QRect area = CellsArea();
    const int top = m_topRow;
    const int left = m_leftCol;
    if (pos.y() - area.top() < kAutoScrollMargin)
        ScrollToRow(m_topRow - m_autoScrollCount);
    else if (area.bottom() - pos.y() < kAutoScrollMargin)
        ScrollToRow(m_topRow + m_autoScrollCount);
    if (pos.x() - area.left() < kAutoScrollMargin)
        ScrollToColumn(m_leftCol - m_autoScrollCount);
    else if (area.right() - pos.x() < kAutoScrollMargin)
        ScrollToColumn(m_leftCol + m_autoScrollCount);
    if (top == m_topRow && left == m_leftCol) {
        m_autoScroll.stop();
        return;
    }
    const QPoint global = mapToGlobal(pos);
    QMouseEvent move(QEvent::MouseMove, pos, window()->mapFromGlobal(global), global, Qt::NoButton,
                     Qt::LeftButton, m_pressedModifiers, Qt::MouseEventSynthesizedByQt);
    mouseMoveEvent(&move);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    m_autoScroll.stop();
    const QPoint pos = event->position().toPoint();
    const Pos at = CellsArea().contains(pos) ? CellAt(pos) : Pos{};
    if (m_editor) return;
    if (m_noSelectionOnPress) {
        m_noSelectionOnPress = false;
        if (!m_pressClosedEditor) {
            const Select command = CommandFor(event, at);
            if (at.Valid())
                ApplySelection(at, at, command);
            else if (command == Select::ClearAndSelect)
                ApplySelection(at, at, Select::Clear);
        }
    }
    m_pressClosedEditor = false;
    m_dragSelecting = false;
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const Pos at = CellsArea().contains(pos) ? CellAt(pos) : Pos{};
    if (!at.Valid() || m_pressed != at) {
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers(), event->pointingDevice());
        mousePressEvent(&press);
        return;
    }
    if (event->button() == Qt::LeftButton) Edit(at, nullptr);
    m_pressed = Pos{};
}

void StringGrid::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_delayedScroll.timerId()) {
        m_delayedScroll.stop();
        if (m_pressed.Valid()) ScrollTo(m_pressed);
        return;
    }
    if (event->timerId() == m_autoScroll.timerId()) {
        AutoScroll();
        return;
    }
    if (event->timerId() == m_pressClosedEditorWatch.timerId()) {
        m_pressClosedEditorWatch.stop();
        return;
    }
    QFrame::timerEvent(event);
}

void StringGrid::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const bool vertical = std::abs(delta.x()) <= std::abs(delta.y());
    if (!vertical || !m_wantsScrollBar || !m_scrollBar) {
        event->ignore();
        return;
    }
    QCoreApplication::sendEvent(m_scrollBar, event);
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // The first cell becomes current when the grid is reached by the keyboard.
    if (!m_current.Valid() && event->reason() != Qt::MouseFocusReason) {
        const Pos first = MoveFrom(Move::Down);
        if (first.Valid()) SetCurrent(first, Select::None, /*scroll=*/false);
    }
    setAttribute(Qt::WA_InputMethodEnabled, Selectable(m_current));
    update();
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

// ---------------------------------------------------------------------------------------------
// The cell editor: opened on a key, a double click or F2, placed over the cell's text

bool StringGrid::Edit(const Pos& cell, QEvent* event) {
    if (!Editable(cell) || m_editor) return false;
    const QString mask = OnGetEditMask ? OnGetEditMask(cell.col, cell.row) : QString();
    const QString text = CellText(cell.col, cell.row);
    auto* editor = new MaskLineEdit(this);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const EditMask parsed(mask);
    if (!parsed.IsEmpty()) {
        // A longer text already in the cell (read from the plan file) stays whole. The
        // validator alone keeps the length: a maximum length of the line edit would cut
        // inserted text before the mask had dropped what it refuses.
        const int limit = std::max<int>(parsed.Length(), text.size());
        editor->setValidator(new EditMaskValidator(mask, limit, editor));
    }
    m_editor = editor;
    m_editCell = cell;
    m_edited = false;
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::textEdited, this, [this, editor](const QString& t) {
        if (editor != m_editor) return;
        m_edited = true;
        SetCell(m_editCell.col, m_editCell.row, t);
        if (OnSetEditText) OnSetEditText(m_editCell.col, m_editCell.row, t);
    });
    PlaceEditor();
    if (editor->text() != text) editor->setText(text);
    QWidget::setTabOrder(this, editor);
    editor->selectAll();
    editor->show();
    editor->setFocus();
    if (event) QCoreApplication::sendEvent(editor, event);
    return true;
}

// Over the cell's text, as an item view places its editor; clipped to the cells' area like
// the cells themselves.
void StringGrid::PlaceEditor() {
    if (!m_editor) return;
    const Pos cell = m_editCell;
    if (cell.col >= m_colCount || cell.row >= m_rowCount) return;
    QStyleOptionViewItem option;
    InitItemOption(option);
    option.rect = CellRect(cell.col, cell.row);
    if (HasLines(cell.col, cell.row)) option.rect.adjust(0, 0, -GridLine(), -GridLine());
    InitCellOption(option, cell.col, cell.row);
    option.showDecorationSelected = true;
    const QRect place = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    m_editor->setGeometry(place);
    const QRect visible = place.intersected(CellsArea());
    if (visible == place)
        m_editor->clearMask();
    else
        m_editor->setMask(QRegion(visible.translated(-place.topLeft())));
}

QLineEdit* StringGrid::Editor() const { return m_editor.data(); }

void StringGrid::EditCell(int col, int row) {
    if (!isVisible() || m_editor) return;
    if (Edit(Pos{col, row}, nullptr)) m_editor->end(false);
}

bool StringGrid::TryFixup() {
    if (!m_editor || m_editor->hasAcceptableInput()) return true;
    if (const QValidator* validator = m_editor->validator()) {
        QString text = m_editor->text();
        validator->fixup(text);
        m_editor->setText(text);
    }
    return m_editor->hasAcceptableInput();
}

// The editor's text reaches the cell and the screen once more, when it was changed.
void StringGrid::CommitData() {
    if (!m_editor || m_committing) return;
    m_committing = true;
    if (m_edited) {
        const QString text = m_editor->text();
        const Pos at = m_editCell;
        SetCell(at.col, at.row, text);
        if (OnSetEditText) OnSetEditText(at.col, at.row, text);
    }
    m_committing = false;
}

void StringGrid::CloseEditor(AfterEdit after) {
    MaskLineEdit* editor = m_editor.data();
    if (editor) {
        const bool hadFocus = editor->hasFocus();
        m_pressClosedEditorWatch.start(0, this);
        m_lastEdited = m_editCell;
        editor->removeEventFilter(this);
        m_editor = nullptr;
        if (hadFocus) setFocus();
        QPointer<MaskLineEdit> alive(editor);
        QCoreApplication::sendPostedEvents(editor, 0);
        if (alive) {
            alive->hide();
            alive->deleteLater();
        }
        update();
    }
    if (after == AfterEdit::Stay) return;
    const Pos to = MoveFrom(after == AfterEdit::EditNext ? Move::Next : Move::Previous);
    if (!to.Valid()) return;
    SetCurrent(to, Select::ClearAndSelect);
    if (Editable(to)) Edit(to, nullptr);
}

void StringGrid::CommitEdit() {
    if (!m_editor) return;
    CommitData();
    CloseEditor(AfterEdit::Stay);
}

bool StringGrid::eventFilter(QObject* object, QEvent* event) {
    if (object != m_editor.data()) return QFrame::eventFilter(object, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Escape keeps what was typed: every change has reached the screen already, and
            // the cell must keep showing what the screen holds.
            if (key->key() == Qt::Key_Escape) {
                CommitData();
                CloseEditor(AfterEdit::Stay);
                return true;
            }
            if (isTab(*key)) {
                // Tab leaves a grid that is one stop of the tab order also from an open
                // editor; so does Ctrl+Tab from a grid whose Tab moves between its cells.
                if (!m_tabMovesCells || (key->modifiers() & Qt::ControlModifier)) {
                    CommitData();
                    CloseEditor(AfterEdit::Stay);
                    LeaveByTab(tabForward(*key));
                    return true;
                }
                if (TryFixup()) {
                    CommitData();
                    CloseEditor(key->key() == Qt::Key_Tab ? AfterEdit::EditNext
                                                          : AfterEdit::EditPrevious);
                }
                return true;
            }
            if (key->key() == Qt::Key_Enter || key->key() == Qt::Key_Return) {
                if (!TryFixup()) return true;
                // The editor handles the key first; the cell takes its text after.
                QPointer<MaskLineEdit> editor = m_editor;
                QMetaObject::invokeMethod(
                    this,
                    [this, editor] {
                        if (!editor || editor != m_editor) return;
                        CommitData();
                        CloseEditor(AfterEdit::Stay);
                    },
                    Qt::QueuedConnection);
                return false;
            }
            return false;
        }
        case QEvent::FocusOut: {
            MaskLineEdit* editor = m_editor.data();
            if (!editor->isActiveWindow() || QApplication::focusWidget() != editor) {
                for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
                    if (w == editor) return false;
                if (TryFixup()) CommitData();
                if (!m_editor) return false;
                // When the program loses the focus while editing, the grid has it again when
                // the program is active again.
                const bool fixFocus =
                    !editor->hasFocus() &&
                    static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
                CloseEditor(AfterEdit::Stay);
                if (fixFocus) setFocus();
            }
            return false;
        }
        case QEvent::ShortcutOverride:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
                event->accept();
                return true;
            }
            return false;
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Leaving the grid

bool StringGrid::Contains(const QWidget* w) const { return w == this || isAncestorOf(w); }

void StringGrid::FocusChanged(QWidget* old, QWidget* now) {
    if (!old || !now || !Contains(old) || Contains(now)) return;
    if (now->window() != window()) return;
    // Opening a menu is no move to another control.
    if (qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now)) return;
    Leave();
}

void StringGrid::Leave() {
    PendingLeaves::Of(this).Queue(this, [this] {
        if (OnExit) OnExit();
    });
}

}  // namespace korvela::platform
