// A stand-in for the running program, for tests of single screens: a fresh plan, scripted
// message boxes, counts of the shared commands, and placeholder screens that a test can
// replace with the screens it builds.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "plan/Plan.h"
#include "platform/PlanHistory.h"
#include "platform/Shell.h"
#include "tests/gui/ScriptedDialogs.h"
#include "tests/gui/ScriptedMessageBoxes.h"

namespace korvela::test {

class TestShell : public Shell {
  public:
    enum Screen { Titlepage, Equity, Calc, DataInput, IRAs, Earnings, Debt, Entitlements };

    TestShell() {
        static const char* const captions[] = {
            "Title Page",         "Stocks", "Calculation", "Data Input Screen", "IRAs",
            "Continued Earnings", "Bonds",  "Entitlements"};
        for (std::size_t i = 0; i < m_placeholders.size(); ++i) {
            m_placeholders[i] = std::make_unique<platform::Form>(captions[i], QSize(200, 100));
            screens[i] = m_placeholders[i].get();
        }
    }

    Plan& plan() override { return m_plan; }
    platform::PlanHistory& history() override { return m_history; }
    platform::MessageBoxes& messageBoxes() override { return boxes; }
    void ExitProgram() override { ++exitCalls; }
    bool SaveUserData() override {
        ++saveCalls;
        return saveSucceeds;
    }
    bool SaveUserDataAs(platform::Form&) override {
        ++saveAsCalls;
        return saveSucceeds;
    }
    void OpenUserData(platform::Form&) override { ++openCalls; }
    bool OpenUserDataFile(const QString& file) override {
        opened.push_back(file);
        return true;
    }
    QStringList RecentPlans() override { return recent; }
    bool PlanHasFile() override { return hasFile; }
    void ComparePlans(platform::Form&, const QString& other) override { compared.push_back(other); }
    void CompareWithSaved(platform::Form&) override { ++comparedWithSaved; }
    void ShowPrintHint(platform::Form& screen) override { printed.push_back(&screen); }
    platform::Dialogs& dialogs() override { return scriptedDialogs; }
    void OpenHelp(int context) override { helpContexts.push_back(context); }
    void TaxYearChanged() override { ++taxYearChanges; }
    platform::Form& frmTitlepage() override { return *screens[Titlepage]; }
    platform::Form& frmEquity() override { return *screens[Equity]; }
    platform::Form& frmCalc() override { return *screens[Calc]; }
    platform::Form& frmDataInput() override { return *screens[DataInput]; }
    platform::Form& frmIRAs() override { return *screens[IRAs]; }
    platform::Form& frmEarnings() override { return *screens[Earnings]; }
    platform::Form& frmDebt() override { return *screens[Debt]; }
    platform::Form& frmEntitlements() override { return *screens[Entitlements]; }

    ScriptedMessageBoxes boxes;
    int exitCalls = 0;
    int saveCalls = 0;
    bool saveSucceeds = true;
    int saveAsCalls = 0;
    int openCalls = 0;
    std::vector<QString> opened;  // the plans of the recent list chosen, in order
    QStringList recent;
    bool hasFile = true;
    std::vector<QString> compared;  // the other plans chosen; empty: the dialog's choice
    int comparedWithSaved = 0;
    std::vector<platform::Form*> printed;  // the screens File > Print was chosen on
    ScriptedDialogs scriptedDialogs;
    std::vector<int> helpContexts;
    int taxYearChanges = 0;
    // The screens the shell hands out; a test puts its own screen in place of a placeholder.
    std::array<platform::Form*, 8> screens{};

  private:
    Plan m_plan;
    platform::PlanHistory m_history{m_plan};
    std::array<std::unique_ptr<platform::Form>, 8> m_placeholders;
};

}  // namespace korvela::test
