// A fixed number of results calculations on the fullest plan, for an instruction profiler
// (valgrind --tool=callgrind), whose counts repeat from run to run where timings do not, and
// for timing whole runs against another build. Arguments: the number of runs (1000) and the
// plan's tax year (2000).
#include <cstdlib>

#include "bench/FullPlan.h"
#include "calculation/Calculation.h"

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    if (argc > 2) plan.setTaxYear(std::atoi(argv[2]));
    korvela::Calculation calculation(plan);
    std::size_t shown = 0;
    for (int i = 0; i < runs; ++i) shown += calculation.Calculate().editBudget.size();
    return shown == 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
