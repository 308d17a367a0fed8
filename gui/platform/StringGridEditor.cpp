// The string grid's cell editor: opened on a key, a double click or F2, placed over the cell's
// text, its text reaching the cell and the screen, and how it closes.
#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOption>
#include <QValidator>
#include <algorithm>

#include "platform/EditMask.h"
#include "platform/MaskLineEdit.h"
#include "platform/StringGrid.h"

namespace korvela::platform {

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
    emit EditorOpened(cell.col, cell.row);
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::textEdited, this, [this, editor](const QString& t) {
        if (editor != m_editor) return;
        m_edited = true;
        SetCell(m_editCell.col, m_editCell.row, t);
        if (OnSetEditText) OnSetEditText(m_editCell.col, m_editCell.row, t);
    });
    // Pastes are read by the cell's kind; refused keys are told at the cell.
    connect(editor, &MaskLineEdit::Pasted, this, [this, editor](const QString& t) {
        if (editor == m_editor) PasteIntoEditor(t);
    });
    connect(editor, &MaskLineEdit::KeyRefused, this, [this, editor](const QString& limit) {
        if (editor == m_editor) RefuseKey(m_editCell, limit);
    });
    // A key typed into a cell out of view brings it into view first.
    if (event && event->type() == QEvent::KeyPress) ScrollTo(cell);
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
    if (cell.col >= ColCount() || cell.row >= RowCount()) return;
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

void StringGrid::CloseEditor() {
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
        emit EditorClosed(m_lastEdited.col, m_lastEdited.row);
    }
}

void StringGrid::CommitEdit() {
    if (!m_editor) return;
    CommitData();
    CloseEditor();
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
                CloseEditor();
                return true;
            }
            if (TabFromEditor(*key)) return true;
            if (key->key() == Qt::Key_Enter || key->key() == Qt::Key_Return) {
                if (!TryFixup()) return true;
                // The editor handles the key first; the cell takes its text after.
                QPointer<MaskLineEdit> editor = m_editor;
                QMetaObject::invokeMethod(
                    this,
                    [this, editor] {
                        if (!editor || editor != m_editor) return;
                        CommitData();
                        CloseEditor();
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
                CloseEditor();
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

}  // namespace korvela::platform
