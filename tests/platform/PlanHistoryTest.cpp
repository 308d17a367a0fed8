#include <gtest/gtest.h>

#include <QAction>
#include <functional>
#include <memory>

#include "plan/Plan.h"
#include "plan/PlanDifference.h"
#include "plan/UserDataFile.h"
#include "platform/Form.h"
#include "platform/PlanHistory.h"
#include "tests/gui/GuiTest.h"

namespace korvela::test {

using platform::PlanHistory;
using platform::PlanRecording;
using platform::PlanStep;

namespace {

// A kind of step whose steps merge when one continues another, as typing into a cell does.
class TypingStep final : public PlanStep {
  public:
    using PlanStep::PlanStep;
    int id() const override { return 1; }
};

// A history of a plan, with steps made the way the screens make them: record, change, push.
class HistoryTest : public ::testing::Test {
  protected:
    // Changes the plan as `change` says and pushes what it did as a step named `text`;
    // `continues`: the serial number of the step it goes on with.
    const PlanStep* change(const QString& text, const std::function<void(Plan&)>& change,
                           int continues = 0) {
        PlanRecording recording(history, &screen);
        change(plan);
        auto step = std::make_unique<TypingStep>(text, platform::StepPlace{}, recording.changes());
        step->continues(continues);
        history.push(std::move(step));
        return history.newest();
    }

    Plan plan;
    PlanHistory history{plan};
    platform::Form screen{QStringLiteral("Screen"), QSize(100, 100)};
};

TEST_F(HistoryTest, AChangeThatChangedNothingIsNoStep) {
    change("Budget", [](Plan& p) { p.Budget = p.Budget; });
    EXPECT_FALSE(history.canUndo());
}

// Another plan takes this one's place: no step is left, and what an editor open meanwhile
// records makes none either, since its plan is gone.
TEST_F(HistoryTest, ClearLeavesNoStepAndWhatWasBeingRecordedMakesNone) {
    const auto [undo, redo] = history.addActionsTo(screen, "mnuUndo", "mnuRedo");
    change("Budget", [](Plan& p) { p.Budget = 1; });
    change("Inflation", [](Plan& p) { p.Inflation = 9; });
    history.undo();
    ASSERT_TRUE(history.canUndo() && history.canRedo());
    auto open = std::make_unique<PlanRecording>(history, &screen);
    plan = Plan();  // another plan
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    plan.AgeSelf = 70;
    EXPECT_TRUE(open->changes().empty());
    EXPECT_FALSE(history.isRecording(&screen));
}

// A step that goes on with the newest one merges into it; one that names an older step does
// not. Merged steps that end where they began are no step at all.
TEST_F(HistoryTest, AStepMergesOnlyIntoTheStepItContinues) {
    plan.RegularIRAs[1].Dividends = 500;
    const Plan start = plan;
    const PlanStep* typed = change("Interest", [](Plan& p) { p.RegularIRAs[1].Interest = 6; });
    const int serial = typed->serial();
    change(
        "Interest", [](Plan& p) { p.RegularIRAs[1].Dividends = 0; }, serial);
    EXPECT_EQ(history.newest()->serial(), serial);
    history.undo();
    EXPECT_FALSE(history.canUndo()) << "one step";
    EXPECT_EQ(userDataFileBytes(plan), userDataFileBytes(start));
    history.redo();

    const int inflation = change("Inflation", [](Plan& p) { p.Inflation = 9; })->serial();
    const int older = change(
                          "Budget", [](Plan& p) { p.Budget = 8; }, serial)
                          ->serial();
    EXPECT_NE(older, inflation) << "the newest step is not the one it continues";
    history.undo();
    history.undo();

    const int budget = change("Budget", [](Plan& p) { p.Budget = 7; })->serial();
    change(
        "Budget", [](Plan& p) { p.Budget = 8; }, budget);
    EXPECT_EQ(history.newest()->serial(), budget);
    change(
        "Budget", [&start](Plan& p) { p.Budget = start.Budget; }, budget);
    ASSERT_NE(history.newest(), nullptr);
    EXPECT_EQ(history.newest()->serial(), serial) << "the budget step changed nothing in the end";
}

// A step made while another change is still being recorded (the leave checks of one grid
// while another grid's editor is open) is no part of that change.
TEST_F(HistoryTest, ARecordingLeavesOutTheStepsPushedMeanwhile) {
    PlanRecording editing(history, &screen);
    plan.Budget = 65000;
    change("Correction", [](Plan& p) { p.Bonds[1].RiskCategory = 3; });
    const PlanDifference typed = editing.changes();
    EXPECT_EQ(typed.size(), 1u);
    Plan check = plan;
    typed.writeBefore(check);
    EXPECT_EQ(check.Budget, Plan().Budget);
    EXPECT_EQ(check.Bonds[1].RiskCategory, 3);
}

// A change still being recorded when the history goes (the program ends with a cell open)
// records nothing, and letting go of it touches nothing of the history.
TEST(History, ARecordingThatOutlivesItsHistoryRecordsNothing) {
    Plan plan;
    auto history = std::make_unique<PlanHistory>(plan);
    PlanRecording recording(*history, nullptr);
    history.reset();
    plan.Budget = 1;
    EXPECT_TRUE(recording.changes().empty());
}

// The actions' texts follow the steps: "Undo" and "Redo" with the name of the step.
TEST_F(HistoryTest, TheActionsNameTheStepTheyWouldTakeBackOrMakeAgain) {
    const auto [undo, redo] = history.addActionsTo(screen, "mnuUndo", "mnuRedo");
    EXPECT_EQ(undo->text(), "&Undo");
    change("Delete Line 3 (Bonds)", [](Plan& p) { p.Bonds[3].Name = "x"; });
    EXPECT_EQ(undo->text(), "&Undo Delete Line 3 (Bonds)");
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(redo->text(), "&Redo Delete Line 3 (Bonds)");
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_EQ(undo->shortcuts(), QList<QKeySequence>{QKeySequence::fromString("Ctrl+Z")});
    EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence::fromString("Ctrl+Shift+Z"),
                                                      QKeySequence::fromString("Ctrl+Y")}));
    EXPECT_EQ(undo->shortcutContext(), Qt::WindowShortcut);
}

}  // namespace

}  // namespace korvela::test
