// korvela-report run in the test's own process: its exit status and what it printed to
// standard output and standard error, and the order of the keys of the JSON it printed.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CurrentFolder.h"
#include "tests/support/PlanFiles.h"
#include "tools/ReportCommand.h"

namespace korvela::test {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

inline ToolRun run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runReport(args, out, err);
    return {status, out.str(), err.str()};
}

// The same run with `folder` as the current folder, where the tool looks for its plan file
// when none is named.
inline ToolRun runIn(const std::filesystem::path& folder, const std::vector<std::string>& args) {
    const CurrentFolder in(folder);
    return run(args);
}

// The keys of a JSON object in the order the tool wrote them.
inline std::vector<std::string> keysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

}  // namespace korvela::test
