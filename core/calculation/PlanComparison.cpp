/*
 * Sets two plans' results and entered values side by side as finished texts. The shorter
 * comparePlans copies and works out both plans, then hands the copies and their result texts to
 * the longer one, which fills the boxes, the holdings and the entered values in turn. Box and
 * Retention Value differences are taken by parsing the shown texts back into decimals, so they
 * agree with the figures beside them. Named holdings are matched by table, name and occurrence of
 * that name. The calculations must have run before the holdings are read, because Retention Values
 * come from the plans themselves.
 */
#include "calculation/PlanComparison.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "calculation/Calculation.h"
#include "plan/EnteredValues.h"
#include "plan/NumberText.h"
#include "rules/TaxYears.h"

namespace korvela {

namespace {

// 128 bits, enough for two texts' digits brought to one exponent.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// A text of the Results as the decimal number it shows: digits x 10^exponent. The texts have at
// most 15 significant digits (integer texts at most 10), so that two of them subtract exactly
// once their exponents are brought together, unless those lie too far apart.
struct Decimal {
    bool negative = false;
    UInt128 digits = 0;
    int exponent = 0;
};

// Accepts an optional minus, digits with at most one point, and an optional exponent, and the
// whole text must be used up. "-1.25E+3" gives digits 125 and exponent -2, which the power raises
// to 1: minus 125 x 10^1. Empty text, a second point or trailing characters give nullopt.
std::optional<Decimal> parseDecimal(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    bool anyDigit = false;
    bool point = false;
    int significant = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        anyDigit = true;
        // Leading zeros count for nothing; more digits than a 15-digit text holds do not come.
        if (d.digits == 0 && c == '0') {
            // A zero after the point still shifts the scale: in "0.05" it brings the exponent to
            // -1 and the 5 brings it to -2, leaving 5 x 10^-2.
            if (point) --d.exponent;
            continue;
        }
        // Thirty digits fit in 128 bits, so the multiplication below cannot overflow.
        if (++significant > 30) return std::nullopt;
        d.digits = d.digits * 10 + static_cast<unsigned>(c - '0');
        if (point) --d.exponent;
    }
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        int power = 0;
        const char* first = text.data() + i + 1;
        const char* last = text.data() + text.size();
        // std::from_chars takes a minus but not a plus, so the plus of "E+3" is stepped over
        // first.
        if (first < last && *first == '+') ++first;
        const auto [end, ec] = std::from_chars(first, last, power);
        if (ec != std::errc() || end != last) return std::nullopt;
        d.exponent += power;
    } else if (i != text.size()) {
        return std::nullopt;
    }
    return d;
}

long double powerOfTen(int n) {
    long double p = 1.0L;
    for (int i = 0; i < std::abs(n); ++i) p *= 10.0L;  // exact up to 10^27
    return p;
}

// A negative exponent divides by a positive power of ten instead of multiplying by a fraction such
// as 0.1, which binary floating point cannot hold exactly.
long double valueOf(const Decimal& d) {
    const long double magnitude =
        d.exponent >= 0 ? static_cast<long double>(d.digits) * powerOfTen(d.exponent)
                        : static_cast<long double>(d.digits) / powerOfTen(-d.exponent);
    return d.negative ? -magnitude : magnitude;
}

