// A plan with every row of the four holdings tables named and valued, half of the bonds and
// stocks federally tax free: the most work one calculation or one file can hold.
#pragma once

#include "plan/Plan.h"

namespace korvela::bench {

void fillFullPlan(Plan& plan);

// The full plan changed as a variant of it is: another budget and status, rates and categories
// changed through every table, holdings deleted and others added in their place, so that a
// comparison of the two has work in every part.
void makeFullVariant(Plan& plan);

}  // namespace korvela::bench
