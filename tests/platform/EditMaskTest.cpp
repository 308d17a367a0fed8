#include <gtest/gtest.h>

#include <ostream>

#include "platform/EditMask.h"

namespace korvela::test {

using platform::EditMask;

namespace {

struct MaskCase {
    const char* mask;
    const char* typed;
    const char* kept;
};

// GoogleTest finds this through the namespace of its argument, so it must stay in the same
// namespace as MaskCase.
void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << '"' << c.mask << "\" + \"" << c.typed << '"';
}

class EditMaskApply : public ::testing::TestWithParam<MaskCase> {};

TEST_P(EditMaskApply, KeepsWhatTheMaskAdmits) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(EditMask(c.mask).Apply(QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept));
}

INSTANTIATE_TEST_SUITE_P(Masks, EditMaskApply,
                         ::testing::Values(
                             // A name keeps blanks and any character, up to ten of them.
                             MaskCase{"cccccccccc", "Bond A 2%", "Bond A 2%"},
                             MaskCase{"cccccccccc", "  lead", "  lead"},
                             MaskCase{"cccccccccc", "Treasury Bill 26", "Treasury B"},
                             // Digit cells take digits only, up to their length.
                             MaskCase{"000000", "123456", "123456"},
                             MaskCase{"000000", "1234567", "123456"},
                             MaskCase{"000000", "12a 3-4", "1234"}, MaskCase{"00", "-5", "5"},
                             MaskCase{"00", "", ""}, MaskCase{"0", "42", "4"},
                             // A flag: one letter, shown as a capital.
                             MaskCase{">L", "y", "Y"}, MaskCase{">L", "n", "N"},
                             MaskCase{">L", "yn", "Y"}, MaskCase{">L", "7", ""},
                             MaskCase{">L", " x", "X"},
                             // No mask: the text as typed.
                             MaskCase{"", "anything 123", "anything 123"}));

struct RefusalCase {
    const char* mask;
    const char* text;  // the cell's text after the key
    int limit;
    const char* said;  // empty: the mask takes the text
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << '"' << c.mask << "\" + \"" << c.text << '"';
}

class EditMaskRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(EditMaskRefusal, SaysTheLimitInTheMasksOwnTerms) {
    const RefusalCase& c = GetParam();
    EXPECT_EQ(EditMask(c.mask).Refusal(QString::fromUtf8(c.text), c.limit),
              QString::fromUtf8(c.said));
}

INSTANTIATE_TEST_SUITE_P(
    Masks, EditMaskRefusal,
    ::testing::Values(
        // A digit past the cell's room, and a character that is no digit.
        RefusalCase{"000000", "1250000", -1, "At most 999999"},
        RefusalCase{"00", "123", -1, "At most 99"}, RefusalCase{"0", "35", -1, "At most 9"},
        RefusalCase{"0000", "12345", -1, "At most 9999"},
        RefusalCase{"00000", "123456", -1, "At most 99999"},
        RefusalCase{"000000", "12x", -1, "Digits only, at most 999999"},
        RefusalCase{"000000", "123456x", -1, "Digits only, at most 999999"},
        RefusalCase{"00", "-", -1, "Digits only, at most 99"},
        // A name: ten characters of the plan file's alphabet; a longer stored name is its own
        // room.
        RefusalCase{"cccccccccc", "Treasury Bi", -1, "At most 10 characters"},
        RefusalCase{"cccccccccc", "Caf\u00e9 \u20ac", -1,
                    "Characters of Western European alphabets only"},
        RefusalCase{"cccccccccc", "Fifteen charact!", 15, "At most 15 characters"},
        // A flag: one letter.
        RefusalCase{">L", "7", -1, "One letter"}, RefusalCase{">L", "YN", -1, "One letter"},
        // What the mask takes is no refusal.
        RefusalCase{"000000", "125000", -1, ""}, RefusalCase{">L", "y", -1, ""},
        RefusalCase{"", "anything", -1, ""}));

TEST(EditMaskValidator, AcceptsFittedTextAndKeepsTheCursorAfterTheSurvivingCharacters) {
    platform::EditMaskValidator v("000000", 6, nullptr);
    QString input = "12x3";
    int pos = 3;  // after the "x"
    EXPECT_EQ(v.validate(input, pos), QValidator::Acceptable);
    EXPECT_EQ(input, "123");
    // Of the three characters before the cursor, "12x", two survive, so the cursor goes from 3 to
    // 2 and stays in front of the "3".
    EXPECT_EQ(pos, 2);
}

TEST(EditMaskValidator, ALimitAboveTheMaskLengthKeepsALongerStoredText) {
    // The mask has ten cells but the limit is 15, and the text is exactly 15 characters long;
    // cutting by the mask would leave "Fifteen ch".
    platform::EditMaskValidator v("cccccccccc", 15, nullptr);
    QString input = "Fifteen charact";
    int pos = 0;
    EXPECT_EQ(v.validate(input, pos), QValidator::Acceptable);
    EXPECT_EQ(input, "Fifteen charact");
}

}  // namespace

}  // namespace korvela::test
