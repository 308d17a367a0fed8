// How a grid screen puts plan texts into its cells and back, and how a holdings screen makes
// its title grid and data grid and puts its column table on them.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/StringGrid.h"
#include "screens/GridConventions.h"

namespace korvela {

// Plan text is one byte a character; in a cell it is Latin-1. The masks let no other
// character into a cell, and one that came in some other way is dropped, never kept as "?".
inline QString toCellText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string fromCellText(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        if (c.unicode() <= 0xFF) bytes.push_back(static_cast<char>(c.unicode()));
    return bytes;
}
// A number as its cell shows it, and the number a cell's typed text stands for.
inline QString numberCellText(std::int32_t value) { return toCellText(IntToStr(value)); }
inline std::int32_t typedNumber(const QString& text) { return CellToInteger(fromCellText(text)); }

// A title grid has three fixed rows of titles and a fourth out of view.
constexpr int kTitleGridRows = 4;
constexpr int kTitleGridFixedRows = 3;

// Title grid: no border, white behind the cells, never edited, skipped by Tab. With `lines`
// its columns are spaced as those of a data grid with lines, which puts every title over its
// column; the title cells themselves are fixed and show no lines. The first title row is the
// grid's header, drawn like the two rows below it: the three lines read as one block.
inline platform::StringGrid* makeTitleGrid(QWidget* parent, const platform::Place& place,
                                           int colCount, int rowHeight, bool lines = false) {
    platform::StringGrid* titles = platform::makeGrid(parent, place,
                                                      {.colCount = colCount,
                                                       .rowCount = kTitleGridRows,
                                                       .fixedRows = kTitleGridFixedRows,
                                                       .defaultRowHeight = rowHeight,
                                                       .gridLines = lines,
                                                       .fixedLines = false});
    titles->SetBorder(false);
    titles->SetEditing(false);
    titles->SetVerticalScrollBar(false);
    titles->SetTabStop(false);
    titles->SetCellColor(Qt::white);
    titles->SetHeaderLikeCells(true);
    return titles;
}

// Data grid: edited in place, Tab moving from cell to cell, range selection, grid lines, a
// vertical scroll bar.
inline platform::StringGrid* makeDataGrid(QWidget* parent, const platform::Place& place,
                                          int colCount, int rowCount, int rowHeight) {
    platform::StringGrid* grid = platform::makeGrid(
        parent, place, {.colCount = colCount, .rowCount = rowCount, .defaultRowHeight = rowHeight});
    grid->SetEditing(true);
    grid->SetTabMovesCells(true);
    grid->SetRangeSelect(true);
    grid->SetVerticalScrollBar(true);
    return grid;
}

// The column titles, three lines top to bottom in the fixed rows, and the title widths.
template <class Row, std::size_t N>
void writeTitles(platform::StringGrid& titles, const HoldingsColumns<Row, N>& columns) {
    for (std::size_t c = 0; c < N; ++c) {
        const int col = static_cast<int>(c);
        titles.SetColWidth(col, columns[c].titleWidth);
        for (std::size_t line = 0; line < columns[c].title.size(); ++line)
            titles.SetCell(col, static_cast<int>(line), toCellText(columns[c].title[line]));
    }
}

// Each column's title as one line ("Current Value ($)").
template <class Row, std::size_t N>
QStringList columnTitles(const HoldingsColumns<Row, N>& columns) {
    QStringList titles;
    for (const HoldingsColumn<Row>& column : columns) {
        QStringList lines;
        for (const std::string_view line : column.title) lines << toCellText(line);
        titles << lines.join(QLatin1Char(' ')).simplified();
    }
    return titles;
}

// What each column's numbers count.
template <class Row, std::size_t N>
std::vector<CellUnit> columnUnits(const HoldingsColumns<Row, N>& columns) {
    std::vector<CellUnit> units;
    for (const HoldingsColumn<Row>& column : columns) units.push_back(column.unit);
    return units;
}

template <class Row, std::size_t N>
void setColumnWidths(platform::StringGrid& grid, const HoldingsColumns<Row, N>& columns) {
    for (std::size_t c = 0; c < N; ++c) grid.SetColWidth(static_cast<int>(c), columns[c].width);
}

// The edit mask of a column's cells; a column outside the table has none.
template <class Row, std::size_t N>
QString editMaskOf(const HoldingsColumns<Row, N>& columns, int col) {
    if (col < 0 || col >= static_cast<int>(N)) return QString();
    return toCellText(columns[static_cast<std::size_t>(col)].mask);
}

// Writes plan texts into a grid's cells.
inline CellWriter cellsOf(platform::StringGrid& grid) {
    return [&grid](int col, int row, const std::string& text) {
        grid.SetCell(col, row, toCellText(text));
    };
}

}  // namespace korvela
