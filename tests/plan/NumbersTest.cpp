// The plan's numbers: the 6-byte real's store rounding, Round, the general format and the
// integer texts, reading a cell's digits, and the 32-bit arithmetic that wraps.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>

#include "plan/Int32.h"
#include "plan/NumberText.h"
#include "plan/Real.h"
#include "tests/support/RealBytes.h"
#include "tests/support/TempFolder.h"

namespace korvela::test {

namespace {

// Pairs a value with the text expected after it has been stored in a Real, so the text carries the
// storage error: 39.6 expects 39.5999999999767.
struct StoreCase {
    long double in;
    const char* shown;  // general format of the stored value
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreCase; without it a failing case prints as raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.shown; }

// The instantiated suite is named Values/RealStore, so the plain RealStore tests below form a
// separate suite, and a filter of RealStore.* does not pick these cases.
class RealStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(RealStore, StoringRoundsToFortyBitsAndShowsFifteenDigits) {
    const Real r = GetParam().in;
    EXPECT_EQ(FloatToStr(r), GetParam().shown);
}

// Between 32 and 64 a 40-bit value moves in steps of 2^-34, about 5.8e-11, so 39.6 lands 2.3e-11
// low and the error shows within fifteen digits. 1.0e-40 is too small to store and becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Values, RealStore,
    ::testing::Values(StoreCase{39.6L, "39.5999999999767"}, StoreCase{15.0L, "15"},
                      StoreCase{0.0L, "0"}, StoreCase{-39.6L, "-39.5999999999767"},
                      StoreCase{0.1L, "0.100000000000023"}, StoreCase{2147483647.0L, "2147483647"},
                      StoreCase{3.8904L, "3.89040000000023"}, StoreCase{1.0e-40L, "0"}));

// The tolerance of 1e-13 is far below the storage step at this size, so just one storable value
// can pass.
TEST(RealStore, ThirtyNineSixIsStoredBelowItsDecimalValue) {
    const Real r = 39.6L;
    EXPECT_NEAR(static_cast<double>(r.value()), 39.59999999997672, 1e-13);
    EXPECT_LT(r.value(), 39.6L);
}

TEST(RealStore, TieOnTheFortiethBitGoesAwayFromZero) {
    // 2^40 + 1 needs 41 bits: exactly half way between two 40-bit values.
    const long double tie = std::ldexp(1.0L, 40) + 1.0L;
    // The step here is 2, so the neighbours are 2^40 and 2^40 + 2. Rounding halves to even would
    // pick 2^40, so the expected upper value tells the two rules apart.
    EXPECT_EQ(Real(tie).value(), std::ldexp(1.0L, 40) + 2.0L);
    EXPECT_EQ(Real(-tie).value(), -(std::ldexp(1.0L, 40) + 2.0L));
    // Just below the tie rounds down.
    const long double below = std::ldexp(1.0L, 41) + 1.0L;  // 42 bits, a quarter step
    EXPECT_EQ(Real(below).value(), std::ldexp(1.0L, 41));
}

// A 32-bit integer has at most 31 significant bits plus its sign, which fits in the 40 bits kept;
// both ends of the range are tried.
TEST(RealStore, EveryThirtyTwoBitIntegerIsExact) {
    for (std::int64_t v : {std::int64_t{-2147483648LL}, std::int64_t{-1}, std::int64_t{1},
                           std::int64_t{999999}, std::int64_t{2147483647}}) {
        EXPECT_EQ(Real(static_cast<long double>(v)).value(), static_cast<long double>(v));
    }
}

TEST(RealStore, BytesFollowTheSixByteLayout) {
    const Real one = 1.0L;
    // The first byte is the exponent: 129 for 1, and one more for each doubling, hence 130 for 2.
    // The leading one bit of the significand is not stored, and the sign is the top bit of the
    // last byte.
    const std::array<std::uint8_t, 6> expectOne{129, 0, 0, 0, 0, 0};
    EXPECT_EQ(realBytes(one), expectOne);
    const Real minusTwo = -2.0L;
    const std::array<std::uint8_t, 6> expectMinusTwo{130, 0, 0, 0, 0, 0x80};
    EXPECT_EQ(realBytes(minusTwo), expectMinusTwo);
    // Unlike 1 and -2, 39.6 fills the significand bytes, so the round trip would show a wrong byte
    // order.
    const Real r = 39.6L;
    EXPECT_EQ(realFromBytes(realBytes(r)).value(), r.value());
    // Zero is six zero bytes. The parentheses keep the comma of the template arguments from
    // splitting the macro's arguments.
    EXPECT_EQ(realBytes(Real()), (std::array<std::uint8_t, 6>{}));
}

struct RoundCase {
    long double in;
    std::int32_t out;
};
void PrintTo(const RoundCase& c, std::ostream* os) { *os << static_cast<double>(c.in); }
class RoundToEven : public ::testing::TestWithParam<RoundCase> {};
TEST_P(RoundToEven, GivesNearestWithHalvesToEven) {
    EXPECT_EQ(Round(GetParam().in), GetParam().out);
}
// Halves go to the even neighbour: 4.5 gives 4 and 5.5 gives 6. The largest value, 2^31, keeps its
// low 32 bits, which read as the most negative integer.
INSTANTIATE_TEST_SUITE_P(Values, RoundToEven,
                         ::testing::Values(RoundCase{4.5L, 4}, RoundCase{5.5L, 6},
                                           RoundCase{3937.5L, 3938}, RoundCase{0.28L, 0},
                                           RoundCase{-2.5L, -2}, RoundCase{-3.5L, -4},
                                           RoundCase{9090.909L, 9091}, RoundCase{0.5L, 0},
                                           RoundCase{1.5L, 2}, RoundCase{2.4999L, 2},
                                           RoundCase{2147483647.0L, 2147483647},
                                           // beyond 32 bits: the low 32 bits
                                           RoundCase{4294967296.0L + 5.0L, 5},
                                           RoundCase{2147483648.0L, -2147483647 - 1}));

TEST(RoundToEven, NotANumberGivesZero) {
    EXPECT_EQ(Round(std::numeric_limits<long double>::quiet_NaN()), 0);
    // 1e30 exceeds even a 64-bit integer, and the result is 0, not the nearest limit.
    EXPECT_EQ(Round(1e30L), 0);
}

struct FormatCase {
    long double in;
    const char* text;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.text; }
class GeneralFormat : public ::testing::TestWithParam<FormatCase> {};
TEST_P(GeneralFormat, ShowsFifteenSignificantDigits) {
    // The value goes in as a long double without being stored in a Real, so 2.4 shows as 2.4 with
    // no storage error.
    EXPECT_EQ(FloatToStr(GetParam().in), GetParam().text);
}
// Fixed notation runs from 0.00001 up to, but not including, 1e15. The choice follows the rounded
// digits: 999999999999999.9 becomes 1E15. Of the ties, 2296694382.390625 would end in 2 under
// half-to-even; away from zero it ends in 3.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralFormat,
    ::testing::Values(FormatCase{0.0L, "0"}, FormatCase{58572.0L, "58572"}, FormatCase{-3.0L, "-3"},
                      FormatCase{2.4L, "2.4"}, FormatCase{0.5L, "0.5"},
                      FormatCase{1.5e-7L, "1.5E-7"}, FormatCase{1e20L, "1E20"},
                      FormatCase{0.00001L, "0.00001"}, FormatCase{0.000009L, "9E-6"},
                      FormatCase{1e15L, "1E15"}, FormatCase{999999999999999.0L, "999999999999999"},
                      // rounding to 15 digits carries into a new digit
                      FormatCase{999999999999999.9L, "1E15"}, FormatCase{123456.125L, "123456.125"},
                      FormatCase{1.0L / 3.0L, "0.333333333333333"}, FormatCase{-1234.5L, "-1234.5"},
                      FormatCase{100.0L, "100"}, FormatCase{-2.5e-9L, "-2.5E-9"},
                      FormatCase{1.23e21L, "1.23E21"},
                      // exactly half way between two texts of 15 digits: away from zero
                      FormatCase{2296694382.390625L, "2296694382.39063"},
                      FormatCase{-2274829414.078125L, "-2274829414.07813"},
                      FormatCase{123456789012344.5L, "123456789012345"},
                      FormatCase{-123456789012344.5L, "-123456789012345"},
                      FormatCase{0.0000152587890625L, "0.0000152587890625"},
                      FormatCase{1.52587890625e-5L * 0.0625L, "9.5367431640625E-7"},
                      FormatCase{5.9604644775390625e-8L, "5.96046447753906E-8"},
                      FormatCase{0x1p-25L * 3, "8.94069671630859E-8"},
                      FormatCase{123456789012344500000.0L, "1.23456789012345E20"},
                      FormatCase{-123456789012344500000.0L, "-1.23456789012345E20"},
                      FormatCase{999999999999999.5L, "1E15"}));

