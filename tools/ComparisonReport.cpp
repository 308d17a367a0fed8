/*
 * Turns a finished PlanComparison into text or JSON without working out a figure itself;
 * differences, percentages and moves arrive ready in the comparison. The text form sets rows in
 * fixed-width columns, padding plan texts while they are still one byte a character and converting
 * them from Latin-1 to UTF-8 afterwards. The JSON form carries the rows unpadded under fixed keys.
 * Both functions only read their argument and share no state, so they can be called in any order.
 */
#include "tools/ComparisonReport.h"

#include <cstddef>
#include <string_view>

#include "plan/Latin1.h"

namespace korvela {

namespace {

// Column widths of the text, in characters.
constexpr std::size_t kLabelWidth = 36;   // the longest box label and a blank
constexpr std::size_t kFigureWidth = 19;  // a general-format text with its sign and a blank
constexpr std::size_t kHoldingWidth = 20;
constexpr std::size_t kPlaceWidth = 14;
constexpr std::size_t kScreenWidth = 20;  // "Equity Investments" and a blank
constexpr std::size_t kFieldWidth = 44;   // the longest field name and a blank

// Pads by the plan's own characters (one byte each) before they become UTF-8; a text as wide
// as its column or wider still keeps a blank before the next.
std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    // A 17-character text in a 19-wide column gets 2 blanks; one of 19 or more gets a single blank
    // and pushes the rest of its row to the right. The size test has to come first, because width
    // - out.size() is unsigned and would wrap to a huge count for a wider text.
    out.append(out.size() < width ? width - out.size() : 1, ' ');
    return out;
}

std::string mark(bool differs) {
    // An unmarked row gets two blanks, the same indent as the column headings.
    return differs ? std::string(kDiffersMark) + " " : std::string("  ");
}

std::string placeText(const HoldingPlace& p) {
    // Without a place the category stands alone, with no trailing blank; when both are empty,
    // padded() fills the whole cell with blanks.
    return p.place.empty() ? p.category : p.category + " " + p.place;
}

}  // namespace

std::string comparisonToText(const PlanComparison& c) {
    std::string out;
    out += "Comparison of two plans\n";
    out += "  This plan:  " + c.thisName + ", tax year " + latin1ToUtf8(c.thisTaxYear.shown) + '\n';
    out +=
        "  Other plan: " + c.otherName + ", tax year " + latin1ToUtf8(c.otherTaxYear.shown) + '\n';
    out += c.summary() + '\n';
    out += "A difference is the other plan's figure less this plan's; " +
           std::string(kDiffersMark) + " marks what differs.\n";

    out += "\nRESULTS\n";
    out += "  " + padded("", kLabelWidth) + padded("This plan", kFigureWidth) +
           padded("Other plan", kFigureWidth) + padded("Difference", kFigureWidth) +
           "% of this plan\n";
    for (const BoxComparison& b : c.boxes)
        out += mark(b.differs) + padded(b.label, kLabelWidth) + padded(b.thisText, kFigureWidth) +
               padded(b.otherText, kFigureWidth) + padded(b.difference, kFigureWidth) + b.percent +
               '\n';

    out += "\nHOLDINGS (up: nearer the top of its list, sold earlier)\n";
    out += "  " + padded("", kHoldingWidth) + padded("This plan", kPlaceWidth) +
           padded("RV", kFigureWidth) + padded("Other plan", kPlaceWidth) +
           padded("RV", kFigureWidth) + padded("RV difference", kFigureWidth) + "Move\n";
    // The label is padded before it is converted: an accented Latin-1 letter takes two bytes in
    // UTF-8, so padding afterwards would count it twice and leave the column one blank short.
    for (const HoldingComparison& h : c.holdings)
        out += mark(h.differs) + latin1ToUtf8(padded(h.label, kHoldingWidth)) +
               padded(placeText(h.thisPlace), kPlaceWidth) + padded(h.thisPlace.rv, kFigureWidth) +
               padded(placeText(h.otherPlace), kPlaceWidth) +
               padded(h.otherPlace.rv, kFigureWidth) + padded(h.rvDifference, kFigureWidth) +
               h.move + '\n';

    out += "\nENTERED VALUES THAT DIFFER\n";
    if (c.entered.empty()) out += "  none\n";
    // The empty first cell spans the screen, holding and field columns, 20 + 20 + 44 = 84
    // characters, so that the headings stand over the values.
    if (!c.entered.empty())
        out += "  " + padded("", kScreenWidth + kHoldingWidth + kFieldWidth) +
               padded("This plan", kFigureWidth) + "Other plan\n";
    for (const EnteredComparison& e : c.entered)
        out += "  " + padded(e.screen, kScreenWidth) +
               latin1ToUtf8(padded(e.holding, kHoldingWidth)) + padded(e.field, kFieldWidth) +
               latin1ToUtf8(padded(e.thisText, kFigureWidth)) + latin1ToUtf8(e.otherText) + '\n';
    return out;
}

nlohmann::ordered_json comparisonToJson(const PlanComparison& c) {
    using json = nlohmann::ordered_json;
    // ordered_json keeps its keys in the order of insertion, so the order of the statements below
    // is the order of the printed keys.
    json out = json::object();
    // The years as korvela-report --json gives them for each plan's results.
    out["this"] = {{"name", c.thisName},
                   {"taxYear", c.thisTaxYear.applied},
                   {"planTaxYear", latin1ToUtf8(c.thisTaxYear.named)}};
    out["other"] = {{"name", c.otherName},
                    {"taxYear", c.otherTaxYear.applied},
                    {"planTaxYear", latin1ToUtf8(c.otherTaxYear.named)}};
    out["summary"] = c.summary();
    // Made an array at once, since a default json is null: without rows this prints [] and not
    // null.
    json boxes = json::array();
    for (const BoxComparison& b : c.boxes)
        boxes.push_back({{"control", b.control},
                         {"label", b.label},
                         {"this", b.thisText},
                         {"other", b.otherText},
                         {"difference", b.difference},
                         {"percent", b.percent},
                         {"differs", b.differs}});
    out["boxes"] = boxes;
    // The return type is spelled out because nullptr and a braced list give no common type to
    // deduce; the first becomes JSON null, the second an object.
    const auto place = [](bool in, const HoldingPlace& p) -> json {
        if (!in) return nullptr;
        return {{"category", p.category}, {"place", p.place}, {"rv", p.rv}};
    };
    json holdings = json::array();
    for (const HoldingComparison& h : c.holdings)
        holdings.push_back({{"table", holdingsTableName(h.table)},
                            {"name", latin1ToUtf8(h.name)},
                            {"occurrence", h.occurrence},
                            {"label", latin1ToUtf8(h.label)},
                            {"this", place(h.inThis, h.thisPlace)},
                            {"other", place(h.inOther, h.otherPlace)},
                            {"rvDifference", h.rvDifference},
                            {"move", h.move},
                            {"differs", h.differs}});
    out["holdings"] = holdings;
    json entered = json::array();
    for (const EnteredComparison& e : c.entered)
        entered.push_back({{"screen", e.screen},
                           {"holding", latin1ToUtf8(e.holding)},
                           {"field", e.field},
                           {"this", latin1ToUtf8(e.thisText)},
                           {"other", latin1ToUtf8(e.otherText)}});
    out["entered"] = entered;
    return out;
}

}  // namespace korvela
