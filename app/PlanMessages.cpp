#include "app/PlanMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace korvela::messages {

namespace {

// A file as the user finds it: its whole path.
QString whole(const std::filesystem::path& file) {
    return QDir::toNativeSeparators(QFileInfo(QFile::decodeName(file.c_str())).absoluteFilePath());
}
QString nameOf(const std::filesystem::path& file) {
    return QFile::decodeName(file.filename().c_str());
}
QString folderOf(const std::filesystem::path& file) {
    return QDir::toNativeSeparators(QFileInfo(QFile::decodeName(file.c_str())).absolutePath());
}
QString reasonOf(const SaveError& why) { return QString::fromLocal8Bit(why.what()); }

// The kinds of failure, each with what the user can do about it.
enum class Cause { NoRoom, NotAllowed, Other };

Cause causeOf(const SaveError& why) {
    switch (why.error()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return Cause::NoRoom;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ENOENT:
        case ENOTDIR:
            return Cause::NotAllowed;
        default:
            return Cause::Other;
    }
}

// How to go on with this plan where it can be saved. (The one place to name another way, once
// the plan can be saved elsewhere from inside Korvela.)
QString saveElsewhere(const std::filesystem::path& dataFile) {
    return QStringLiteral(
               "To go on with this plan in another folder, end Korvela, copy %1 into a folder "
               "you may write to (your home folder, for instance) and start Korvela from there.")
        .arg(nameOf(dataFile));
}

// What makes the plan's own place writable again.
QString mendThePlace(const std::filesystem::path& dataFile, const SaveError& why) {
    if (why.error() == EISDIR)
        return QStringLiteral(
                   "move or rename the folder %1 in %2, so that the plan can take "
                   "its name")
            .arg(nameOf(dataFile), folderOf(dataFile));
    return QStringLiteral("ask whoever looks after this computer to let you write in %1")
        .arg(folderOf(dataFile));
}

QString whatToDo(const std::filesystem::path& dataFile, const SaveError& why) {
    switch (causeOf(why)) {
        case Cause::NoRoom:
            return QStringLiteral(
                "Make room on the disk (delete or move files you no longer need), then save "
                "again.");
        case Cause::NotAllowed:
            return QStringLiteral(
                       "To keep your changes, %1, then save again while Korvela is still "
                       "open. %2 What was not saved is then lost.")
                .arg(mendThePlace(dataFile, why), saveElsewhere(dataFile));
        case Cause::Other:
            break;
    }
    return QStringLiteral("Check that the disk is connected and working, then save again.");
}

// Why nothing can be written where the plan is, in plain words.
QString whyNotHere(const std::filesystem::path& dataFile, const SaveError& why) {
    if (why.error() == EISDIR)
        return QStringLiteral("%1 is a folder, not a plan file").arg(whole(dataFile));
    return QStringLiteral("Korvela may not write to %1 (%2)").arg(whole(dataFile), reasonOf(why));
}

}  // namespace

QString damagedPlan(const std::filesystem::path& dataFile, int stoppedAt,
                    const DamagedPlanCopy& copy) {
    const QString read =
        stoppedAt > 1
            ? QStringLiteral(
                  "%1 could be read only up to line %2: line %3 holds something "
                  "where a number belongs.")
                  .arg(whole(dataFile))
                  .arg(stoppedAt - 1)
                  .arg(stoppedAt)
            : QStringLiteral("%1 could not be read from its first line on.").arg(whole(dataFile));
    const QString lost = QStringLiteral(
        "The values from that line on are not shown: they have the values of a new "
        "plan, and saving would write those over them.");
    const QString kept =
        copy.kept() ? QStringLiteral(
                          "The file as it was is kept beside the plan as %1, so saving loses "
                          "nothing of it.")
                          .arg(nameOf(copy.file()))
                    : QStringLiteral(
                          "Korvela keeps the file as it was beside the plan as %1 before it "
                          "saves; until that copy can be made, saving is refused.")
                          .arg(nameOf(copy.file()));
    const QString repair =
        QStringLiteral(
            "To get the values back, end Korvela without saving, correct line %1 of "
            "%2 with a text editor, and start Korvela again.")
            .arg(stoppedAt)
            .arg(nameOf(dataFile));
    return read + QStringLiteral(" ") + lost + QStringLiteral("\n\n") + kept +
           QStringLiteral("\n\n") + repair;
}

QString cannotSaveHere(const std::filesystem::path& dataFile, const SaveError& why) {
    return QStringLiteral(
               "This plan cannot be saved here: %1.\n\nYou can look at the plan and change "
               "it, but no change can be kept: neither File > Save nor the recovery copy that "
               "keeps your typing if Korvela ends unexpectedly can write there.\n\n%2 Or %3.")
        .arg(whyNotHere(dataFile, why), saveElsewhere(dataFile), mendThePlace(dataFile, why));
}

QString saveFailed(const std::filesystem::path& dataFile, const SaveError& why) {
    return QStringLiteral(
               "The plan was not saved: %1 could not be written (%2). Your changes are still "
               "here in Korvela, but not in the file.\n\n%3")
        .arg(whole(dataFile), reasonOf(why), whatToDo(dataFile, why));
}

QString damagedCopyFailed(const std::filesystem::path& dataFile, const DamagedPlanCopy& copy,
                          const SaveError& why) {
    return QStringLiteral(
               "The plan was not saved: %1 could be read only in part, and before it is saved "
               "over, it must be kept as %2, which could not be written (%3). Your changes are "
               "still here in Korvela, but not in the file.\n\n%4")
        .arg(whole(dataFile), nameOf(copy.file()), reasonOf(why), whatToDo(dataFile, why));
}

}  // namespace korvela::messages
