#include "tests/support/FailingDisk.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace korvela::test {

namespace {

// What the disk does now. The stand-ins below are C functions that the whole program calls,
// so this is one value for the program, armed by at most one FailingDisk at a time.
struct Failure {
    bool armed = false;
    bool renames = false;  // the rename fails, not the writes
    std::string folder;    // with a trailing slash
    std::size_t bytesLeft = 0;
    int error = 0;
};

Failure& failure() {
    static Failure f;
    return f;
}

bool isUnder(const std::string& path) {
    const std::string& folder = failure().folder;
    return path.compare(0, folder.size(), folder) == 0;
}

// Whether an open file descriptor is a file under the folder, named or not yet named.
bool fileUnderFolder(int fd) {
    if (!failure().armed || fd <= STDERR_FILENO) return false;
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 && isUnder(std::string(target, static_cast<std::size_t>(n)));
}

void arm(const std::filesystem::path& folder, bool renames, std::size_t bytes, int error) {
    Failure& f = failure();
    if (f.armed) throw std::logic_error("one failing disk at a time");
    f.folder = std::filesystem::weakly_canonical(folder).string() + "/";
    f.renames = renames;
    f.bytesLeft = bytes;
    f.error = error;
    f.armed = true;
}

}  // namespace

FailingDisk::FailingDisk(const std::filesystem::path& folder, InjectedWriteFailure failure) {
    arm(folder, false, failure.afterBytes, failure.error);
}

FailingDisk::FailingDisk(const std::filesystem::path& folder, InjectedRenameFailure failure) {
    arm(folder, true, 0, failure.error);
}

FailingDisk::~FailingDisk() { failure() = Failure{}; }

}  // namespace korvela::test

using korvela::test::failure;
using korvela::test::fileUnderFolder;

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    if (fileUnderFolder(fd) && !failure().renames) {
        if (failure().bytesLeft == 0) {
            errno = failure().error;
            return -1;
        }
        size = std::min(size, failure().bytesLeft);
        const auto n = static_cast<ssize_t>(::syscall(SYS_write, fd, data, size));
        if (n > 0) failure().bytesLeft -= static_cast<std::size_t>(n);
        return n;
    }
    return static_cast<ssize_t>(::syscall(SYS_write, fd, data, size));
}

extern "C" int fdatasync(int fd) {
    if (fileUnderFolder(fd) && !failure().renames) {
        errno = failure().error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" int fsync(int fd) {
    if (fileUnderFolder(fd) && !failure().renames) {
        errno = failure().error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (failure().armed && failure().renames &&
        korvela::test::isUnder(std::filesystem::absolute(from).string())) {
        errno = failure().error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}
