/*
 * Checks that the earnings screen fits its grid to the marital status and stores typed amounts in
 * the plan. Grid row 0 holds the "$/month" heading and row 1 the amounts, with the spouse in
 * column 1. The layout is set when the screen is shown, so a test that changes the status leaves
 * the screen and opens it again to see the effect.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "platform/Button.h"
#include "platform/StringGrid.h"
#include "screens/Earn.h"
#include "tests/screens/ScreenFixture.h"

namespace korvela::test {

namespace {

class EarningsScreen : public ScreenTest<TfrmEarnings, TestShell::Earnings> {};

TEST_F(EarningsScreen, SingleShowsOnlyTheSelfColumn) {
    plan().EarningsSpouse = 700;
    TfrmEarnings& s = Open();
    EXPECT_EQ(s.windowTitle(), "Continued Earnings");
    EXPECT_EQ(s.StringGridEarnings->ColCount(), 1);
    EXPECT_EQ(s.StringGridEarnings->width(), 65);
    EXPECT_FALSE(s.lblSpouse->isVisible());
    EXPECT_EQ(s.StringGridEarnings->Cell(0, 0), "$/month");
    EXPECT_EQ(s.StringGridEarnings->Cell(0, 1), "0");
}

// The screen is opened as married, single and married again. The 1234 is typed in the first
// married round, must survive the round with one column, and is back in the last: hiding the
// column leaves the plan value alone.
TEST_F(EarningsScreen, MarriedShowsTheSpouseValueTypedWhileSingle) {
    TfrmEarnings& s = Open();
    plan().Married = "Yes";
    ClickOn(s.btnReturnToDataInput);
    Open();
    TypeIntoCell(*s.StringGridEarnings, 1, 1, "1234");
    ASSERT_TRUE(CommitWithReturn(*s.StringGridEarnings));
    plan().Married = "No";
    ClickOn(s.btnReturnToDataInput);
    Open();
    EXPECT_EQ(s.StringGridEarnings->ColCount(), 1);
    plan().Married = "Yes";
    ClickOn(s.btnReturnToDataInput);
    Open();
    EXPECT_EQ(s.StringGridEarnings->ColCount(), 2);
    EXPECT_EQ(s.StringGridEarnings->width(), 134);
    EXPECT_TRUE(s.lblSpouse->isVisible());
    EXPECT_EQ(s.StringGridEarnings->Cell(1, 0), "$/month");
    EXPECT_EQ(s.StringGridEarnings->Cell(1, 1), "1234");
    EXPECT_EQ(plan().EarningsSpouse, 1234);
}

TEST_F(EarningsScreen, FourDigitsAreTakenAndAFifthIsRefused) {
    TfrmEarnings& s = Open();
    TypeIntoCell(*s.StringGridEarnings, 0, 1, "12345");
    ASSERT_TRUE(CommitWithReturn(*s.StringGridEarnings));
    EXPECT_EQ(plan().EarningsSelf, 1234);
}

TEST_F(EarningsScreen, ClearingTheCellStoresZero) {
    plan().EarningsSelf = 900;
    TfrmEarnings& s = Open();
    ClearCell(*s.StringGridEarnings, 0, 1);
    ASSERT_TRUE(CommitWithReturn(*s.StringGridEarnings));
    EXPECT_EQ(plan().EarningsSelf, 0);
}

// An empty status matches neither "Yes" nor "No", so the two columns from the earlier married
// opening remain.
TEST_F(EarningsScreen, AnUnknownStatusKeepsTheLayoutLastSet) {
    plan().Married = "Yes";
    TfrmEarnings& s = Open();
    ClickOn(s.btnReturnToDataInput);
    plan().Married = "";
    Open();
    EXPECT_EQ(s.StringGridEarnings->ColCount(), 2);
    EXPECT_TRUE(s.lblSpouse->isVisible());
}

}  // namespace

}  // namespace korvela::test
