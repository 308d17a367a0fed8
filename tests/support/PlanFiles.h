// The plan a plan file holds, read as the program reads it at start-up, for tests that check
// what a save wrote or that start from a plan file of tests/fixtures. A file that cannot be
// read in full fails the test.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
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

// Where the plan file of tests/fixtures of that name is.
inline std::filesystem::path fixtureFile(const std::string& name) {
    return std::filesystem::path(KORVELA_FIXTURES) / name;
}

// A plan file of tests/fixtures by its name.
inline Plan fixturePlan(const std::string& name) { return readPlanFile(fixtureFile(name)); }

// The name of a test of a plan file of tests/fixtures, for INSTANTIATE_TEST_SUITE_P: the file
// name with every character but a letter or a digit as "_" (sample.dta gives sample_dta).
inline std::string fixtureTestName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace korvela::test
