#include "app/RecoveryCopy.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "plan/UserDataFile.h"
#include "platform/AtomicFile.h"

namespace korvela {

RecoveryCopy::RecoveryCopy(const std::filesystem::path& dataFile) : m_file(fileFor(dataFile)) {}

std::filesystem::path RecoveryCopy::fileFor(const std::filesystem::path& dataFile) {
    std::filesystem::path copy = dataFile;
    copy += ".recovery";
    return copy;
}

bool RecoveryCopy::unsaved(const Plan& plan) const { return userDataFileBytes(plan) != m_saved; }

void RecoveryCopy::update(const Plan& plan) {
    std::string bytes = userDataFileBytes(plan);
    if (bytes == m_saved) {
        if (m_written) remove();
        return;
    }
    if (m_written == bytes) return;
    try {
        platform::writeFileAtomically(m_file, bytes);
        m_written = std::move(bytes);
    } catch (const SaveError&) {
        // Where the plan file's folder cannot be written, its saves fail as well and show the
        // error box; the copy says nothing of its own.
        m_written.reset();
    }
}

void RecoveryCopy::remove() {
    std::error_code ec;
    std::filesystem::remove(m_file, ec);
    m_written.reset();
}

bool RecoveryCopy::readLeftBehind(Plan& plan) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(m_file, ec)) return false;
    std::ifstream in(m_file, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A copy is only a help: when it cannot be read, that is no news for the user. It is always
    // written whole, so one that reads as other bytes was cut short (by a crash of the system,
    // a failing disk) or spoilt, and would restore initial values for what it lacks.
    IgnoreLoadWarning sink;
    Plan copy = plan;
    if (!in || LoadUserData(copy, sink, m_file) == LoadResult::Warned ||
        userDataFileBytes(copy) != written)
        return false;
    if (userDataFileBytes(copy) == m_saved) {
        remove();
        return false;
    }
    plan = copy;
    return true;
}

void RecoveryCopy::restored(const Plan& plan) { m_written = userDataFileBytes(plan); }

}  // namespace korvela
