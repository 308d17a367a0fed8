#include "plan/Plan.h"

namespace korvela {

constexpr std::int32_t kTaxYear = 2000;

// The initial values, in the order in which the program has always set them: the six
// entitlements, the tax year (with the federal tax constants, kept by the rules), then the
// personal data and the assumptions.
Plan::Plan() {
    SocialSecuritySelf = 0;
    SocialSecuritySpouse = 0;
    PensionSelf = 0;
    PensionSpouse = 0;
    TaxFreeSelf = 0;
    TaxFreeSpouse = 0;
    TaxYear = kTaxYear;
    setMarried(false);
    AgeSelf = 60;
    AgeSpouse = 60;
    Budget = 50000;
    Inflation = 3;
}

}  // namespace korvela
