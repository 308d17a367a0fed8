/*
 * Turns a plan into JSON by handing a builder to the plan's own field walkers, forEachEnteredValue
 * and forEachRowField. The walkers settle which fields appear and in what order; the builder only
 * stores what it is given.
 */
#include "tools/PlanJson.h"

#include <cstdint>

#include "plan/EnteredValues.h"
#include "plan/Latin1.h"

namespace korvela {

namespace {

class JsonBuilder {
  public:
    // Only a reference is kept, so the target must outlive the builder.
    explicit JsonBuilder(nlohmann::ordered_json& target) : m_target(target) {}

    void value(const char* name, const std::string& text) { m_target[name] = latin1ToUtf8(text); }
    void value(const char* name, std::int32_t number) { m_target[name] = number; }

    template <class Table>
    void table(const char* name, const Table& rows) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& row : rows) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            // A second builder writes into the row's own object, so the same overloads serve
            // single values and row fields.
            JsonBuilder fields(object);
            forEachRowField(row, fields);
            array.push_back(std::move(object));
        }
        m_target[name] = std::move(array);
    }

  private:
    nlohmann::ordered_json& m_target;
};

}  // namespace

nlohmann::ordered_json planToJson(const Plan& plan) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    JsonBuilder builder(json);
    forEachEnteredValue(plan, builder);
    return json;
}

}  // namespace korvela
