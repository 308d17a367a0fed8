// The plan's history: every committed change of the plan is a step that Undo takes back and Redo
// makes again, whichever screen it was made on, until another plan is opened or the program
// ends. A step holds the entered values it changed, as they were before and after; undoing it
// writes the values of before back into the plan and fills its screen again from the plan, so
// that no handler of a screen runs again and a value only a file can hold comes back whole.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>
#include <memory>
#include <utility>
#include <vector>

#include "plan/Plan.h"
#include "plan/PlanDifference.h"

class QAction;

namespace korvela::platform {

class Form;
class PlanHistory;

// Where a step was made, and what is made current when it is undone or redone: a cell of a
// grid (col and row, the fixed cells counted in), or a control.
struct StepPlace {
    Form* screen = nullptr;
    QWidget* control = nullptr;
    int col = -1;
    int row = -1;
};

// One committed change of the plan. Each kind of change is a type of its own; the text names
// the step after "Undo" and "Redo".
class PlanStep : public QUndoCommand {
  public:
    PlanStep(const QString& text, const StepPlace& place, PlanDifference change);

    const StepPlace& place() const { return m_place; }
    const PlanDifference& change() const { return m_change; }

    // The step goes on with the step pushed before it, which takes it in (a cell whose editor
    // a message closed while the user typed).
    void continues(int serial) { m_continues = serial; }
    int serial() const { return m_serial; }

    void undo() final;
    void redo() final;
    // Takes in a later step that continues this one; the merged step that changes nothing
    // is dropped.
    bool mergeWith(const QUndoCommand* other) override;

  protected:
    // Shows what came back: the step's screen, filled again from the plan, with the step's
    // cell or control made current.
    virtual void showPlace();

  private:
    friend class PlanHistory;
    StepPlace m_place;
    PlanDifference m_change;
    PlanHistory* m_history = nullptr;
    int m_serial = 0;
    int m_continues = 0;
    bool m_made = true;  // the change is in the plan already when the step is pushed
};

// What the plan holds when a change begins, so that what the change did can be made a step
// once it ends: a cell editor's life, a paste, the leave checks. A step pushed in between is
// no part of it.
class PlanRecording {
  public:
    // `owner`: the control whose change this is (a grid), which the history can be asked
    // about.
    PlanRecording(PlanHistory& history, const QObject* owner);
    ~PlanRecording();
    PlanRecording(const PlanRecording&) = delete;
    PlanRecording& operator=(const PlanRecording&) = delete;

    // The entered values changed since the recording began.
    PlanDifference changes() const;

  private:
    friend class PlanHistory;
    PlanHistory* m_history;  // null once the history is gone
    const QObject* m_owner;
    Plan m_before;
    bool m_void = false;  // the plan was replaced meanwhile, or the history is gone
};

class PlanHistory final : public QObject {
    Q_OBJECT
  public:
    explicit PlanHistory(Plan& plan);
    ~PlanHistory() override;

    Plan& plan() { return m_plan; }

    // A change that has been made in the plan becomes the newest step; one that changed
    // nothing is no step. Redo of what was undone is no longer possible then.
    void push(std::unique_ptr<PlanStep> step);
    // The step pushed last, or null.
    const PlanStep* newest() const;

    // First an open cell editor is committed and the leave checks waiting are run; then, when
    // the step is made elsewhere than in the grid that has the focus, that grid is left as
    // leaving it would (its checks run). Then the step is taken back (made again), and its
    // screen shown with its cell made current.
    void undo();
    void redo();
    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    QString undoText() const { return m_stack.undoText(); }
    QString redoText() const { return m_stack.redoText(); }

    // Another plan takes the place of this one: every step goes, and what is being recorded
    // now makes no step.
    void clear();

    // A screen's Undo and Redo: window shortcuts (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y) whose texts
    // name the step they take back or make again ("Undo Budget"), disabled while there is
    // none. The screen shows them in its menus.
    std::pair<QAction*, QAction*> addActionsTo(Form& screen, const char* undoName,
                                               const char* redoName);

    // Whether a change of `owner` is being recorded now.
    bool isRecording(const QObject* owner) const;

  signals:
    // The plan changed by an undo or a redo.
    void replayed();

  private:
    friend class PlanStep;
    friend class PlanRecording;
    void replay(bool undo);
    void leaveFocusedGrid(const PlanStep& step);
    // Values written into the plan by an undo or a redo are no part of what is being recorded.
    void written(const PlanDifference& change, bool after);

    Plan& m_plan;
    QUndoStack m_stack;
    std::vector<PlanRecording*> m_open;
    int m_serials = 0;
    bool m_replaying = false;
};

}  // namespace korvela::platform
