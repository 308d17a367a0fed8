#include <gtest/gtest.h>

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
    EXPECT_EQ(plan().SocialSecuritySelf, 0);
}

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
