#include "tests/support/FailingDisk.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <stdexcept>
#include <string>
#include <system_error>

namespace korvela::test {

namespace {

// What the disk does now. The stand-ins below are C functions that the whole program calls,
// so this is one value for the program, armed by at most one FailingDisk at a time.
struct Failure {
    bool armed = false;
    bool renames = false;  // the rename fails, not the writes
    bool creates = false;  // making a file fails, and nothing else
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

void arm(const std::filesystem::path& folder, bool renames, std::size_t bytes, int error,
         bool creates = false) {
    Failure& f = failure();
    if (f.armed) throw std::logic_error("one failing disk at a time");
    f.folder = std::filesystem::weakly_canonical(folder).string() + "/";
    f.renames = renames;
    f.creates = creates;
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

FailingDisk::FailingDisk(const std::filesystem::path& folder, InjectedCreateFailure failure) {
    arm(folder, false, 0, failure.error, true);
}

FailingDisk::~FailingDisk() { failure() = Failure{}; }

}  // namespace korvela::test

using korvela::test::failure;
using korvela::test::fileUnderFolder;

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    if (fileUnderFolder(fd) && !failure().renames && !failure().creates) {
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
    if (fileUnderFolder(fd) && !failure().renames && !failure().creates) {
        errno = failure().error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" int fsync(int fd) {
    if (fileUnderFolder(fd) && !failure().renames && !failure().creates) {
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

namespace {
// Whether an open makes a file in the folder (or in a folder below it): a named one, or one
// without a name in the folder itself.
bool refusedCreate(const char* path, int flags) {
    if (!failure().armed || !failure().creates || !(flags & (O_CREAT | __O_TMPFILE))) return false;
    std::error_code ec;
    const std::string at = std::filesystem::absolute(path, ec).lexically_normal().string();
    return korvela::test::isUnder(at) || at + "/" == failure().folder;
}

int openWith(const char* path, int flags, va_list args) {
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) mode = static_cast<mode_t>(va_arg(args, int));
    if (refusedCreate(path, flags)) {
        errno = failure().error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}
}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = openWith(path, flags, args);
    va_end(args);
    return fd;
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = openWith(path, flags, args);
    va_end(args);
    return fd;
}
