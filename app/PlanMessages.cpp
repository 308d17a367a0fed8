/*
 * Builds the finished message texts from a plan's path together with a SaveError, a reason or the
 * state of its damaged copy, and writes no file itself. The messages of a failed save share one
 * chain: whatToDo() sorts the error number through causeOf() and, where writing is not allowed,
 * takes part of its advice from mendThePlace(). cannotSaveHere() goes without that sorting and
 * joins whyNotHere(), saveElsewhere() and mendThePlace() directly.
 */
#include "app/PlanMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace korvela::messages {

namespace {

// A file as the user finds it: its whole path.
QString whole(const std::filesystem::path& file) {
    // A relative path is completed from the working folder: UserData.dta in /data/plans shows as
    // /data/plans/UserData.dta. Links are not resolved, so the user sees the name that was used.
    return QDir::toNativeSeparators(QFileInfo(QFile::decodeName(file.c_str())).absoluteFilePath());
}
QString nameOf(const std::filesystem::path& file) {
    return QFile::decodeName(file.filename().c_str());
}
QString folderOf(const std::filesystem::path& file) {
    return QDir::toNativeSeparators(QFileInfo(QFile::decodeName(file.c_str())).absolutePath());
}
// strerror() texts, such as those DamagedPlanCopy puts into a SaveError, come in the encoding of
// the locale, hence fromLocal8Bit().
QString reasonOf(const SaveError& why) { return QString::fromLocal8Bit(why.what()); }

// The kinds of failure, each with what the user can do about it.
enum class Cause { NoRoom, NotAllowed, Other };

// Sorts by what the user can do, not by what the system reports: a missing folder (ENOENT) or a
// folder in the plan's place (EISDIR) is answered like a denied permission, by saving elsewhere. A
// number not listed, such as EIO, ends as Other.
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

// How to go on with this plan where it can be saved.
QString saveElsewhere() {
    return QStringLiteral(
        "To go on with this plan in another folder, save it there with File > Save As... (in "
        "your documents folder, for instance): Korvela then goes on with it there.");
}

// What makes the plan's own place writable again.
QString mendThePlace(const std::filesystem::path& dataFile, const SaveError& why) {
    // Both results are pieces of a sentence, in lower case and without a full stop, because the
    // callers put them after "or". With EISDIR a folder occupies the plan's name, so the advice is
    // to move that folder rather than to ask for permission.
    if (why.error() == EISDIR)
        return QStringLiteral(
                   "move or rename the folder %1 in %2, so that the plan can take "
                   "its name")
            .arg(nameOf(dataFile), folderOf(dataFile));
    return QStringLiteral("ask whoever looks after this computer to let you write in %1")
        .arg(folderOf(dataFile));
}

// Returns whole sentences, which close the messages of saveFailed() and damagedCopyFailed(). Both
// have said by then what failed, so only the remedy belongs here.
QString whatToDo(const std::filesystem::path& dataFile, const SaveError& why) {
    switch (causeOf(why)) {
        case Cause::NoRoom:
            return QStringLiteral(
                "Make room on the disk (delete or move files you no longer need), then save "
                "again.");
        case Cause::NotAllowed:
            return QStringLiteral(
                       "To keep your changes, save the plan in a folder you may write to with "
                       "File > Save As... (your documents folder, for instance), or %1, then "
                       "save again.")
                .arg(mendThePlace(dataFile, why));
        // Leaves the switch for the general advice below. Without a default label a compiler can
        // warn when a Cause is added that has no advice.
        case Cause::Other:
            break;
    }
    return QStringLiteral("Check that the disk is connected and working, then save again.");
}

// Why nothing can be written where the plan is, in plain words.
QString whyNotHere(const std::filesystem::path& dataFile, const SaveError& why) {
    // No full stop at the end, as cannotSaveHere() sets one. For EISDIR the system's reason is
    // left out because the sentence states it already.
    if (why.error() == EISDIR)
        return QStringLiteral("%1 is a folder, not a plan file").arg(whole(dataFile));
    return QStringLiteral("Korvela may not write to %1 (%2)").arg(whole(dataFile), reasonOf(why));
}

}  // namespace

QString damagedPlan(const std::filesystem::path& dataFile, int stoppedAt,
                    const DamagedPlanCopy& copy, Reached reached) {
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
    // Before the copy is made, copy.file() gives the name free at this moment, so the text speaks
    // of what will be done; once kept() is true it names the copy that exists.
    const QString kept =
        copy.kept() ? QStringLiteral(
                          "The file as it was is kept beside the plan as %1, so saving loses "
                          "nothing of it.")
                          .arg(nameOf(copy.file()))
                    : QStringLiteral(
                          "Korvela keeps the file as it was beside the plan as %1 before it "
                          "saves; until that copy can be made, saving is refused.")
                          .arg(nameOf(copy.file()));
    // The file is read again only by a new start or by opening it again, so the way back depends
    // on how the plan was reached. Both wordings warn against saving first, which would write over
    // the very file to be corrected.
    const QString repair =
        (reached == Reached::AtStart
             ? QStringLiteral(
                   "To get the values back, end Korvela without saving, correct line %1 of "
                   "%2 with a text editor, and start Korvela again.")
             : QStringLiteral("To get the values back, open another plan without saving this one, "
                              "correct line %1 of %2 with a text editor, and open it again."))
            .arg(stoppedAt)
            .arg(nameOf(dataFile));
    return read + QStringLiteral(" ") + lost + QStringLiteral("\n\n") + kept +
           QStringLiteral("\n\n") + repair;
}

