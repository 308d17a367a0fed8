// A fresh folder under the system's temporary folder for one test, removed with everything
// in it when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace korvela::test {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvela-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the six X's in the string's own buffer, so the
        // pattern holds the real path only after this call succeeds.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a test folder");
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have taken rights away from the folder; the owner's are restored first, as
        // removal must list and change it. The error code keeps a failure from throwing out of the
        // destructor.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

  private:
    std::filesystem::path m_path;
};

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Output is buffered, so a failed write may show only at the flush.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// A file that cannot be opened gives an empty string, just as an empty file does.
inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace korvela::test
