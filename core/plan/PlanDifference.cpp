/*
 * Finds, applies and joins differences between plans by position: a walk over the entered values
 * lists a pointer to each, and an entry keeps the position, not the pointer. A difference taken
 * from two plans can therefore be written into another Plan object. The comparison yields entries
 * in ascending position, and joining two differences relies on that order in both and preserves
 * it.
 */
#include "plan/PlanDifference.h"

#include <type_traits>

#include "plan/EnteredValues.h"

namespace korvela {

namespace {

// Every entered value of a plan, where it stands, in the order of the entered values: a number
// or a text, the other of the two null.
template <class P>
class ValuePlaces {
  public:
    using Number = std::conditional_t<std::is_const_v<P>, const std::int32_t, std::int32_t>;
    using Text = std::conditional_t<std::is_const_v<P>, const std::string, std::string>;
    struct Place {
        Number* number;
        Text* text;
    };

    // The walk calls back into value and table below. The pointers it collects lead into the plan
    // itself, so the plan must outlive this object.
    explicit ValuePlaces(P& plan) { forEachEnteredValue(plan, *this); }

    void value(const char*, Number& number) { m_places.push_back({&number, nullptr}); }
    void value(const char*, Text& text) { m_places.push_back({nullptr, &text}); }
    template <class Table>
    void table(const char*, Table& rows) {
        for (auto& row : rows) forEachRowField(row, *this);
    }

    const std::vector<Place>& places() const { return m_places; }

  private:
    std::vector<Place> m_places;
};

}  // namespace

PlanDifference PlanDifference::between(const Plan& before, const Plan& after) {
    const ValuePlaces<const Plan> was(before);
    const ValuePlaces<const Plan> is(after);
    PlanDifference difference;
    // Position i must mean the same value in both lists, so the walk may not skip or reorder
    // values depending on what a plan holds.
    for (std::size_t i = 0; i < was.places().size(); ++i) {
        const auto& old = was.places()[i];
        const auto& now = is.places()[i];
        Entry entry;
        entry.index = static_cast<int>(i);
        if (old.number) {
            if (*old.number == *now.number) continue;
            entry.before.number = *old.number;
            entry.after.number = *now.number;
        } else {
            if (*old.text == *now.text) continue;
            entry.before.text = *old.text;
            entry.after.text = *now.text;
        }
        difference.m_entries.push_back(std::move(entry));
    }
    return difference;
}

void PlanDifference::write(Plan& plan, bool after) const {
    // Spares the walk over the whole plan when there is nothing to write.
    if (m_entries.empty()) return;
    const ValuePlaces<Plan> places(plan);
    for (const Entry& entry : m_entries) {
        const Value& value = after ? entry.after : entry.before;
        const auto& place = places.places()[static_cast<std::size_t>(entry.index)];
        if (place.number)
            *place.number = value.number;
        else
            *place.text = value.text;
    }
}

void PlanDifference::writeBefore(Plan& plan) const { write(plan, false); }
void PlanDifference::writeAfter(Plan& plan) const { write(plan, true); }

void PlanDifference::absorb(const PlanDifference& later) {
    std::vector<Entry> merged;
    merged.reserve(m_entries.size() + later.m_entries.size());
    auto mine = m_entries.begin();
    auto theirs = later.m_entries.begin();
    while (mine != m_entries.end() || theirs != later.m_entries.end()) {
        // Merges two sorted lists: positions 2, 7 here and 7, 9 in the later change give 2, 7, 9,
        // with 7 joined below.
        if (theirs == later.m_entries.end() ||
            (mine != m_entries.end() && mine->index < theirs->index)) {
            merged.push_back(std::move(*mine++));
        } else if (mine == m_entries.end() || theirs->index < mine->index) {
            merged.push_back(*theirs++);
        } else {
            // The value in between is dropped: 60 to 62, then 62 to 65, becomes 60 to 65, while 62
            // back to 60 leaves no entry.
            Entry both{mine->index, std::move(mine->before), theirs->after};
            if (!(both.before == both.after)) merged.push_back(std::move(both));
            ++mine;
            ++theirs;
        }
    }
    m_entries = std::move(merged);
}

}  // namespace korvela
