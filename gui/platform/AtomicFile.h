// Writing a whole file so that it is either replaced completely or left as it was: the plan
// file, the exports and the recovery copy all go to disk through here.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace korvela {

// A save that failed; what() is the system's own text of the failure ("Permission denied",
// "No space left on device"), or a sentence of ours where the system has none.
class SaveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace platform {

// Replaces `file` by `bytes` atomically: the new content goes to a temporary file beside it,
// reaches the disk, and only then takes the old file's place, so that a failure at any step
// leaves the earlier file exactly as it was and nothing beside it. A link to a regular file
// replaces the file it points to and stays a link. Refuses, without writing anything, a
// folder, anything else that is not a regular file, and a link to one of these or to nothing.
// Throws SaveError.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
}  // namespace korvela