// `to` less `from`, exact where the two exponents lie close enough for 128 bits, and so rounded
// once only when it becomes a long double.
long double difference(const Decimal& from, const Decimal& to) {
    constexpr int kWidestSpan = 20;  // 10^20 times a 17-digit number stays below 2^127
    // Both numbers are brought to the lower exponent and subtracted as integers. From "59500" to
    // "61051.5" the lower exponent is -1, so 610515 less 595000 is 15515, and dividing by 10 gives
    // 1551.5.
    const int low = std::min(from.exponent, to.exponent);
    const int high = std::max(from.exponent, to.exponent);
    // Outside these limits the integers might overflow or the power of ten might not be exact, so
    // the values are subtracted as long doubles, with the rounding that brings.
    if (high - low > kWidestSpan || low < -27 || low > 27) return valueOf(to) - valueOf(from);
    const auto scaled = [low](const Decimal& d) {
        Int128 v = static_cast<Int128>(d.digits);
        for (int i = low; i < d.exponent; ++i) v *= 10;
        return d.negative ? -v : v;
    };
    const Int128 delta = scaled(to) - scaled(from);
    const long double magnitude = static_cast<long double>(delta < 0 ? -delta : delta);
    const long double value = low >= 0 ? magnitude * powerOfTen(low) : magnitude / powerOfTen(-low);
    return delta < 0 ? -value : value;
}

std::string signedText(long double value) {
    // Zero gets no sign. Positive values get a plus, so that an increase reads as a change and not
    // as a plain figure.
    if (value == 0) return "0";
    const std::string text = FloatToStr(value);
    return value > 0 ? "+" + text : text;
}

// A non-negative number with `decimals` decimals, an exact half rounded away from zero as the
// Results' own texts round.
std::string fixedText(long double a, int decimals) {
    // The number is scaled to an integer and rounded once, and the point is put back into its
    // digits: 2.6076 with one decimal becomes 26, then "2.6".
    const long double scaled = std::roundl(a * powerOfTen(decimals));
    char buffer[64];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, scaled, std::chars_format::fixed, 0);
    std::string digits(buffer, r.ptr);
    if (decimals == 0) return digits;
    // Small values need leading zeros so that a digit stands before the point: 0.04 with three
    // decimals scales to "40", is padded to "0040" and becomes "0.040".
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    return digits;
}

// The part as a share of the whole's size, so that its sign is the part's: one decimal, or two
// significant digits where one decimal would show 0.0.
std::string percentOf(long double part, long double whole) {
    // No change is settled first, because the logarithm below has no finite value at zero.
    if (part == 0) return "0%";
    // Only the size of the whole is used. From -200 to -150 the part is 50, giving "+25.0%";
    // dividing by -200 itself would turn the sign round. The whole must not be 0, which
    // percentText sees to.
    const long double p = part / std::fabs(whole) * 100.0L;
    const long double a = std::fabs(p);
    std::string text = fixedText(a, 1);
    // For 0.04 the logarithm's floor is -2, so three decimals are asked for and "0.040" comes
    // back. The cap of 20 bounds the length for tiny shares.
    if (text == "0.0")
        text = fixedText(a, std::min(20, 1 - static_cast<int>(std::floor(std::log10(a)))));
    return (p > 0 ? "+" : "-") + text + "%";
}

// The risk category lists and the holdings' places in them.
constexpr std::string_view kNotListed = "not listed";
constexpr int kNoList = kRiskCategories;  // sorts after the four lists

constexpr std::array<HoldingsTableId, 4> kTables = {HoldingsTableId::Bonds, HoldingsTableId::Stocks,
                                                    HoldingsTableId::RegularIRAs,
                                                    HoldingsTableId::RothIRAs};

// Used as an index into the four-entry array in holdingsOf, so the enumerators must run from 0 to
// 3.
std::size_t tableIndex(HoldingsTableId t) { return static_cast<std::size_t>(t); }

// A named holding of one plan, as the comparison matches and places it.
struct Held {
    HoldingRow at;
    std::string name;
    int occurrence = 1;
    int list = kNoList;
    int place = 0;  // 1 for the top of the list; 0 in no list
    HoldingPlace shown;
};

using HoldingKey = std::tuple<int, std::string, int>;
// The occurrence keeps repeated names in one table apart, and the table keeps the same name in two
// tables apart. The row number is left out, so a holding that only moved to another row still
// matches.
HoldingKey keyOf(const Held& h) { return {static_cast<int>(h.at.table), h.name, h.occurrence}; }

