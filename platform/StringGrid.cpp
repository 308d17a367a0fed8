#include "platform/StringGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QWheelEvent>
#include <cstdlib>

#include "platform/EditMask.h"
#include "platform/Form.h"
#include "platform/MaskLineEdit.h"
#include "platform/PendingLeaves.h"

namespace korvela::platform {

// Opens a masked line edit for a cell and reports its text to the grid as it changes.
class CellDelegate : public QStyledItemDelegate {
  public:
    explicit CellDelegate(StringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QLineEdit* Editor() const { return m_editor; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        const int col = index.column();
        const int row = m_grid->ScreenRow(index);
        const QString mask = m_grid->OnGetEditMask ? m_grid->OnGetEditMask(col, row) : QString();
        const QString text = index.data(Qt::EditRole).toString();
        auto* editor = new MaskLineEdit(parent);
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
        m_edited = false;
        QPersistentModelIndex at(index);
        QObject::connect(editor, &QLineEdit::textEdited, editor, [this, at](const QString& t) {
            m_edited = true;
            Report(at, t);
        });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // The cell takes every change of the editor at once; writing the same text back
        // would move the cursor to the end.
        if (line->text() != text) line->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        auto* line = static_cast<QLineEdit*>(editor);
        if (m_edited) Report(index, line->text());
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (editor == m_editor) m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(object, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* editor = qobject_cast<QWidget*>(object);
        // Escape keeps what was typed: every change has reached the screen already, and
        // the cell must keep showing what the screen holds.
        if (key->key() == Qt::Key_Escape) {
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            return true;
        }
        // Tab leaves a grid that is one stop of the tab order also from an open editor; so
        // does Ctrl+Tab from a grid whose Tab moves between its cells.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (!m_grid->tabKeyNavigation() || (key->modifiers() & Qt::ControlModifier))) {
            const bool next = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            m_grid->LeaveByTab(next);
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    // The grid draws its own lines, so that fixed cells can go without them: a cell with
    // lines leaves its last column and row of pixels to them.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!m_grid->HasLines(index.column(), m_grid->ScreenRow(index))) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell(option);
        cell.rect.adjust(0, 0, -m_grid->GridLine(), -m_grid->GridLine());
        QStyledItemDelegate::paint(painter, cell, index);
        const QRect r = option.rect;
        painter->save();
        painter->setPen(LineColor(option));
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        if (m_grid->HasLines(index.column(), m_grid->ScreenRow(index)))
            cell.rect.adjust(0, 0, -m_grid->GridLine(), -m_grid->GridLine());
        QStyledItemDelegate::updateEditorGeometry(editor, cell, index);
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Texts start at the top left of their cells, so that a grid drawn lower than its
        // rows (a one-line grid of 17 pixels with rows of 20) still shows them whole.
        option->displayAlignment = Qt::AlignLeft | Qt::AlignTop;
        if (m_grid->IsFixed(index.column(), m_grid->ScreenRow(index))) {
            option->backgroundBrush = m_grid->palette().button();
            option->palette.setBrush(QPalette::Text, m_grid->palette().buttonText());
        }
    }

  private:
    QColor LineColor(const QStyleOptionViewItem& option) const {
        const int hint =
            m_grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, m_grid);
        return QColor::fromRgba(static_cast<QRgb>(hint));
    }

    void Report(const QModelIndex& index, const QString& text) const {
        if (!index.isValid()) return;
        const int col = index.column();
        const int row = m_grid->ScreenRow(index);
        m_grid->SetCell(col, row, text);
        if (m_grid->OnSetEditText) m_grid->OnSetEditText(col, row, text);
    }

    StringGrid* m_grid;
    mutable QPointer<QLineEdit> m_editor;
    mutable bool m_edited = false;
};

// Raises the grid's OnSelectCell before the current cell moves, and keeps the current cell
// off the fixed cells.
class GridSelectionModel : public QItemSelectionModel {
  public:
    GridSelectionModel(QAbstractItemModel* model, StringGrid* grid)
        : QItemSelectionModel(model, grid), m_grid(grid) {}

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
        if (index.isValid() && index != currentIndex()) {
            const int col = index.column();
            const int row = m_grid->ScreenRow(index);
            if (m_grid->IsFixed(col, row)) return;
            bool canSelect = true;
            if (m_grid->OnSelectCell) m_grid->OnSelectCell(col, row, canSelect);
            if (!canSelect) return;
        }
        QItemSelectionModel::setCurrentIndex(index, command);
    }

