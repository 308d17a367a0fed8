/*
 * Checks when a form counts as activated, where its controls sit under a menu bar and how its
 * title follows the plan name. The activation tests show one or two counting forms and compare
 * their counts, since both a call to Show and a later event from the window system can lead to
 * FormActivate, and one switch must count once. Where a late second call is possible, events are
 * drained before the count is read again.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MessageBoxes.h"
#include "tests/gui/GuiTest.h"

namespace korvela::test {

using platform::Form;
using platform::makeLabel;
using platform::MsgKind;
using platform::QtMessageBoxes;

namespace {

class CountingForm : public Form {
  public:
    explicit CountingForm(const QString& caption) : Form(caption, {300, 200}) {}
    int activations = 0;

  protected:
    void FormActivate() override { ++activations; }
};

TEST(FormActivation, ShowRunsFormActivateOnceAlsoWhenTheWindowSystemActivatesLater) {
    CountingForm a("A");
    a.Show();
    // Read before the test processes events, so the activation has to happen within Show; the
    // second check then proves that the window system's own activation adds nothing.
    EXPECT_EQ(a.activations, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    ProcessEvents();
    EXPECT_EQ(a.activations, 1);
}

TEST(FormActivation, ShowingAVisibleFormActivatesItAgain) {
    CountingForm a("A");
    ASSERT_TRUE(ShowScreen(a));
    a.Show();
    EXPECT_EQ(a.activations, 2);
}

TEST(FormActivation, SwitchingBetweenScreensActivatesTheOneSwitchedTo) {
    CountingForm a("A");
    CountingForm b("B");
    ASSERT_TRUE(ShowScreen(a));
    ASSERT_TRUE(ShowScreen(b));
    EXPECT_EQ(b.activations, 1);
    // The user clicks on the window of A.
    a.activateWindow();
    // The activation arrives with a later event, hence the wait. A goes from 1 to 2, while B,
    // which merely loses the activation, stays at 1.
    ASSERT_TRUE(WaitFor([&] { return a.activations == 2; }));
    ProcessEvents();
    EXPECT_EQ(a.activations, 2);
    EXPECT_EQ(b.activations, 1);
}

TEST(FormActivation, HidingOneScreenAndShowingTheNextActivatesOnlyTheNext) {
    CountingForm a("A");
    CountingForm b("B");
    ASSERT_TRUE(ShowScreen(a));
    a.Hide();
    b.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    ProcessEvents();
    EXPECT_EQ(a.activations, 1);
    EXPECT_EQ(b.activations, 1);
}

TEST(FormActivation, ReturningFromAMessageBoxIsNoActivation) {
    CountingForm a("A");
    ASSERT_TRUE(ShowScreen(a));
    // Queued before the box opens, as Show blocks until a button is pressed.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->buttons().first()->click();
    });
    QtMessageBoxes boxes;
    boxes.Show(MsgKind::Information, "Hello");
    // The window system gives the activation back to the screen under the box.
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    ProcessEvents();
    EXPECT_EQ(a.activations, 1);
}

TEST(FormLayout, ControlsSitBelowTheMenuBarAndTheClientKeepsItsSize) {
    Form form("Menu", {320, 200});
    QMenuBar* menu = form.MainMenu();
    menu->addMenu("&File");
    QLabel* label = makeLabel(&form, "Top left", {"label", 0, 0});
    ASSERT_TRUE(ShowScreen(form));
    // The size given to the form is the client's, so the menu bar's height is not taken out of the
    // 200.
    EXPECT_EQ(form.Client()->size(), QSize(320, 200));
    // The label sits at 0, 0 of the client; mapped to the window, its y shows how far down the
    // client starts.
    EXPECT_GE(label->mapTo(&form, QPoint(0, 0)).y(), menu->height());
    EXPECT_EQ(form.windowTitle(), "Menu");
}

TEST(FormCaption, NamesThePlanAfterADashAndGoesBackToItselfWithoutOne) {
    Form form("Title Page", {320, 200});
    form.SetPlanName("base.dta");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Title Page \u2014 base.dta"));
    form.SetPlanName("sell bonds first.dta");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Title Page \u2014 sell bonds first.dta"));
    // An empty name takes the dash away together with the name.
    form.SetPlanName({});
    EXPECT_EQ(form.windowTitle(), "Title Page");
    EXPECT_EQ(form.Caption(), "Title Page");
}

}  // namespace

}  // namespace korvela::test