template <class Table>
void collectTable(const Table& table, HoldingsTableId id, std::vector<Held>& out) {
    std::map<std::string, int> seen;
    int row = 0;
    for (const auto& h : table) {
        // Unnamed rows are counted before they are skipped, so that the number stays the row's
        // real position, which the ranked lists refer to.
        ++row;
        if (h.Name.empty()) continue;
        Held held;
        held.at = {id, row};
        held.name = h.Name;
        // The count starts at 0 for a new name, so the first holding gets 1 and the next of the
        // same name gets 2.
        held.occurrence = ++seen[h.Name];
        held.shown.rv = FloatToStr(h.RetentionValue);
        out.push_back(std::move(held));
    }
}

// Every named holding of a plan, each with its place in the ranked lists of `texts`.
std::vector<Held> holdingsOf(const Plan& plan, const ResultTexts& texts) {
    std::vector<Held> out;
    collectTable(plan.Bonds, HoldingsTableId::Bonds, out);
    collectTable(plan.Stocks, HoldingsTableId::Stocks, out);
    collectTable(plan.RegularIRAs, HoldingsTableId::RegularIRAs, out);
    collectTable(plan.RothIRAs, HoldingsTableId::RothIRAs, out);
    // Where each row stands in the lists: [table][row] = (list, place).
    std::array<std::array<std::pair<int, int>, MaxHoldings + 1>, 4> places{};
    // The ranked texts say which table and row each line came from. Turning that round once lets
    // each holding look its place up directly. Rows count from 1, hence the extra slot per table,
    // and slots left at zero mean that the row is in no list.
    for (std::size_t k = 0; k < texts.categories.size(); ++k) {
        int place = 0;
        for (const RankedRowText& r : texts.categories[k]) {
            ++place;
            // A ranked line whose row number is outside the table still takes up a place but is
            // not recorded, which keeps the write inside the array.
            if (r.from.row >= 1 && r.from.row <= MaxHoldings)
                places[tableIndex(r.from.table)][static_cast<std::size_t>(r.from.row)] = {
                    static_cast<int>(k), place};
        }
    }
    for (Held& h : out) {
        const auto [list, place] =
            places[tableIndex(h.at.table)][static_cast<std::size_t>(h.at.row)];
        if (place > 0) {
            h.list = list;
            h.place = place;
            h.shown.category = std::string(kCategoryHeadings[static_cast<std::size_t>(list)]);
            h.shown.place = IntToStr(place);
        } else {
            h.shown.category = std::string(kNotListed);
        }
    }
    // Holdings in no list all compare equal, with kNoList and place 0. The stable sort keeps them
    // in the order collected: bonds, stocks, regular IRAs, Roth IRAs, each by row.
    std::stable_sort(out.begin(), out.end(), [](const Held& a, const Held& b) {
        return std::tie(a.list, a.place) < std::tie(b.list, b.place);
    });
    return out;
}

std::string labelOf(HoldingsTableId table, const std::string& name, int occurrence) {
    std::string label = std::string(holdingsTableMark(table)) + name;
    // Only repeats carry a number: the first holding reads "S:Index", the second "S:Index (2)".
    if (occurrence > 1) label += " (" + IntToStr(occurrence) + ")";
    return label;
}

std::string moveOf(const Held& from, const Held& to) {
    // A change of list comes first, since places in two different lists cannot be compared.
    if (from.list != to.list)
        return (from.list == kNoList ? std::string(kNotListed) : from.shown.category) + " to " +
               (to.list == kNoList ? std::string(kNotListed) : to.shown.category);
    if (from.list == kNoList || from.place == to.place) return {};
    // A smaller place is nearer the top: from 5 to 3 gives "up 2", from 3 to 5 "down 2".
    return from.place > to.place ? "up " + IntToStr(from.place - to.place)
                                 : "down " + IntToStr(to.place - from.place);
}

