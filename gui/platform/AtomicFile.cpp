#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace korvela::platform {

namespace {

std::string systemText(int error) { return std::strerror(error); }

// Where a link ends: its target, and the target's target while that is a link too, relative
// targets taken from the folder of their link. Empty for a loop or a link that cannot be read.
std::filesystem::path linkEnd(std::filesystem::path path) {
    namespace fs = std::filesystem;
    constexpr int kMostLinks = 40;  // as many as the system follows
    for (int i = 0; i < kMostLinks; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path.lexically_normal();
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) return {};
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return {};
}

// What the save will replace: the file itself, or the file at the end of a link. Anything
// that is not a plain file is refused here, before a byte is written: a device would be
// turned into a file, a pipe would block, and a link to nothing would create a file in
// another folder.
std::filesystem::path fileToReplace(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(file, ec);
    if (!fs::is_symlink(own)) {
        if (fs::is_directory(own)) throw SaveError(systemText(EISDIR), EISDIR);
        if (fs::exists(own) && !fs::is_regular_file(own))
            throw SaveError(file.string() + " is not a regular file");
        return file;
    }
    const fs::path target = linkEnd(file);
    const fs::file_status pointed = fs::status(file, ec);
    if (target.empty() || !fs::exists(pointed))
        throw SaveError(file.string() + " is a link to " +
                        (target.empty() ? fs::read_symlink(file, ec) : target).string() +
                        ", which does not exist");
    if (!fs::is_regular_file(pointed))
        throw SaveError(file.string() + " is a link to " + target.string() +
                        ", which is not a regular file");
    // The file just checked is the one replaced, whatever becomes of the link meanwhile.
    return target;
}

// Qt words a few of its refusals in its own terms; the user is told the system's text.
// `error` is the system's error number of the failed open.
SaveError openFailure(const QSaveFile& out, const std::filesystem::path& file, int error) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) {
        const int denied = errno;
        return SaveError(systemText(denied), denied);
    }
    return SaveError(out.errorString().toStdString(), error);
}

[[noreturn]] void fail(QSaveFile& out, const std::string& text, int error) {
    out.cancelWriting();
    throw SaveError(text, error);
}

// Whether the folder takes a new file, tried as the save's temporary file would be made.
std::optional<SaveError> folderRefusesNewFile(const std::filesystem::path& folder) {
    // A file without a name, gone when it is closed.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without such files: a named one, removed at once.
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            const std::filesystem::path probe =
                folder /
                (".korvela-probe-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
            fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            if (fd >= 0) ::unlink(probe.c_str());
            if (fd < 0 && errno != EEXIST) break;
        }
    }
    if (fd < 0) {
        const int error = errno;
        return SaveError(systemText(error), error);
    }
    ::close(fd);
    return std::nullopt;
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path target = fileToReplace(file);

    // Unbuffered, so that every failed write is seen here: a write that fails inside the
    // buffer's flush would not stop the commit, and a short file would replace a good one.
    QSaveFile out(QFile::decodeName(target.c_str()));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        throw openFailure(out, target, error);
    }
    // A short write is tried again: the next attempt reports the system's reason.
    for (std::size_t done = 0; done < bytes.size();) {
        const qint64 n = out.write(bytes.data() + done, static_cast<qint64>(bytes.size() - done));
        const int error = errno;
        if (n <= 0) fail(out, out.errorString().toStdString(), error);
        done += static_cast<std::size_t>(n);
    }
    // The commit flushes to disk too but ignores a failure there; a file whose content never
    // reached the disk must not take the earlier one's place.
    if (::fdatasync(out.handle()) != 0) {
        const int error = errno;
        fail(out, systemText(error), error);
    }
    if (!out.commit()) throw SaveError(out.errorString().toStdString());
}

std::optional<SaveError> whyFileCannotBeSaved(const std::filesystem::path& file) {
    std::filesystem::path target;
    try {
        target = fileToReplace(file);
    } catch (const SaveError& e) {
        return e;
    }
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    if (std::optional<SaveError> refused = folderRefusesNewFile(folder)) return refused;
    std::error_code ec;
    if (std::filesystem::exists(target, ec) && ::access(target.c_str(), W_OK) != 0) {
        const int error = errno;
        return SaveError(systemText(error), error);
    }
    return std::nullopt;
}

void writeNewFile(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        throw SaveError(systemText(error), error);
    }
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error = n < 0 ? errno : EIO;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    if (error == 0 && ::fdatasync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(file.c_str());
        throw SaveError(systemText(error), error);
    }
}

}  // namespace korvela::platform
