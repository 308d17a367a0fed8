/*
 * Renders the finished result texts of one plan, with its tax year, as a screen-like text or as
 * JSON. No figure is calculated or formatted here; the values are placed as they come. Names and
 * year texts are Latin-1 and become UTF-8 on the way out, in the text form only after padding. The
 * two functions share no state and leave their arguments unchanged.
 */
#include "tools/ResultsReport.h"

#include <cstddef>
#include <string_view>

#include "plan/Latin1.h"

namespace korvela {

namespace {

// Column widths of the text report, in characters.
constexpr std::size_t kNameWidth = 17;   // a listed name has at most 15
constexpr std::size_t kValueWidth = 12;  // a 32-bit integer with its sign has at most 11
constexpr std::size_t kLabelWidth = 26;  // the longest label, indented, and a blank

// Pads by the plan's own characters (one byte each) before they become UTF-8.
std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    // A text as wide as its column or wider gets no blank and runs into the next cell, so a column
    // has to be wider than its longest text: -2147483648 has 11 characters and keeps one blank in
    // a column of 12.
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

void line(std::string& out, std::string_view label, const std::string& value) {
    // The indent is part of the label: "  Budget" has 8 characters and gets 18 blanks, so its
    // value starts after character 26 like the others.
    out += padded(label, kLabelWidth);
    out += value;
    out += '\n';
}

}  // namespace

std::string resultsToText(const ResultTexts& t, const TaxYearTexts& year) {
    // Both arrays are read with the index that also picks the heading and the category rows, so
    // they need one entry for each heading, in the same order.
    const std::string* totals[] = {&t.editTotalZero, &t.editTotalLow, &t.editTotalMedium,
                                   &t.editTotalHigh};
    const std::string* shares[] = {&t.editPerCent0, &t.editPerCent1, &t.editPerCent2,
                                   &t.editPerCent3};
    std::string out;
    out += latin1ToUtf8("Tax year " + year.shown) + '\n';
    // An empty notice adds no line at all, not a blank one.
    if (!year.notice.empty()) out += latin1ToUtf8(year.notice) + '\n';
    out += '\n';
    out += "Portfolio Risk Categories\n";
    out +=
        "Retention Value (RV) is the effective rate of return, plus growth, after taxes and "
        "less risk.\n";
    out += "B: Bonds, CDs, Bank    S: Stock, Equities    I: IRA, standard    R: IRA, Roth\n";
    for (std::size_t k = 0; k < kCategoryHeadings.size(); ++k) {
        out += '\n';
        out += kCategoryHeadings[k];
        out += '\n';
        out += "  " + padded("Name", kNameWidth) + padded("Value", kValueWidth) + "RV\n";
        // A category without rows still gets its heading, column names and sub total. The rv text
        // ends the line and is not padded.
        for (const RankedRowText& row : t.categories[k])
            out += "  " + latin1ToUtf8(padded(row.name, kNameWidth)) +
                   padded(row.value, kValueWidth) + row.rv + '\n';
        out += "  " + padded("sub total", kNameWidth) + padded(*totals[k], kValueWidth) +
               "% of Total " + *shares[k] + '\n';
    }
    out += '\n';
    line(out, "INVESTMENT TOTAL", t.editTotalInvestments);
    out += '\n';
    out += "INCOME\n";
    line(out, "  Continued Earnings", t.editContinuedEarnings);
    line(out, "  Entitlements", t.editEntitlements);
    line(out, "  Interest + Dividends", t.editIntAndDiv);
    line(out, "  Minimum IRA", t.editIRA);
    out += '\n';
    out += "EXPENSES\n";
    line(out, "  Budget", t.editBudget);
    out += "  Taxes on:\n";
    line(out, "    Income", t.editTaxOnIncome);
    line(out, "    Withdrawals", t.editTaxOnWithdrawals);
    out += '\n';
    out += "TAX INFORMATION\n";
    out += "  Incremental Tax Rates\n";
    line(out, "    Federal", t.editTaxRate);
    line(out, "    State + Local", t.editStateTaxRate);
    out += '\n';
    line(out, "WITHDRAWAL NEEDED", t.editWithDrawalNeeded);
    return out;
}

nlohmann::ordered_json resultsToJson(const ResultTexts& t, const TaxYearTexts& year) {
    nlohmann::ordered_json boxes = nlohmann::ordered_json::object();
    // Each entry of kResultBoxes pairs a control name with a pointer to a member of ResultTexts,
    // and t.*box.text reads that member. A box added to the table therefore appears in the JSON
    // without a change here.
    for (const ResultBox& box : kResultBoxes) boxes[std::string(box.control)] = t.*box.text;
    nlohmann::ordered_json categories = nlohmann::ordered_json::array();
    for (const auto& category : t.categories) {
        // Made an array at once, so that a category without rows prints [] and keeps its position
        // among the others.
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const RankedRowText& row : category)
            rows.push_back(
                {{"name", latin1ToUtf8(row.name)}, {"value", row.value}, {"rv", row.rv}});
        categories.push_back(rows);
    }
    nlohmann::ordered_json out;
    out["taxYear"] = year.applied;
    out["planTaxYear"] = latin1ToUtf8(year.named);
    out["boxes"] = boxes;
    out["categories"] = categories;
    return out;
}

}  // namespace korvela
