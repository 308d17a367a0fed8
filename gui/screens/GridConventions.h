// What every holdings grid does the same way: which field each column shows and how it is
// typed, the cell texts of a row, storing a typed cell at once, the corrections made when the
// user leaves a grid, and deleting a row. Plain code over the plan; the screens wire it to
// their grids.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "plan/NumberText.h"
#include "plan/Plan.h"
#include "platform/CellUnit.h"

namespace korvela {

inline constexpr std::string_view kRiskCategoryMessage =
    "The maximum Portfolio Risk Category is 3. The program will automatically insert 3 for any "
    "entries exceeding this value.  ";
inline constexpr std::string_view kYesNoMessage =
    "You must enter either a Y for Yes or an N for No. Entry of any other letter will be "
    "interpreted as a No.";

enum class FieldKind { Name, Number, Flag };

using platform::CellUnit;

// One column of a holdings grid and of the title grid above it.
template <class Row>
struct HoldingsColumn {
    std::string_view name;  // the field as a step of the history names it
    FieldKind kind;
    std::string Row::*text;     // Name or flag; null for a number column
    std::int32_t Row::*number;  // null for a Name or flag column
    std::string_view mask;
    CellUnit unit;  // what a number column counts; Number for a Name or flag column
    std::array<std::string_view, 3> title;  // top to bottom, leading blanks centre them
    int width;                              // on the data grid
    int titleWidth;                         // on the title grid
};

template <class Row, std::size_t N>
using HoldingsColumns = std::array<HoldingsColumn<Row>, N>;

template <class Row>
constexpr HoldingsColumn<Row> nameColumn(std::string Row::*field,
                                         std::array<std::string_view, 3> title, int width) {
    return {"Name",           FieldKind::Name, field, nullptr, "cccccccccc",
            CellUnit::Number, title,           width, width};
}
template <class Row>
constexpr HoldingsColumn<Row> flagColumn(std::string Row::*field, std::string_view name,
                                         std::array<std::string_view, 3> title, int width) {
    return {name, FieldKind::Flag, field, nullptr, ">L", CellUnit::Number, title, width, width};
}
template <class Row>
constexpr HoldingsColumn<Row> numberColumn(std::int32_t Row::*field, std::string_view name,
                                           std::string_view mask, CellUnit unit,
                                           std::array<std::string_view, 3> title, int width,
                                           int titleWidth = 0) {
    return {name,
            FieldKind::Number,
            nullptr,
            field,
            mask,
            unit,
            title,
            width,
            titleWidth == 0 ? width : titleWidth};
}

// The column that shows a field, or -1.
template <class Row, std::size_t N>
constexpr int columnOf(const HoldingsColumns<Row, N>& columns, std::int32_t Row::*field) {
    for (std::size_t c = 0; c < N; ++c)
        if (columns[c].number == field) return static_cast<int>(c);
    return -1;
}
template <class Row, std::size_t N>
constexpr int columnOf(const HoldingsColumns<Row, N>& columns, std::string Row::*field) {
    for (std::size_t c = 0; c < N; ++c)
        if (columns[c].text == field) return static_cast<int>(c);
    return -1;
}

// Regular and Roth IRAs: the column order is the record's field order.
inline constexpr HoldingsColumns<TIRAHolding, 7> kIRAColumns{
    nameColumn(&TIRAHolding::Name, {"Name or", "Short", "Description"}, 100),
    numberColumn(&TIRAHolding::CurrentValue, "Current Value", "000000", CellUnit::Dollars,
                 {" Current", "  Value", "    ($)"}, 45),
    numberColumn(&TIRAHolding::Interest, "Interest", "00", CellUnit::Percent,
                 {" Interest", "Stock = 0", " (%/Year)"}, 55),
    numberColumn(&TIRAHolding::Dividends, "Dividends", "00000", CellUnit::Dollars,
                 {" Dividends", " Bonds = 0", "   ($/Year)"}, 65),
    numberColumn(&TIRAHolding::GrowthRate, "Growth Rate", "00", CellUnit::Percent,
                 {" Growth Rate", "  Bonds = 0", "    (%/Year)"}, 70),
    numberColumn(&TIRAHolding::LossProbability, "Probability of Loss", "00", CellUnit::Percent,
                 {" Probability", "  of Loss", "  (%/Year)"}, 65),
    numberColumn(&TIRAHolding::RiskCategory, "Risk Category", "0", CellUnit::Number,
                 {" Portfolio", "  Risk", "Category"}, 55),
};

// Bonds: the flag comes before the risk category and the probability of loss.
inline constexpr HoldingsColumns<TBondHolding, 6> kBondColumns{
    nameColumn(&TBondHolding::Name, {"  Name or", "  Description of", "  Investment"}, 100),
    numberColumn(&TBondHolding::CurrentValue, "Current Value", "000000", CellUnit::Dollars,
                 {"Current", " Value", "   ($)"}, 50),
    numberColumn(&TBondHolding::InterestRate, "Interest Rate", "00", CellUnit::Percent,
                 {"Interest", "  Rate", " (%/Yr)"}, 50),
    flagColumn(&TBondHolding::TaxFree, "Fed Tax Free", {" Fed Tax", "   Free", "   (Y/N)"}, 60),
    numberColumn(&TBondHolding::RiskCategory, "Risk Category", "0", CellUnit::Number,
                 {" Portfolio", "    Risk", " Category"}, 60),
    numberColumn(&TBondHolding::LossProbability, "Probability of Loss", "00", CellUnit::Percent,
                 {"  Probability", "    of loss", "    (%/Yr)"}, 73),
};

// Stocks: the two flags come before the loss factor and the risk category.
inline constexpr HoldingsColumns<TStockHolding, 10> kStockColumns{
    nameColumn(&TStockHolding::Name, {"Name", "of", "Investment"}, 70),
    numberColumn(&TStockHolding::Basis, "Basis", "000000", CellUnit::Dollars,
                 {"Current", " Basis", "   ($)"}, 50),
    numberColumn(&TStockHolding::CurrentValue, "Current Value", "000000", CellUnit::Dollars,
                 {"Current", " Value", "  ($)"}, 50),
    numberColumn(&TStockHolding::Dividends, "Dividends", "000000", CellUnit::Dollars,
                 {"Annual", " Div", "($/Yr)"}, 45),
    numberColumn(&TStockHolding::CapGainsDistribution, "Cap Gains Distribution", "000000",
                 CellUnit::Dollars, {" Cap Gains", "Distribution", "  ($/Yr)"}, 75),
    numberColumn(&TStockHolding::PriceGrowth, "Price Growth", "00", CellUnit::Percent,
                 {"Price", "Growth", "(%/Yr)"}, 50),
    flagColumn(&TStockHolding::AutoReinvest, "Auto Reinvest", {" Auto", "Reinvest", " (Y/N)"}, 55),
    flagColumn(&TStockHolding::TaxFree, "Fed Tax Free", {" Fed Tax", "  Free", "  (Y/N)"}, 60),
    numberColumn(&TStockHolding::LossFactor, "Loss Factor", "00", CellUnit::Percent,
                 {"Loss", "Factor", "(%/Yr)"}, 60),
    numberColumn(&TStockHolding::RiskCategory, "Risk Category", "0", CellUnit::Number,
                 {" Portfolio", " Risk", " Category"}, 55, 65),
};

// The cells of an IRA row that the interest rule ties together.
inline constexpr int kIRAInterestCol = columnOf(kIRAColumns, &TIRAHolding::Interest);
inline constexpr int kIRADividendsCol = columnOf(kIRAColumns, &TIRAHolding::Dividends);
inline constexpr int kIRAGrowthRateCol = columnOf(kIRAColumns, &TIRAHolding::GrowthRate);

// Writes one cell of the grid a table is shown in (column, grid row from 0).
using CellWriter = std::function<void(int col, int gridRow, const std::string& text)>;
// Shows a warning box and returns when the user has closed it.
using Warn = std::function<void(std::string_view text)>;

// Whether a grid row shows a table row (grid row g shows table row g + 1).
constexpr bool hasTableRow(int gridRow) { return gridRow >= 0 && gridRow < MaxHoldings; }

// The text a cell shows for a field as stored: numbers in decimal, Name and flags as they are.
template <class Row>
std::string cellText(const Row& row, const HoldingsColumn<Row>& column) {
    if (column.kind == FieldKind::Number) return IntToStr(row.*column.number);
    return row.*column.text;
}

// Fill on activation: every shown field of rows 1 to 40 into grid rows 0 to 39, then every
// cell of an unnamed row emptied. Grid rows below 39 are not written.
template <class Row, std::size_t N>
void fillGrid(const HoldingsTable<Row>& table, const HoldingsColumns<Row, N>& columns,
              const CellWriter& setCell) {
    for (int i = 1; i <= MaxHoldings; ++i) {
        for (std::size_t c = 0; c < N; ++c) {
            setCell(static_cast<int>(c), i - 1, cellText(table[i], columns[c]));
        }
    }
    for (int i = 1; i <= MaxHoldings; ++i) {
        if (!table[i].Name.empty()) continue;
        for (std::size_t c = 0; c < N; ++c) setCell(static_cast<int>(c), i - 1, std::string());
    }
}

// Store at once: the reported text of cell (col, gridRow) into its field of table row
// gridRow + 1. Names keep their first 15 characters, flags their first character, numbers
// what CellToInteger reads. A row or column with nothing behind it changes nothing.
template <class Row, std::size_t N>
void storeTypedCell(HoldingsTable<Row>& table, const HoldingsColumns<Row, N>& columns, int col,
                    int gridRow, std::string_view text) {
    if (!hasTableRow(gridRow) || col < 0 || col >= static_cast<int>(N)) return;
    const HoldingsColumn<Row>& column = columns[static_cast<std::size_t>(col)];
    Row& row = table[gridRow + 1];
    switch (column.kind) {
        case FieldKind::Name:
            row.*column.text = std::string(text.substr(0, kMaxNameLength));
            break;
        case FieldKind::Flag:
            row.*column.text = std::string(text.substr(0, 1));
            break;
        case FieldKind::Number:
            row.*column.number = CellToInteger(text);
            break;
    }
}

// Leaving the grid, first pass: every row, named or not, whose category is above 3 gets the
// category message and then 3, in the table and in its cell.
template <class Row, std::size_t N>
void riskCategoryPass(HoldingsTable<Row>& table, const HoldingsColumns<Row, N>& columns,
                      int categoryCol, const Warn& warn, const CellWriter& setCell) {
    std::int32_t Row::*category = columns[static_cast<std::size_t>(categoryCol)].number;
    for (int i = 1; i <= MaxHoldings; ++i) {
        if (table[i].*category > kMaxRiskCategory) {
            warn(kRiskCategoryMessage);
            table[i].*category = kMaxRiskCategory;
            setCell(categoryCol, i - 1, IntToStr(kMaxRiskCategory));
        }
    }
}

// Leaving the grid, one pass for each flag column: every named row whose flag is neither "Y"
// nor "N" (an empty flag included) gets the Y/N message and then "N".
template <class Row, std::size_t N>
void flagPass(HoldingsTable<Row>& table, const HoldingsColumns<Row, N>& columns, int flagCol,
              const Warn& warn, const CellWriter& setCell) {
    std::string Row::*flag = columns[static_cast<std::size_t>(flagCol)].text;
    for (int i = 1; i <= MaxHoldings; ++i) {
        if (table[i].Name.empty()) continue;
        const std::string& f = table[i].*flag;
        if (f != "Y" && f != "N") {
            warn(kYesNoMessage);
            (table[i].*flag).assign(1, 'N');  // not "= \"N\"": GCC 12 warns wrongly (-Wrestrict)
            setCell(flagCol, i - 1, "N");
        }
    }
}

// Leaving the grid: the risk category pass, then one flag pass for each flag column in column
// order, so that every category message comes before any Y/N message.
template <class Row, std::size_t N>
void leaveGridChecks(HoldingsTable<Row>& table, const HoldingsColumns<Row, N>& columns,
                     const Warn& warn, const CellWriter& setCell) {
    riskCategoryPass(table, columns, columnOf(columns, &Row::RiskCategory), warn, setCell);
    for (std::size_t c = 0; c < N; ++c)
        if (columns[c].kind == FieldKind::Flag)
            flagPass(table, columns, static_cast<int>(c), warn, setCell);
}

// Delete: table row selectedRow + 1 goes, the rows below it move up by one (every field the
// grid shows), and row 40 becomes empty. A selected row with no table row behind it moves
// nothing. The computed Retention Value stays with its place; the next calculation sets it.
template <class Row, std::size_t N>
void deleteTableRow(HoldingsTable<Row>& table, const HoldingsColumns<Row, N>& columns,
                    int selectedRow) {
    const int r = selectedRow + 1;
    if (r < 1 || r > MaxHoldings) return;
    for (int i = r; i <= MaxHoldings - 1; ++i) {
        for (const HoldingsColumn<Row>& column : columns) {
            if (column.kind == FieldKind::Number) {
                table[i].*column.number = table[i + 1].*column.number;
            } else {
                table[i].*column.text = table[i + 1].*column.text;
            }
        }
    }
    for (const HoldingsColumn<Row>& column : columns) {
        if (column.kind == FieldKind::Number) {
            table[MaxHoldings].*column.number = 0;
        } else {
            (table[MaxHoldings].*column.text).clear();
        }
    }
}

}  // namespace korvela
