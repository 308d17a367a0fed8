// Fuzzes the plan data file reader: no input may crash it, hang it or trip a sanitizer, and
// whatever plan an input gives must survive a save and a second load unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "plan/EnteredValues.h"
#include "plan/Plan.h"
#include "plan/UserDataFile.h"
#include "tests/support/TempFolder.h"

namespace {

class IgnoreWarning : public korvela::LoadWarningSink {
  public:
    void loadWarning(const std::string&) override { warned = true; }
    bool warned = false;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "load-user-data-fuzzer: %s\n", what.c_str());
    std::abort();
}

std::size_t countLineEnds(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) fail("the saved file cannot be opened");
    std::size_t lines = 0;
    int previous = 0;
    for (int c; (c = std::fgetc(f)) != EOF; previous = c) {
        if (c == '\n' && previous == '\r') ++lines;
    }
    std::fclose(f);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One folder for the whole run, removed when the process ends.
    static const korvela::testing::TempFolder folder;
    const auto input = folder.path() / "input.dta";
    const auto saved = folder.path() / korvela::UserDataFileName;

    std::FILE* f = std::fopen(input.c_str(), "wb");
    if (!f) fail("cannot write the input file");
    if (size > 0 && std::fwrite(data, 1, size, f) != size) fail("cannot write the input file");
    std::fclose(f);

    korvela::Plan first;
    IgnoreWarning firstSink;
    korvela::LoadUserData(first, firstSink, input);
    korvela::SaveUserData(first, saved);
    if (countLineEnds(saved) != 1216) fail("the saved file does not hold 1216 lines");

    korvela::Plan second;
    IgnoreWarning secondSink;
    if (korvela::LoadUserData(second, secondSink, saved))
        fail("the saved file reads with a warning");
    const std::string difference = korvela::firstEnteredDifference(first, second);
    if (!difference.empty()) fail("the plan changed in a save and load: " + difference);
    return 0;
}
