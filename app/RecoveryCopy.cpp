#include "app/RecoveryCopy.h"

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
    // A copy is only a help: when it cannot be read in full, that is no news for the user.
    IgnoreLoadWarning sink;
    Plan copy = plan;
    if (LoadUserData(copy, sink, m_file) == LoadResult::Warned) return false;
    if (userDataFileBytes(copy) == m_saved) {
        remove();
        return false;
    }
    plan = copy;
    return true;
}

void RecoveryCopy::restored(const Plan& plan) { m_written = userDataFileBytes(plan); }

}  // namespace korvela
