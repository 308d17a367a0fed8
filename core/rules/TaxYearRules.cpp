/*
 * Turns the JSON text of one tax year into a TaxYearRules, and the CSV text of a joint life table
 * into rows that can be looked up by age. readTaxYearRules drives the work: it parses the text,
 * then takes each group of figures through a Reader, which checks presence, type and shape before
 * a value is stored. The minimum withdrawal group comes last and may lead to a second file, found
 * by name among the files passed in. Whatever fails these checks ends the reading with a
 * TaxYearFileError, so a caller never receives half-filled rules.
 */
#include "rules/TaxYearRules.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

namespace korvela {

namespace {

// Decimals are read as the extended values the literals of the same text are (the parser
// takes them with strtold), never through a double.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, long double>;

// Reads the figures of one file, naming the file and the entry in every complaint.
class Reader {
  public:
    // Only a view of the name is kept, so the name's characters must outlive the Reader.
    explicit Reader(std::string_view file) : m_file(file) {}

    // Being noreturn, it lets the callers go on after a failed check without a return of their
    // own.
    [[noreturn]] void fail(const std::string& what) const {
        throw TaxYearFileError(std::string(m_file) + ": " + what);
    }

    // The reference points into the parsed document and is good only while that document lives.
    // The object test comes first, so a list or a number in the place of a group is reported as a
    // missing key.
    const Json& at(const Json& object, const char* key) const {
        if (!object.is_object() || !object.contains(key)) fail(std::string("no ") + key);
        return object.at(key);
    }

    std::int32_t integer(const Json& value, const char* what) const {
        // A number written with a decimal point is refused even when its value is whole: 70.0
        // fails where 70 passes.
        if (!value.is_number_integer()) fail(std::string(what) + " is not a whole number");
        const auto v = value.get<std::int64_t>();
        // The range is tested on the 64-bit value, before the narrowing could change it.
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            fail(std::string(what) + " does not fit 32 bits");
        return static_cast<std::int32_t>(v);
    }
    std::int32_t integerAt(const Json& object, const char* key) const {
        return integer(at(object, key), key);
    }

    long double decimal(const Json& value, const char* what) const {
        if (!value.is_number()) fail(std::string(what) + " is not a number");
        // Decimals and whole numbers are held as different types by the parser, and both are
        // accepted, so a rate may be written 28 or 28.0.
        if (value.is_number_float()) return value.get<long double>();
        return static_cast<long double>(value.get<std::int64_t>());
    }
    long double decimalAt(const Json& object, const char* key) const {
        return decimal(at(object, key), key);
    }

    std::string text(const Json& object, const char* key) const {
        const Json& v = at(object, key);
        if (!v.is_string()) fail(std::string(key) + " is not a text");
        return v.get<std::string>();
    }

    const Json& list(const Json& object, const char* key) const {
        const Json& v = at(object, key);
        // An empty list is refused too, which is what lets later code call front() and back() on
        // the lists read through here.
        if (!v.is_array() || v.empty()) fail(std::string(key) + " is not a list of figures");
        return v;
    }

    // Every figure group names the document and table it comes from.
    const Json& group(const Json& root, const char* key) const {
        // The source text is only checked for being there; it is not kept in the rules.
        const Json& g = at(root, key);
        if (text(g, "source").empty()) fail(std::string(key) + " names no source");
        return g;
    }

    // Whole numbers that rise, as bracket and band tops do.
    std::vector<std::int32_t> tops(const Json& object, const char* key) const {
        std::vector<std::int32_t> out;
        for (const Json& v : list(object, key)) {
            out.push_back(integer(v, key));
            // Each figure is compared with the one before it, from the second on. Equal neighbours
            // fail as well, since they would make an empty bracket.
            if (out.size() > 1 && out[out.size() - 1] <= out[out.size() - 2])
                fail(std::string(key) + " do not rise");
        }
        return out;
    }

    std::vector<long double> decimals(const Json& object, const char* key) const {
        std::vector<long double> out;
        for (const Json& v : list(object, key)) out.push_back(decimal(v, key));
        return out;
    }

