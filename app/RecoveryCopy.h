// The recovery copy of the plan: what was typed since the plan file was last read or saved,
// kept in a file of the same format beside it so that a crash, a power loss or the end of the
// desktop session loses nothing. It never takes the plan file's place; only a save writes
// the plan file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "plan/Plan.h"

namespace korvela {

class RecoveryCopy {
  public:
    explicit RecoveryCopy(const std::filesystem::path& dataFile);

    // The recovery copy of a plan file.
    static std::filesystem::path fileFor(const std::filesystem::path& dataFile);

    // What the plan file now holds, just read or just saved: no copy is needed while the plan
    // would be saved as these bytes.
    void planFileHolds(std::string bytes) { m_saved = std::move(bytes); }
    // True while the plan differs from what the plan file holds.
    bool unsaved(const Plan& plan) const;
    // Brings the copy up to date: written while the plan differs from the plan file and from
    // the copy already written, removed once the plan is back to what the plan file holds. A
    // copy that cannot be written is tried again at the next call.
    void update(const Plan& plan);
    // Removes the copy: the plan was saved, or the user chose to discard what was not.
    void remove();

    // A copy left behind by an earlier run, read over `plan`, when there is one that can be
    // read in full, holds every line of a plan, and holds something the plan file does not.
    // Otherwise false, and a copy that holds nothing new is removed.
    bool readLeftBehind(Plan& plan);
    // The copy left behind is the plan now shown: kept until the next save or discard.
    void restored(const Plan& plan);

  private:
    std::filesystem::path m_file;
    std::string m_saved;                   // the plan file's bytes as last read or saved
    std::optional<std::string> m_written;  // what the copy on disk holds, if this run keeps one
};

}  // namespace korvela
