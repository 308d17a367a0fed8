#include "app/StartingPlan.h"

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/RecoveryCopy.h"
#include "plan/UserDataFile.h"

namespace korvela {

namespace {

std::filesystem::path pathOf(QStandardPaths::StandardLocation location) {
    return QFile::encodeName(QStandardPaths::writableLocation(location)).toStdString();
}

bool isPlainFile(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec));
}

bool existsAtAll(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

// Moves one file, never over another: a new name where the file system allows it, else a copy
// written as a new file and the old one removed.
void moveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (existsAtAll(to)) throw SaveError(std::strerror(EEXIST), EEXIST);
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (!ec) return;
    if (ec != std::errc::cross_device_link) throw SaveError(ec.message(), ec.value());
    std::ifstream in(from, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.eof() && in.fail()) throw SaveError(std::strerror(EIO), EIO);
    platform::writeNewFile(to, bytes);
    std::filesystem::remove(from, ec);
}

}  // namespace

PlanFolders PlanFolders::ofUser() {
    return {pathOf(QStandardPaths::HomeLocation), pathOf(QStandardPaths::DocumentsLocation)};
}

std::filesystem::path keptPlanFile(const PlanFolders& folders) {
    return folders.documents / "Korvela" / kUserDataFileName;
}

std::filesystem::path loosePlanFile(const PlanFolders& folders) {
    return folders.home / kUserDataFileName;
}

StartingPlan lastPlanStart(const PlanSettings& settings, const PlanFolders& folders) {
    if (const std::optional<std::filesystem::path> last = settings.lastPlan())
        if (existsAtAll(*last)) return {*last};
    const std::filesystem::path kept = keptPlanFile(folders);
    const std::filesystem::path loose = loosePlanFile(folders);
    // The kept plan is there already (made before the settings were lost): it is the plan.
    if (existsAtAll(kept) || !isPlainFile(loose)) return {kept, std::nullopt, true};
    if (settings.homePlanMoveOffered()) return {loose};
    return {kept, loose, true};
}

void movePlanFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    moveFile(from, to);
    // What was typed and not saved goes with the plan; if it cannot, it is kept where it was,
    // and the plan still moves.
    const std::filesystem::path copy = RecoveryCopy::fileFor(from);
    if (existsAtAll(copy)) {
        try {
            moveFile(copy, RecoveryCopy::fileFor(to));
        } catch (const SaveError&) {
        }
    }
}

}  // namespace korvela
