#include "platform/PlanHistory.h"

#include <QAction>
#include <QKeySequence>
#include <algorithm>

#include "platform/Form.h"
#include "platform/MessageBoxes.h"
#include "platform/PendingLeaves.h"
#include "platform/StringGrid.h"

namespace korvela::platform {

// ---------------------------------------------------------------------------------------------
// A step

PlanStep::PlanStep(const QString& text, const StepPlace& place, PlanDifference change)
    : m_place(place), m_change(std::move(change)) {
    setText(text);
}

void PlanStep::undo() {
    m_change.writeBefore(m_history->m_plan);
    m_history->written(m_change, false);
    showPlace();
}

void PlanStep::redo() {
    // Pushing the step runs redo once; the change is in the plan already.
    if (m_made) {
        m_made = false;
        return;
    }
    m_change.writeAfter(m_history->m_plan);
    m_history->written(m_change, true);
    showPlace();
}

bool PlanStep::mergeWith(const QUndoCommand* other) {
    const auto* later = dynamic_cast<const PlanStep*>(other);
    if (!later || later->m_continues == 0 || later->m_continues != m_serial) return false;
    m_change.absorb(later->m_change);
    setObsolete(m_change.empty());
    return true;
}

void PlanStep::showPlace() {
    Form* screen = m_place.screen;
    if (!screen) return;
    Form* current = Form::Current();
    if (current && current != screen && current->isVisible())
        current->GoTo(*screen);
    else
        screen->Show();
    QWidget* control = m_place.control;
    if (!control) return;
    if (auto* grid = qobject_cast<StringGrid*>(control); grid && m_place.col >= 0)
        grid->SelectCell(m_place.col, m_place.row);
    if (control->isEnabled() && control->isVisibleTo(screen))
        control->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// A recording

PlanRecording::PlanRecording(PlanHistory& history, const QObject* owner)
    : m_history(&history), m_owner(owner), m_before(history.m_plan) {
    m_history->m_open.push_back(this);
}

PlanRecording::~PlanRecording() {
    if (!m_history) return;
    auto& open = m_history->m_open;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

PlanDifference PlanRecording::changes() const {
    if (m_void || !m_history) return {};
    return PlanDifference::between(m_before, m_history->m_plan);
}

// ---------------------------------------------------------------------------------------------
// The history

PlanHistory::PlanHistory(Plan& plan) : m_plan(plan) {}

PlanHistory::~PlanHistory() {
    // The screens that own the actions may outlive this; the stack's signals stop here.
    m_stack.disconnect();
    for (PlanRecording* recording : m_open) {
        recording->m_void = true;
        recording->m_history = nullptr;
    }
}

void PlanHistory::push(std::unique_ptr<PlanStep> step) {
    if (!step || step->change().empty()) return;
    // While an undo or redo is under way (the leave checks it runs first), a new step would
    // end the steps that Redo can still make: the change stays in the plan and is no step.
    if (m_replaying) return;
    step->m_history = this;
    step->m_serial = ++m_serials;
    // What is still being recorded began before this step and must not take it in.
    for (PlanRecording* recording : m_open) step->change().writeAfter(recording->m_before);
    m_stack.push(step.release());
}

const PlanStep* PlanHistory::newest() const {
    if (m_stack.index() == 0) return nullptr;
    return static_cast<const PlanStep*>(m_stack.command(m_stack.index() - 1));
}

void PlanHistory::undo() { replay(true); }
void PlanHistory::redo() { replay(false); }

void PlanHistory::replay(bool undo) {
    if (m_replaying) return;
    // What the user did last is a step before anything is taken back.
    commitOpenEdits();
    if (Form* current = Form::Current()) PendingLeaves::Of(current).Flush();
    const int at = undo ? m_stack.index() - 1 : m_stack.index();
    if (at < 0 || at >= m_stack.count()) return;
    const auto* step = static_cast<const PlanStep*>(m_stack.command(at));
    m_replaying = true;
    leaveFocusedGrid(*step);
    if (undo)
        m_stack.undo();
    else
        m_stack.redo();
    m_replaying = false;
    emit replayed();
}

void PlanHistory::leaveFocusedGrid(const PlanStep& step) {
    Form* current = Form::Current();
    if (!current) return;
    const QWidget* focus = current->focusWidget();
    if (!focus) return;
    for (StringGrid* grid : current->findChildren<StringGrid*>()) {
        if (!grid->Contains(focus) || grid == step.place().control) continue;
        grid->Leave();
        PendingLeaves::Of(grid).Flush();
    }
}

void PlanHistory::written(const PlanDifference& change, bool after) {
    for (PlanRecording* recording : m_open) {
        if (after)
            change.writeAfter(recording->m_before);
        else
            change.writeBefore(recording->m_before);
    }
}

void PlanHistory::clear() {
    m_stack.clear();
    for (PlanRecording* recording : m_open) recording->m_void = true;
}

std::pair<QAction*, QAction*> PlanHistory::addActionsTo(Form& screen, const char* undoName,
                                                        const char* redoName) {
    // The stack's own actions keep their texts and their enabled state with the stack; they
    // trigger this history's undo and redo, which prepare the screens first.
    QAction* undoAction = m_stack.createUndoAction(&screen, QStringLiteral("&Undo"));
    disconnect(undoAction, &QAction::triggered, &m_stack, &QUndoStack::undo);
    connect(undoAction, &QAction::triggered, this, &PlanHistory::undo);
    undoAction->setObjectName(QLatin1String(undoName));
    undoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});

    QAction* redoAction = m_stack.createRedoAction(&screen, QStringLiteral("&Redo"));
    disconnect(redoAction, &QAction::triggered, &m_stack, &QUndoStack::redo);
    connect(redoAction, &QAction::triggered, this, &PlanHistory::redo);
    redoAction->setObjectName(QLatin1String(redoName));
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    for (QAction* action : {undoAction, redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        screen.addAction(action);
    }
    return {undoAction, redoAction};
}

bool PlanHistory::isRecording(const QObject* owner) const {
    return std::any_of(m_open.begin(), m_open.end(), [owner](const PlanRecording* recording) {
        return recording->m_owner == owner && !recording->m_void;
    });
}

}  // namespace korvela::platform