QString cannotSaveHere(const std::filesystem::path& dataFile, const SaveError& why) {
    // arg() with several strings fills all places in one pass, so a percent sign inside a path is
    // not taken for another place.
    return QStringLiteral(
               "This plan cannot be saved here: %1.\n\nYou can look at the plan and change "
               "it, but no change can be kept: neither File > Save nor the recovery copy that "
               "keeps your typing if Korvela ends unexpectedly can write there.\n\n%2 Or %3.")
        .arg(whyNotHere(dataFile, why), saveElsewhere(), mendThePlace(dataFile, why));
}

QString saveFailed(const std::filesystem::path& dataFile, const SaveError& why) {
    return QStringLiteral(
               "The plan was not saved: %1 could not be written (%2). Your changes are still "
               "here in Korvela, but not in the file.\n\n%3")
        .arg(whole(dataFile), reasonOf(why), whatToDo(dataFile, why));
}

QString damagedCopyFailed(const std::filesystem::path& dataFile, const DamagedPlanCopy& copy,
                          const SaveError& why) {
    // The advice is worked out from the plan's path, not the copy's: the copy's name only adds to
    // the plan's file name, so both lie in the same folder.
    return QStringLiteral(
               "The plan was not saved: %1 could be read only in part, and before it is saved "
               "over, it must be kept as %2, which could not be written (%3). Your changes are "
               "still here in Korvela, but not in the file.\n\n%4")
        .arg(whole(dataFile), nameOf(copy.file()), reasonOf(why), whatToDo(dataFile, why));
}

QString openElsewhere(const std::filesystem::path& dataFile, Reached reached) {
    if (reached == Reached::AtStart)
        return QStringLiteral(
                   "This plan (%1) is already open in another Korvela window.\n\nUse that "
                   "window, or close it and start Korvela again.")
            .arg(whole(dataFile));
    return QStringLiteral(
               "The plan %1 is already open in another Korvela window, so it was not opened "
               "here; the plan open here stays as it was.\n\nUse that window, or close the "
               "plan there and open it here again.")
        .arg(whole(dataFile));
}

QString restoreQuestion(const std::filesystem::path& dataFile) {
    // The text itself explains Yes and No, so the box that shows it must offer these two answers
    // and act on them as written here.
    return QStringLiteral(
               "Korvela did not end properly the last time this plan was open, and what was "
               "typed since it was last saved was kept.\n\nDo you want to restore the plan "
               "that was not saved?\n\nYes restores it (%1 itself changes only when you "
               "save); No deletes it.")
        .arg(nameOf(dataFile));
}

QString cannotOpen(const std::filesystem::path& dataFile, const QString& why) {
    // `why` stands in the middle of the text with a full stop after it, so callers pass it without
    // one; cannotCompare() expects the same.
    return QStringLiteral(
               "The plan %1 could not be opened: %2.\n\nThe plan open here stays as it was.")
        .arg(whole(dataFile), why);
}

QString cannotCompare(const std::filesystem::path& dataFile, const QString& why) {
    return QStringLiteral("The plan %1 could not be compared: %2.").arg(whole(dataFile), why);
}

QString comparedInPart(const std::filesystem::path& dataFile) {
    return QStringLiteral(
               "%1 could be read only in part: the comparison shows the values read up to "
               "where reading stopped, and the values of a new plan after it.")
        .arg(whole(dataFile));
}

QString replaceQuestion(const std::filesystem::path& dataFile) {
    return QStringLiteral(
               "%1 already exists in %2.\n\nDo you want to replace it with this plan? What "
               "it holds now is then lost.")
        .arg(nameOf(dataFile), folderOf(dataFile));
}

QString moveLoosePlanQuestion(const std::filesystem::path& loose,
                              const std::filesystem::path& kept) {
    // Only the folder of `kept` is shown, not the file name the plan would have there. The promise
    // to ask once is kept outside this text, by the flag in PlanSettings.
    return QStringLiteral(
               "Your plan is %1, in your home folder, where earlier versions of Korvela kept "
               "the plan they were started with from the menu.\n\nDo you want to move it to "
               "%2, where Korvela now keeps it? Korvela asks this once.\n\nYes moves it there; "
               "No leaves it where it is, and Korvela goes on opening it there.")
        .arg(whole(loose), folderOf(kept));
}

QString moveFailed(const std::filesystem::path& loose, const std::filesystem::path& kept,
                   const SaveError& why) {
    // The places are filled by number: the folder aimed at, the reason, then the old path, which
    // stays valid after the failure.
    return QStringLiteral(
               "Your plan could not be moved to %1 (%2). It stays where it is, as %3, and "
               "Korvela opens it there.")
        .arg(folderOf(kept), reasonOf(why), whole(loose));
}

}  // namespace korvela::messages