std::vector<HoldingComparison> compareHoldings(const std::vector<Held>& mine,
                                               const std::vector<Held>& theirs) {
    // Points into `theirs`, which must stay unchanged while the map is used. Matched holdings are
    // erased, so what remains after the first loop is only in the other plan.
    std::map<HoldingKey, const Held*> other;
    for (const Held& h : theirs) other.emplace(keyOf(h), &h);
    std::vector<HoldingComparison> out;
    const auto entry = [](const Held& h) {
        HoldingComparison c;
        c.table = h.at.table;
        c.name = h.name;
        c.occurrence = h.occurrence;
        c.label = labelOf(h.at.table, h.name, h.occurrence);
        return c;
    };
    for (const Held& h : mine) {
        HoldingComparison c = entry(h);
        c.inThis = true;
        c.thisPlace = h.shown;
        const auto match = other.find(keyOf(h));
        if (match == other.end()) {
            c.move = "only in this plan";
            c.differs = true;
        } else {
            const Held& o = *match->second;
            other.erase(match);
            c.inOther = true;
            c.otherPlace = o.shown;
            c.rvDifference = differenceText(h.shown.rv, o.shown.rv);
            c.move = moveOf(h, o);
            // A holding that moved counts as differing even when its Retention Value text is the
            // same.
            c.differs = !c.move.empty() || h.shown.rv != o.shown.rv;
        }
        out.push_back(std::move(c));
    }
    // Walks the vector and not the map, so that the leftovers keep the other plan's list order
    // instead of coming out sorted by key.
    for (const Held& o : theirs) {
        if (!other.contains(keyOf(o))) continue;
        HoldingComparison c = entry(o);
        c.inOther = true;
        c.otherPlace = o.shown;
        c.move = "only in the other plan";
        c.differs = true;
        out.push_back(std::move(c));
    }
    return out;
}

// The entered values, as the comparison names and shows them.
struct FieldName {
    std::string_view field;
    std::string_view screen;
    std::string_view label;
};

constexpr std::string_view kDataInput = "Data Input Screen";
constexpr std::string_view kEarnings = "Continued Earnings";
constexpr std::string_view kEntitlements = "Entitlements";
constexpr std::string_view kFileOnly = "Plan file only";

constexpr FieldName kSingleValues[] = {
    {"Married", kDataInput, "Marital Status"},
    {"AgeSelf", kDataInput, "Age, Self"},
    {"AgeSpouse", kDataInput, "Age, Spouse"},
    {"Budget", kDataInput, "Annual Budget, $/Yr"},
    {"Inflation", kDataInput, "Annual Inflation, %/Yr"},
    {"StateTaxRate", kDataInput, "State and Local Incremental Tax Rate, %/Yr"},
    {"FutureGrowthRate", kFileOnly, "FutureGrowthRate"},
    {"InfLong", kFileOnly, "InfLong"},
    {"EarningsSelf", kEarnings, "Self, $/Month"},
    {"EarningsSpouse", kEarnings, "Spouse, $/Month"},
    {"SocialSecuritySelf", kEntitlements, "Social Security, Self ($/mo)"},
    {"SocialSecuritySpouse", kEntitlements, "Social Security, Spouse ($/mo)"},
    {"PensionSelf", kEntitlements, "Pensions, Self ($/mo)"},
    {"PensionSpouse", kEntitlements, "Pensions, Spouse ($/mo)"},
    {"TaxFreeSelf", kEntitlements, "Tax Free Benefits, Self ($/mo)"},
    {"TaxFreeSpouse", kEntitlements, "Tax Free Benefits, Spouse ($/mo)"},
};

// The tax year's values (the year, and the file's line where it is no year) are compared as the
// one year the plan names.
constexpr std::string_view kTaxYearFields[] = {"TaxYear", "TaxYearLine"};
// Stands outside kSingleValues because singles() skips the tax year fields and compareEntered adds
// this one entry for them.
constexpr FieldName kTaxYearField = {"TaxYear", kDataInput, "Tax year"};

