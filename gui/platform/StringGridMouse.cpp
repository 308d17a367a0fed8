// The string grid's mouse: a click makes a cell current and selects, a drag selects a range and
// scrolls on past an edge, a double click opens the editor, the wheel scrolls the rows.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "platform/MaskLineEdit.h"
#include "platform/StringGrid.h"

namespace korvela::platform {

namespace {
// A selection dragged this near an edge of the cells scrolls them, a step every so often.
constexpr int kAutoScrollMargin = 16;
constexpr int kAutoScrollMs = 50;

// Which way a point this near an edge of the cells, across one direction from `low` to `high`,
// scrolls them: -1 back, 1 on, 0 not at all.
int edgeDirection(int at, int low, int high) {
    if (at - low < kAutoScrollMargin) return -1;
    if (high - at < kAutoScrollMargin) return 1;
    return 0;
}
}  // namespace

void StringGrid::mousePressEvent(QMouseEvent* event) {
    m_delayedScroll.stop();
    const QPoint pos = event->position().toPoint();
    const Pos at = CellsArea().contains(pos) ? CellAt(pos) : Pos{};
    // The press that closed the editor of this very cell (through the focus change).
    m_pressClosedEditor = m_pressClosedEditorWatch.isActive() && m_lastEdited == at;
    if (m_editor && at.Valid() && m_editCell == at) return;
    m_pressed = at;
    m_pressedModifiers = event->modifiers();
    Select command = CommandFor(event, at);
    // A range extended by the click runs from where the last move without Shift went, or from
    // the cell that was current before the click (reached by Tab, or made current by the
    // screen).
    const Pos rangeStart = m_selection.Start().Valid() ? m_selection.Start() : m_current;
    // A move the screen refuses changes neither the current cell nor the highlight, and starts
    // no drag.
    if (at.Valid() && !IsFixed(at.col, at.row) && !SetCurrent(at, Select::None, /*scroll=*/false)) {
        m_pressed = Pos{};
        m_noSelectionOnPress = false;
        event->accept();
        return;
    }
    m_noSelectionOnPress = command == Select::None || !at.Valid();
    m_selection.SetStart(command == Select::Extend ? rangeStart : at);
    if (at.Valid()) {
        if (command == Select::Extend)
            ApplySelection(m_selection.Start(), at, command);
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
    return edgeDirection(at.y(), area.top(), area.bottom()) != 0 ||
           edgeDirection(at.x(), area.left(), area.right()) != 0;
}

// A step of scrolling while a selection is dragged past an edge: a row (column) more at each
// step, up to a page, then the selection follows the pointer.
void StringGrid::AutoScroll() {
    const QRect area = CellsArea();
    const int page = std::max(m_rows.Page(area.height()), m_columns.Page(area.width()));
    if (m_autoScrollCount < page) ++m_autoScrollCount;
    const QPoint pos = mapFromGlobal(QCursor::pos());
    const int top = m_rows.Position();
    const int left = m_columns.Position();
    if (const int way = edgeDirection(pos.y(), area.top(), area.bottom()))
        ScrollToRow(top + way * m_autoScrollCount);
    if (const int way = edgeDirection(pos.x(), area.left(), area.right()))
        ScrollToColumn(left + way * m_autoScrollCount);
    if (top == m_rows.Position() && left == m_columns.Position()) {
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

}  // namespace korvela::platform
