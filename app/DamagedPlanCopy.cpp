/*
 * Puts the plan file's bytes under the first numbered name that is free or holds those bytes
 * already, then remembers that name. Until keep() has succeeded, file() searches the folder anew
 * at each call and writes nothing, so its answer can change; afterwards it returns the remembered
 * name.
 */
#include "app/DamagedPlanCopy.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/AtomicFile.h"

namespace korvela {

namespace {
// More copies than anyone keeps of one plan; past them the folder is full of them.
constexpr int kMostCopies = 1000;

bool holds(const std::filesystem::path& file, const std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::string there{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return there == bytes;
}
}  // namespace

DamagedPlanCopy::DamagedPlanCopy(std::filesystem::path dataFile)
    : m_dataFile(std::move(dataFile)) {}

std::filesystem::path DamagedPlanCopy::nameFor(const std::filesystem::path& dataFile, int number) {
    std::filesystem::path copy = dataFile;
    copy += ".damaged";
    // Two appends: GCC 12 at -O3 warns (-Wrestrict) of the concatenated temporary.
    if (number > 0) {
        copy += ".";
        copy += std::to_string(number);
    }
    return copy;
}

// Looks for a free name without comparing bytes, so keep() may still settle on a lower number
// whose copy matches.
std::filesystem::path DamagedPlanCopy::file() const {
    if (m_kept) return m_copy;
    std::error_code ec;
    for (int number = 0; number < kMostCopies; ++number) {
        const std::filesystem::path name = nameFor(m_dataFile, number);
        // symlink_status() does not follow links, so a link that leads nowhere still counts as a
        // taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, ec))) return name;
    }
    return nameFor(m_dataFile, kMostCopies);
}

// m_kept is set only once a copy exists, so a call that threw can be repeated and starts again
// from number 0.
void DamagedPlanCopy::keep() {
    if (m_kept) return;
    std::ifstream in(m_dataFile, std::ios::binary);
    if (!in) {
        const int error = errno;
        throw SaveError(std::strerror(error), error);
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw SaveError(std::strerror(EIO), EIO);
    std::error_code ec;
    for (int number = 0; number <= kMostCopies; ++number) {
        const std::filesystem::path name = nameFor(m_dataFile, number);
        if (std::filesystem::exists(std::filesystem::symlink_status(name, ec))) {
            // If .damaged holds other bytes and .damaged.1 holds these, number 0 is passed over
            // and 1 is taken without writing.
            if (!holds(name, bytes)) continue;
        } else {
            try {
                platform::writeNewFile(name, bytes);
            } catch (const SaveError& e) {
                // Made by someone else meanwhile: the next number.
                if (e.error() == EEXIST) continue;
                throw;
            }
        }
        m_copy = name;
        m_kept = true;
        return;
    }
    throw SaveError(std::strerror(EEXIST), EEXIST);
}

}  // namespace korvela
