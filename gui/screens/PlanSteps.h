// The kinds of change a user makes to the plan, one step type each, and the recording of a
// grid's own changes (typing into a cell, a paste) as steps of the plan's history.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/PlanHistory.h"
#include "platform/StringGrid.h"

class QRadioButton;

namespace korvela {

class Shell;

using platform::PlanStep;
using platform::StepPlace;

// The steps that typing into one cell makes are one step when the later continues the earlier.
constexpr int kTypingStepId = 1;

// A cell's value, committed with its editor: "Current Value, Line 3 (Bonds)".
class CellEditStep final : public PlanStep {
  public:
    using PlanStep::PlanStep;
    int id() const override { return kTypingStepId; }
};

// The interest rule's clearing of an IRA row's other fields: one step with the typing into the
// cell that set it off, into which it merges.
class InterestRuleStep final : public PlanStep {
  public:
    using PlanStep::PlanStep;
    int id() const override { return kTypingStepId; }
};

// A block of cells pasted at once: "Paste (Stocks)".
class PasteStep final : public PlanStep {
  public:
    using PlanStep::PlanStep;
};

// A line deleted, with every line below it moved up: "Delete Line 3 (Bonds)".
class DeleteLineStep final : public PlanStep {
  public:
    using PlanStep::PlanStep;
};

// The corrections the leave checks made when the grid was left: "Correction (Bonds)".
class CorrectionStep final : public PlanStep {
  public:
    using PlanStep::PlanStep;
};

// A value box of the data input screen, committed with its editor: "Budget".
class DataInputBoxStep final : public PlanStep {
  public:
    using PlanStep::PlanStep;
};

// The marital status: "Marital Status". Its place is the button then selected.
class MaritalStatusStep final : public PlanStep {
  public:
    MaritalStatusStep(const StepPlace& place, PlanDifference change, QRadioButton* single,
                      QRadioButton* married);

  protected:
    void showPlace() override;

  private:
    QRadioButton* m_single;
    QRadioButton* m_married;
};

// The tax year chosen on the data input screen: "Tax Year". Every screen that shows the year
// while open follows its undo and redo.
class TaxYearStep final : public PlanStep {
  public:
    TaxYearStep(const StepPlace& place, PlanDifference change, Shell& shell);

  protected:
    void showPlace() override;

  private:
    Shell& m_shell;
};

// Makes the steps of one grid's own changes: each cell editor's life from its opening to its
// closing, and each paste, become a step when they changed the plan.
class GridSteps final : public QObject {
  public:
    using MakeCellStep =
        std::function<std::unique_ptr<PlanStep>(int col, int row, PlanDifference change)>;
    using MakePasteStep =
        std::function<std::unique_ptr<PlanStep>(const QRect& cells, PlanDifference change)>;

    GridSteps(platform::PlanHistory& history, platform::StringGrid& grid, MakeCellStep cellStep,
              MakePasteStep pasteStep);

    // The next editor of the grid goes on with the step newest now: a message closed the
    // editor while the user typed, and the editor opens again for the rest of the typing.
    void continueNewest();

  private:
    platform::PlanHistory& m_history;
    platform::StringGrid& m_grid;
    MakeCellStep m_cellStep;
    MakePasteStep m_pasteStep;
    std::optional<platform::PlanRecording> m_editing;
    std::optional<platform::PlanRecording> m_pasting;
    int m_continues = 0;      // for the next editor
    int m_editContinues = 0;  // for the open editor
};

// The steps of a grid of one-value cells on `screen`: typing into a cell is a step of type
// CellStep named `cellName(col, row)`, a paste is "Paste (<gridName>)".
template <class CellStep>
GridSteps* recordCellSteps(platform::PlanHistory& history, platform::Form& screen,
                           platform::StringGrid& grid,
                           std::function<QString(int col, int row)> cellName,
                           const QString& gridName) {
    return new GridSteps(
        history, grid,
        [&screen, &grid, cellName = std::move(cellName)](
            int col, int row, PlanDifference change) -> std::unique_ptr<PlanStep> {
            return std::make_unique<CellStep>(
                cellName(col, row), StepPlace{&screen, &grid, col, row}, std::move(change));
        },
        [&screen, &grid, gridName](const QRect& cells,
                                   PlanDifference change) -> std::unique_ptr<PlanStep> {
            return std::make_unique<PasteStep>(QStringLiteral("Paste (%1)").arg(gridName),
                                               StepPlace{&screen, &grid, cells.left(), cells.top()},
                                               std::move(change));
        });
}

}  // namespace korvela