// The fields of the holdings rows by the grids' column titles.
constexpr FieldName kRowFields[] = {
    {"Name", "", "Name"},
    {"CurrentValue", "", "Current Value ($)"},
    {"Basis", "", "Current Basis ($)"},
    {"Interest", "", "Interest (%/Year)"},
    {"InterestRate", "", "Interest Rate (%/Yr)"},
    {"Dividends", "", "Dividends ($/Yr)"},
    {"GrowthRate", "", "Growth Rate (%/Year)"},
    {"CapGainsDistribution", "", "Cap Gains Distribution ($/Yr)"},
    {"PriceGrowth", "", "Price Growth (%/Yr)"},
    {"LossProbability", "", "Probability of Loss (%/Yr)"},
    {"LossFactor", "", "Loss Factor (%/Yr)"},
    {"RiskCategory", "", "Portfolio Risk Category"},
    {"AutoReinvest", "", "Auto Reinvest (Y/N)"},
    {"TaxFree", "", "Fed Tax Free (Y/N)"},
};

// Returns null for a field not in the list; callers then show the field under its own name, so it
// is never dropped for want of a label.
template <std::size_t N>
const FieldName* findField(const FieldName (&names)[N], std::string_view field) {
    for (const FieldName& n : names)
        if (n.field == field) return &n;
    return nullptr;
}

struct Value {
    const char* field;
    std::string text;
    bool isText;
    // A number counts as blank when it is zero. unnamedWithValues uses this to tell an untouched
    // row from one that holds something.
    bool blank() const { return isText ? text.empty() : text == "0"; }
};
using Values = std::vector<Value>;

struct TableValues {
    std::string name;
    std::vector<Values> rows;  // rows 1 to 40
};

// Receives a plan's entered values from forEachEnteredValue and keeps them as texts, in the order
// visited. Both plans go through the same walk, which is what lets the comparison pair values by
// index.
class Collector {
  public:
    void value(const char* field, const std::string& text) {
        target().push_back({field, text, true});
    }
    void value(const char* field, std::int32_t number) {
        target().push_back({field, IntToStr(number), false});
    }
    template <class Table>
    void table(const char* name, const Table& rows) {
        TableValues& t = tables.emplace_back();
        t.name = name;
        for (const auto& row : rows) {
            // While a row is being visited, value() writes into it through this pointer. It is set
            // anew for each row, because growing the vector may move the rows already there.
            m_row = &t.rows.emplace_back();
            forEachRowField(row, *this);
        }
        // Later single values go to `singles` again, and no pointer into the rows is left behind
        // when the collector is copied or moved.
        m_row = nullptr;
    }

    Values singles;
    std::vector<TableValues> tables;

  private:
    Values& target() { return m_row ? *m_row : singles; }
    Values* m_row = nullptr;
};

Collector enteredValuesOf(const Plan& plan) {
    Collector c;
    forEachEnteredValue(plan, c);
    return c;
}

std::string shown(const Value& v) {
    // Numbers are shown as they are; only text values have a special wording.
    if (!v.isText) return v.text;
    if (std::string_view(v.field) == "Married") {
        if (v.text == kMarried) return "Married";
        if (v.text == kSingle) return "Single";
    }
    // An empty text is spelled out, since a blank cell in the comparison means that the holding is
    // not in that plan.
    return v.text.empty() ? "(empty)" : v.text;
}

// Goes from the name used in the plan's walk back to the table. A name outside the four gives
// nullopt, and compareEntered passes over that table.
std::optional<HoldingsTableId> tableNamed(std::string_view name) {
    for (const HoldingsTableId t : kTables)
        if (holdingsTableName(t) == name) return t;
    return std::nullopt;
}

