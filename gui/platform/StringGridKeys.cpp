// The string grid's current cell and selection, and its keys: how each key moves the current
// cell, Tab's moving between cells or leaving the grid, typing that opens the editor.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QToolTip>
#include <algorithm>

#include "platform/EditMask.h"
#include "platform/GridAccessible.h"
#include "platform/MaskLineEdit.h"
#include "platform/StringGrid.h"

namespace korvela::platform {

namespace {
bool isTab(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}
bool tabForward(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The current cell and the selection

int StringGrid::Col() const { return m_current.Valid() ? m_current.col : 0; }
int StringGrid::Row() const { return m_current.Valid() ? m_current.row : m_fixedRows; }

bool StringGrid::SetCurrent(const Pos& to, Select command, bool scroll) {
    if (!to.Valid() || to.col >= ColCount() || to.row < HeaderRows() || to.row >= RowCount())
        return false;
    if (to == m_current) {
        ApplySelection(to, to, command);
        if (command == Select::ClearAndSelect) m_selection.SetStart(to);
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
    if (command == Select::ClearAndSelect) m_selection.SetStart(to);
    if (previous.Valid()) update(CellRect(previous.col, previous.row));
    // The editor of the cell left behind closes, its text kept.
    if (m_editor && m_editCell == previous) {
        CommitData();
        CloseEditor();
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
    if (m_selection.Apply(anchor, to, command, m_fixedCols, m_fixedRows)) update();
}

void StringGrid::SelectCell(int col, int row) {
    if (col < 0 || col >= ColCount() || row < HeaderRows() || row >= RowCount()) return;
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
            m_selection.Contains(at.col, at.row) && type != QEvent::MouseMove)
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

void StringGrid::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // The first cell becomes current when the grid is reached by the keyboard (a click makes
    // the clicked cell current), and the Tab keys bring the current cell into view: what is
    // typed next lands where the user sees it.
    const Qt::FocusReason reason = event->reason();
    if (!m_current.Valid() && reason != Qt::MouseFocusReason) {
        const Pos first = FirstCell();
        if (first.Valid()) SetCurrent(first, Select::None, /*scroll=*/false);
    }
    if (m_current.Valid() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
        ScrollTo(m_current);
    setAttribute(Qt::WA_InputMethodEnabled, Selectable(m_current));
    update();
}

StringGrid::Pos StringGrid::FirstCell() const {
    const Pos first{m_fixedCols, std::max(m_fixedRows, HeaderRows())};
    return Selectable(first) ? first : Pos{};
}

void StringGrid::EnsureCurrent() {
    if (m_current.Valid()) return;
    const Pos first = FirstCell();
    if (first.Valid() && SetCurrent(first, Select::ClearAndSelect)) m_selection.SetStart(first);
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

// ---------------------------------------------------------------------------------------------
// Where the keys move the current cell, and the Tab rule: Tab and Shift+Tab move between the
// cells of a grid that asks for it (Ctrl+Tab then leaves it) and leave every other grid.

// Where a key moves the current cell to, as a table view moves it: the fixed cells below the
// top row are cells too (the move to one is then refused), Tab and Shift+Tab run on to the
// next row and wrap around at the ends.
StringGrid::Pos StringGrid::MoveFrom(Move move, Qt::KeyboardModifiers modifiers) const {
    const int firstRow = HeaderRows();
    const int bottom = RowCount() - 1;
    const int right = ColCount() - 1;
    if (bottom < firstRow || right < 0) return Pos{};
    if (!m_current.Valid()) return FirstCell();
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
            const QRect area = CellsArea();
            const int at = m_rows.At(rect.bottom() - area.top() - area.height(), area.height());
            row = at < 0 ? firstRow : at;
            return Pos{m_current.col, row};
        }
        case Move::PageDown: {
            const QRect rect = CellRect(m_current.col, m_current.row);
            const QRect area = CellsArea();
            const int at = m_rows.At(rect.top() - area.top() + area.height(), area.height());
            row = at < 0 ? bottom : at;
            return Pos{m_current.col, row};
        }
    }
    return Pos{col, row};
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

// Tab and Shift+Tab in the open editor: they leave a grid that is one stop of the tab order, and
// so does Ctrl+Tab a grid whose Tab moves between its cells; otherwise the editor's text, when
// the mask takes it, reaches the cell and the next (previous) cell's editor opens.
bool StringGrid::TabFromEditor(const QKeyEvent& key) {
    if (!isTab(key)) return false;
    if (!m_tabMovesCells || (key.modifiers() & Qt::ControlModifier)) {
        CommitData();
        CloseEditor();
        LeaveByTab(tabForward(key));
        return true;
    }
    if (!TryFixup()) return true;
    CommitData();
    CloseEditor();
    const Pos to = MoveFrom(key.key() == Qt::Key_Tab ? Move::Next : Move::Previous);
    if (!to.Valid()) return true;
    SetCurrent(to, Select::ClearAndSelect);
    if (Editable(to)) Edit(to, nullptr);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Keys

QString StringGrid::KeyRefusal(const QKeyEvent& event) const {
    if (m_editor || !Editable(m_current)) return {};
    const QString typed = typedText(event);
    if (typed.isEmpty() || !OnGetEditMask) return {};
    // The key would open the editor and replace the cell's whole text.
    return EditMask(OnGetEditMask(m_current.col, m_current.row)).Refusal(typed);
}

void StringGrid::RefuseKey(const Pos& cell, const QString& limit) {
    QApplication::beep();
    ShowTip(cell, limit);
    emit KeyRefused(cell.col, cell.row, limit);
}

// Right below the cell, where the user looks while typing. The layouts leave no room for a
// line of messages.
void StringGrid::ShowTip(const Pos& cell, const QString& text) {
    QRect at = CellRect(cell.col, cell.row).intersected(CellsArea());
    if (at.isEmpty()) at = CellsArea();
    // A tip is drawn this far right of and below the point it is shown at.
    constexpr QPoint kTipOffset(2, 16);
    const QPoint below = QPoint(at.left(), at.bottom() + 3) - kTipOffset;
    QToolTip::showText(mapToGlobal(below), text, this, at);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (isTab(*event) && (event->modifiers() & Qt::ControlModifier)) {
        LeaveByTab(tabForward(*event));
        return;
    }
    const bool typing =
        !typedText(*event).isEmpty() || event == QKeySequence::Paste || event->key() == Qt::Key_F2;
    if (typing && m_editing && !m_editor) EnsureCurrent();
    if (const QString refusal = KeyRefusal(*event); !refusal.isEmpty()) {
        RefuseKey(m_current, refusal);
        return;
    }
    if (event == QKeySequence::Copy) {
        if (m_current.Valid()) {
            QGuiApplication::clipboard()->setText(CellText(m_current.col, m_current.row));
            return;
        }
    }
    if (event == QKeySequence::Paste) {
        if (Editable(m_current)) PasteOnCell(QGuiApplication::clipboard()->text());
        return;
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
                if (!m_selection.Start().Valid()) m_selection.SetStart(m_current);
                if (SetCurrent(to, Select::None)) ApplySelection(m_selection.Start(), to, command);
            } else {
                SetCurrent(to, command);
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
            if (Editable(m_current)) ScrollTo(m_current);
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
        if (m_rangeSelect && RowCount() > HeaderRows() && ColCount() > 0)
            ApplySelection(Pos{0, HeaderRows()}, Pos{ColCount() - 1, RowCount() - 1},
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

void StringGrid::KeyboardSearch(const QString& text) {
    const int firstRow = HeaderRows();
    if (RowCount() <= firstRow || ColCount() == 0) return;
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
    const bool sameKey = m_search.size() > 1 && m_search.count(m_search.back()) == m_search.size();
    if (sameKey) skipRow = true;
    const QString wanted = sameKey ? m_search.left(1) : m_search;
    if (skipRow) start.row = start.row < RowCount() - 1 ? start.row + 1 : firstRow;
    for (int i = 0; i < RowCount() - firstRow; ++i) {
        const int row = firstRow + (start.row - firstRow + i) % (RowCount() - firstRow);
        const QString& cell = CellText(start.col, row);
        if (!cell.isEmpty() && cell.startsWith(wanted, Qt::CaseInsensitive)) {
            SetCurrent(Pos{start.col, row}, CommandFor(nullptr, Pos{start.col, row}));
            return;
        }
    }
}

// A character composed by an input method (a dead key and a letter) opens the cell's editor
// and lands in it, replacing the cell's text as a typed key does, and the editor takes the
// input method's next characters. One that the cell's mask refuses changes nothing and is
// refused as a typed key is.
void StringGrid::inputMethodEvent(QInputMethodEvent* event) {
    const QString composed = event->commitString();
    event->accept();
    if (!m_editor && Editable(m_current) && OnGetEditMask && !composed.isEmpty()) {
        const QString refusal =
            EditMask(OnGetEditMask(m_current.col, m_current.row)).Refusal(composed);
        if (!refusal.isEmpty()) {
            RefuseKey(m_current, refusal);
            return;
        }
    }
    if (!Edit(m_current, event) && !composed.isEmpty()) KeyboardSearch(composed);
}

QVariant StringGrid::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle && m_current.Valid())
        return CellRect(m_current.col, m_current.row);
    return QFrame::inputMethodQuery(query);
}

}  // namespace korvela::platform
