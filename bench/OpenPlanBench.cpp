// Opening a plan from File > Open, as the user does once the dialog has chosen the file: the plan
// read onto a fresh plan as at the start, the screen the menu was used on filled from it and
// painted, on the data input screen and on the Results screen (which works the plan out as it
// shows it). Beside them, the start-up's load of the same file, the figure an open adds to.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "app/Application.h"
#include "app/PlanSettings.h"
#include "bench/FullPlan.h"
#include "plan/UserDataFile.h"
#include "results/Calc.h"
#include "screens/DataInput.h"
#include "tests/gui/ScriptedDialogs.h"
#include "tests/gui/ScriptedMessageBoxes.h"
#include "tests/support/TempFolder.h"

namespace {

// Two full plans, one a variant of the other, so that every open reads a plan that shows
// other figures than the one before.
struct TwoFullPlans {
    TwoFullPlans() {
        korvela::Plan plan;
        korvela::bench::fillFullPlan(plan);
        korvela::test::writeBytes(first, korvela::userDataFileBytes(plan));
        korvela::bench::makeFullVariant(plan);
        korvela::test::writeBytes(second, korvela::userDataFileBytes(plan));
    }
    korvela::test::TempFolder folder;
    std::filesystem::path first = folder / "base.dta";
    std::filesystem::path second = folder / "variant.dta";
};

template <class Screen>
void openFromTheFileMenu(benchmark::State& state, bool results) {
    const TwoFullPlans plans;
    korvela::test::ScriptedMessageBoxes boxes;
    korvela::test::ScriptedDialogs dialogs;
    korvela::PlanSettings settings(
        QString::fromStdString((plans.folder / "settings.ini").string()));
    korvela::Application app(boxes, dialogs, plans.first, QString(), settings);
    app.start();
    korvela::platform::Form& form = results ? app.frmCalc() : app.frmDataInput();
    form.Show();
    QCoreApplication::processEvents();
    auto& screen = dynamic_cast<Screen&>(form);
    bool second = true;
    for (auto _ : state) {
        dialogs.openAnswers = {
            QString::fromStdString((second ? plans.second : plans.first).string())};
        screen.hlpOpen->trigger();
        // Painted at once, as the desktop shows it.
        screen.repaint();
        second = !second;
    }
    if (!boxes.shown.empty() || app.planFile() == std::filesystem::path())
        state.SkipWithError("the plans did not open without a box");
}

void BM_OpenFullPlanOnTheDataInputScreen(benchmark::State& state) {
    openFromTheFileMenu<korvela::TfrmDataInput>(state, false);
}
BENCHMARK(BM_OpenFullPlanOnTheDataInputScreen)->Unit(benchmark::kMillisecond);

void BM_OpenFullPlanOnTheResultsScreen(benchmark::State& state) {
    openFromTheFileMenu<korvela::TfrmCalc>(state, true);
}
BENCHMARK(BM_OpenFullPlanOnTheResultsScreen)->Unit(benchmark::kMillisecond);

// What the start reads: the same full plan file onto a fresh plan.
void BM_StartUpLoadOfTheFullPlan(benchmark::State& state) {
    const TwoFullPlans plans;
    korvela::IgnoreLoadWarning sink;
    for (auto _ : state) {
        korvela::Plan plan;
        korvela::LoadUserData(plan, sink, plans.first);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_StartUpLoadOfTheFullPlan)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const korvela::test::TempFolder settings;
    qputenv("XDG_CONFIG_HOME", settings.path().c_str());
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