    // Puts a 0 in front of both lists so that brackets count from 1. Tops 100, 200 with rates 10,
    // 20, 30 become top {0, 100, 200} and rate {0, 10, 20, 30}, and count() gives 3.
    BracketSchedule schedule(const Json& object) const {
        BracketSchedule s;
        const std::vector<std::int32_t> tops = this->tops(object, "bracketTops");
        const std::vector<long double> rates = decimals(object, "rates");
        // The last bracket has a rate but no upper end, hence one rate more.
        if (rates.size() != tops.size() + 1) fail("a schedule needs one rate more than tops");
        s.top.push_back(0);
        s.top.insert(s.top.end(), tops.begin(), tops.end());
        s.rate.push_back(0);
        s.rate.insert(s.rate.end(), rates.begin(), rates.end());
        return s;
    }

    // Going through tops() also makes sure that the first threshold is below the second.
    std::pair<std::int32_t, std::int32_t> thresholds(const Json& object, const char* key) const {
        const std::vector<std::int32_t> t = tops(object, key);
        if (t.size() != 2) fail(std::string(key) + " are not two");
        return {t[0], t[1]};
    }

  private:
    std::string_view m_file;
};

// Gives a pointer into the caller's list, or null when no file has the name. The first match wins.
const TaxYearFile* fileNamed(std::span<const TaxYearFile> files, std::string_view name) {
    for (const TaxYearFile& f : files)
        if (f.name == name) return &f;
    return nullptr;
}

// Fills only the fields of the rule the file names; those of the other rule keep their defaults,
// so minIRARule has to be read before any of them is used.
void readMinimumWithdrawal(const Reader& r, const Json& g, std::span<const TaxYearFile> files,
                           TaxYearRules& rules) {
    const std::string rule = r.text(g, "rule");
    if (rule == "fromSeventyWithSpouseTable") {
        rules.minIRARule = MinimumWithdrawalRule::FromSeventyWithSpouseTable;
        rules.minIRAStartAge = r.integerAt(g, "startAge");
        rules.minIRASingleDivisor = r.decimalAt(g, "singleDivisor");
        rules.youngestSpouseAge = r.integerAt(g, "youngestSpouseAge");
        rules.spouseDivisors = r.decimals(g, "spouseDivisors");
        return;
    }
    if (rule != "uniformLifetimeTable") r.fail("unknown minimum withdrawal rule " + rule);
    rules.minIRARule = MinimumWithdrawalRule::UniformLifetimeTable;
    for (const Json& row : r.list(g, "startAgeByBirthYear")) {
        StartAgeByBirthYear s;
        // A row without this key stays open and applies to every birth year that reaches it.
        if (row.contains("bornThrough")) s.bornThrough = r.integerAt(row, "bornThrough");
        s.startAge = r.integerAt(row, "startAge");
        rules.startAges.push_back(s);
    }
    // MinIRAWithdrawal::startAge takes the first row that fits. An open last row gives every year
    // of birth an answer, however late. back() is valid because list() refuses an empty list.
    if (rules.startAges.back().bornThrough) r.fail("the last start age must hold for the rest");
    const Json& uniform = r.group(g, "uniformLifetimeTable");
    rules.uniformFirstAge = r.integerAt(uniform, "firstAge");
    rules.uniformDivisors = r.decimals(uniform, "divisors");
    const Json& joint = r.group(g, "jointLifeTable");
    rules.spouseYoungerByMoreThan = r.integerAt(joint, "spouseYoungerByMoreThan");
    // The joint table is too large a shape for this entry, which holds just its file name; a name
    // not among the files is an error.
    const std::string name = r.text(joint, "file");
    const TaxYearFile* table = fileNamed(files, name);
    if (!table) r.fail("no table " + name);
    rules.jointLifeTable = JointLifeTable::fromCsv(table->text);
}

}  // namespace

namespace {

// A number of the table: digits, and a point and digits after it. Read without the C library,
// whose reading follows the locale's decimal separator, and exactly as a literal of the same
// text is: the whole digits over a power of ten, each exact in extended, divide with one
// rounding to the nearest.
std::optional<long double> tableNumber(std::string_view text) {
    // Eighteen digits also fit the 64-bit significand of an extended value, so the conversion
    // before the division is exact.
    constexpr std::size_t kMostDigits = 18;  // below 2^63 as one whole number
    std::uint64_t digits = 0;
    std::uint64_t scale = 1;
    std::size_t count = 0;
    bool point = false;
    for (const char c : text) {
        // Only the first point is taken here. A second one falls through to the digit test and is
        // refused.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // Signs, blanks and exponents are refused here. Leading zeros count towards the limit.
        if (c < '0' || c > '9' || ++count > kMostDigits) return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (point) scale *= 10;
    }
    // Catches an empty field and a lone point.
    if (count == 0) return std::nullopt;
    // For "26.5" the loop leaves digits 265 and scale 10, which gives 26.5. Without a point the
    // scale stays 1.
    return static_cast<long double>(digits) / static_cast<long double>(scale);
}

}  // namespace

// Builds one row of divisors per owner age, in the order of the lines. Ages are not stored with
// the divisors; they follow from the position, so the lines must come sorted by owner and then
// spouse, with no gaps or duplicates.
JointLifeTable JointLifeTable::fromCsv(std::string_view csv) {
    JointLifeTable t;
    bool header = true;
    std::int32_t lastOwner = 0;
    while (!csv.empty()) {
        const std::size_t end = csv.find('\n');
        std::string_view line = csv.substr(0, end);
        // A last line without a line feed takes the rest of the text, and the loop then ends.
        csv.remove_prefix(end == std::string_view::npos ? csv.size() : end + 1);
        // Drops the carriage return of a CRLF ending, which would otherwise make the last number
        // unreadable.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // The first line that is not empty is skipped without a look at its words, so a table with
        // no header would lose its first row.
        if (header) {
            header = false;
            continue;
        }
        const auto bad = [&] {
            return TaxYearFileError("joint life table: bad line " + std::string(line));
        };
        const std::size_t first = line.find(',');
        const std::size_t second =
            first == std::string_view::npos ? first : line.find(',', first + 1);
        if (second == std::string_view::npos) throw bad();
        const auto owner = tableNumber(line.substr(0, first));
        const auto spouse = tableNumber(line.substr(first + 1, second - first - 1));
        // Takes everything after the second comma. A fourth column therefore fails, as a comma is
        // no digit.
        const auto divisor = tableNumber(line.substr(second + 1));
        // A divisor of zero is refused because the withdrawal is divided by it. Ages must be
        // whole, since they become positions in the table.
        if (!owner || !spouse || !divisor || !(*divisor > 0) || *owner != std::floor(*owner) ||
            *spouse != std::floor(*spouse))
            throw bad();
        const auto ownerAge = static_cast<std::int32_t>(*owner);
        const auto spouseAge = static_cast<std::int32_t>(*spouse);
        // The first data line fixes the youngest owner and the youngest spouse for the whole
        // table.
        if (t.m_rows.empty()) {
            t.m_youngestOwner = ownerAge;
            t.m_youngestSpouse = spouseAge;
            t.m_rows.emplace_back();
        } else if (ownerAge != lastOwner) {
            // The owner's age may only step up by one, or m_rows[age - youngest] would find
            // another owner's row.
            if (ownerAge != lastOwner + 1)
                throw TaxYearFileError("joint life table: owners are not one a year");
            t.m_rows.emplace_back();
        }
        std::vector<long double>& row = t.m_rows.back();
        // Every owner's row starts at the same youngest spouse. With a youngest of 20 and three
        // entries in the row, the next spouse must be 23. Rows may still differ in length.
        if (spouseAge != t.m_youngestSpouse + static_cast<std::int32_t>(row.size()))
            throw TaxYearFileError("joint life table: spouses are not one a year");
        row.push_back(*divisor);
        lastOwner = ownerAge;
    }
    // At least one row, itself never empty, is what divisor() relies on for its limits.
    if (t.m_rows.empty()) throw TaxYearFileError("joint life table: no rows");
    return t;
}

// Needs a table filled by fromCsv; a default one has no row to look in. With owners from 70 in
// three rows, an owner of 80 is taken as 72 and reads the row at index 2.
long double JointLifeTable::divisor(std::int32_t ownerAge, std::int32_t spouseAge) const {
    if (ownerAge > oldestOwner()) ownerAge = oldestOwner();
    if (ownerAge < m_youngestOwner) ownerAge = m_youngestOwner;
    const std::vector<long double>& row =
        m_rows[static_cast<std::size_t>(ownerAge - m_youngestOwner)];
    // Worked out after the owner's age is settled, because the oldest spouse depends on the length
    // of that owner's row.
    const std::int32_t oldestSpouse = m_youngestSpouse + static_cast<std::int32_t>(row.size()) - 1;
    if (spouseAge < m_youngestSpouse) spouseAge = m_youngestSpouse;
    if (spouseAge > oldestSpouse) spouseAge = oldestSpouse;
    return row[static_cast<std::size_t>(spouseAge - m_youngestSpouse)];
}

TaxYearRules readTaxYearRules(const TaxYearFile& file, std::span<const TaxYearFile> files) {
    const Reader r(file.name);
    Json root;
    // Parser errors are turned into TaxYearFileError, so callers have one type to catch and the
    // message names the file.
    try {
        root = Json::parse(file.text);
    } catch (const std::exception& e) {
        r.fail(e.what());
    }
    TaxYearRules rules;
    rules.taxYear = r.integerAt(root, "taxYear");
    rules.law = r.text(root, "law");

    const Json& income = r.group(root, "ordinaryIncome");
    rules.single = r.schedule(r.at(income, "single"));
    rules.married = r.schedule(r.at(income, "married"));

    const Json& standard = r.group(root, "standardDeduction");
    rules.stdDeductionSingle = r.integerAt(standard, "single");
    rules.stdDeductionMarried = r.integerAt(standard, "married");
    const Json& age65 = r.group(root, "age65Addition");
    rules.age65AdditionSingle = r.integerAt(age65, "single");
    rules.age65AdditionMarried = r.integerAt(age65, "marriedEachSpouse");
    rules.exemptionAmount = r.integerAt(r.group(root, "personalExemption"), "amount");

    // This group may be absent, and seniorDeduction then stays empty. Once present, it must be
    // complete.
    if (root.contains("seniorDeduction")) {
        const Json& g = r.group(root, "seniorDeduction");
        SeniorDeductionFigures s;
        s.amountEachPerson = r.integerAt(g, "amountEachPerson");
        s.firstYear = r.integerAt(g, "firstYear");
        s.lastYear = r.integerAt(g, "lastYear");
        s.phaseOutPercent = r.decimalAt(g, "phaseOutPercent");
        s.phaseOutStartSingle = r.integerAt(g, "phaseOutStartSingle");
        s.phaseOutStartMarried = r.integerAt(g, "phaseOutStartMarried");
        rules.seniorDeduction = s;
    }

    const Json& ss = r.group(root, "socialSecurity");
    // The pair is unpacked in rising order, the lower threshold into the first field.
    std::tie(rules.ssThreshold1Single, rules.ssThreshold2Single) =
        r.thresholds(ss, "thresholdsSingle");
    std::tie(rules.ssThreshold1Married, rules.ssThreshold2Married) =
        r.thresholds(ss, "thresholdsMarried");
    rules.ssBenefitShare = r.decimalAt(ss, "benefitShare");
    rules.ssLowerBandShare = r.decimalAt(ss, "lowerBandShare");
    rules.ssUpperBandShare = r.decimalAt(ss, "upperBandShare");
    // An unknown word is an error and does not fall back to the field's default.
    const std::string cap = r.text(ss, "taxablePartCap");
    if (cap == "wholeBenefit")
        rules.ssCap = SocialSecurityCap::WholeBenefit;
    else if (cap == "worksheet")
        rules.ssCap = SocialSecurityCap::Worksheet;
    else
        r.fail("unknown Social Security cap " + cap);

    const Json& gains = r.group(root, "capitalGains");
    // The rule decides which keys are required. The fields of the other rule keep their defaults,
    // so read capGainsRule first.
    const std::string gainsRule = r.text(gains, "rule");
    if (gainsRule == "withdrawalBelowFirstBracketTop") {
        rules.capGainsRule = CapGainsRule::WithdrawalBelowFirstBracketTop;
        rules.capGainsRateLow = r.decimalAt(gains, "lowRate");
        rules.capGainsRateHigh = r.decimalAt(gains, "highRate");
    } else if (gainsRule == "taxableIncomeBands") {
        rules.capGainsRule = CapGainsRule::TaxableIncomeBands;
        rules.capGainsBandRate = r.decimals(gains, "rates");
        rules.capGainsBandTopSingle = r.tops(gains, "bandTopsSingle");
        rules.capGainsBandTopMarried = r.tops(gains, "bandTopsMarried");
        // Single and married share one list of rates, so both lists of tops must be one shorter
        // than it: three rates need two tops each.
        if (rules.capGainsBandTopSingle.size() + 1 != rules.capGainsBandRate.size() ||
            rules.capGainsBandTopMarried.size() + 1 != rules.capGainsBandRate.size())
            r.fail("capital gains bands need one rate more than tops");
    } else {
        r.fail("unknown capital gains rule " + gainsRule);
    }

    readMinimumWithdrawal(r, r.group(root, "minimumIRAWithdrawal"), files, rules);
    return rules;
}

}  // namespace korvela
