#include "plan/Plan.h"

namespace korvela {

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
    TaxYear = kInitialTaxYear;
    setMarried(false);
    AgeSelf = 60;
    AgeSpouse = 60;
    Budget = 50000;
    Inflation = 3;
}

bool Plan::taxYearLineIsText() const {
    for (const char c : TaxYearLine)
        if (c < '0' || c > '9') return true;
    return false;
}

}  // namespace korvela
