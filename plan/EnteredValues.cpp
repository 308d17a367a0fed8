/*
 * Finds the first entered value in which two plans differ, by flattening each plan into a list of
 * entries and comparing the lists by position. The walk and the table sizes are fixed, so index i
 * is the same field in both lists. Entries point into the plans, which must outlive them.
 */
#include "plan/EnteredValues.h"

#include <cstdint>
#include <vector>

#include "plan/NumberText.h"

namespace korvela {

namespace {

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
        // forEachRowField calls back into value(), which stamps each entry with this table and
        // row.
        m_table = name;
        m_row = 0;
        for (const auto& row : rows) {
            ++m_row;
            forEachRowField(row, *this);
        }
        // Without this, single values walked after a table would carry its name.
        m_table = nullptr;
    }
    std::vector<Entry>& entries() { return m_entries; }

  private:
    const char* m_table = nullptr;
    int m_row = 0;
    std::vector<Entry> m_entries;
};

std::vector<Entry> entriesOf(const Plan& plan) {
    Collector c;
    forEachEnteredValue(plan, c);
    // entries() returns a reference, so without the move the vector would be copied.
    return std::move(c.entries());
}

}  // namespace

std::string firstEnteredDifference(const Plan& a, const Plan& b) {
    const std::vector<Entry> ea = entriesOf(a);
    const std::vector<Entry> eb = entriesOf(b);
    for (std::size_t i = 0; i < ea.size(); ++i) {
        // A third bond row with rates 5 and 6 gives "Bonds[3].InterestRate: 5 / 6".
        if (!(ea[i] == eb[i])) return ea[i].name() + ": " + ea[i].shown() + " / " + eb[i].shown();
    }
    return {};
}

}  // namespace korvela