  private:
    StringGrid* m_grid;
};

// The top fixed row, which stays in place when the grid scrolls: drawn flat in the button face
// like the other fixed cells, with the grid's lines between its cells. Painted here rather
// than through a style sheet, which would give every grid a style of its own to build.
class GridHeader : public QHeaderView {
  public:
    explicit GridHeader(StringGrid* grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {}

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        if (!rect.isValid()) return;
        const QPalette& colors = palette();
        painter->fillRect(rect, colors.button());
        QRect text = rect;
        if (m_grid->m_headerLikeCells) {
            // As far in as the texts of the cells below (the item view's text margin).
            text.setLeft(rect.left() + style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        } else {
            text.setLeft(rect.left() + kTextIndent);
            if (m_grid->HasLines(logicalIndex, 0)) {
                const QBrush line = colors.mid();
                painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), line);
                painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), line);
                text.adjust(0, 0, -1, -1);
            }
        }
        const QString label = m_grid->Cell(logicalIndex, 0);
        // As the style draws a header's label: cut short with dots when it is too wide.
        const QString shown = fontMetrics().elidedText(label, textElideMode(), text.width() - 4);
        const Qt::Alignment at =
            m_grid->m_headerLikeCells ? Qt::AlignLeft | Qt::AlignTop : defaultAlignment();
        style()->drawItemText(painter, text, at, colors, isEnabled(), shown, QPalette::ButtonText);
    }

  private:
    static constexpr int kTextIndent = 2;
    StringGrid* m_grid;
};

// Whether a screen reader listens, and the cells of every grid described when one starts.
class CellDescriptions final : public QAccessible::ActivationObserver {
  public:
    static bool Listening() {
        Watch();
        return s_listening || QAccessible::isActive();
    }

    static void Watch() {
        static CellDescriptions observer;
        static const bool installed = [] {
            QAccessible::installActivationObserver(&observer);
            return true;
        }();
        (void)installed;
    }

    void accessibilityActiveChanged(bool active) override {
        s_listening = active;
        if (!active) return;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* grid = qobject_cast<StringGrid*>(widget)) grid->DescribeCells();
    }

  private:
    static inline bool s_listening = false;
};

namespace {
// The header of the top row, drawn or not: its sections take the grid's column widths and are
// never clicked.
void SetUpHeader(QHeaderView* header) {
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
}
}  // namespace

StringGrid::StringGrid(QWidget* parent, const QRect& place, const GridShape& shape)
    : QTableWidget(clientOf(parent)), m_delegate(new CellDelegate(this)) {
    setGeometry(place);
    setItemDelegate(m_delegate);
    auto* old = selectionModel();
    setSelectionModel(new GridSelectionModel(model(), this));
    delete old;
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SetUpHeader(horizontalHeader());
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // The delegate draws the lines (see GridShape::fixedLines).
    setShowGrid(false);
    setWordWrap(false);
    // A text wider than its cell is cut at the cell's edge, never shortened with dots.
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    m_gridLines = shape.gridLines;
    m_fixedLines = shape.fixedLines;
    m_defaultColWidth = shape.colWidth;
    m_defaultRowHeight = shape.defaultRowHeight;
    const Before empty = Snapshot();
    m_colCount = std::max(0, shape.colCount);
    m_rowCount = std::max(0, shape.rowCount);
    m_fixedRows = std::max(0, shape.fixedRows);
    m_fixedCols = std::max(0, shape.fixedCols);
    Reshape(empty);
    connect(qApp, &QApplication::focusChanged, this, &StringGrid::FocusChanged);
}

StringGrid::~StringGrid() { Detach(); }

void StringGrid::Detach() {
    OnGetEditMask = nullptr;
    OnSetEditText = nullptr;
    OnSelectCell = nullptr;
    OnExit = nullptr;
    disconnect(qApp, &QApplication::focusChanged, this, &StringGrid::FocusChanged);
}

QModelIndex StringGrid::IndexOf(int col, int row) const {
    return model()->index(row - HeaderRows(), col);
}

bool StringGrid::IsFixed(int col, int row) const { return row < m_fixedRows || col < m_fixedCols; }

StringGrid::Before StringGrid::Snapshot() const {
    Before before{HeaderRows(), m_fixedRows, m_fixedCols, {}};
    for (int c = 0; c < m_colCount; ++c) before.topRow.push_back(Cell(c, 0));
    return before;
}