std::string_view screenOf(HoldingsTableId table) {
    switch (table) {
        case HoldingsTableId::Bonds:
            return "Debt Investments";
        case HoldingsTableId::Stocks:
            return "Equity Investments";
        case HoldingsTableId::RegularIRAs:
        case HoldingsTableId::RothIRAs:
            break;
    }
    return "IRAs";
}

std::string rowFieldLabel(const char* field) {
    const FieldName* n = findField(kRowFields, field);
    return n ? std::string(n->label) : std::string(field);
}

// Gathers the entered differences in `out`, in the order of the calls. compareEntered calls
// singles() before table(), so the single values stand ahead of the holdings.
class EnteredDifferences {
  public:
    std::vector<EnteredComparison> out;

    void singles(const Values& mine, const Values& theirs) {
        // Values are paired by position, and the shorter list sets the limit.
        for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
            if (mine[i].text == theirs[i].text) continue;
            // Elements of kTaxYearFields are string_views, so the field is compared by its
            // characters and not by its address.
            if (std::find(std::begin(kTaxYearFields), std::end(kTaxYearFields), mine[i].field) !=
                std::end(kTaxYearFields))
                continue;
            const FieldName* n = findField(kSingleValues, mine[i].field);
            out.push_back({std::string(n ? n->screen : kFileOnly),
                           {},
                           std::string(n ? n->label : std::string_view(mine[i].field)),
                           shown(mine[i]),
                           shown(theirs[i])});
        }
    }

    // Works in three passes: named rows of this plan with their matches, named rows found only in
    // the other plan, then rows without a name. The first value of each row must be its name, as
    // front() is read as such throughout.
    void table(HoldingsTableId id, const TableValues& mine, const TableValues& theirs) {
        const std::string screen(screenOf(id));
        const auto named = [](const TableValues& t) {
            // Each named row with its occurrence of its name, in row order.
            std::vector<std::pair<std::size_t, int>> rows;
            std::map<std::string, int> seen;
            for (std::size_t r = 0; r < t.rows.size(); ++r) {
                const std::string& name = t.rows[r].front().text;
                if (!name.empty()) rows.emplace_back(r, ++seen[name]);
            }
            return rows;
        };
        const auto mineNamed = named(mine);
        const auto theirsNamed = named(theirs);
        std::map<std::pair<std::string, int>, std::size_t> theirsByKey;
        for (const auto& [r, occurrence] : theirsNamed)
            theirsByKey.emplace(std::pair{theirs.rows[r].front().text, occurrence}, r);
        for (const auto& [r, occurrence] : mineNamed) {
            const Values& row = mine.rows[r];
            const std::string label = labelOf(id, row.front().text, occurrence);
            const auto match = theirsByKey.find({row.front().text, occurrence});
            if (match == theirsByKey.end()) {
                // With no match the missing side is null, and fields() lists every value of the
                // row against empty texts.
                fields(screen, label, &row, nullptr);
                continue;
            }
            fields(screen, label, &row, &theirs.rows[match->second]);
            // Taking the match out leaves the map holding only the other plan's unmatched rows,
            // which the next loop tests for.
            theirsByKey.erase(match);
        }
        for (const auto& [r, occurrence] : theirsNamed) {
            const Values& row = theirs.rows[r];
            if (!theirsByKey.contains({row.front().text, occurrence})) continue;
            fields(screen, labelOf(id, row.front().text, occurrence), nullptr, &row);
        }
        // A row without a name that still holds values counts in its table's total: it is
        // compared with the row of the same number.
        for (std::size_t r = 0; r < mine.rows.size() && r < theirs.rows.size(); ++r) {
            // A side is null when its row has a name or is wholly blank. Named rows were dealt
            // with above, so they are not listed twice here.
            const Values* a = unnamedWithValues(mine.rows[r]);
            const Values* b = unnamedWithValues(theirs.rows[r]);
            if (!a && !b) continue;
            // The index counts from 0 and the label from 1: index 2 reads "row 3, no name".
            fields(screen, "row " + IntToStr(static_cast<std::int32_t>(r + 1)) + ", no name", a, b);
        }
    }

  private:
    static const Values* unnamedWithValues(const Values& row) {
        if (!row.front().text.empty()) return nullptr;
        for (const Value& v : row)
            if (!v.blank()) return &row;
        return nullptr;
    }

    void fields(const std::string& screen, const std::string& holding, const Values* mine,
                const Values* theirs) {
        // At least one side must be given, since this one supplies the field names and the number
        // of values.
        const Values& any = mine ? *mine : *theirs;
        for (std::size_t i = 0; i < any.size(); ++i) {
            // Equal values are left out only when both sides exist. A holding in one plan alone
            // shows all its fields, even zeros.
            if (mine && theirs && (*mine)[i].text == (*theirs)[i].text) continue;
            out.push_back({screen, holding, rowFieldLabel(any[i].field),
                           mine ? shown((*mine)[i]) : std::string(),
                           theirs ? shown((*theirs)[i]) : std::string()});
        }
    }
};

