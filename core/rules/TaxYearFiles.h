// The files of the tax years Korvela knows (rules/taxyears), built into the program as text
// so that it needs no installed data to work out a plan.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace korvela {

struct TaxYearFile {
    std::string_view name;  // the file's name in rules/taxyears, "2026.json"
    std::string_view text;
};

// Every file, in the order of their names.
std::span<const TaxYearFile> taxYearFiles();

}  // namespace korvela