// Only cells that hold a text or are fixed have an item: an empty cell that is not fixed takes
// the model's own flags (enabled, selectable, editable) and is drawn by the delegate alone.
void StringGrid::Reshape(const Before& before) {
    m_colWidths.resize(m_colCount, m_defaultColWidth);
    m_rowHeights.resize(m_rowCount, 0);
    const int headerRows = HeaderRows();
    // The top row moves between the header and the first row of the table.
    if (headerRows > before.headerRows && QTableWidget::rowCount() > 0) removeRow(0);
    if (headerRows < before.headerRows) insertRow(0);
    setColumnCount(m_colCount);
    setRowCount(std::max(0, m_rowCount - headerRows));
    if (headerRows != before.headerRows) {
        for (int c = 0; c < m_colCount; ++c) {
            if (headerRows == 0) delete takeHorizontalHeaderItem(c);
            SetCell(c, 0,
                    c < static_cast<int>(before.topRow.size()) ? before.topRow[c] : QString());
        }
    }
    // The grid's own header only where the top row is drawn: most grids have no fixed row.
    if (headerRows > 0 && !dynamic_cast<GridHeader*>(horizontalHeader())) {
        auto* header = new GridHeader(this);
        SetUpHeader(header);
        header->setDefaultAlignment(horizontalHeader()->defaultAlignment());
        setHorizontalHeader(header);
    }
    // A header section without an item would show its number.
    for (int c = 0; headerRows > 0 && c < m_colCount; ++c)
        if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem);
    if (horizontalHeader()->isHidden() == (headerRows > 0))
        horizontalHeader()->setVisible(headerRows > 0);
    // The cells that are fixed now or were fixed before.
    const int rowsOfFixed = std::min(m_rowCount, std::max(m_fixedRows, before.fixedRows));
    const int colsOfFixed = std::min(m_colCount, std::max(m_fixedCols, before.fixedCols));
    for (int r = headerRows; r < m_rowCount; ++r) {
        const int cols = r < rowsOfFixed ? m_colCount : colsOfFixed;
        for (int c = 0; c < cols; ++c) SetFixedFlags(c, r);
    }
    for (int c = 0; c < m_colCount; ++c) setColumnWidth(c, m_colWidths[c] + GridLine());
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight + GridLine());
    for (int r = 0; r < m_rowCount; ++r)
        if (m_rowHeights[r] > 0 || r < headerRows) SetRowHeight(r, m_rowHeights[r]);
    DescribeCells();
}

void StringGrid::SetColumnTitles(const QStringList& titles) {
    m_columnTitles = titles;
    DescribeCells();
}

void StringGrid::DescribeCells() {
    if (m_columnTitles.isEmpty() || !CellDescriptions::Listening()) return;
    const int headerRows = HeaderRows();
    const int cols = std::min(m_colCount, static_cast<int>(m_columnTitles.size()));
    for (int c = 0; c < cols; ++c) {
        const QString& title = m_columnTitles[c];
        if (title.isEmpty()) continue;
        if (headerRows == 0) {
            QTableWidgetItem* header = horizontalHeaderItem(c);
            if (!header) setHorizontalHeaderItem(c, header = new QTableWidgetItem);
            header->setData(Qt::AccessibleTextRole, title);
        }
        for (int r = headerRows; r < m_rowCount; ++r) {
            if (IsFixed(c, r)) continue;
            QTableWidgetItem* cell = CellItem(c, r);
            if (!cell) setItem(r - headerRows, c, cell = new QTableWidgetItem);
            cell->setData(Qt::AccessibleDescriptionRole, title);
        }
    }
}

