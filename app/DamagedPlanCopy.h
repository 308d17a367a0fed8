// A plan file that could not be read in full, kept as it was beside the plan before a save
// writes the plan over it: every value after the line where reading stopped would otherwise be
// lost. The copy is named after the plan file (UserData.dta.damaged); an older copy is never
// replaced, a number is added instead (UserData.dta.damaged.1, .2, ...), and a copy that holds
// the same bytes already is the copy.
#pragma once

#include <filesystem>
#include <string>

namespace korvela {

class DamagedPlanCopy {
  public:
    explicit DamagedPlanCopy(std::filesystem::path dataFile);

    // The name of the copy numbered `number`; 0 is the copy without a number.
    static std::filesystem::path nameFor(const std::filesystem::path& dataFile, int number);

    // Keeps the plan file's bytes as the copy, unless it is kept already. Throws SaveError.
    void keep();
    bool kept() const { return m_kept; }
    // The copy: the one kept, or before that the name it would take now.
    std::filesystem::path file() const;

  private:
    std::filesystem::path m_dataFile;
    std::filesystem::path m_copy;
    bool m_kept = false;
};

}  // namespace korvela
