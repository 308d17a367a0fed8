/*
 * Checks the entitlements grid: its columns for single and married plans, the fields behind its
 * cells, its digit limits and how its lines are drawn. Column 0 and row 0 are fixed and hold
 * texts; column 1 is the user's own and column 2 the spouse's. Rows 1 to 3 are social security,
 * pension and tax free benefits. The status is set in the plan before opening, since the screen
 * lays out its columns from it.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "platform/StringGrid.h"
#include "screens/Entitlements.h"
#include "tests/screens/ScreenFixture.h"

namespace korvela::test {

namespace {

class EntitlementsScreen : public ScreenTest<TfrmEntitlements, TestShell::Entitlements> {};

TEST_F(EntitlementsScreen, SingleShowsOnlyTheSelfColumn) {
    TfrmEntitlements& s = Open();
    EXPECT_EQ(s.windowTitle(), "Entitlements");
    EXPECT_EQ(s.StringGridEntitlements->ColCount(), 2);
    EXPECT_EQ(s.StringGridEntitlements->width(), 165);
    EXPECT_FALSE(s.lblSpouse->isVisible());
    EXPECT_EQ(s.StringGridEntitlements->Cell(0, 3), "Tax Free Benefits");
    EXPECT_EQ(s.StringGridEntitlements->Cell(1, 0), " ($/mo)");
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(s.StringGridEntitlements->Cell(1, row), "0");
}

// The grid has lines between its value cells and none on its fixed row and column.
TEST_F(EntitlementsScreen, DrawsNoLinesOnItsFixedRowAndColumn) {
    plan().Married = "Yes";
    TfrmEntitlements& s = Open();
    platform::StringGrid* grid = s.StringGridEntitlements;
    const QImage cells = grid->grab().toImage();
    const int pensions = grid->CellRect(0, 2).top();
    const int y = pensions + 2;  // clear of the texts
    // The x position just left of the next column, where a line between the two would be drawn.
    // edge(0) lies between the labels and the first value column, edge(1) between the two value
    // columns.
    auto edge = [&](int col) { return grid->CellRect(col + 1, 2).left() - 1; };
    EXPECT_EQ(cells.pixelColor(edge(0), y), cells.pixelColor(edge(0) - 2, y))
        << "the fixed column's edge is drawn like the rest of the fixed cell";
    EXPECT_NE(cells.pixelColor(edge(1), y), cells.pixelColor(edge(1) - 2, y))
        << "a line between the value cells";
    const int below = grid->CellRect(0, 2).top() - 1;
    const int left = grid->CellRect(0, 2).left() + 2;
    EXPECT_EQ(cells.pixelColor(left, below), cells.pixelColor(left, below - 2))
        << "no line between the fixed column's rows";
    const QRect header = grid->CellRect(1, 0);
    const int x = header.left() + 2;
    EXPECT_EQ(cells.pixelColor(x, header.bottom()), cells.pixelColor(x, header.top() + 1))
        << "no line under the fixed row";
}

TEST_F(EntitlementsScreen, MarriedShowsAndStoresTheSpouseColumn) {
    plan().Married = "Yes";
    plan().PensionSpouse = 800;
    TfrmEntitlements& s = Open();
    EXPECT_EQ(s.StringGridEntitlements->ColCount(), 3);
    EXPECT_EQ(s.StringGridEntitlements->width(), 230);
    EXPECT_TRUE(s.lblSpouse->isVisible());
    EXPECT_EQ(s.StringGridEntitlements->Cell(2, 2), "800");
    TypeIntoCell(*s.StringGridEntitlements, 2, 1, "1500");
    TypeIntoCell(*s.StringGridEntitlements, 2, 3, "75");
    ASSERT_TRUE(CommitWithReturn(*s.StringGridEntitlements));
    EXPECT_EQ(plan().SocialSecuritySpouse, 1500);
    EXPECT_EQ(plan().TaxFreeSpouse, 75);
    // The user's own amount must stay 0, which shows that the spouse column did not write to the
    // wrong field.
    EXPECT_EQ(plan().SocialSecuritySelf, 0);
}

// The digit limit depends on the row within one grid: the same "12345" is kept whole in the
// pension cell but cut to 1234 in the social security cell typed right after it.
TEST_F(EntitlementsScreen, PensionTakesFiveDigitsSocialSecurityFour) {
    TfrmEntitlements& s = Open();
    TypeIntoCell(*s.StringGridEntitlements, 1, 2, "12345");
    TypeIntoCell(*s.StringGridEntitlements, 1, 1, "12345");
    ASSERT_TRUE(CommitWithReturn(*s.StringGridEntitlements));
    EXPECT_EQ(plan().PensionSelf, 12345);
    EXPECT_EQ(plan().SocialSecuritySelf, 1234);
}

TEST_F(EntitlementsScreen, ClearingACellStoresZero) {
    plan().TaxFreeSelf = 321;
    TfrmEntitlements& s = Open();
    ClearCell(*s.StringGridEntitlements, 1, 3);
    ASSERT_TRUE(CommitWithReturn(*s.StringGridEntitlements));
    EXPECT_EQ(plan().TaxFreeSelf, 0);
}

}  // namespace

}  // namespace korvela::test
