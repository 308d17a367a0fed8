// Compares the entered values of two plans, for the tests of saving and reading a plan: a plan
// saved and read back must hold what was typed, value for value.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plan/EnteredValues.h"
#include "plan/NumberText.h"
#include "plan/Plan.h"

namespace korvela::test {

namespace entered {

// One entered value of a plan, found where it stands: cheap to collect and to compare, named
// only when it differs.
struct Entry {
    const char* table = nullptr;  // null for the single values
    int row = 0;
    const char* field = nullptr;
    const std::string* text = nullptr;  // null for a number
    std::int32_t number = 0;

    bool operator==(const Entry& other) const {
        return text ? other.text && *text == *other.text : !other.text && number == other.number;
    }
    std::string shown() const { return text ? '"' + *text + '"' : IntToStr(number); }
    std::string name() const {
        if (!table) return field;
        return std::string(table) + '[' + IntToStr(row) + "]." + field;
    }
};

class Collector {
  public:
    void value(const char* name, const std::string& text) {
        m_entries.push_back({m_table, m_row, name, &text, 0});
    }
    void value(const char* name, std::int32_t number) {
        m_entries.push_back({m_table, m_row, name, nullptr, number});
    }
    template <class Table>
    void table(const char* name, const Table& rows) {
        m_table = name;
        m_row = 0;
        for (const auto& row : rows) {
            ++m_row;
            forEachRowField(row, *this);
        }
        m_table = nullptr;
    }
    std::vector<Entry>& entries() { return m_entries; }

  private:
    const char* m_table = nullptr;
    int m_row = 0;
    std::vector<Entry> m_entries;
};

inline std::vector<Entry> entriesOf(const Plan& plan) {
    Collector c;
    forEachEnteredValue(plan, c);
    return std::move(c.entries());
}

}  // namespace entered

// The first entered value in which the plans differ, as `Bonds[3].TaxFree: "Y" / ""` (rows
// counted from 1); empty when they agree.
inline std::string firstEnteredDifference(const Plan& a, const Plan& b) {
    const std::vector<entered::Entry> ea = entered::entriesOf(a);
    const std::vector<entered::Entry> eb = entered::entriesOf(b);
    for (std::size_t i = 0; i < ea.size(); ++i) {
        if (!(ea[i] == eb[i])) return ea[i].name() + ": " + ea[i].shown() + " / " + eb[i].shown();
    }
    return {};
}

}  // namespace korvela::test
