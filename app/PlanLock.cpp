#include "app/PlanLock.h"

#include <QFile>

namespace korvela {

PlanLock::PlanLock(const std::filesystem::path& dataFile)
    : m_lock(QFile::decodeName(FileFor(dataFile).c_str())) {
    // The lock is held for the whole run, however long: only a holder that no longer runs
    // makes it stale, never its age.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock(0))
        m_state = State::Held;
    else if (m_lock.error() == QLockFile::LockFailedError)
        m_state = State::HeldElsewhere;
    else
        m_state = State::Unavailable;
}

PlanLock::~PlanLock() = default;

std::filesystem::path PlanLock::FileFor(const std::filesystem::path& dataFile) {
    std::filesystem::path lock = dataFile;
    lock += ".lock";
    return lock;
}

}  // namespace korvela