// Stored reals show the same digits as the extended values they hold, ties included.
TEST(GeneralFormat, StoredRealsRoundTiesAwayFromZeroToo) {
    for (const auto& [in, text] :
         {std::pair{2296694382.390625L, "2296694382.39063"},
          std::pair{-2274829414.078125L, "-2274829414.07813"}, std::pair{0.140625L, "0.140625"}}) {
        const Real stored = in;
        // The tie must survive storage for the text to prove anything. 2296694382.390625 needs 32
        // bits for its whole part and 6 for its fraction, 38 in all, so it is held exactly.
        ASSERT_EQ(stored.value(), in) << text;
        EXPECT_EQ(FloatToStr(stored), text);
    }
}

// A locale whose decimal point is more than one byte: Pashto (Afghanistan) writes the Arabic
// decimal separator, two bytes in UTF-8. Made from the system's locale sources when the
// machine does not have it compiled, so that the test runs everywhere the C library can.
class MultiByteDecimalPoint : public ::testing::Test {
  protected:
    static constexpr const char* kLocale = "ps_AF.UTF-8";

    void SetUp() override {
        if (!std::setlocale(LC_ALL, kLocale)) {
            // localedef treats an output name containing a slash as a path, so the locale goes
            // into the temporary folder. The directory carries the locale's name because setlocale
            // looks for that name under LOCPATH.
            const std::string made = (m_folder / kLocale).string();
            const std::string command = "localedef -i ps_AF -f UTF-8 " + made + " >/dev/null 2>&1";
            // The exit status is ignored because the second setlocale decides whether the locale
            // is usable; LOCPATH has to be set before that call.
            [[maybe_unused]] const int status = std::system(command.c_str());
            ::setenv("LOCPATH", m_folder.path().c_str(), 1);
            if (!std::setlocale(LC_ALL, kLocale))
                GTEST_SKIP() << kLocale << " is not installed and localedef could not make it";
        }
        // With a one-byte decimal point the test would pass without testing anything, so this
        // stops it first.
        ASSERT_GT(std::string(std::localeconv()->decimal_point).size(), 1u);
    }
    // Locale and environment belong to the whole process, so they are put back for later tests.
    // googletest runs this even when SetUp skipped the test.
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
    }

  private:
    TempFolder m_folder;
};

