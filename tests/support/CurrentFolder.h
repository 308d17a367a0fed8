// Makes a folder the current folder for one test and goes back to the earlier one when the
// test's scope ends, even when an assertion leaves it early.
#pragma once

#include <filesystem>

namespace korvela::test {

class CurrentFolder {
  public:
    explicit CurrentFolder(const std::filesystem::path& folder)
        : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() {
        std::error_code ec;
        std::filesystem::current_path(m_previous, ec);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    std::filesystem::path m_previous;
};

}  // namespace korvela::test
