// The entered values in which two states of a plan differ, each with what it held before and
// after: what one change of the plan did, which can be written back either way. The computed
// fields, the totals and the shared results are no part of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plan/Plan.h"

namespace korvela {

class PlanDifference {
  public:
    PlanDifference() = default;

    // The entered values that `after` holds otherwise than `before`.
    static PlanDifference between(const Plan& before, const Plan& after);

    bool empty() const { return m_entries.empty(); }
    // How many entered values changed.
    std::size_t size() const { return m_entries.size(); }

    // Writes back what the changed values held before (after) the change; every other value
    // of the plan stays as it is.
    void writeBefore(Plan& plan) const;
    void writeAfter(Plan& plan) const;

    // Takes in a change made after this one: the two are then one change, from what this one
    // found to what the later one left. A value that ends where it started is no change.
    void absorb(const PlanDifference& later);

  private:
    // A number or a text, as the value is; the other of the two stays empty.
    struct Value {
        std::int32_t number = 0;
        std::string text;
        bool operator==(const Value&) const = default;
    };
    struct Entry {
        int index = 0;  // the value's place in the order of the entered values
        Value before;
        Value after;
    };
    void write(Plan& plan, bool after) const;

    std::vector<Entry> m_entries;  // in the order of the entered values
};

}  // namespace korvela
