// The tax years as data: what each year's file gives the rules, and golden cases of 2025 and
// 2026 worked by hand from the published schedules (rules/taxyears/README.md names them), the
// arithmetic beside each case so that a reader can check it without the program.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "plan/NumberText.h"
#include "plan/Plan.h"
#include "plan/Real.h"
#include "rules/FederalTax.h"
#include "rules/MinIRAWithdrawal.h"
#include "rules/TaxYears.h"

namespace korvela::test {

namespace {

// The ten bytes of an extended value: equal bytes are the same constant, bit for bit.
bool sameExtended(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

Plan planOfYear(std::int32_t year) {
    Plan plan;
    plan.setTaxYear(year);
    return plan;
}

TEST(TaxYearFiles, EveryYearFileIsReadAndTheYearsComeInOrder) {
    const TaxYears& years = TaxYears::builtIn();
    EXPECT_EQ(years.known(), (std::vector<std::int32_t>{2000, 2025, 2026}));
    EXPECT_EQ(years.newest(), 2026);
    for (const std::int32_t year : years.known()) {
        const TaxYearRules& r = years.rules(year);
        EXPECT_EQ(r.taxYear, year);
        EXPECT_FALSE(r.law.empty()) << year;
    }
}

// Tax year 2000 keeps the figures, the types and the precision the routines always had.
TEST(TaxYearFiles, TaxYear2000GivesTheRoutinesTheirOldConstantsBitForBit) {
    Plan plan;
    const FederalTax tax(plan);
    EXPECT_EQ(tax.SingleBracketTop, (std::vector<std::int32_t>{0, 26250, 63550, 132600, 288350}));
    EXPECT_EQ(tax.MarriedBracketTop, (std::vector<std::int32_t>{0, 43850, 105950, 161450, 288350}));
    const long double rates[] = {15.0L, 28.0L, 31.0L, 36.0L, 39.6L};
    ASSERT_EQ(tax.SingleRate.size(), 6u);
    ASSERT_EQ(tax.MarriedRate.size(), 6u);
    for (std::size_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(tax.SingleRate[k].stored(), Real(rates[k - 1]).stored()) << k;
        EXPECT_EQ(tax.MarriedRate[k].stored(), Real(rates[k - 1]).stored()) << k;
    }
    EXPECT_EQ(FloatToStr(tax.SingleRate[5]), "39.5999999999767");
    EXPECT_EQ(tax.StdDeductionSingle, 4400);
    EXPECT_EQ(tax.StdDeductionMarried, 7350);
    EXPECT_EQ(tax.Age65AdditionSingle, 1100);
    EXPECT_EQ(tax.Age65AdditionMarried, 850);
    EXPECT_EQ(tax.ExemptionAmount, 2800);
    EXPECT_EQ(tax.CapGainsRateLow.stored(), 10.0);
    EXPECT_EQ(tax.CapGainsRateHigh.stored(), 20.0);
    EXPECT_FALSE(tax.SeniorDeductionInForce);
    // The shares are extended constants, the literals themselves, not 6-byte reals.
    EXPECT_TRUE(sameExtended(tax.SSBenefitShare, 0.5L));
    EXPECT_TRUE(sameExtended(tax.SSLowerBandShare, 0.5L));
    EXPECT_TRUE(sameExtended(tax.SSUpperBandShare, 0.85L));
    EXPECT_NE(Real(0.85L).value(), 0.85L);
    EXPECT_EQ(FloatToStr(Real(0.85L).value()), "0.850000000000364");

    const MinIRAWithdrawal minIRA(plan);
    const long double divisors[] = {29.9L, 29.1L, 28.4L, 27.6L, 26.9L, 26.2L, 25.6L,
                                    24.9L, 24.3L, 23.7L, 23.1L, 22.5L, 22.0L, 21.6L,
                                    21.1L, 20.6L, 20.2L, 19.8L, 19.2L, 19.1L};
    for (int age = 55; age <= 74; ++age)
        EXPECT_TRUE(sameExtended(minIRA.marriedDivisor(age), divisors[age - 55])) << age;
}

// The joint table's divisors are the extended values of their decimals, as literals are, and
// read the same whatever the locale's decimal separator.
TEST(TaxYearFiles, TheJointTableReadsItsDecimalsAsLiteralsAre) {
    const JointLifeTable& table = TaxYears::builtIn().rules(2026).jointLifeTable;
    EXPECT_EQ(table.youngestOwner(), 70);
    EXPECT_EQ(table.oldestOwner(), 120);
    EXPECT_EQ(table.youngestSpouse(), 20);
    EXPECT_TRUE(sameExtended(table.divisor(70, 20), 65.2L));
    EXPECT_TRUE(sameExtended(table.divisor(75, 64), 25.3L));
    EXPECT_TRUE(sameExtended(table.divisor(120, 60), 27.1L));
    EXPECT_TRUE(sameExtended(table.divisor(120, 109), 2.0L));
    // Outside the table, the nearest ages in it.
    EXPECT_TRUE(sameExtended(table.divisor(130, 15), table.divisor(120, 20)));
    EXPECT_TRUE(sameExtended(table.divisor(75, 70), table.divisor(75, 64)));
    const JointLifeTable small =
        JointLifeTable::fromCsv("owner_age,spouse_age,distribution_period\r\n70,20,0.1\r\n");
    EXPECT_TRUE(sameExtended(small.divisor(70, 20), 0.1L));
    for (const char* bad :
         {"h\n70,20,65,2\n", "h\n70,20\n", "h\n70,20,x\n", "h\n70,20,1\n70,22,1\n"})
        EXPECT_THROW(JointLifeTable::fromCsv(bad), TaxYearFileError) << bad;
}

// Provisional income 34010, single: 0.85 x 10 + 4500 = 4508.5, which goes to the even 4508.
// A 6-byte 0.85 (0.8500000000003638) gives 4508.500000000004 and so 4509: the digit moves.
TEST(TaxYearFiles, TheUpperShareIsTheExtendedConstantWhereASixByteOneWouldMoveTheDigit) {
    EXPECT_EQ(Round(10 * Real(0.85L).value() + 4500), 4509);
    for (const std::int32_t year : {2000, 2026}) {
        Plan plan = planOfYear(year);
        FederalTax tax(plan);
        plan.AnnualSocialSecurity = 20000.0L;  // half of it, 10000, counts
        plan.AnnualPensions = 24010.0L;
        tax.TaxableSocialSecurityCalculate();
        EXPECT_EQ(tax.TaxableSocialSecurity, 4508) << year;
    }
}

struct AppliedCase {
    std::int32_t year;
    std::int32_t applied;
    const char* shown;
};

TEST(TaxYears, AYearNotKnownIsWorkedWithTheNearestKnownYearBeforeIt) {
    const AppliedCase cases[] = {{2000, 2000, "2000"},
                                 {2025, 2025, "2025"},
                                 {2026, 2026, "2026"},
                                 {2027, 2026, "2027 (2026 rules)"},
                                 {2024, 2000, "2024 (2000 rules)"},
                                 // With no known year before it, the first known year.
                                 {1999, 2000, "1999 (2000 rules)"},
                                 {0, 2000, "0 (2000 rules)"}};
    const TaxYears& years = TaxYears::builtIn();
    for (const AppliedCase& c : cases) {
        EXPECT_EQ(years.applied(c.year), c.applied) << c.year;
        EXPECT_EQ(years.rules(c.year).taxYear, c.applied) << c.year;
        const Plan plan = planOfYear(c.year);
        EXPECT_EQ(taxYearShown(plan), c.shown);
        EXPECT_EQ(taxYearCaption(plan),
                  std::string("Uses tax year ") + c.shown + " Income Tax Rules and Rates");
    }
}

TEST(TaxYears, TheUserIsToldOfAYearNotKnownOrALineThatIsNoYearAndOfANewerYear) {
    EXPECT_EQ(taxYearNotice(planOfYear(2026)), "");
    EXPECT_EQ(taxYearNotice(planOfYear(2027)),
              "This version of Korvela does not know the rules of tax year 2027: the figures "
              "use those of 2026, the nearest year before it.");
    EXPECT_EQ(taxYearNotice(planOfYear(1999)),
              "This version of Korvela does not know the rules of tax year 1999: the figures "
              "use those of 2000, the first year it knows.");
    Plan text;
    text.TaxYearLine = "next year";
    EXPECT_EQ(taxYearShown(text), "2000");
    EXPECT_EQ(taxYearNamed(text), "next year");
    EXPECT_EQ(taxYearNotice(text),
              "The plan file names the tax year \"next year\", which is not a year: the figures "
              "use the rules of 2000 until you choose a tax year on the Data Input Screen.");
    text.TaxYearLine = std::string(30, 'x');
    EXPECT_NE(taxYearNotice(text).find("\"xxxxxxxxxxxxxxxxxxxx...\""), std::string::npos);
    // Leading zeros are kept as read; the year is still the one they give.
    Plan zeros = planOfYear(2027);
    zeros.TaxYearLine = "02027";
    EXPECT_EQ(taxYearShown(zeros), "02027 (2026 rules)");

    const std::string newer =
        "The rules of tax year 2026 are known too: choose it on the Data Input Screen to use "
        "them.";
    EXPECT_EQ(newerTaxYearNote(planOfYear(2000)), newer);
    EXPECT_EQ(newerTaxYearNote(planOfYear(2025)), newer);
    EXPECT_EQ(newerTaxYearNote(planOfYear(2026)), "");
    EXPECT_EQ(newerTaxYearNote(planOfYear(2027)), "");
}

// A year file that does not hold what the rules need is refused with its name and the fault.
TEST(TaxYearFiles, AFileThatDoesNotHoldWhatTheRulesNeedIsRefused) {
    const std::span<const TaxYearFile> files = taxYearFiles();
    std::string good;
    for (const TaxYearFile& f : files)
        if (f.name == "2026.json") good = f.text;
    ASSERT_FALSE(good.empty());
    const auto broken = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    const std::pair<std::string, std::string> cases[] = {
        {broken("\"rates\": [10, 12, 22, 24, 32, 35, 37]", "\"rates\": [10, 12]"),
         "one rate more than tops"},
        {broken("\"source\": \"Rev. Proc. 2025-32, standard deduction\"", "\"source\": \"\""),
         "standardDeduction names no source"},
        {broken("\"worksheet\"", "\"whole\""), "unknown Social Security cap"},
        {broken("12400, 50400", "50400, 12400"), "do not rise"},
        {broken("\"single\": 16100", "\"single\": 16100.5"), "not a whole number"},
        {broken("joint-life-table.csv", "none.csv"), "no table none.csv"},
        {"{", "2026.json: "}};
    for (const auto& [text, fault] : cases) {
        try {
            readTaxYearRules({"2026.json", text}, files);
            ADD_FAILURE() << "accepted: " << fault;
        } catch (const TaxYearFileError& e) {
            EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("2026.json: ", 0), 0u) << e.what();
        }
    }
    // A file named after another year than it holds is refused when its rules are first read.
    const TaxYearFile misnamed[] = {{"2027.json", good}, files.back()};
    const TaxYears years(misnamed);
    EXPECT_EQ(years.known(), std::vector<std::int32_t>{2027});
    EXPECT_THROW(years.rules(2027), TaxYearFileError);
    const TaxYearFile unnamed[] = {{"next.json", good}};
    EXPECT_THROW(TaxYears{unnamed}, TaxYearFileError);
}

// One federal tax run on pensions (and Social Security) alone. The arithmetic beside each case
// uses the 2026 schedule (Rev. Proc. 2025-32) unless the case says 2025 (Rev. Proc. 2024-40,
// standard deduction of P.L. 119-21): single brackets 10 % to 12,400, 12 % to 50,400, 22 % to
// 105,700, 24 % to 201,775, 32 % to 256,225, 35 % to 640,600, 37 % above; married 24,800,
// 100,800, 211,400, 403,550, 512,450, 768,700. Each bracket's tax is rounded by itself.
struct FederalCase {
    const char* what;
    std::int32_t year;
    const char* married;
    std::int32_t ageSelf;
    std::int32_t ageSpouse;
    long double socialSecurity;  // a year's benefits
    long double pensions;
    std::int32_t taxableSocialSecurity;
    std::int32_t standardDeduction;
    std::int32_t exemptions;
    std::int32_t seniorDeduction;
    long double taxableIncome;
    std::int32_t federalTax;
    const char* incrementalRate;
};

void PrintTo(const FederalCase& c, std::ostream* os) { *os << c.year << " " << c.what; }

class YearGolden : public ::testing::TestWithParam<FederalCase> {};

TEST_P(YearGolden, FederalTaxOfTheYearIsWhatThePublishedScheduleGives) {
    const FederalCase& c = GetParam();
    Plan plan = planOfYear(c.year);
    FederalTax tax(plan);
    plan.Married = c.married;
    plan.AgeSelf = c.ageSelf;
    plan.AgeSpouse = c.ageSpouse;
    plan.AnnualSocialSecurity = c.socialSecurity;
    plan.AnnualPensions = c.pensions;
    tax.FederalTaxCalculate();
    EXPECT_EQ(tax.TaxableSocialSecurity, c.taxableSocialSecurity);
    EXPECT_EQ(tax.StandardDeduction, c.standardDeduction);
    EXPECT_EQ(tax.Exemptions, c.exemptions);
    EXPECT_EQ(tax.SeniorDeduction, c.seniorDeduction);
    EXPECT_EQ(tax.TaxableIncome.value(), c.taxableIncome);
    EXPECT_EQ(plan.FederalTax, c.federalTax);
    EXPECT_EQ(FloatToStr(plan.IncrementalRate), c.incrementalRate);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, YearGolden,
    ::testing::Values(
        // 50000 - 16100 = 33900; 10 % of 12400 = 1240, 12 % of 21500 = 2580.
        FederalCase{"single under 65", 2026, "No", 60, 60, 0, 50000, 0, 16100, 0, 0, 33900, 3820,
                    "12"},
        // Taxable income exactly a bracket top stays in the lower bracket: 66500 - 16100 = 50400,
        // 1240 + 12 % of 38000 = 4560.
        FederalCase{"at a bracket top", 2026, "No", 60, 60, 0, 66500, 0, 16100, 0, 0, 50400, 5800,
                    "12"},
        // One dollar above: 22 % of 1 = 0.22 rounds to 0.
        FederalCase{"a dollar above a top", 2026, "No", 60, 60, 0, 66501, 0, 16100, 0, 0, 50401,
                    5800, "22"},
        // Every bracket: 700000 - 16100 = 683900; 1240 + 4560 + 12166 (22 % of 55300) + 23058
        // (24 % of 96075) + 17424 (32 % of 54450) + 134531 (35 % of 384375 = 134531.25) + 16021
        // (37 % of 43300).
        FederalCase{"single in the top bracket", 2026, "No", 60, 60, 0, 700000, 0, 16100, 0, 0,
                    683900, 209000, "37"},
        // 16100 + 2050 at 65; income 50000 is below 75000, so the whole 6000: 50000 - 18150 -
        // 6000 = 25850; 1240 + 12 % of 13450 = 1614.
        FederalCase{"single 65, senior deduction whole", 2026, "No", 66, 60, 0, 50000, 0, 18150, 0,
                    6000, 25850, 2854, "12"},
        // 6000 - 6 % of (100000 - 75000) = 4500; 100000 - 18150 - 4500 = 77350; 1240 + 4560 +
        // 22 % of 26950 = 5929.
        FederalCase{"single 65, senior deduction partly phased out", 2026, "No", 66, 60, 0, 100000,
                    0, 18150, 0, 4500, 77350, 11729, "22"},
        // 6000 - 6 % of 25 = 5998.5, whole dollars half to even: 5998; 75025 - 18150 - 5998 =
        // 50877; 5800 + 22 % of 477 = 104.94, 105.
        FederalCase{"single 65, senior deduction at a half dollar", 2026, "No", 66, 60, 0, 75025, 0,
                    18150, 0, 5998, 50877, 5905, "22"},
        // 6 % of 105000 = 6300 takes all 6000; 180000 - 18150 = 161850; 1240 + 4560 + 12166 +
        // 24 % of 56150 = 13476.
        FederalCase{"single 65, senior deduction gone", 2026, "No", 66, 60, 0, 180000, 0, 18150, 0,
                    0, 161850, 31442, "24"},
        // 100000 - 32200 = 67800; 10 % of 24800 = 2480, 12 % of 43000 = 5160.
        FederalCase{"married under 65", 2026, "Yes", 60, 60, 0, 100000, 0, 32200, 0, 0, 67800, 7640,
                    "12"},
        // One spouse 65: 32200 + 1650 and one 6000; 100000 - 33850 - 6000 = 60150; 2480 + 12 %
        // of 35350 = 4242.
        FederalCase{"married, one spouse 65", 2026, "Yes", 66, 60, 0, 100000, 0, 33850, 0, 6000,
                    60150, 6722, "12"},
        // Both 65: 32200 + 2 x 1650 = 35500; each 6000 - 6 % of (160000 - 150000) = 5400, 10800
        // for two; 160000 - 35500 - 10800 = 113700; 2480 + 9120 + 22 % of 12900 = 2838.
        FederalCase{"married, both 65, senior deduction partly phased out", 2026, "Yes", 66, 67, 0,
                    160000, 0, 35500, 0, 10800, 113700, 14438, "22"},
        // 6 % of 100000 = 6000 takes each one's all; 250000 - 35500 = 214500; 2480 + 9120 +
        // 22 % of 110600 = 24332, 24 % of 3100 = 744.
        FederalCase{"married, both 65, senior deduction gone", 2026, "Yes", 70, 70, 0, 250000, 0,
                    35500, 0, 0, 214500, 36676, "24"},
        // 2025: 15750 + 2000 and 6000; 60000 - 17750 - 6000 = 36250; 10 % of 11925 = 1192.5 to
        // the even 1192, 12 % of 24325 = 2919.
        FederalCase{"single 65", 2025, "No", 66, 60, 0, 60000, 0, 17750, 0, 6000, 36250, 4111,
                    "12"},
        // 2025: 31500 + 2 x 1600 = 34700, 2 x 6000; 120000 - 34700 - 12000 = 73300; 10 % of
        // 23850 = 2385, 12 % of 49450 = 5934.
        FederalCase{"married, both 65", 2025, "Yes", 65, 65, 0, 120000, 0, 34700, 0, 12000, 73300,
                    8319, "12"},
        // Social Security: provisional income is half the benefits plus the other income.
        // 12000 + 10000 = 22000, not above 25000: none taxable; 10000 - 18150 - 6000 is below 1.
        FederalCase{"Social Security below the first threshold", 2026, "No", 66, 60, 24000, 10000,
                    0, 18150, 0, 6000, 0, 0, "0"},
        // 12000 + 21000 = 33000: half of 8000 = 4000 (half the benefits, 12000, is more);
        // income for the senior deduction 25000; 21000 + 4000 - 18150 - 6000 = 850; 85.
        FederalCase{"Social Security between the thresholds", 2026, "No", 66, 60, 24000, 21000,
                    4000, 18150, 0, 6000, 850, 85, "10"},
        // 2000 + 31000 = 33000: half of 8000 = 4000, but at most half the benefits, 2000;
        // 31000 + 2000 - 18150 - 6000 = 8850; 885.
        FederalCase{"Social Security between the thresholds, half the benefits", 2026, "No", 66, 60,
                    4000, 31000, 2000, 18150, 0, 6000, 8850, 885, "10"},
        // The same in 2000: 4000, capped only at the whole benefit (4000); 31000 + 4000 - 2800
        // - 5500 = 26700; 15 % of 26250 = 3937.5 to 3938, 28 % of 450 = 126.
        FederalCase{"Social Security between the thresholds, whole-benefit cap", 2000, "No", 66, 60,
                    4000, 31000, 4000, 5500, 2800, 0, 26700, 4064, "28"},
        // 15000 + 40000 = 55000: 85 % of 21000 = 17850 + half of 9000 = 4500, 22350 (at most 85 %
        // of 30000 = 25500); 40000 + 22350 - 16100 = 46250; 1240 + 12 % of 33850 = 4062.
        FederalCase{"Social Security above the second threshold", 2026, "No", 60, 60, 30000, 40000,
                    22350, 16100, 0, 0, 46250, 5302, "12"},
        // 4000 + 31000 = 35000: 85 % of 1000 = 850 + the lesser of 4500 and half the benefits,
        // 4000: 4850 (85 % of 8000 is 6800); 31000 + 4850 - 16100 = 19750; 1240 + 882.
        FederalCase{"Social Security above, half the benefits in the band", 2026, "No", 60, 60,
                    8000, 31000, 4850, 16100, 0, 0, 19750, 2122, "12"},
        // 10000 + 60000 = 70000: 85 % of 36000 + 4500 = 35100, capped at 85 % of 20000 = 17000;
        // 60000 + 17000 - 16100 = 60900; 5800 + 22 % of 10500 = 2310.
        FederalCase{"Social Security above, 85 percent of the benefits", 2026, "No", 60, 60, 20000,
                    60000, 17000, 16100, 0, 0, 60900, 8110, "22"},
        // Married: 18000 + 50000 = 68000: 85 % of 24000 = 20400 + half of 12000 = 6000, 26400
        // (85 % of 36000 is 30600); 50000 + 26400 - 32200 = 44200; 2480 + 12 % of 19400 = 2328.
        FederalCase{"married, Social Security above the second threshold", 2026, "Yes", 60, 60,
                    36000, 50000, 26400, 32200, 0, 0, 44200, 4808, "12"}));

// A status that is neither leaves the brackets as it finds them: all 0 before any schedule
// was chosen, so no tax, as 2000's arrays of zeros always gave; and the schedule chosen last
// after that, also across a change of year.
TEST(YearGolden, AStatusThatIsNeitherTaxesByTheBracketsItFinds) {
    for (const std::int32_t year : {2000, 2026}) {
        Plan plan = planOfYear(year);
        plan.Married = "";
        plan.AnnualPensions = 90000.0L;
        FederalTax tax(plan);
        tax.FederalTaxCalculate();
        EXPECT_EQ(plan.FederalTax, 0) << year;
        EXPECT_EQ(tax.BracketTop.size() + 1, tax.BracketRate.size()) << year;
    }
    Plan plan = planOfYear(2026);
    FederalTax tax(plan);
    plan.Married = "Yes";
    plan.AnnualPensions = 100000.0L + 32200;  // taxable 100000
    tax.FederalTaxCalculate();
    EXPECT_EQ(plan.FederalTax, 2480 + 9024);  // 10 % of 24800, 12 % of 75200
    tax.useTaxYear(TaxYears::builtIn().rules(2000));
    plan.Married = "";
    tax.FederalTaxCalculate();
    // The 2026 married schedule is still in force; the deductions of 2000 keep what they had.
    EXPECT_EQ(tax.BracketRate.size(), 8u);
    EXPECT_EQ(FloatToStr(tax.BracketRate[7]), "37");
}

struct CapGainsBandCase {
    std::int32_t year;
    const char* married;
    long double taxableWithoutWithdrawal;  // the taxable income of the first tax pass
    long double preTaxWithdrawal;
    const char* rate;
};

void PrintTo(const CapGainsBandCase& c, std::ostream* os) {
    *os << c.year << " '" << c.married << "' " << FloatToStr(c.taxableWithoutWithdrawal) << " + "
        << FloatToStr(c.preTaxWithdrawal);
}

class CapGainsBands : public ::testing::TestWithParam<CapGainsBandCase> {};

// The band that holds the taxable income without a withdrawal plus the withdrawal before taxes
// when it is positive; a band includes its top. 2026 (Rev. Proc. 2025-32): 0 % to 49,450 single
// and 98,900 married, 15 % to 545,500 and 613,700, 20 % above; 2025 (Rev. Proc. 2024-40):
// 48,350 and 96,700, 533,400 and 600,050.
TEST_P(CapGainsBands, RateIsThatOfTheBandHoldingTheIncomeWithTheWithdrawal) {
    const CapGainsBandCase& c = GetParam();
    Plan plan = planOfYear(c.year);
    FederalTax tax(plan);
    plan.Married = c.married;
    plan.TaxableIncomeBeforeWithdrawal = c.taxableWithoutWithdrawal;
    plan.PreTaxWithdrawal = c.preTaxWithdrawal;
    tax.CapGainsRateCalculate();
    EXPECT_EQ(FloatToStr(plan.CapGainsRate), c.rate);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CapGainsBands,
    ::testing::Values(CapGainsBandCase{2026, "No", 30000, 19450, "0"},    // 49450
                      CapGainsBandCase{2026, "No", 30000, 19451, "15"},   // 49451
                      CapGainsBandCase{2026, "No", 49450, -5000, "0"},    // not added
                      CapGainsBandCase{2026, "No", 49451, -5000, "15"},   // not added
                      CapGainsBandCase{2026, "No", 545500, 0, "15"},      // a top is inclusive
                      CapGainsBandCase{2026, "No", 0, 545501, "20"},      // the withdrawal alone
                      CapGainsBandCase{2026, "Yes", 98900, 0, "0"},       //
                      CapGainsBandCase{2026, "Yes", 50000, 48901, "15"},  // 98901
                      CapGainsBandCase{2026, "Yes", 613700, 0, "15"},     //
                      CapGainsBandCase{2026, "Yes", 613000, 701, "20"},   // 613701
                      // Any text other than "No" counts as married, as in 2000.
                      CapGainsBandCase{2026, "", 60000, 0, "0"},
                      CapGainsBandCase{2025, "No", 48350, 0, "0"},
                      CapGainsBandCase{2025, "No", 48351, 0, "15"},
                      CapGainsBandCase{2025, "No", 533401, 0, "20"},
                      CapGainsBandCase{2025, "Yes", 96700, 0, "0"},
                      CapGainsBandCase{2025, "Yes", 600050, 0, "15"},
                      CapGainsBandCase{2025, "Yes", 600051, 0, "20"},
                      // 2000 keeps its rule: the withdrawal alone against 26250, strictly below.
                      CapGainsBandCase{2000, "No", 900000, 26249, "10"},
                      CapGainsBandCase{2000, "No", 0, 26250, "20"}));

struct MinimumCase {
    const char* what;
    std::int32_t year;  // a year the rules are worked with; later ones test the law's shape
    const char* married;
    std::int32_t ageSelf;
    std::int32_t ageSpouse;
    const char* divisor;  // as stored: the 6-byte real nearest the table's decimal
    const char* withdrawal;
};

void PrintTo(const MinimumCase& c, std::ostream* os) { *os << c.year << " " << c.what; }

class MinimumWithdrawals : public ::testing::TestWithParam<MinimumCase> {};

// IRAs of 100000. Born in the tax year less the age: from 73 if born 1951 to 1959, from 75 if
// born 1960 or later, at every age if born 1950 or earlier. The divisor is the Uniform Lifetime
// Table at the user's age (Treas. Reg. 1.401(a)(9)-9(c)), or the Joint and Last Survivor table
// (Publication 590-B, Table II) for a spouse more than 10 years younger.
TEST_P(MinimumWithdrawals, TodaysLawStartsByYearOfBirthAndDividesByTheLifeTable) {
    const MinimumCase& c = GetParam();
    Plan plan;
    TaxYearRules rules = TaxYears::builtIn().rules(2026);
    rules.taxYear = c.year;  // the law of 2026 in another year, for the birth years it gives
    MinIRAWithdrawal minIRA(plan);
    minIRA.useTaxYear(rules);
    plan.Married = c.married;
    plan.AgeSelf = c.ageSelf;
    plan.AgeSpouse = c.ageSpouse;
    plan.IRAsTotal = 100000;
    minIRA.MinIRAWithdrawalCalculate();
    EXPECT_EQ(FloatToStr(minIRA.MinIRADivisor), c.divisor);
    EXPECT_EQ(FloatToStr(plan.MinIRAWithdrawal), c.withdrawal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinimumWithdrawals,
    ::testing::Values(
        // Born 1951 to 1959: 72 in 2026 is born 1954, before 73; the divisor is still set.
        MinimumCase{"1954, before its start", 2026, "No", 72, 60, "27.3999999999942", "0"},
        // 73, born 1953: 100000 / 26.5 = 3773.58.
        MinimumCase{"1953, at its start", 2026, "No", 73, 60, "26.5", "3774"},
        // 74, born 1952: 100000 / 25.5 = 3921.57.
        MinimumCase{"1952, after its start", 2026, "No", 74, 60, "25.5", "3922"},
        // 2025: 72 is born 1953, before 73; 73 is born 1952, at it.
        MinimumCase{"1953, before its start", 2025, "No", 72, 60, "27.3999999999942", "0"},
        MinimumCase{"1952, at its start", 2025, "No", 73, 60, "26.5", "3774"},
        // Born 1960 or later: 66 in 2026 is born 1960, before 75 (the table's first divisor).
        MinimumCase{"1960, before its start", 2026, "No", 66, 60, "27.3999999999942", "0"},
        // The same law in 2036: 74 is born 1962, 75 born 1961 (100000 / 24.6 = 4065.04), 76
        // born 1960 (100000 / 23.7 = 4219.41).
        MinimumCase{"1962, before its start", 2036, "No", 74, 60, "25.5", "0"},
        MinimumCase{"1961, at its start", 2036, "No", 75, 60, "24.6000000000058", "4065"},
        MinimumCase{"1960, after its start", 2036, "No", 76, 60, "23.7000000000116", "4219"},
        // Born 1950 or earlier: at every age. 76 in 2026 is born 1950.
        MinimumCase{"1950, after 73", 2026, "No", 76, 60, "23.7000000000116", "4219"},
        // The same law in 2022: 72 is born 1950 and has it (100000 / 27.4 = 3649.64); in 2023
        // 72 is born 1951, before 73.
        MinimumCase{"1950, before 73", 2022, "No", 72, 60, "27.3999999999942", "3650"},
        MinimumCase{"1951, before 73", 2023, "No", 72, 60, "27.3999999999942", "0"},
        // The table's last ages: 99 gives 6.8 (14705.88); 120 and over 2.0.
        MinimumCase{"99", 2026, "No", 99, 60, "6.80000000000291", "14706"},
        MinimumCase{"120", 2026, "No", 120, 60, "2", "50000"},
        MinimumCase{"over 120", 2026, "No", 121, 60, "2", "50000"},
        // Married, the spouse 5 or 10 years younger: the Uniform Lifetime Table, 24.6 at 75.
        MinimumCase{"spouse 5 years younger", 2026, "Yes", 75, 70, "24.6000000000058", "4065"},
        MinimumCase{"spouse 10 years younger", 2026, "Yes", 75, 65, "24.6000000000058", "4065"},
        // More than 10 years younger: the joint table, 25.3 for 75 and 64 (3952.57).
        MinimumCase{"spouse 11 years younger", 2026, "Yes", 75, 64, "25.2999999999884", "3953"},
        // Any status but "No" counts as married, as in 2000.
        MinimumCase{"other status, spouse 11 years younger", 2026, "", 75, 64, "25.2999999999884",
                    "3953"},
        // A single user's spouse is not looked at.
        MinimumCase{"single, spouse 11 years younger", 2026, "No", 75, 64, "24.6000000000058",
                    "4065"},
        // A spouse below 20 counts as 20: 65.1 for 75 and 20 (1536.10).
        MinimumCase{"spouse below 20", 2026, "Yes", 75, 18, "65.0999999999767", "1536"},
        // An owner above 120 counts as 120: 27.1 for 120 and 60 (3690.04).
        MinimumCase{"owner above 120", 2026, "Yes", 125, 60, "27.1000000000058", "3690"},
        // Before the start with a young spouse: 72 in 2026, born 1954; 36.9 for 72 and 50.
        MinimumCase{"spouse 22 years younger, before the start", 2026, "Yes", 72, 50,
                    "36.9000000000233", "0"}));

// A plan's year decides which rule the withdrawal follows: 2000's from 70 with its reduction,
// today's from the year of birth.
TEST(MinimumWithdrawals, ThePlansYearChoosesTheRule) {
    Plan plan = planOfYear(2000);
    plan.AgeSelf = 71;
    plan.IRAsTotal = 100000;
    MinIRAWithdrawal old(plan);
    old.MinIRAWithdrawalCalculate();
    EXPECT_EQ(FloatToStr(plan.MinIRAWithdrawal), "6667");  // 100000 / (16 - 1)
    plan.setTaxYear(2026);
    MinIRAWithdrawal today(plan);
    today.MinIRAWithdrawalCalculate();
    EXPECT_EQ(FloatToStr(plan.MinIRAWithdrawal), "0");  // born 1955: from 73
}

}  // namespace

}  // namespace korvela::test