std::vector<EnteredComparison> compareEntered(const Plan& mine, const Plan& theirs) {
    const Collector a = enteredValuesOf(mine);
    const Collector b = enteredValuesOf(theirs);
    EnteredDifferences d;
    // The single values first, the tax year after the data input screen's, then the tables,
    // each in the plan's order.
    d.singles(a.singles, b.singles);
    const std::string mineYear = taxYearNamed(mine);
    const std::string theirsYear = taxYearNamed(theirs);
    if (mineYear != theirsYear) {
        // Finds the first entry that is not on the data input screen, so the tax year closes that
        // screen's group. If there is none, the year goes to the end, which also covers an empty
        // list.
        const auto after = std::find_if(d.out.begin(), d.out.end(), [](const EnteredComparison& e) {
            return e.screen != kDataInput;
        });
        d.out.insert(after, {std::string(kTaxYearField.screen),
                             {},
                             std::string(kTaxYearField.label),
                             mineYear,
                             theirsYear});
    }
    // Tables are paired by position in the walk, and the name of this plan's table decides the
    // screen and the mark.
    for (std::size_t t = 0; t < a.tables.size() && t < b.tables.size(); ++t)
        if (const std::optional<HoldingsTableId> id = tableNamed(a.tables[t].name))
            d.table(*id, a.tables[t], b.tables[t]);
    // A member of a local object is not moved from by itself on return; without std::move the
    // vector would be copied.
    return std::move(d.out);
}

