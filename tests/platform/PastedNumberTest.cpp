#include <gtest/gtest.h>

#include <QLocale>
#include <ostream>

#include "platform/PastedNumber.h"

namespace korvela::test {

using platform::CellUnit;
using platform::readPastedNumber;

namespace {

struct PastedCase {
    const char* pasted;
    CellUnit unit;
    int digits;  // the cell's room
    const char* locale;
    const char* read;     // the digits the cell takes; empty when refused
    const char* refusal;  // why it is refused; empty when read
};

void PrintTo(const PastedCase& c, std::ostream* os) {
    *os << '"' << c.pasted << "\" in " << c.locale;
}

class PastedNumberReading : public ::testing::TestWithParam<PastedCase> {};

TEST_P(PastedNumberReading, ReadsANumberAsAPersonWritesItOrSaysWhyNot) {
    const PastedCase& c = GetParam();
    const platform::PastedNumber n =
        readPastedNumber(QString::fromUtf8(c.pasted), c.unit, c.digits, QLocale(c.locale));
    EXPECT_EQ(n.digits, QString::fromUtf8(c.read));
    EXPECT_EQ(n.refusal, QString::fromUtf8(c.refusal));
}

constexpr CellUnit kDollars = CellUnit::Dollars;
constexpr CellUnit kPercent = CellUnit::Percent;
constexpr CellUnit kNumber = CellUnit::Number;

INSTANTIATE_TEST_SUITE_P(
    Cases, PastedNumberReading,
    ::testing::Values(
        // The usual US forms of an amount all stand for 92500.
        PastedCase{"$92,500.00", kDollars, 6, "en_US", "92500", ""},
        PastedCase{"92,500", kDollars, 6, "en_US", "92500", ""},
        PastedCase{"92500.00", kDollars, 6, "en_US", "92500", ""},
        PastedCase{"  $ 92,500 \t", kDollars, 6, "en_US", "92500", ""},
        PastedCase{"92500 $", kDollars, 6, "en_US", "92500", ""},
        PastedCase{"1,234,567", kDollars, 7, "C", "1234567", ""},
        PastedCase{"007", kNumber, 2, "C", "7", ""}, PastedCase{"0", kDollars, 6, "C", "0", ""},
        // The locale's own separators, and the US forms beside them.
        PastedCase{"92.500,00", kDollars, 6, "de_DE", "92500", ""},
        PastedCase{"$92,500.00", kDollars, 6, "de_DE", "92500", ""},
        PastedCase{"92500.00", kDollars, 6, "de_DE", "92500", ""},
        PastedCase{"92\u00a0500,00", kDollars, 6, "fr_FR", "92500", ""},
        PastedCase{"92 500", kDollars, 6, "fr_FR", "92500", ""},
        // A rate with its percent sign, a fraction of zero.
        PastedCase{"5%", kPercent, 2, "en_US", "5", ""},
        PastedCase{"5.00 %", kPercent, 2, "en_US", "5", ""},
        // Cents other than 00 and fractions are refused, never run together.
        PastedCase{"$92,500.50", kDollars, 6, "en_US", "",
                   "\"$92,500.50\" has cents, and amounts are entered in whole dollars"},
        PastedCase{"1.234,56", kDollars, 6, "de_DE", "",
                   "\"1.234,56\" has cents, and amounts are entered in whole dollars"},
        PastedCase{"5.5%", kPercent, 2, "en_US", "",
                   "\"5.5%\" has a fraction, and rates are entered in whole percents"},
        PastedCase{"65.5", kNumber, 2, "en_US", "",
                   "\"65.5\" has a fraction, and this cell takes a whole number"},
        // More digits than the cell has room for are refused, never cut.
        PastedCase{"$1,250,000", kDollars, 6, "en_US", "",
                   "\"$1,250,000\" is more than this cell takes: at most 999999"},
        PastedCase{"100%", kPercent, 2, "en_US", "",
                   "\"100%\" is more than this cell takes: at most 99"},
        // A sign the cell does not count in, and below zero.
        PastedCase{"5%", kDollars, 6, "en_US", "",
                   "\"5%\" is a percentage, and this cell takes an amount in dollars"},
        PastedCase{"$5", kPercent, 2, "en_US", "",
                   "\"$5\" is an amount in dollars, and this cell takes a rate in percent"},
        PastedCase{"$65", kNumber, 2, "en_US", "",
                   "\"$65\" is an amount in dollars, and this cell takes a plain number"},
        PastedCase{"-$500", kDollars, 6, "en_US", "",
                   "\"-$500\" is below zero, and this cell takes no negative numbers"},
        PastedCase{"(500)", kDollars, 6, "en_US", "",
                   "\"(500)\" is below zero, and this cell takes no negative numbers"},
        // What no way of writing numbers reads.
        PastedCase{"1a2b3c", kDollars, 6, "en_US", "", "\"1a2b3c\" is not a number"},
        PastedCase{"9,2500", kDollars, 6, "en_US", "", "\"9,2500\" is not a number"},
        PastedCase{"1.2.3", kDollars, 6, "en_US", "", "\"1.2.3\" is not a number"},
        PastedCase{"12 apples and a very long tail of words", kDollars, 6, "en_US", "",
                   "\"12 apples and a very long tai\u2026\" is not a number"},
        // Where the locale and the US forms read the text as two numbers, neither is taken.
        PastedCase{"92.500", kDollars, 6, "de_DE", "",
                   "\"92.500\" can be read as 92500 or as 92.5; type it without separators"}));

}  // namespace

}  // namespace korvela::test
