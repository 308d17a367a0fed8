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
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw SaveError(systemText(EISDIR));
    const std::filesystem::path& target = file;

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