std::string counted(std::size_t n, std::string_view one, std::string_view many) {
    return IntToStr(static_cast<std::int32_t>(n)) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

// The mark keeps labels apart when two tables hold the same name: "S:Index" and "I:Index".
std::string_view holdingsTableMark(HoldingsTableId table) {
    switch (table) {
        case HoldingsTableId::Bonds:
            return "B:";
        case HoldingsTableId::Stocks:
            return "S:";
        case HoldingsTableId::RegularIRAs:
            return "I:";
        case HoldingsTableId::RothIRAs:
            break;
    }
    return "R:";
}

// tableNamed matches the names from the plan's walk against these, and the CSV export writes them
// in its `screen` column. A changed spelling would leave that table's entered values out of the
// comparison.
std::string_view holdingsTableName(HoldingsTableId table) {
    switch (table) {
        case HoldingsTableId::Bonds:
            return "Bonds";
        case HoldingsTableId::Stocks:
            return "Stocks";
        case HoldingsTableId::RegularIRAs:
            return "RegularIRAs";
        case HoldingsTableId::RothIRAs:
            break;
    }
    return "RothIRAs";
}

std::string differenceText(std::string_view from, std::string_view to) {
    const std::optional<Decimal> a = parseDecimal(from);
    const std::optional<Decimal> b = parseDecimal(to);
    if (!a || !b) return {};
    return signedText(difference(*a, *b));
}

std::string percentText(std::string_view from, std::string_view to) {
    const std::optional<Decimal> a = parseDecimal(from);
    const std::optional<Decimal> b = parseDecimal(to);
    // Nothing can be a percentage of zero, so the result is empty. Testing the digits catches "0"
    // and "0.00" alike, since parseDecimal never stores leading zeros.
    if (!a || !b || a->digits == 0) return {};
    return percentOf(difference(*a, *b), valueOf(*a));
}

std::size_t PlanComparison::boxesDiffering() const {
    return static_cast<std::size_t>(std::count_if(
        boxes.begin(), boxes.end(), [](const BoxComparison& b) { return b.differs; }));
}

std::size_t PlanComparison::holdingsDiffering() const {
    return static_cast<std::size_t>(std::count_if(
        holdings.begin(), holdings.end(), [](const HoldingComparison& h) { return h.differs; }));
}

std::string PlanComparison::summary() const {
    const std::size_t b = boxesDiffering();
    const std::size_t h = holdingsDiffering();
    // A differing tax year is covered as well, because compareEntered puts it among the entered
    // values.
    if (b == 0 && h == 0 && entered.empty())
        return "The plans give the same results, and no entered value differs.";
    return IntToStr(static_cast<std::int32_t>(b)) + " of " +
           counted(boxes.size(), "result", "results") + ", " +
           IntToStr(static_cast<std::int32_t>(h)) + " of " +
           counted(holdings.size(), "holding", "holdings") + " and " +
           counted(entered.size(), "entered value", "entered values") + " differ.";
}

// Needs plans and texts from the same runs: the texts give the boxes and the places in the lists,
// while the Retention Values are read from the plans' rows.
PlanComparison comparePlans(const Plan& thisPlan, const ResultTexts& thisTexts,
                            const Plan& otherPlan, const ResultTexts& otherTexts,
                            std::string thisName, std::string otherName) {
    PlanComparison c;
    c.thisName = std::move(thisName);
    c.otherName = std::move(otherName);
    const auto yearOf = [](const Plan& plan) {
        const TaxYearTexts year = taxYearTexts(plan);
        return ComparedTaxYear{year.applied, year.named, year.shown};
    };
    c.thisTaxYear = yearOf(thisPlan);
    c.otherTaxYear = yearOf(otherPlan);
    for (const ResultBox& box : kResultBoxes) {
        BoxComparison b;
        b.control = box.control;
        b.label = box.label;
        // Each entry of kResultBoxes points to a member of ResultTexts, so both sides read the
        // same box and a box added to that table is compared without a change here.
        b.thisText = thisTexts.*box.text;
        b.otherText = otherTexts.*box.text;
        b.difference = differenceText(b.thisText, b.otherText);
        b.percent = percentText(b.thisText, b.otherText);
        // The texts decide, not the numbers, so a box whose text is no number can still differ
        // while its difference stays empty.
        b.differs = b.thisText != b.otherText;
        c.boxes.push_back(std::move(b));
    }
    c.holdings =
        compareHoldings(holdingsOf(thisPlan, thisTexts), holdingsOf(otherPlan, otherTexts));
    c.entered = compareEntered(thisPlan, otherPlan);
    return c;
}

PlanComparison comparePlans(const Plan& thisPlan, const Plan& otherPlan, std::string thisName,
                            std::string otherName) {
    // The calculations work on these copies, which leaves the caller's plans as they were.
    Plan mine = thisPlan;
    Plan theirs = otherPlan;
    Calculation mineWorked(mine);
    Calculation theirsWorked(theirs);
    const ResultTexts& mineTexts = mineWorked.Calculate();
    const ResultTexts& theirsTexts = theirsWorked.Calculate();
    // The copies are passed on, not the arguments, because the Retention Values just computed are
    // in the copies.
    return comparePlans(mine, mineTexts, theirs, theirsTexts, std::move(thisName),
                        std::move(otherName));
}

}  // namespace korvela
