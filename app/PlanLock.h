// The lock that keeps one plan file to one running program: a lock file beside the plan,
// taken before the plan is read and held until the program ends. A lock left behind by a
// program that died is taken over.
#pragma once

#include <QLockFile>
#include <filesystem>

namespace korvela {

class PlanLock {
  public:
    enum class State {
        Held,           // this program holds the lock
        HeldElsewhere,  // another running Korvela holds it
        Unavailable,    // no lock can be made there (a read-only folder): run without one
    };

    explicit PlanLock(const std::filesystem::path& dataFile);
    ~PlanLock();
    PlanLock(const PlanLock&) = delete;
    PlanLock& operator=(const PlanLock&) = delete;

    State state() const { return m_state; }

    // The lock file of a plan file.
    static std::filesystem::path fileFor(const std::filesystem::path& dataFile);

  private:
    QLockFile m_lock;
    State m_state;
};

}  // namespace korvela
