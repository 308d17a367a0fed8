// The string grid's pasting: a pasted text read by the kind of the cell it goes to, on a closed
// cell, into an open editor, or as a block of cells copied from a spreadsheet; and the grid's
// context menu, with the screen's items above Copy and Paste. A number cell reads the text as a
// person writes a number and refuses, with a message that says why, what cannot stand for a number
// it takes; every other cell fits the text to its mask as typing does.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "platform/EditMask.h"
#include "platform/MaskLineEdit.h"
#include "platform/PastedNumber.h"
#include "platform/StringGrid.h"

namespace korvela::platform {

namespace {

// The cells of a pasted text, row by row: lines are rows, tabs part the cells of a line, as a
// spreadsheet copies a block. The line break that ends the last line is no row of its own.
QList<QStringList> cellsOf(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    QList<QStringList> rows;
    for (const QString& line : text.split(QLatin1Char('\n'))) rows << line.split(QLatin1Char('\t'));
    return rows;
}

bool isOneCell(const QList<QStringList>& rows) { return rows.size() == 1 && rows[0].size() == 1; }

QString refusalText(const QString& why) {
    return QStringLiteral("Nothing was pasted: %1.").arg(why);
}

}  // namespace

bool StringGrid::PastedCellText(int col, int row, const QString& pasted, QString& text,
                                QString& why) const {
    const EditMask mask(OnGetEditMask ? OnGetEditMask(col, row) : QString());
    if (!mask.IsNumber()) {
        text = mask.Apply(pasted);
        return true;
    }
    if (pasted.trimmed().isEmpty()) {
        text.clear();  // an empty cell of a block empties the cell it lands on
        return true;
    }
    const PastedNumber number = readPastedNumber(pasted, ColumnUnit(col), mask.Length(), locale());
    if (!number.Read()) {
        why = number.refusal;
        return false;
    }
    text = number.digits;
    return true;
}

void StringGrid::StorePasted(int col, int row, const QString& text) {
    SetCell(col, row, text);
    if (OnSetEditText) OnSetEditText(col, row, text);
}

void StringGrid::RefusePaste(const Pos& cell, const QString& why) {
    const QString text = refusalText(why);
    if (OnPasteRefused) {
        OnPasteRefused(text);
        return;
    }
    QApplication::beep();
    ShowTip(cell, text);
}

void StringGrid::PasteOnCell(const QString& pasted) {
    if (!Editable(m_current) || m_editor) return;
    const QList<QStringList> rows = cellsOf(pasted);
    if (!isOneCell(rows)) {
        PasteBlock(m_current, rows);
        return;
    }
    if (rows[0][0].trimmed().isEmpty()) return;
    QString text;
    QString why;
    if (!PastedCellText(m_current.col, m_current.row, rows[0][0], text, why)) {
        RefusePaste(m_current, why);
        return;
    }
    const Pos cell = m_current;
    emit PasteBegins();
    StorePasted(cell.col, cell.row, text);
    emit PasteEnds(QRect(cell.col, cell.row, 1, 1));
}

void StringGrid::PasteIntoEditor(const QString& pasted) {
    MaskLineEdit* editor = m_editor.data();
    if (!editor) return;
    const Pos cell = m_editCell;
    const QList<QStringList> rows = cellsOf(pasted);
    if (!isOneCell(rows)) {
        // A block fills the cells from this one, as it does on a closed cell.
        CommitData();
        CloseEditor();
        PasteBlock(cell, rows);
        return;
    }
    const QString one = rows[0][0];
    const auto* validator = qobject_cast<const EditMaskValidator*>(editor->validator());
    if (!validator || !validator->Mask().IsNumber()) {
        editor->InsertFitted(one);
        return;
    }
    if (one.trimmed().isEmpty()) return;
    const EditMask& mask = validator->Mask();
    const PastedNumber number =
        readPastedNumber(one, ColumnUnit(cell.col), mask.Length(), locale());
    if (!number.Read()) {
        RefusePaste(cell, number.refusal);
        return;
    }
    // The digits take the place of the selected text, beside the digits already typed.
    QString after = editor->text();
    if (editor->hasSelectedText())
        after.replace(editor->selectionStart(), editor->selectedText().size(), number.digits);
    else
        after.insert(editor->cursorPosition(), number.digits);
    if (!mask.Takes(after, validator->Limit())) {
        RefusePaste(cell, QStringLiteral("%1 and the digits already in the cell are more than "
                                         "it takes: at most %2")
                              .arg(number.digits, QString(validator->Limit(), QLatin1Char('9'))));
        return;
    }
    editor->insert(number.digits);
}

// Every cell is read first; the block is pasted whole or not at all.
void StringGrid::PasteBlock(const Pos& from, const QList<QStringList>& rows) {
    if (!Editable(from)) return;
    int width = 0;
    for (const QStringList& row : rows) width = std::max(width, static_cast<int>(row.size()));
    const int height = static_cast<int>(rows.size());
    const int roomAcross = ColCount() - from.col;
    const int roomDown = RowCount() - from.row;
    if (width > roomAcross) {
        RefusePaste(from, QStringLiteral("the block has %1 columns, and from this cell the grid "
                                         "has room for %2")
                              .arg(width)
                              .arg(roomAcross));
        return;
    }
    if (height > roomDown) {
        RefusePaste(from, QStringLiteral("the block has %1 rows, and from this cell the grid has "
                                         "room for %2")
                              .arg(height)
                              .arg(roomDown));
        return;
    }
    std::vector<std::vector<QString>> texts(rows.size());
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const int col = from.col + c;
            const int row = from.row + r;
            QString text;
            QString why;
            if (!PastedCellText(col, row, rows[r][c], text, why)) {
                const QString title = ColumnTitle(col);
                const QString column =
                    title.isEmpty() ? QStringLiteral("column %1").arg(col + 1) : title;
                RefusePaste(from, QStringLiteral("in row %1, %2, %3")
                                      .arg(row - HeaderRows() + 1)
                                      .arg(column, why));
                return;
            }
            texts[r].push_back(text);
        }
    }
    emit PasteBegins();
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < static_cast<int>(texts[r].size()); ++c)
            StorePasted(from.col + c, from.row + r, texts[r][c]);
    // A screen that answered a cell with a message may have opened its editor again.
    CommitEdit();
    const Pos to{from.col + width - 1, from.row + height - 1};
    if (m_rangeSelect) {
        m_selection.SetStart(from);
        ApplySelection(from, to, Select::ClearAndSelect);
    }
    emit PasteEnds(QRect(QPoint(from.col, from.row), QPoint(to.col, to.row)));
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (m_editor) return;
    const QRect cell = CellRect(m_current.col, m_current.row);
    const QPoint at = event->reason() == QContextMenuEvent::Mouse || cell.isNull()
                          ? event->globalPos()
                          : mapToGlobal(cell.center());
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("GridMenu"));
    // The screen's items come first: Undo and Redo, which name what they would do.
    for (QAction* action : m_menuActions)
        if (action) menu->addAction(action);
    if (!menu->isEmpty()) menu->addSeparator();
    // The line edit's words, so that a cell's menu reads as its editor's does.
    const auto entry = [](const char* text, QKeySequence::StandardKey key) {
        return QCoreApplication::translate("QLineEdit", text) + QLatin1Char('\t') +
               QKeySequence(key).toString(QKeySequence::NativeText);
    };
    QAction* copy = menu->addAction(entry("&Copy", QKeySequence::Copy), this, [this] {
        if (m_current.Valid())
            QGuiApplication::clipboard()->setText(CellText(m_current.col, m_current.row));
    });
    copy->setEnabled(m_current.Valid());
    QAction* paste = menu->addAction(entry("&Paste", QKeySequence::Paste), this,
                                     [this] { PasteOnCell(QGuiApplication::clipboard()->text()); });
    paste->setEnabled(Editable(m_current) && !QGuiApplication::clipboard()->text().isEmpty());
    menu->popup(at);
    event->accept();
}

}  // namespace korvela::platform
