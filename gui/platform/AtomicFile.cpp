#include "platform/AtomicFile.h"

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
        if (fs::is_directory(own)) throw SaveError(systemText(EISDIR));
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
std::string openFailureText(const QSaveFile& out, const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) {
        return systemText(errno);
    }
    return out.errorString().toStdString();
}

[[noreturn]] void fail(QSaveFile& out, const std::string& text) {
    out.cancelWriting();
    throw SaveError(text);
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path target = fileToReplace(file);

    // Unbuffered, so that every failed write is seen here: a write that fails inside the
    // buffer's flush would not stop the commit, and a short file would replace a good one.
    QSaveFile out(QFile::decodeName(target.c_str()));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw SaveError(openFailureText(out, target));
    }
    // A short write is tried again: the next attempt reports the system's reason.
    for (std::size_t done = 0; done < bytes.size();) {
        const qint64 n = out.write(bytes.data() + done, static_cast<qint64>(bytes.size() - done));
        if (n <= 0) fail(out, out.errorString().toStdString());
        done += static_cast<std::size_t>(n);
    }
    // The commit flushes to disk too but ignores a failure there; a file whose content never
    // reached the disk must not take the earlier one's place.
    if (::fdatasync(out.handle()) != 0) fail(out, systemText(errno));
    if (!out.commit()) throw SaveError(out.errorString().toStdString());
}

}  // namespace korvela::platform
