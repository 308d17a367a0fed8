/*
 * Turns the editing of a grid into undoable steps: a recording starts when a cell editor opens or
 * a paste begins, and its end yields the difference in the plan, which the maker functions wrap in
 * a step for the history. An empty difference pushes nothing. The marital status and tax year
 * steps add their own follow-up to showing their place.
 */
#include "screens/PlanSteps.h"

#include <QRadioButton>

#include "plan/Plan.h"
#include "platform/Shell.h"

namespace korvela {

MaritalStatusStep::MaritalStatusStep(const StepPlace& place, PlanDifference change,
                                     QRadioButton* single, QRadioButton* married)
    : PlanStep(QStringLiteral("Marital Status"), place, std::move(change)),
      m_single(single),
      m_married(married) {}

void MaritalStatusStep::showPlace() {
    PlanStep::showPlace();
    // The button that the status brought back selects is where the user looks.
    for (QRadioButton* button : {m_single, m_married})
        if (button->isChecked()) button->setFocus(Qt::OtherFocusReason);
}

TaxYearStep::TaxYearStep(const StepPlace& place, PlanDifference change, Shell& shell)
    : PlanStep(QStringLiteral("Tax Year"), place, std::move(change)), m_shell(shell) {}

void TaxYearStep::showPlace() {
    PlanStep::showPlace();
    m_shell.TaxYearChanged();
}

// Parented to the grid, so that it is destroyed with the grid it refers to.
GridSteps::GridSteps(platform::PlanHistory& history, platform::StringGrid& grid,
                     MakeCellStep cellStep, MakePasteStep pasteStep)
    : QObject(&grid),
      m_history(history),
      m_grid(grid),
      m_cellStep(std::move(cellStep)),
      m_pasteStep(std::move(pasteStep)) {
    using platform::StringGrid;
    connect(&grid, &StringGrid::EditorOpened, this, [this] {
        m_editing.emplace(m_history, &m_grid);
        // The serial passes to this editor alone: with 7 waiting, this edit's step continues 7,
        // and the next editor gets 0 unless continueNewest() runs again.
        m_editContinues = m_continues;
        m_continues = 0;
    });
    connect(&grid, &StringGrid::EditorClosed, this, [this](int col, int row) {
        if (!m_editing) return;
        PlanDifference change = m_editing->changes();
        m_editing.reset();
        if (change.empty()) return;
        std::unique_ptr<PlanStep> step = m_cellStep(col, row, std::move(change));
        step->continues(m_editContinues);
        m_history.push(std::move(step));
    });
    connect(&grid, &StringGrid::PasteBegins, this,
            [this] { m_pasting.emplace(m_history, &m_grid); });
    connect(&grid, &StringGrid::PasteEnds, this, [this](const QRect& cells) {
        if (!m_pasting) return;
        PlanDifference change = m_pasting->changes();
        m_pasting.reset();
        if (!change.empty()) m_history.push(m_pasteStep(cells, std::move(change)));
    });
}

void GridSteps::continueNewest() {
    const PlanStep* newest = m_history.newest();
    // 0 when the history has no step to go on with.
    m_continues = newest ? newest->serial() : 0;
}

}  // namespace korvela
