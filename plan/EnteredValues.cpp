#include "plan/EnteredValues.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "plan/NumberText.h"

namespace korvela {

namespace {

// Flattens a plan into (name, shown value) pairs; texts are quoted so that "" and "0" differ.
class Flattener {
  public:
    void value(const char* name, const std::string& text) {
        m_values.emplace_back(m_prefix + name, '"' + text + '"');
    }
    void value(const char* name, std::int32_t number) {
        m_values.emplace_back(m_prefix + name, IntToStr(number));
    }
    template <class Table>
    void table(const char* name, const Table& rows) {
        int i = 0;
        for (const auto& row : rows) {
            m_prefix = std::string(name) + '[' + IntToStr(++i) + "].";
            forEachRowField(row, *this);
        }
        m_prefix.clear();
    }
    std::vector<std::pair<std::string, std::string>>& values() { return m_values; }

  private:
    std::string m_prefix;
    std::vector<std::pair<std::string, std::string>> m_values;
};

std::vector<std::pair<std::string, std::string>> flatten(const Plan& plan) {
    Flattener f;
    forEachEnteredValue(plan, f);
    return std::move(f.values());
}

}  // namespace

std::string firstEnteredDifference(const Plan& a, const Plan& b) {
    const auto va = flatten(a);
    const auto vb = flatten(b);
    for (std::size_t i = 0; i < va.size(); ++i) {
        if (va[i].second != vb[i].second) {
            return va[i].first + ": " + va[i].second + " / " + vb[i].second;
        }
    }
    return {};
}

bool sameEnteredValues(const Plan& a, const Plan& b) {
    return firstEnteredDifference(a, b).empty();
}

}  // namespace korvela
