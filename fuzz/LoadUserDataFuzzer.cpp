// Fuzzes the plan data file reader: no input may crash it, hang it or trip a sanitizer, and
// whatever plan an input gives must survive being written as a file's bytes and a second load
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "plan/Plan.h"
#include "plan/UserDataFile.h"
#include "tests/support/EnteredDifference.h"
#include "tests/support/TempFolder.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "load-user-data-fuzzer: %s\n", what.c_str());
    std::abort();
}

void writeFile(const std::filesystem::path& file, const void* data, std::size_t size) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) fail("cannot write " + file.string());
    if (size > 0 && std::fwrite(data, 1, size, f) != size) fail("cannot write " + file.string());
    if (std::fclose(f) != 0) fail("cannot write " + file.string());
}

std::size_t countLineEnds(const std::string& bytes) {
    std::size_t lines = 0;
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && bytes[i - 1] == '\r') ++lines;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One folder for the whole run, removed when the process ends.
    static const korvela::test::TempFolder folder;
    const auto input = folder.path() / "input.dta";
    const auto saved = folder.path() / korvela::kUserDataFileName;

    writeFile(input, data, size);

    korvela::Plan first;
    korvela::IgnoreLoadWarning sink;
    korvela::LoadUserData(first, sink, input);
    const std::string bytes = korvela::userDataFileBytes(first);
    const std::size_t lines = countLineEnds(bytes);
    const bool namesYear = first.TaxYear != korvela::kInitialTaxYear || !first.TaxYearLine.empty();
    if (lines != static_cast<std::size_t>(namesYear ? korvela::kUserDataFileLines
                                                    : korvela::kUserDataValueLines))
        fail("the saved file does not hold every line of a plan");
    writeFile(saved, bytes.data(), bytes.size());

    korvela::Plan second;
    if (korvela::LoadUserData(second, sink, saved) == korvela::LoadResult::Warned)
        fail("the saved file reads with a warning");
    const std::string difference = korvela::test::firstEnteredDifference(first, second);
    if (!difference.empty()) fail("the plan changed in a save and load: " + difference);
    return 0;
}
