// A disk that fails under one folder, for the saves of one test. The test program's own
// open, write, fdatasync, fsync and rename (in FailingDisk.cpp, linked into the test program) stand
// in for the C library's, so the program's code runs unchanged down to the system call and
// only the disk misbehaves. Outside a FailingDisk's life they do just what the system does.
#pragma once

#include <cerrno>
#include <cstddef>
#include <filesystem>

namespace korvela::test {

// A full or broken disk: the first `afterBytes` bytes written under the folder reach their
// file, then every further write, and the flush to disk, fails with the system error `error`.
struct InjectedWriteFailure {
    std::size_t afterBytes = 0;
    int error = ENOSPC;
};

// The last step fails: every write and the flush succeed, then putting a file in place of
// another under the folder fails with `error`.
struct InjectedRenameFailure {
    int error = EIO;
};

// A folder the user may not write to: making a file in it, named or not, fails with `error`
// (what file permissions do for any user but the superuser, whom they do not stop).
struct InjectedCreateFailure {
    int error = EACCES;
};

class FailingDisk {
  public:
    FailingDisk(const std::filesystem::path& folder, InjectedWriteFailure failure);
    FailingDisk(const std::filesystem::path& folder, InjectedRenameFailure failure);
    FailingDisk(const std::filesystem::path& folder, InjectedCreateFailure failure);
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
};

}  // namespace korvela::test
