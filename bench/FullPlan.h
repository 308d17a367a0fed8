// A plan with every row of the four holdings tables named and valued, half of the bonds and
// stocks federally tax free: the most work one calculation or one file can hold.
#pragma once

#include "plan/Plan.h"

namespace korvela::bench {

void fillFullPlan(Plan& plan);

}  // namespace korvela::bench
