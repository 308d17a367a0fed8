// How the string grid paints itself, as an item view of the style paints its items (the item
// panel and text, the focus frame on the current cell, the grid's lines), and its cells' tips.
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include "platform/StringGrid.h"

namespace korvela::platform {

namespace {
// A header label starts this far into its section.
constexpr int kHeaderTextIndent = 2;
}  // namespace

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
    if (area.isEmpty() || ColCount() == 0) return;
    painter.save();
    if (!recording) painter.setClipRect(area);
    painter.translate(area.topLeft());
    const QPalette& colors = palette();
    QStyle* s = style();
    const int height = area.height();
    const QFontMetrics metrics = fontMetrics();
    int x = -m_columns.Offset(area.width());
    for (int c = 0; c < ColCount() && x < area.width(); ++c) {
        const QRect rect(x, 0, m_columns.Pixels(c), height);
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
        int y = -m_rows.Offset(cells.height());
        for (int r = HeaderRows(); r < RowCount() && y < cells.height(); ++r) {
            const int height = m_rows.Pixels(r);
            if (y + height <= 0) {
                y += height;
                continue;
            }
            int x = -m_columns.Offset(cells.width());
            for (int c = 0; c < ColCount() && x < cells.width(); ++c) {
                const int width = m_columns.Pixels(c);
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

}  // namespace korvela::platform
