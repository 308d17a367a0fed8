/*
 * Checks the plan file in both directions: the bytes of userDataFileBytes against lines built here
 * by hand, and files in a temporary folder against the plan that LoadUserData makes of them. Byte
 * cases go through loadBytes to loadFile, whose Loaded holds the plan, the result and what the
 * sink was told. Three outcomes are kept apart. A file that ends early gives zeros and empty texts
 * without a warning; a number that cannot be read stops the reading with a warning and leaves
 * later values alone; a file that cannot be opened warns and leaves the plan untouched.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "plan/UserDataFile.h"
#include "tests/support/CurrentFolder.h"
#include "tests/support/EnteredDifference.h"
#include "tests/support/PlanFiles.h"
#include "tests/support/TempFolder.h"

namespace korvela::test {

namespace {

// Keeps what LoadUserData reports in two lists, so that a test can tell a stop at a line from a
// file that could not be opened, which warns without naming a line.
class RecordingSink : public LoadWarningSink {
  public:
    void loadWarning(const std::string& text) override { warnings.push_back(text); }
    void stoppedAtLine(int line) override {
        // This order check holds for one load per sink: after a load that warned, a second one
        // stopping at a line would fail here. loadFile therefore makes a new sink each time.
        EXPECT_TRUE(warnings.empty()) << "the line comes before the warning";
        stoppedAt.push_back(line);
    }
    std::vector<std::string> warnings;
    std::vector<int> stoppedAt;
};

struct Loaded {
    Plan plan;
    // Taken from the returned LoadResult, not from the sink, so that a test can check that the two
    // agree.
    bool warned = false;
    std::vector<std::string> warnings;
    std::vector<int> stoppedAt;  // the lines the reader said it stopped at
};

// `start` is the plan the file is read into. Giving it values that are neither zero nor initial
// shows whether a load overwrote a value or left it alone.
Loaded loadFile(const std::filesystem::path& file, Plan start = Plan()) {
    Loaded result{std::move(start), false, {}, {}};
    RecordingSink sink;
    result.warned = LoadUserData(result.plan, sink, file) == LoadResult::Warned;
    result.warnings = sink.warnings;
    result.stoppedAt = sink.stoppedAt;
    return result;
}

Loaded loadBytes(const std::string& bytes, Plan start = Plan()) {
    // The folder has to stay in scope until loadFile has read the file; the Loaded that is
    // returned keeps no path into it.
    TempFolder folder;
    writeBytes(folder / kUserDataFileName, bytes);
    return loadFile(folder / kUserDataFileName, std::move(start));
}

// The line end follows the last line too, so n lines give n line ends, as in a saved file.
std::string joinLines(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string out;
    for (const auto& line : lines) out += line + end;
    return out;
}

// The file a plan with its initial values gives, built line by line from the file's layout.
std::vector<std::string> freshPlanLines() {
    std::vector<std::string> lines = {"No", "60", "60", "50000", "3"};
    lines.insert(lines.end(), 11, "0");
    for (int table = 0; table < 2; ++table) {
        for (int row = 0; row < MaxHoldings; ++row) {
            lines.push_back("");
            lines.insert(lines.end(), 6, "0");
        }
    }
    for (int row = 0; row < MaxHoldings; ++row) {
        lines.insert(lines.end(), {"", "0", "0", "", "0", "0"});
    }
    for (int row = 0; row < MaxHoldings; ++row) {
        lines.insert(lines.end(), {"", "0", "0", "0", "0", "0", "", "", "0", "0"});
    }
    // There is no line for the tax year: a plan of the year 2000 with no kept text is saved
    // without one.
    return lines;
}

// Every earlier version of the program wrote and read plan files of this many lines; the tax
// year's line follows them.
static_assert(kUserDataValueLines == 1216);
// The line numbers written out in the tests below rest on these constants, so a change of either
// stops the build here instead of making the tests replace the wrong lines.
static_assert(kTaxYearLine == 1217 && kUserDataFileLines == kTaxYearLine);

// The fresh plan's file with some lines (numbered from 1) replaced, cut after `lastLine`.
std::string freshPlanWith(const std::map<int, std::string>& changes,
                          int lastLine = kUserDataValueLines) {
    std::vector<std::string> lines = freshPlanLines();
    // A line number outside 1 to 1216 makes at() throw, so a mistyped key cannot pass unnoticed.
    for (const auto& [line, text] : changes) lines.at(static_cast<std::size_t>(line - 1)) = text;
    // The cut comes after the changes, so a change beyond `lastLine` is dropped. With lastLine 16
    // the file ends just before the first IRA name.
    lines.resize(static_cast<std::size_t>(lastLine));
    return joinLines(lines);
}

TEST(UserDataFileBytes, FreshPlanGivesTheTwelveHundredSixteenLinesOfAnEmptyPlan) {
    const std::vector<std::string> expected = freshPlanLines();
    // Checks the helper before it is used as the measure: 16 single values + 2 * 40 * 7 + 40 * 6 +
    // 40 * 10 = 1216.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kUserDataValueLines));
    EXPECT_EQ(userDataFileBytes(Plan()), joinLines(expected));
}

TEST(LoadUserData, ReadsUserDataInTheCurrentFolderByDefault) {
    TempFolder folder;
    // Declared after `folder`, and so destroyed before it.
    const CurrentFolder in(folder.path());
    Plan plan;
    plan.Budget = 1234;
    // A bare file name, which like the default argument of LoadUserData is resolved against the
    // current folder.
    writeBytes(kUserDataFileName, userDataFileBytes(plan));
    Plan loaded;
    RecordingSink sink;
    EXPECT_EQ(LoadUserData(loaded, sink), LoadResult::Read);
    EXPECT_EQ(loaded.Budget, 1234);
}

TEST(UserDataFileBytes, KeepsALineEndInsideATextFromShiftingLaterValues) {
    Plan plan;
    plan.RegularIRAs[1].Name = "two\r\nlines";
    plan.RegularIRAs[1].CurrentValue = 5;
    const Loaded loaded = loadBytes(userDataFileBytes(plan));
    EXPECT_FALSE(loaded.warned);
    // The name is cut at its first line end. Had "lines" gone out as a line of its own, the reader
    // would have met it where CurrentValue belongs and stopped with a warning.
    EXPECT_EQ(loaded.plan.RegularIRAs[1].Name, "two");
    EXPECT_EQ(loaded.plan.RegularIRAs[1].CurrentValue, 5);
}

// Every value of a plan that differs from its neighbours, to show that each lands on its own
// line and comes back.
Plan everyKindOfValue() {
    Plan plan;
    plan.Married = "Yes";
    plan.AgeSelf = 71;
    plan.AgeSpouse = -1;
    plan.Budget = 2147483647;
    // Written as a difference because 2147483648 does not fit an int. Together with the budget
    // above, this takes both ends of the 32-bit range through the file.
    plan.Inflation = -2147483647 - 1;
    plan.StateTaxRate = 6;
    plan.FutureGrowthRate = 9;
    plan.InfLong = -4;
    plan.EarningsSelf = 100;
    plan.EarningsSpouse = 200;
    plan.SocialSecuritySelf = 300;
    plan.SocialSecuritySpouse = 400;
    plan.PensionSelf = 500;
    plan.PensionSpouse = 600;
    plan.TaxFreeSelf = 700;
    plan.TaxFreeSpouse = 800;
    // The counter grows with each number, so a value that lands one line off is noticed. The first
    // row is named "  ira 1000  " and holds 1001, 1002, -1003, 1004, 1005 and 1006; the next row's
    // name starts from 1006.
    std::int32_t n = 1000;
    for (auto* table : {&plan.RegularIRAs, &plan.RothIRAs}) {
        for (auto& row : *table) {
            row.Name = "  ira " + std::to_string(n) + "  ";
            row.CurrentValue = ++n;
            row.Interest = ++n;
            row.Dividends = -(++n);
            row.GrowthRate = ++n;
            row.LossProbability = ++n;
            row.RiskCategory = ++n;
        }
    }
    // Flags other than Y and N are in the cycle too, because the file has to bring back an empty
    // flag, a blank and a small letter unchanged. Each is at most one character, which is all that
    // a flag line keeps.
    const char* flags[] = {"Y", "N", "", " ", "y", "x"};
    int f = 0;
    for (auto& row : plan.Bonds) {
        // The counter is 1480 at the first bond and grows by four a row, so every third bond,
        // starting with row 3, has an empty name among named ones.
        row.Name = n % 3 == 0 ? "" : "bond " + std::to_string(n);
        row.CurrentValue = ++n;
        row.InterestRate = ++n;
        row.RiskCategory = ++n;
        row.LossProbability = ++n;
        row.TaxFree = flags[f++ % 6];
    }
    for (auto& row : plan.Stocks) {
        // Fourteen characters and one digit make exactly the fifteen that a name line keeps; the
        // remainder by ten holds the number to that one digit.
        row.Name = "fifteen chars " + std::to_string(n % 10);
        row.Basis = ++n;
        row.CurrentValue = ++n;
        row.Dividends = ++n;
        row.CapGainsDistribution = -(++n);
        row.PriceGrowth = ++n;
        row.RiskCategory = ++n;
        row.LossFactor = ++n;
        row.AutoReinvest = flags[f++ % 6];
        row.TaxFree = flags[f++ % 6];
    }
    return plan;
}

TEST(PlanDataFile, SavedPlanReadsBackWithTheSameEnteredValues) {
    const Plan saved = everyKindOfValue();
    // A longer name would be cut on reading and fail the comparison below for a reason that has
    // nothing to do with the file's layout.
    ASSERT_EQ(saved.Stocks[1].Name.size(), 15u);
    const Loaded loaded = loadBytes(userDataFileBytes(saved));
    EXPECT_FALSE(loaded.warned);
    EXPECT_EQ(firstEnteredDifference(saved, loaded.plan), "");
}

TEST(PlanDataFile, EveryLineEndsWithCarriageReturnAndLineFeed) {
    const std::string bytes = userDataFileBytes(everyKindOfValue());
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++lines;
            // Both halves of the pair are checked, because the reader also takes a lone line feed
            // or carriage return as a line end, and a stray one would shift all the values after
            // it.
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "line " << lines;
        } else if (bytes[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "line " << lines + 1;
        }
    }
    EXPECT_EQ(lines, static_cast<std::size_t>(kUserDataValueLines));
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST(PlanDataFile, ValuesKeptOnlyInTheFileComeBackUnchanged) {
    TempFolder folder;
    writeBytes(folder / kUserDataFileName, freshPlanWith({{6, "17"}, {7, "-3"}}));
    const Loaded first = loadFile(folder / kUserDataFileName);
    EXPECT_EQ(first.plan.FutureGrowthRate, 17);
    EXPECT_EQ(first.plan.InfLong, -3);
    // The second load starts from a fresh plan, so the two values can only have come through the
    // saved bytes.
    const Loaded second = loadBytes(userDataFileBytes(first.plan));
    EXPECT_EQ(second.plan.FutureGrowthRate, 17);
    EXPECT_EQ(second.plan.InfLong, -3);
}

TEST(PlanDataFile, SampleFileReadsAndIsWrittenBackByteForByte) {
    const std::filesystem::path sample = fixtureFile("sample.dta");
    const Loaded loaded = loadFile(sample);
    // After a stopped load the checks below would only compare values that were never read.
    ASSERT_FALSE(loaded.warned);
    const Plan& p = loaded.plan;
    EXPECT_EQ(p.Married, "Yes");
    EXPECT_EQ(p.AgeSelf, 67);
    EXPECT_EQ(p.FutureGrowthRate, 7);
    EXPECT_EQ(p.InfLong, -2);
    EXPECT_EQ(p.StateTaxRate, 5);
    // Blanks around a name belong to it; the reader does not trim them. The row after this one
    // shows that an empty name does not make its numbers disappear.
    EXPECT_EQ(p.RegularIRAs[2].Name, "  Money mkt  ");
    EXPECT_EQ(p.RegularIRAs[3].Name, "");
    EXPECT_EQ(p.RegularIRAs[3].CurrentValue, 4000);
    EXPECT_EQ(p.RothIRAs[1].GrowthRate, 9);
    EXPECT_EQ(p.Bonds[2].TaxFree, "Y");
    EXPECT_EQ(p.Bonds[2].RiskCategory, 1);
    EXPECT_EQ(p.Bonds[40].Name, "Last row CD");
    EXPECT_EQ(p.Stocks[1].AutoReinvest, "Y");
    EXPECT_EQ(p.Stocks[1].TaxFree, "N");
    EXPECT_EQ(p.Stocks[1].RiskCategory, 2);
    EXPECT_EQ(p.Stocks[1].LossFactor, 6);
    EXPECT_EQ(p.Stocks[2].Name, "Tech shares 15c");
    EXPECT_EQ(p.Stocks[2].LossFactor, -1);
    // The name holds the single byte 0xE9, which is neither changed to another encoding nor
    // refused.
    EXPECT_EQ(p.Stocks[39].Name, "Caf\xe9 shares");

    // Covers the fields not listed above as well: a value read wrongly or written to another line
    // would change the bytes.
    EXPECT_EQ(userDataFileBytes(p), readBytes(sample));
}

// Each line of a complete file holds its own line number, so that every value shows which
// line it was read from. Texts get a letter in front: names "N", the marital status "M", the
// bond flag "B", the stock flags "A" (reinvest) and "T" (tax free); a flag keeps the letter.
TEST(LoadUserData, ReadsEachValueFromItsLine) {
    std::vector<std::string> lines(kUserDataValueLines);
    for (int n = 1; n <= kUserDataValueLines; ++n)
        lines[static_cast<std::size_t>(n - 1)] = std::to_string(n);
    // The letter replaces nothing but keeps the number behind it, so a text line read as a number
    // would stop the load, and a name still tells its line.
    auto text = [&](int line, const std::string& letter) {
        lines[static_cast<std::size_t>(line - 1)] = letter + std::to_string(line);
    };
    text(1, "M");
    for (int i = 1; i <= MaxHoldings; ++i) {
        text(17 + 7 * (i - 1), "N");
        text(297 + 7 * (i - 1), "N");
        text(577 + 6 * (i - 1), "N");
        text(577 + 6 * (i - 1) + 3, "B");
        text(817 + 10 * (i - 1), "N");
        text(817 + 10 * (i - 1) + 6, "A");
        text(817 + 10 * (i - 1) + 7, "T");
    }
    const Loaded loaded = loadBytes(joinLines(lines));
    ASSERT_FALSE(loaded.warned);
    const Plan& p = loaded.plan;
    const std::int32_t single[] = {p.AgeSelf,
                                   p.AgeSpouse,
                                   p.Budget,
                                   p.Inflation,
                                   p.FutureGrowthRate,
                                   p.InfLong,
                                   p.EarningsSelf,
                                   p.EarningsSpouse,
                                   p.SocialSecuritySelf,
                                   p.SocialSecuritySpouse,
                                   p.PensionSelf,
                                   p.PensionSpouse,
                                   p.TaxFreeSelf,
                                   p.TaxFreeSpouse,
                                   p.StateTaxRate};
    EXPECT_EQ(p.Married, "M1");
    for (int k = 0; k < 15; ++k) EXPECT_EQ(single[k], k + 2);
    for (int i = 1; i <= MaxHoldings; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        for (const auto* table : {&p.RegularIRAs, &p.RothIRAs}) {
            // The address tells which table this is and so where its lines begin. Row 2 of the
            // Roth IRAs starts at 297 + 7 = 304.
            const int s = (table == &p.RegularIRAs ? 17 : 297) + 7 * (i - 1);
            const TIRAHolding& r = (*table)[i];
            EXPECT_EQ(r.Name, "N" + std::to_string(s));
            EXPECT_EQ(r.CurrentValue, s + 1);
            EXPECT_EQ(r.Interest, s + 2);
            EXPECT_EQ(r.Dividends, s + 3);
            EXPECT_EQ(r.GrowthRate, s + 4);
            EXPECT_EQ(r.LossProbability, s + 5);
            EXPECT_EQ(r.RiskCategory, s + 6);
        }
        const int b = 577 + 6 * (i - 1);
        const TBondHolding& bond = p.Bonds[i];
        EXPECT_EQ(bond.Name, "N" + std::to_string(b));
        EXPECT_EQ(bond.CurrentValue, b + 1);
        EXPECT_EQ(bond.InterestRate, b + 2);
        // The line of the first bond's flag is "B580", of which only the first character is kept.
        EXPECT_EQ(bond.TaxFree, "B");
        EXPECT_EQ(bond.RiskCategory, b + 4);
        EXPECT_EQ(bond.LossProbability, b + 5);
        const int s = 817 + 10 * (i - 1);
        const TStockHolding& stock = p.Stocks[i];
        EXPECT_EQ(stock.Name, "N" + std::to_string(s));
        EXPECT_EQ(stock.Basis, s + 1);
        EXPECT_EQ(stock.CurrentValue, s + 2);
        EXPECT_EQ(stock.Dividends, s + 3);
        EXPECT_EQ(stock.CapGainsDistribution, s + 4);
        EXPECT_EQ(stock.PriceGrowth, s + 5);
        EXPECT_EQ(stock.AutoReinvest, "A");
        EXPECT_EQ(stock.TaxFree, "T");
        EXPECT_EQ(stock.RiskCategory, s + 8);
        EXPECT_EQ(stock.LossFactor, s + 9);
    }
}

// The first five values of small files, which show how lines and numbers are read.
struct HeadCase {
    const char* what;
    std::string bytes;
    bool warns;
    std::string married;
    // A case that warns expects the initial 60, 60, 50000 and 3 for the values not reached; a case
    // whose file merely ends expects 0 for them.
    std::int32_t ageSelf, ageSpouse, budget, inflation;
};

// GoogleTest finds this by argument lookup and prints the case's description instead of the raw
// bytes of the struct.
void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.what; }

class FileHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(FileHead, ReadsTheFirstValuesAsTheFileHoldsThem) {
    const HeadCase& c = GetParam();
    const Loaded loaded = loadBytes(c.bytes);
    EXPECT_EQ(loaded.warned, c.warns);
    // One failed load gives one warning, however many values are left unread.
    EXPECT_EQ(loaded.warnings.size(), c.warns ? 1u : 0u);
    EXPECT_EQ(loaded.plan.Married, c.married);
    EXPECT_EQ(loaded.plan.AgeSelf, c.ageSelf);
    EXPECT_EQ(loaded.plan.AgeSpouse, c.ageSpouse);
    EXPECT_EQ(loaded.plan.Budget, c.budget);
    EXPECT_EQ(loaded.plan.Inflation, c.inflation);
}

// Longer by 45 than the 255 characters a marital status keeps. The 5 on the following line shows
// that the rest of the long line is dropped, not read as the next value.
const std::string kLong300 = std::string(300, 'y');

// The numbers expected are the two ages, the budget and the inflation. Only number lines skip
// blank lines: "No", an empty line, 61, 62 and 7 give ages 61 and 62 and budget 7, while an empty
// first line is an empty marital status. After a number the rest of its line is dropped, so "12
// 34" gives 12 and the next value comes from the next line. A number directly followed by another
// character, such as "62a", is refused whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileHead,
    ::testing::Values(
        HeadCase{"carriage return and line feed", "Yes\r\n61\r\n62\r\n40000\r\n2\r\n", false, "Yes",
                 61, 62, 40000, 2},
        HeadCase{"line feed alone", "Yes\n61\n62\n40000\n2\n", false, "Yes", 61, 62, 40000, 2},
        HeadCase{"carriage return alone", "Yes\r61\r62\r40000\r2\r", false, "Yes", 61, 62, 40000,
                 2},
        HeadCase{"mixed line ends", "Yes\r61\n62\r\n40000\r2", false, "Yes", 61, 62, 40000, 2},
        HeadCase{"no line end on the last line", "Yes\r\n61", false, "Yes", 61, 0, 0, 0},
        HeadCase{"empty file", "", false, "", 0, 0, 0, 0},
        HeadCase{"file ending after line three", "Yes\r\n71\r\n69\r\n", false, "Yes", 71, 69, 0, 0},
        HeadCase{"empty line before a number is skipped", "No\r\n\r\n61\r\n62\r\n7\r\n", false,
                 "No", 61, 62, 7, 0},
        HeadCase{"blank lines and tabs before a number", "No\r\n \t\r\n\t 61 \r\n62\r\n", false,
                 "No", 61, 62, 0, 0},
        HeadCase{"a second number on the line is ignored", "No\r\n12 34\r\n56\r\n", false, "No", 12,
                 56, 0, 0},
        HeadCase{"a tab ends a number", "No\r\n12\t34\r\n56\r\n", false, "No", 12, 56, 0, 0},
        HeadCase{"signs and leading zeros", "No\r\n+5\r\n-0\r\n007\r\n-12\r\n", false, "No", 5, 0,
                 7, -12},
        HeadCase{"the 32-bit limits", "No\r\n2147483647\r\n-2147483648\r\n", false, "No",
                 2147483647, -2147483647 - 1, 0, 0},
        HeadCase{"marital status keeps blanks", " Yes \r\n1\r\n", false, " Yes ", 1, 0, 0, 0},
        HeadCase{"marital status of 300 characters keeps 255", kLong300 + "\r\n5\r\n", false,
                 std::string(255, 'y'), 5, 0, 0, 0},
        HeadCase{"empty marital status", "\r\n5\r\n", false, "", 5, 0, 0, 0},
        HeadCase{"a letter is no number", "Yes\r\nx\r\n62\r\n", true, "Yes", 60, 60, 50000, 3},
        HeadCase{"digits then letters are no number", "Yes\r\n61\r\n62a\r\n1\r\n", true, "Yes", 61,
                 60, 50000, 3},
        HeadCase{"a sign alone is no number", "Yes\r\n-\r\n", true, "Yes", 60, 60, 50000, 3},
        HeadCase{"a point is no number", "Yes\r\n61\r\n62\r\n1.5\r\n", true, "Yes", 61, 62, 50000,
                 3},
        HeadCase{"one above the 32-bit range", "Yes\r\n2147483648\r\n", true, "Yes", 60, 60, 50000,
                 3},
        HeadCase{"one below the 32-bit range", "Yes\r\n-2147483649\r\n", true, "Yes", 60, 60, 50000,
                 3},
        HeadCase{"forty digits", "Yes\r\n" + std::string(40, '9') + "\r\n", true, "Yes", 60, 60,
                 50000, 3}));

// Budget and Inflation show 50000 and 3 here, not the 0 that a file ending at the same place
// gives.
TEST(LoadUserData, InvalidNumberStopsReadingAndLaterValuesKeepTheirInitialValues) {
    const Loaded loaded = loadFile(fixtureFile("invalid-budget.dta"));
    EXPECT_TRUE(loaded.warned);
    ASSERT_EQ(loaded.warnings.size(), 1u);
    EXPECT_EQ(loaded.warnings[0], kLoadWarningText);
    EXPECT_EQ(loaded.plan.Married, "Yes");
    EXPECT_EQ(loaded.plan.AgeSelf, 71);
    EXPECT_EQ(loaded.plan.AgeSpouse, 69);
    EXPECT_EQ(loaded.plan.Budget, 50000);
    EXPECT_EQ(loaded.plan.Inflation, 3);
}

// With a fresh plan, a reader that reset values to their initial ones would look the same as one
// that left them alone. The 777 and the 9 tell the two apart.
TEST(LoadUserData, NumberThatFailsKeepsTheValueItsVariableHad) {
    Plan start;
    start.Budget = 777;
    start.Stocks[40].LossFactor = 9;
    const Loaded loaded = loadFile(fixtureFile("invalid-budget.dta"), start);
    EXPECT_TRUE(loaded.warned);
    EXPECT_EQ(loaded.plan.Budget, 777);
    EXPECT_EQ(loaded.plan.Stocks[40].LossFactor, 9);
}

TEST(LoadUserData, InvalidNumberDeepInTheFileKeepsEverythingReadBeforeIt) {
    const Loaded loaded = loadBytes(freshPlanWith(
        {{1, "Yes"}, {577, "bond"}, {578, "900"}, {579, "4%"}, {1207, "last stock"}}));
    EXPECT_TRUE(loaded.warned);
    EXPECT_EQ(loaded.plan.Married, "Yes");
    EXPECT_EQ(loaded.plan.Bonds[1].Name, "bond");
    EXPECT_EQ(loaded.plan.Bonds[1].CurrentValue, 900);
    EXPECT_EQ(loaded.plan.Bonds[1].InterestRate, 0);
    EXPECT_EQ(loaded.plan.Stocks[40].Name, "");
}

// Where reading stopped, as the file numbers its lines: what the user is told to look at.
struct StopCase {
    const char* what;
    std::string bytes;
    // A list, so that empty means reading never stopped, and a line reported twice would fail the
    // comparison too.
    std::vector<int> stoppedAt;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.what; }

class StopLine : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopLine, IsTheLineOfTheValueThatCouldNotBeRead) {
    const Loaded loaded = loadBytes(GetParam().bytes);
    EXPECT_EQ(loaded.stoppedAt, GetParam().stoppedAt);
    // Warning and line go together for files that can be opened; one that cannot be opened warns
    // without a line, as tested below.
    EXPECT_EQ(loaded.warned, !GetParam().stoppedAt.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StopLine,
    ::testing::Values(
        StopCase{"a bond's value with a letter O", freshPlanWith({{578, "5O000"}}), {578}},
        StopCase{
            "the last line", freshPlanWith({{kUserDataValueLines, "x"}}), {kUserDataValueLines}},
        // The tax year's line is read as text: whatever it holds, reading never stops there.
        StopCase{"a tax year line that is no year", freshPlanWith({}) + "5O\r\n", {}},
        StopCase{"the budget", "Yes\r\n71\r\n69\r\n50k\r\n", {4}},
        StopCase{"after empty lines that were skipped", "Yes\r\n71\r\n\r\n\r\nx\r\n", {5}},
        StopCase{"lines ended by LF", "Yes\n71\n69\n50k\n", {4}},
        StopCase{"lines ended by CR", "Yes\r71\r69\r50k\r", {4}},
        StopCase{"a name line is read whatever it holds", freshPlanWith({{17, "12x"}}), {}},
        StopCase{"a file that ends early", freshPlanWith({}, 100), {}},
        StopCase{"a whole plan", freshPlanWith({}), {}}));

TEST(LoadUserData, FileThatCannotBeOpenedStopsAtNoLine) {
    TempFolder folder;
    std::filesystem::create_directory(folder / kUserDataFileName);
    // Two ways to fail: a name that does not exist, and a folder that has the file's name.
    for (const std::filesystem::path& file :
         {folder / "nothing-here.dta", folder / kUserDataFileName}) {
        const Loaded loaded = loadFile(file);
        EXPECT_TRUE(loaded.warned) << file;
        EXPECT_TRUE(loaded.stoppedAt.empty()) << file;
    }
}

TEST(LoadUserData, FileEndingAfterLineThreeGivesZeroBudgetAndInflationWithoutWarning) {
    const Loaded loaded = loadFile(fixtureFile("ends-after-line-3.dta"));
    EXPECT_FALSE(loaded.warned);
    EXPECT_EQ(loaded.plan.Married, "Yes");
    EXPECT_EQ(loaded.plan.AgeSelf, 71);
    EXPECT_EQ(loaded.plan.AgeSpouse, 69);
    EXPECT_EQ(loaded.plan.Budget, 0);
    EXPECT_EQ(loaded.plan.Inflation, 0);
}

TEST(LoadUserData, EmptyFileLeavesEveryValueZeroOrEmptyWithoutWarning) {
    Plan start;
    // Old values in two tables, which the missing lines have to replace with empty texts.
    start.Bonds[5].Name = "kept?";
    start.Stocks[40].TaxFree = "Y";
    const Loaded loaded = loadFile(fixtureFile("empty.dta"), start);
    EXPECT_FALSE(loaded.warned);
    Plan empty;
    // A fresh plan differs from an empty one in these five values. TaxYear stays at 2000, which is
    // also what a file without the year's line gives.
    empty.Married.clear();
    empty.AgeSelf = empty.AgeSpouse = empty.Budget = empty.Inflation = 0;
    EXPECT_EQ(firstEnteredDifference(loaded.plan, empty), "");
}

TEST(LoadUserData, MissingFileWarnsAndLeavesThePlanAsItWas) {
    TempFolder folder;
    Plan start;
    start.Budget = 1234;
    const Loaded loaded = loadFile(folder / "nothing-here.dta", start);
    EXPECT_TRUE(loaded.warned);
    ASSERT_EQ(loaded.warnings.size(), 1u);
    // The text is written out in full, so a change to the message shown to the user has to be made
    // here as well.
    EXPECT_EQ(loaded.warnings[0],
              "Your data file has not yet been created or could not be found.  A new file will "
              "be created the next time you EXIT with SAVE.");
    // The budget of 1234 shows that the plan is neither emptied nor set back to its initial
    // values.
    EXPECT_EQ(firstEnteredDifference(loaded.plan, start), "");
}

TEST(LoadUserData, FolderInPlaceOfTheFileWarns) {
    TempFolder folder;
    std::filesystem::create_directory(folder / kUserDataFileName);
    const Loaded loaded = loadFile(folder / kUserDataFileName);
    EXPECT_TRUE(loaded.warned);
    // On Linux a folder can be opened for reading and fails only when it is read, so it could pass
    // for an empty file. Zeros in place of the initial values would give that away here.
    EXPECT_EQ(firstEnteredDifference(loaded.plan, Plan()), "");
}

TEST(LoadUserData, DeviceOrPipeInPlaceOfTheFileWarnsWithoutWaiting) {
    TempFolder folder;
    // /dev/zero never ends and never gives a line end, so reading it like a file would not finish.
    std::filesystem::create_symlink("/dev/zero", folder / "zero.dta");
    // Opening a pipe for reading normally waits until somebody opens it for writing, which nobody
    // does here; a load that tried it would hang the test.
    ASSERT_EQ(::mkfifo((folder / "pipe.dta").c_str(), 0600), 0);
    for (const char* name : {"zero.dta", "pipe.dta"}) {
        const Loaded loaded = loadFile(folder / name);
        EXPECT_TRUE(loaded.warned) << name;
        EXPECT_EQ(firstEnteredDifference(loaded.plan, Plan()), "") << name;
    }
}

// What counts is what the link leads to: this one ends at an ordinary file and is read, while the
// link to a device in the test above is refused.
TEST(LoadUserData, LinkToAPlanFileIsRead) {
    TempFolder folder;
    std::filesystem::create_symlink(fixtureFile("ends-after-line-3.dta"), folder / "link.dta");
    const Loaded loaded = loadFile(folder / "link.dta");
    EXPECT_FALSE(loaded.warned);
    EXPECT_EQ(loaded.plan.AgeSelf, 71);
}

// What the lines of the first IRA row and the first bond give for names and flags.
struct TextCase {
    const char* what;
    std::string nameLine;
    std::string flagLine;
    std::string name;
    std::string flag;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class TextLines : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextLines, KeepTheFirstCharactersOfTheirLine) {
    const TextCase& c = GetParam();
    const Loaded loaded =
        loadBytes(freshPlanWith({{17, c.nameLine}, {18, "11"}, {580, c.flagLine}, {581, "2"}}));
    EXPECT_FALSE(loaded.warned);
    EXPECT_EQ(loaded.plan.RegularIRAs[1].Name, c.name);
    EXPECT_EQ(loaded.plan.RegularIRAs[1].CurrentValue, 11);
    EXPECT_EQ(loaded.plan.Bonds[1].TaxFree, c.flag);
    EXPECT_EQ(loaded.plan.Bonds[1].RiskCategory, 2);
}

// A name keeps fifteen characters and a flag one, counted from the start of the line with blanks
// included: "1234567890123456789" gives "123456789012345", "Yes" gives "Y", and " Y" gives a
// blank, not the letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLines,
    ::testing::Values(
        TextCase{"short", "Savings", "Y", "Savings", "Y"}, TextCase{"empty", "", "", "", ""},
        TextCase{"blanks around", "  a b  ", " Y", "  a b  ", " "},
        TextCase{"exactly fifteen", "123456789012345", "N", "123456789012345", "N"},
        TextCase{"longer lines are cut", "1234567890123456789", "Yes", "123456789012345", "Y"},
        TextCase{"a tab and a high byte are kept", "a\tb\xe9", "\xe9", "a\tb\xe9", "\xe9"}));

TEST(LoadUserData, NameAndFlagAfterTheEndOfTheFileAreEmpty) {
    Plan start;
    start.RegularIRAs[1].Name = "old";
    start.Bonds[40].TaxFree = "Y";
    // Sixteen lines end the file just before the first name, so both old texts must be emptied,
    // not kept.
    const Loaded loaded = loadBytes(freshPlanWith({}, 16), start);
    EXPECT_FALSE(loaded.warned);
    EXPECT_EQ(loaded.plan.RegularIRAs[1].Name, "");
    EXPECT_EQ(loaded.plan.Bonds[40].TaxFree, "");
}

TEST(LoadUserData, SampleFileReadsTheSameWhateverTheLineEnds) {
    const std::string crlf = readBytes(fixtureFile("sample.dta"));
    const Plan expected = loadBytes(crlf).plan;
    for (const char* end : {"\n", "\r"}) {
        std::string other;
        for (std::size_t i = 0; i < crlf.size(); ++i) {
            // Writes the other line end for the carriage return and steps over the line feed
            // behind it, so "a\r\nb" becomes "a\nb" or "a\rb". This relies on the sample having
            // its line ends in pairs.
            if (crlf[i] == '\r') {
                other += end;
                ++i;
            } else {
                other += crlf[i];
            }
        }
        const Loaded loaded = loadBytes(other);
        EXPECT_FALSE(loaded.warned);
        // The line end is printed as its character code, 10 or 13, because the character itself
        // would be invisible in the message.
        EXPECT_EQ(firstEnteredDifference(loaded.plan, expected), "") << "line end " << int(*end);
    }
}

// The tax year line after the values, as a table: what the line holds, the year it gives, what
// is kept of it as read, and the line the next save writes (none for the year of every earlier
// file). No case warns: a line that is no year is kept and told in words, never the warning.
struct TaxYearLineCase {
    const char* what;
    std::optional<std::string> line;  // none: the file ends after the values
    std::int32_t year;
    // Empty when the year alone is enough to write the line again. "02026" gives the year 2026 but
    // is kept, since writing the year would lose the zero.
    const char* keptLine;
    std::optional<std::string> saved;
};

void PrintTo(const TaxYearLineCase& c, std::ostream* os) { *os << c.what; }

class TaxYearLine : public ::testing::TestWithParam<TaxYearLineCase> {};

TEST_P(TaxYearLine, IsReadAsTextAfterTheValuesAndWrittenBackAsRead) {
    const TaxYearLineCase& c = GetParam();
    std::vector<std::string> lines = freshPlanLines();
    lines[3] = "70000";  // a value before the line, to show the values are read as before
    // No line and an empty line are different files, of 1216 and 1217 lines, though both give the
    // year 2000.
    if (c.line) lines.push_back(*c.line);
    const Loaded loaded = loadBytes(joinLines(lines));
    EXPECT_FALSE(loaded.warned);
    EXPECT_EQ(loaded.plan.Budget, 70000);
    EXPECT_EQ(loaded.plan.TaxYear, c.year);
    EXPECT_EQ(loaded.plan.TaxYearLine, c.keptLine);

    std::vector<std::string> expected = freshPlanLines();
    expected[3] = "70000";
    if (c.saved) expected.push_back(*c.saved);
    const std::string bytes = userDataFileBytes(loaded.plan);
    EXPECT_EQ(bytes, joinLines(expected));
    // Loading the saved bytes once more shows that a second save and load would not drift from the
    // first.
    const Loaded again = loadBytes(bytes);
    EXPECT_EQ(firstEnteredDifference(loaded.plan, again.plan), "");
}

// "99999999999" is held at the largest 32-bit number, 2147483647, while its text is kept, so the
// save writes the original digits and not the limit. For 2000 no line is written even if the file
// had one. A single blank after "2026" already makes the line a text that is no year.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaxYearLine,
    ::testing::Values(
        // Every file written before the tax years: 1216 lines, and so 2000.
        TaxYearLineCase{"absent", std::nullopt, 2000, "", std::nullopt},
        TaxYearLineCase{"empty", "", 2000, "", std::nullopt},
        TaxYearLineCase{"a known year", "2026", 2026, "", "2026"},
        TaxYearLineCase{"the year of earlier files", "2000", 2000, "", std::nullopt},
        // A year the program does not know is kept and written back until another is chosen.
        TaxYearLineCase{"an unknown year", "2027", 2027, "", "2027"},
        TaxYearLineCase{"a year with leading zeros", "02026", 2026, "02026", "02026"},
        TaxYearLineCase{"a year beyond 32 bits", "99999999999", 2147483647, "99999999999",
                        "99999999999"},
        // Anything else is no year: kept exactly, and the plan is worked with 2000.
        TaxYearLineCase{"not a number", "next year", 2000, "next year", "next year"},
        TaxYearLineCase{"a year and a blank", "2026 ", 2000, "2026 ", "2026 "},
        TaxYearLineCase{"a blank", " ", 2000, " ", " "},
        TaxYearLineCase{"a negative year", "-2026", 2000, "-2026", "-2026"}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a case name, and the names have
        // to differ within the table: "a known year" becomes "a_known_year". The cast is needed
        // because isalnum is undefined for a negative char.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(TaxYearLine, WhatFollowsItIsIgnoredAsBefore) {
    std::vector<std::string> lines = freshPlanLines();
    lines.insert(lines.end(), {"2025", "2026", "anything"});
    const Loaded loaded = loadBytes(joinLines(lines, "\n"));
    EXPECT_FALSE(loaded.warned);
    EXPECT_EQ(loaded.plan.TaxYear, 2025);
    EXPECT_EQ(loaded.plan.TaxYearLine, "");
}

// The line is never read by the integer reader, which would skip the empty line and take the
// next as the year, nor read where the values did not end.
TEST(TaxYearLine, ANumberOnTheLineAfterAnEmptyOneIsNoYear) {
    std::vector<std::string> lines = freshPlanLines();
    lines.insert(lines.end(), {"", "2026"});
    EXPECT_EQ(loadBytes(joinLines(lines)).plan.TaxYear, 2000);
}

TEST(TaxYearLine, AFileThatStopsReadingBeforeItsEndKeepsTheYearAsItWas) {
    std::vector<std::string> lines = freshPlanLines();
    lines[1215] = "5O";  // the last value, not a number
    lines.push_back("2026");
    const Loaded loaded = loadBytes(joinLines(lines));
    EXPECT_TRUE(loaded.warned);
    EXPECT_EQ(loaded.plan.TaxYear, 2000);
}

TEST(TaxYearLine, AChosenYearReplacesWhatTheFileHeld) {
    Plan plan;
    plan.TaxYear = 2000;
    plan.TaxYearLine = "next year";
    // Choosing a year has to drop the kept text as well; otherwise the save would go on writing
    // "next year".
    plan.setTaxYear(2025);
    const std::string bytes = userDataFileBytes(plan);
    // Six bytes are the four digits and the line end.
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "2025\r\n");
    plan.setTaxYear(2000);
    // Going back to 2000 removes the line altogether, so the file is again the same as that of a
    // fresh plan.
    EXPECT_EQ(userDataFileBytes(plan), userDataFileBytes(Plan()));
}

}  // namespace

}  // namespace korvela::test
