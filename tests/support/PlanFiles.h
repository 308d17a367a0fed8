// The plan a plan file holds, read as the program reads it at start-up, for tests that check
// what a save wrote or that start from a plan file of tests/fixtures. A file that cannot be
// read in full fails the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plan/Plan.h"
#include "plan/UserDataFile.h"

namespace korvela::test {

inline Plan readPlanFile(const std::filesystem::path& file) {
    IgnoreLoadWarning sink;
    Plan plan;
    if (LoadUserData(plan, sink, file) == LoadResult::Warned)
        ADD_FAILURE() << file << " could not be read in full";
    return plan;
}

// A plan file of tests/fixtures by its name.
inline Plan fixturePlan(const std::string& name) {
    return readPlanFile(std::filesystem::path(KORVELA_FIXTURES) / name);
}

}  // namespace korvela::test
