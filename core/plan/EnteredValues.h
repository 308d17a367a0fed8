// The values of the plan that the user enters, walked in the data model's order with their
// names; the computed fields, totals and shared results are not among them.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "plan/Plan.h"

namespace korvela {

// Calls v.value(name, field) for each field of a holdings row, in the record's order.
template <class Row, class Visitor>
void forEachRowField(Row& row, Visitor& v) {
    using R = std::remove_const_t<Row>;
    v.value("Name", row.Name);
    if constexpr (std::is_same_v<R, TIRAHolding>) {
        v.value("CurrentValue", row.CurrentValue);
        v.value("Interest", row.Interest);
        v.value("Dividends", row.Dividends);
        v.value("GrowthRate", row.GrowthRate);
        v.value("LossProbability", row.LossProbability);
        v.value("RiskCategory", row.RiskCategory);
    } else if constexpr (std::is_same_v<R, TBondHolding>) {
        v.value("CurrentValue", row.CurrentValue);
        v.value("InterestRate", row.InterestRate);
        v.value("RiskCategory", row.RiskCategory);
        v.value("LossProbability", row.LossProbability);
        v.value("TaxFree", row.TaxFree);
    } else {
        static_assert(std::is_same_v<R, TStockHolding>);
        v.value("Basis", row.Basis);
        v.value("CurrentValue", row.CurrentValue);
        v.value("Dividends", row.Dividends);
        v.value("CapGainsDistribution", row.CapGainsDistribution);
        v.value("PriceGrowth", row.PriceGrowth);
        v.value("RiskCategory", row.RiskCategory);
        v.value("LossFactor", row.LossFactor);
        v.value("AutoReinvest", row.AutoReinvest);
        v.value("TaxFree", row.TaxFree);
    }
}

// Calls v.value(name, field) for each single value and v.table(name, table) for each holdings
// table, in the data model's order.
template <class P, class Visitor>
void forEachEnteredValue(P& plan, Visitor& v) {
    v.value("Married", plan.Married);
    v.value("AgeSelf", plan.AgeSelf);
    v.value("AgeSpouse", plan.AgeSpouse);
    v.value("Budget", plan.Budget);
    v.value("Inflation", plan.Inflation);
    v.value("StateTaxRate", plan.StateTaxRate);
    v.value("FutureGrowthRate", plan.FutureGrowthRate);
    v.value("InfLong", plan.InfLong);
    v.value("EarningsSelf", plan.EarningsSelf);
    v.value("EarningsSpouse", plan.EarningsSpouse);
    v.value("SocialSecuritySelf", plan.SocialSecuritySelf);
    v.value("SocialSecuritySpouse", plan.SocialSecuritySpouse);
    v.value("PensionSelf", plan.PensionSelf);
    v.value("PensionSpouse", plan.PensionSpouse);
    v.value("TaxFreeSelf", plan.TaxFreeSelf);
    v.value("TaxFreeSpouse", plan.TaxFreeSpouse);
    v.table("RegularIRAs", plan.RegularIRAs);
    v.table("RothIRAs", plan.RothIRAs);
    v.table("Bonds", plan.Bonds);
    v.table("Stocks", plan.Stocks);
    v.value("TaxYear", plan.TaxYear);
    v.value("TaxYearLine", plan.TaxYearLine);
}

namespace detail {
// The places of a plan's entered values, and a walk that copies another plan's into them.
struct EnteredPlaces {
    std::vector<void*> at;
    template <class T>
    void value(const char*, T& field) {
        at.push_back(&field);
    }
    template <class T>
    void table(const char*, T& table) {
        at.push_back(&table);
    }
};
struct EnteredCopy {
    std::vector<void*>::const_iterator next;
    template <class T>
    void value(const char*, const T& field) {
        *static_cast<T*>(*next++) = field;
    }
    template <class T>
    void table(const char*, const T& table) {
        *static_cast<T*>(*next++) = table;
    }
};
}  // namespace detail

// Gives `to` the entered values of `from`, and its holdings tables whole, with the Retention
// Values their rows keep; the computed values of `to` stay as they are.
inline void copyEnteredValues(const Plan& from, Plan& to) {
    detail::EnteredPlaces places;
    forEachEnteredValue(to, places);
    detail::EnteredCopy copy{places.at.cbegin()};
    forEachEnteredValue(from, copy);
}

}  // namespace korvela
