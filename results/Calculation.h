// The results calculation: evaluates the whole plan in one fixed order and produces the text
// of every box and ranked list of the Results screen. One instance for the running program,
// since the working values of the tax routines and the ranking live on between runs.
#pragma once

#include "plan/Plan.h"
#include "results/ResultTexts.h"

namespace korvela {

class Calculation {
public:
    explicit Calculation(Plan& plan);
    ~Calculation();
    Calculation(const Calculation&) = delete;
    Calculation& operator=(const Calculation&) = delete;

    // One run, as opening the Results screen does.
    ResultTexts Calculate();
};

}  // namespace korvela