TEST_F(MultiByteDecimalPoint, NumbersShowAPointAndTheirLastDigit) {
    // Code that assumed a one-byte decimal point would leave part of the separator in the text or
    // lose the final digit, which the fifteen-digit values reveal.
    for (const auto& [in, text] :
         {std::pair{1.31310131620127e-6L, "1.31310131620127E-6"}, std::pair{-2.5e-9L, "-2.5E-9"},
          std::pair{1.23e21L, "1.23E21"}, std::pair{39.6L, "39.6"},
          std::pair{2296694382.390625L, "2296694382.39063"}, std::pair{0.125L, "0.125"}}) {
        EXPECT_EQ(FloatToStr(in), text);
    }
    // Stored reals are checked under the locale as well; 39.6 shows its storage error here but not
    // in the list above.
    EXPECT_EQ(FloatToStr(Real(1.31310131620127e-6L)), "1.31310131620127E-6");
    EXPECT_EQ(FloatToStr(Real(39.6L)), "39.5999999999767");
    EXPECT_EQ(IntToStr(-1234567), "-1234567");
}

TEST(IntegerText, HasNoSeparators) {
    EXPECT_EQ(IntToStr(0), "0");
    // The most negative integer has no positive counterpart in 32 bits, so negating it before
    // producing digits would overflow.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(50000), "50000");
}

struct CellCase {
    const char* text;
    std::int32_t value;
};
// The quotes make empty texts and leading or trailing blanks visible in a failure message.
void PrintTo(const CellCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
class CellText : public ::testing::TestWithParam<CellCase> {};
TEST_P(CellText, ReadsTheLeadingDigits) {
    EXPECT_EQ(CellToInteger(GetParam().text), GetParam().value);
}
// Leading blanks are skipped and reading stops at the first character that is not a digit, so "1
// 2" gives 1. A minus sign is no digit, so "-5" gives 0. Larger numbers stop at 2147483647 and do
// not wrap.
INSTANTIATE_TEST_SUITE_P(
    Values, CellText,
    ::testing::Values(CellCase{"", 0}, CellCase{"12", 12}, CellCase{"12    ", 12},
                      CellCase{"   7", 7}, CellCase{"1 2", 1}, CellCase{"abc", 0},
                      CellCase{"NA", 0}, CellCase{"-5", 0}, CellCase{"007", 7},
                      CellCase{"999999", 999999}, CellCase{"2147483647", 2147483647},
                      CellCase{"2147483648", 2147483647},
                      CellCase{"99999999999999999999999", 2147483647}, CellCase{"12a34", 12}));

// Plain signed overflow is undefined in C++, so these functions define it: results are taken
// modulo 2^32. For 100000 * 100000, 10000000000 less 2 * 4294967296 leaves 1410065408.
TEST(Int32Arithmetic, WrapsAsTwosComplement) {
    EXPECT_EQ(i32::add(2147483647, 1), -2147483647 - 1);
    EXPECT_EQ(i32::sub(-2147483647 - 1, 1), 2147483647);
    EXPECT_EQ(i32::mul(65536, 65536), 0);
    EXPECT_EQ(i32::mul(999999, 99), 98999901);
    EXPECT_EQ(i32::mul(100000, 100000), 1410065408);
}

}  // namespace

}  // namespace korvela::test
