// Writing a whole file so that it is either replaced completely or left as it was: the plan
// file, the exports and the recovery copy all go to disk through here.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvela {

// A save that failed; what() is the system's own text of the failure ("Permission denied",
// "No space left on device"), or a sentence of ours where the system has none. error() is
// the system's error number where there is one, else 0.
class SaveError : public std::runtime_error {
  public:
    explicit SaveError(const std::string& text, int error = 0)
        : std::runtime_error(text), m_error(error) {}
    int error() const { return m_error; }

  private:
    int m_error;
};

namespace platform {

// Replaces `file` by `bytes` atomically: the new content goes to a temporary file beside it,
// reaches the disk, and only then takes the old file's place, so that a failure at any step
// leaves the earlier file exactly as it was and nothing beside it. A link to a regular file
// replaces the file it points to and stays a link. Refuses, without writing anything, a
// folder, anything else that is not a regular file, and a link to one of these or to nothing.
// Throws SaveError.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Why writeFileAtomically(file, ...) would fail before writing a byte: the file is no plain
// file, its folder takes no new file, or it may not be replaced. None when it can be saved.
// Leaves nothing behind: the folder is tried with a file that never gets a name where the
// system allows it, else with one removed at once.
std::optional<SaveError> whyFileCannotBeSaved(const std::filesystem::path& file);

// Writes `bytes` to `file`, which must not exist yet: a file of that name, made meanwhile or
// not, is never replaced (the error is then EEXIST). On failure nothing of that name is left.
// Throws SaveError.
void writeNewFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
}  // namespace korvela
