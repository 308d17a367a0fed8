#include "app/PlanLock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace korvela {

namespace {
// A lock file whose holder cannot be read was left by a program that ended between making
// the file and writing its name into it; one that old is nobody's lock.
constexpr qint64 kUnreadableLockSeconds = 30;

bool unreadableAndOld(const QLockFile& lock) {
    qint64 pid = 0;
    QString host, app;
    if (lock.getLockInfo(&pid, &host, &app)) return false;
    const QFileInfo info(lock.fileName());
    return info.exists() &&
           info.lastModified().secsTo(QDateTime::currentDateTime()) > kUnreadableLockSeconds;
}
}  // namespace

PlanLock::PlanLock(const std::filesystem::path& dataFile)
    : m_lock(QFile::decodeName(fileFor(dataFile).c_str())) {
    // The lock is held for the whole run, however long: only a holder that no longer runs
    // makes it stale, never its age.
    m_lock.setStaleLockTime(0);
    bool held = m_lock.tryLock(0);
    if (!held && m_lock.error() == QLockFile::LockFailedError && unreadableAndOld(m_lock))
        held = m_lock.removeStaleLockFile() && m_lock.tryLock(0);
    if (held)
        m_state = State::Held;
    else if (m_lock.error() == QLockFile::LockFailedError)
        m_state = State::HeldElsewhere;
    else
        m_state = State::Unavailable;
}

PlanLock::~PlanLock() = default;

std::filesystem::path PlanLock::fileFor(const std::filesystem::path& dataFile) {
    std::filesystem::path lock = dataFile;
    lock += ".lock";
    return lock;
}

}  // namespace korvela