void StringGrid::SetFixedFlags(int col, int row) {
    QTableWidgetItem* it = item(row - HeaderRows(), col);
    if (IsFixed(col, row)) {
        if (!it) {
            it = new QTableWidgetItem;
            setItem(row - HeaderRows(), col, it);
        }
        it->setFlags(Qt::ItemIsEnabled);
    } else if (it) {
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
}

void StringGrid::SetColCount(int n) {
    const Before before = Snapshot();
    m_colCount = std::max(0, n);
    Reshape(before);
}
void StringGrid::SetRowCount(int n) {
    const Before before = Snapshot();
    m_rowCount = std::max(0, n);
    Reshape(before);
}

void StringGrid::SetColWidth(int col, int px) {
    if (col < 0 || col >= m_colCount) return;
    m_colWidths[col] = px;
    setColumnWidth(col, px + GridLine());
}

void StringGrid::SetRowHeight(int row, int px) {
    if (row < 0 || row >= m_rowCount) return;
    m_rowHeights[row] = px;
    const int height = (px > 0 ? px : m_defaultRowHeight) + GridLine();
    if (row < HeaderRows())
        horizontalHeader()->setFixedHeight(height);
    else
        setRowHeight(row - HeaderRows(), height);
}

void StringGrid::SetEditing(bool on) {
    setEditTriggers(on ? (QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::DoubleClicked)
                       : QAbstractItemView::NoEditTriggers);
}

void StringGrid::SetBorder(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }

void StringGrid::SetVerticalScrollBar(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void StringGrid::SetTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

void StringGrid::SetTabMovesCells(bool on) { setTabKeyNavigation(on); }

void StringGrid::LeaveByTab(bool next) {
    // The widget's own move along the window's tab order, not the item view's move between
    // cells.
    QWidget::focusNextPrevChild(next);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        LeaveByTab(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    if (RefusesKey(*event)) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool StringGrid::RefusesKey(const QKeyEvent& event) const {
    if (state() == EditingState || !(editTriggers() & AnyKeyPressed)) return false;
    const QString typed = typedText(event);
    const QModelIndex at = currentIndex();
    if (typed.isEmpty() || !at.isValid() || !OnGetEditMask) return false;
    // The key would open the editor and replace the cell's whole text.
    return !EditMask(OnGetEditMask(at.column(), ScreenRow(at))).Takes(typed);
}

void StringGrid::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const Qt::ScrollBarPolicy policy = std::abs(delta.x()) > std::abs(delta.y())
                                           ? horizontalScrollBarPolicy()
                                           : verticalScrollBarPolicy();
    if (policy == Qt::ScrollBarAlwaysOff) {
        event->ignore();
        return;
    }
    QTableWidget::wheelEvent(event);
}

bool StringGrid::Clipped(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    const int room =
        option.rect.width() - (HasLines(index.column(), ScreenRow(index)) ? GridLine() : 0);
    return itemDelegate()->sizeHint(option, index).width() > room;
}

bool StringGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && !index.data().toString().isEmpty() && Clipped(index)) {
            QToolTip::showText(help->globalPos(), index.data().toString(), viewport(),
                               visualRect(index));
            return true;
        }
    }
    return QTableWidget::viewportEvent(event);
}

void StringGrid::SetRangeSelect(bool on) {
    setSelectionMode(on ? QAbstractItemView::ContiguousSelection
                        : QAbstractItemView::SingleSelection);
}

void StringGrid::SetHeaderLikeCells(bool on) {
    m_headerLikeCells = on;
    horizontalHeader()->viewport()->update();
}

void StringGrid::SetCellColor(const QColor& color) {
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, color);
    viewport()->setPalette(p);
    setPalette(p);
}

QTableWidgetItem* StringGrid::CellItem(int col, int row) const {
    if (col < 0 || col >= columnCount() || row < 0) return nullptr;
    return row < HeaderRows() ? horizontalHeaderItem(col) : item(row - HeaderRows(), col);
}

QString StringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* it = CellItem(col, row);
    return it ? it->text() : QString();
}

void StringGrid::SetCell(int col, int row, const QString& text) {
    if (col < 0 || col >= columnCount() || row < 0 || row >= m_rowCount) return;
    QTableWidgetItem* it = CellItem(col, row);
    if (!it) {
        if (text.isEmpty()) return;
        it = new QTableWidgetItem(text);
        if (row < HeaderRows())
            setHorizontalHeaderItem(col, it);
        else
            setItem(row - HeaderRows(), col, it);
        return;
    }
    if (it->text() != text) it->setText(text);
}

int StringGrid::Col() const { return currentIndex().isValid() ? currentIndex().column() : 0; }
int StringGrid::Row() const {
    return currentIndex().isValid() ? ScreenRow(currentIndex()) : m_fixedRows;
}

void StringGrid::SelectCell(int col, int row) {
    const QModelIndex index = IndexOf(col, row);
    if (index.isValid())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

QLineEdit* StringGrid::Editor() const { return m_delegate->Editor(); }

void StringGrid::CommitEdit() {
    if (QLineEdit* editor = m_delegate->Editor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void StringGrid::EditCell(int col, int row) {
    if (!isVisible() || Editor()) return;
    edit(IndexOf(col, row));
    if (QLineEdit* editor = Editor()) editor->end(false);
}

void StringGrid::SetHint(const QString& text) {
    setToolTip(text);
    // A table's accessible description is its own, never its tool tip.
    setAccessibleDescription(text);
}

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
