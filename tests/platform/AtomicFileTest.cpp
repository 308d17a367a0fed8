// The atomic commit of a file, on the real file system: what it replaces and what it refuses,
// and saves that fail. A failed save must leave the earlier file exactly as it was and no
// stray file beside it. Tests and CI run as root, which permission bits do not stop, so the
// failures are made in ways that stop root too: a small or read-only file system of its own
// (when mounting is allowed), a child process that gives up root, or a disk that fails under
// the test's folder.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plan/UserDataFile.h"
#include "platform/AtomicFile.h"
#include "tests/support/CurrentFolder.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/TempFolder.h"

namespace korvela::test {

// Names the injected cases in the test list.
void PrintTo(const InjectedWriteFailure& f, std::ostream* os) {
    *os << std::strerror(f.error) << " after " << f.afterBytes << " bytes";
}

using platform::writeFileAtomically;

namespace {

const std::string kEarlierContent = "Yes\r\n70\r\n68\r\n12345\r\n";

Plan planToSave() {
    Plan plan;
    plan.Married = "Yes";
    plan.Budget = 99999;
    plan.Stocks[40].Name = "last";
    return plan;
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

void save(const std::filesystem::path& file) {
    writeFileAtomically(file, userDataFileBytes(planToSave()));
}

// Saves and returns the failure's text; fails the test when the save succeeds.
std::string saveFailure(const std::filesystem::path& file) {
    try {
        save(file);
    } catch (const SaveError& e) {
        return e.what();
    }
    ADD_FAILURE() << "the save succeeded";
    return {};
}

TEST(AtomicFile, ReplacesAnEarlierLongerFileCompletely) {
    TempFolder folder;
    const auto file = folder / kUserDataFileName;
    writeBytes(file, std::string(20000, 'x'));
    save(file);
    EXPECT_EQ(readBytes(file), userDataFileBytes(planToSave()));
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{kUserDataFileName});
}

TEST(AtomicFile, BareFileNameIsWrittenInTheCurrentFolder) {
    TempFolder folder;
    const CurrentFolder in(folder.path());
    save(kUserDataFileName);
    EXPECT_EQ(readBytes(folder / kUserDataFileName), userDataFileBytes(planToSave()));
}

// The plan file reached through links: the folder holds "plans/mine.dta", and the links are
// made as each case says, the plan file's name among them.
struct LinkCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // (link, its target as written)
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.what; }

class LinkToAPlan : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkToAPlan, ReplacesTheFileAtItsEndAndLeavesEveryLinkAsItWas) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "plans");
    std::filesystem::create_directory(folder / "links");
    const auto target = folder / "plans" / "mine.dta";
    writeBytes(target, kEarlierContent);
    for (const auto& [link, to] : GetParam().links) {
        const std::string written = std::string(to) == "ABSOLUTE" ? target.string() : to;
        std::filesystem::create_symlink(written, folder / link);
    }
    save(folder / kUserDataFileName);
    EXPECT_EQ(readBytes(target), userDataFileBytes(planToSave()));
    for (const auto& [link, to] : GetParam().links) {
        ASSERT_TRUE(std::filesystem::is_symlink(folder / link)) << link;
        EXPECT_EQ(std::filesystem::read_symlink(folder / link),
                  std::string(to) == "ABSOLUTE" ? target : std::filesystem::path(to))
            << link;
    }
    EXPECT_EQ(namesIn(folder / "plans"), std::set<std::string>{"mine.dta"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkToAPlan,
    ::testing::Values(
        LinkCase{"Absolute", {{kUserDataFileName, "ABSOLUTE"}}},
        LinkCase{"Relative", {{kUserDataFileName, "plans/mine.dta"}}},
        // The second link's target is relative to its own folder, not to the plan file's.
        LinkCase{"ThroughALinkInAnotherFolder",
                 {{"links/mine.dta", "../plans/mine.dta"}, {kUserDataFileName, "links/mine.dta"}}},
        LinkCase{
            "ThroughThreeLinks",
            {{"links/c", "../plans/mine.dta"}, {"links/b", "c"}, {kUserDataFileName, "links/b"}}}),
    [](const auto& info) { return std::string(info.param.what); });

// What is not a plan file is never replaced, neither in place nor at the end of a link: the
// save fails with a text that says why, and nothing is written anywhere.
TEST(AtomicFile, LinkToNothingIsRefusedAndCreatesNoFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "elsewhere");
    const auto link = folder / kUserDataFileName;
    const auto target = folder / "elsewhere" / "gone.dta";
    std::filesystem::create_symlink(target, link);
    EXPECT_EQ(saveFailure(link),
              link.string() + " is a link to " + target.string() + ", which does not exist");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "elsewhere"));
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{kUserDataFileName, "elsewhere"}));
}

// What a link may point to that is no plan file, made where the case says.
struct NoPlanCase {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    std::function<bool(const std::filesystem::path&)> left;  // still as it was
};
void PrintTo(const NoPlanCase& c, std::ostream* os) { *os << c.what; }

class LinkToNoPlan : public ::testing::TestWithParam<NoPlanCase> {};

TEST_P(LinkToNoPlan, IsRefusedAndLeavesWhatItPointsTo) {
    TempFolder folder;
    const auto other = folder / "other";
    GetParam().make(other);
    const auto link = folder / kUserDataFileName;
    std::filesystem::create_symlink(other, link);
    EXPECT_EQ(saveFailure(link),
              link.string() + " is a link to " + other.string() + ", which is not a regular file");
    EXPECT_TRUE(GetParam().left(other));
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{kUserDataFileName, "other"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkToNoPlan,
    ::testing::Values(NoPlanCase{"Pipe",
                                 [](const std::filesystem::path& at) {
                                     ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
                                 },
                                 [](const std::filesystem::path& at) {
                                     return std::filesystem::is_fifo(at);
                                 }},
                      NoPlanCase{"Folder",
                                 [](const std::filesystem::path& at) {
                                     std::filesystem::create_directory(at);
                                     writeBytes(at / "inside", kEarlierContent);
                                 },
                                 [](const std::filesystem::path& at) {
                                     return std::filesystem::is_directory(at) &&
                                            namesIn(at) == std::set<std::string>{"inside"} &&
                                            readBytes(at / "inside") == kEarlierContent;
                                 }}),
    [](const auto& info) { return std::string(info.param.what); });

// A device node of its own, so that a save that went wrong would spoil nothing real.
TEST(AtomicFile, LinkToADeviceIsRefusedAndLeavesTheDevice) {
    TempFolder folder;
    const auto device = folder / "null";
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node is not allowed here";
    struct stat before {};
    ASSERT_EQ(::stat(device.c_str(), &before), 0);
    const auto link = folder / kUserDataFileName;
    std::filesystem::create_symlink(device, link);
    EXPECT_EQ(saveFailure(link),
              link.string() + " is a link to " + device.string() + ", which is not a regular file");
    struct stat after {};
    ASSERT_EQ(::stat(device.c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST(AtomicFile, PipeInPlaceOfTheFileIsRefusedAndLeftAsItWas) {
    TempFolder folder;
    const auto pipe = folder / kUserDataFileName;
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(saveFailure(pipe), pipe.string() + " is not a regular file");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{kUserDataFileName});
}

// A tmpfs of its own, unmounted again when the test ends; tests skip where mounting is not
// allowed.
class SmallDisk {
  public:
    explicit SmallDisk(const std::filesystem::path& where, const char* options) : m_where(where) {
        std::filesystem::create_directory(where);
        m_mounted = ::mount("tmpfs", where.c_str(), "tmpfs", 0, options) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_where.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }
    bool makeReadOnly() {
        return ::mount("tmpfs", m_where.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    std::filesystem::path m_where;
    bool m_mounted = false;
};

TEST(SaveFailure, FullDiskKeepsTheEarlierFile) {
    TempFolder folder;
    SmallDisk disk(folder / "disk", "size=16k");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk is not allowed here";
    const auto file = folder / "disk" / kUserDataFileName;
    writeBytes(file, kEarlierContent);
    // Fill what is left, so that not even the first block of the new file fits.
    {
        std::FILE* fill = std::fopen((folder / "disk" / "fill").c_str(), "wb");
        ASSERT_NE(fill, nullptr);
        const std::string block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), fill) == block.size()) {
        }
        std::fclose(fill);
    }
    EXPECT_EQ(saveFailure(file), "No space left on device");
    EXPECT_EQ(readBytes(file), kEarlierContent);
    EXPECT_EQ(namesIn(folder / "disk"), (std::set<std::string>{kUserDataFileName, "fill"}));
}

TEST(SaveFailure, ReadOnlyDiskKeepsTheEarlierFile) {
    TempFolder folder;
    SmallDisk disk(folder / "disk", "size=64k");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk is not allowed here";
    const auto file = folder / "disk" / kUserDataFileName;
    writeBytes(file, kEarlierContent);
    ASSERT_TRUE(disk.makeReadOnly());
    EXPECT_EQ(saveFailure(file), "Read-only file system");
    EXPECT_EQ(readBytes(file), kEarlierContent);
    EXPECT_EQ(namesIn(folder / "disk"), std::set<std::string>{kUserDataFileName});
}

// Runs `work` in a child process as a user whose rights do not reach past the permissions
// (root gives them up first) and returns the text it gives.
std::string AsPlainUser(const std::function<std::string()>& work) {
    const uid_t nobody = 65534;
    const bool root = ::geteuid() == 0;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child";
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string text = "could not give up root";
        if (!root || (::setgid(nobody) == 0 && ::setuid(nobody) == 0)) text = work();
        const ssize_t written = ::write(pipeEnds[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return text;
}

// A folder `locked` in which that user may create nothing, holding a plan file that is the
// user's own and writable.
std::filesystem::path LockedFolderWithPlan(const TempFolder& folder) {
    const uid_t nobody = 65534;
    const auto inner = folder / "locked";
    std::filesystem::create_directory(inner);
    const auto file = inner / kUserDataFileName;
    writeBytes(file, kEarlierContent);
    if (::geteuid() == 0) {
        EXPECT_EQ(::chown(file.c_str(), nobody, nobody), 0);
        std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    }
    std::filesystem::permissions(
        inner, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                   std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                   std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    return file;
}

TEST(SaveFailure, FolderWhereNoFileCanBeCreatedKeepsTheEarlierFile) {
    TempFolder folder;
    const auto file = LockedFolderWithPlan(folder);
    const std::string text = AsPlainUser([&] {
        try {
            save(file);
        } catch (const SaveError& e) {
            return std::string(e.what());
        }
        return std::string("the save succeeded");
    });
    EXPECT_EQ(text, "Permission denied");
    EXPECT_EQ(readBytes(file), kEarlierContent);
    EXPECT_EQ(namesIn(file.parent_path()), std::set<std::string>{kUserDataFileName});
}

// What a save would meet, found out before it: nothing is written, and the folder is left as
// it was.
TEST(SaveCheck, FolderWhereNoFileCanBeCreatedIsFoundBeforeTheSave) {
    TempFolder folder;
    const auto file = LockedFolderWithPlan(folder);
    const std::string text = AsPlainUser([&] {
        const std::optional<SaveError> why = platform::whyFileCannotBeSaved(file);
        return why ? std::string(why->what()) + " " + std::to_string(why->error())
                   : std::string("can be saved");
    });
    EXPECT_EQ(text, "Permission denied " + std::to_string(EACCES));
    EXPECT_EQ(namesIn(file.parent_path()), std::set<std::string>{kUserDataFileName});
}

TEST(SaveCheck, SaysWhyEachPlaceCannotBeSaved) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "folder");
    writeBytes(folder / "plan.dta", kEarlierContent);
    struct Place {
        std::filesystem::path file;
        int error;  // 0: can be saved
    };
    const Place places[] = {{folder / "plan.dta", 0},
                            {folder / "new.dta", 0},
                            {folder / "folder", EISDIR},
                            {folder / "gone" / "plan.dta", ENOENT},
                            {folder / "plan.dta" / "plan.dta", ENOTDIR}};
    for (const Place& place : places) {
        const std::optional<SaveError> why = platform::whyFileCannotBeSaved(place.file);
        EXPECT_EQ(why ? why->error() : 0, place.error) << place.file;
    }
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"folder", "plan.dta"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "folder"));
    {
        const FailingDisk refusing(folder.path(), InjectedCreateFailure{EROFS});
        const std::optional<SaveError> why = platform::whyFileCannotBeSaved(folder / "plan.dta");
        EXPECT_EQ(why ? why->error() : 0, EROFS);
    }
    EXPECT_EQ(readBytes(folder / "plan.dta"), kEarlierContent);
}

TEST(NewFile, IsWrittenWholeAndNeverReplacesAFileOfItsName) {
    TempFolder folder;
    platform::writeNewFile(folder / "copy", "the bytes");
    EXPECT_EQ(readBytes(folder / "copy"), "the bytes");
    try {
        platform::writeNewFile(folder / "copy", "other bytes");
        ADD_FAILURE() << "an existing file was written";
    } catch (const SaveError& e) {
        EXPECT_EQ(e.error(), EEXIST);
    }
    EXPECT_EQ(readBytes(folder / "copy"), "the bytes");
    {
        const FailingDisk full(folder.path(), InjectedWriteFailure{3, ENOSPC});
        EXPECT_THROW(platform::writeNewFile(folder / "partial", "the bytes"), SaveError);
    }
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"copy"}) << "no partial copy";
}

TEST(SaveFailure, FolderNamedLikeTheFileIsLeftAsItWas) {
    TempFolder folder;
    const auto file = folder / kUserDataFileName;
    std::filesystem::create_directory(file);
    writeBytes(file / "inside", kEarlierContent);
    EXPECT_EQ(saveFailure(file), "Is a directory");
    ASSERT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(readBytes(file / "inside"), kEarlierContent);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{kUserDataFileName});
}

TEST(SaveFailure, FileInPlaceOfTheFolderIsLeftAsItWas) {
    TempFolder folder;
    writeBytes(folder / "plans", kEarlierContent);
    EXPECT_EQ(saveFailure(folder / "plans" / kUserDataFileName), "Not a directory");
    EXPECT_EQ(readBytes(folder / "plans"), kEarlierContent);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"plans"});
}

class InjectedFailure : public ::testing::TestWithParam<InjectedWriteFailure> {};

TEST_P(InjectedFailure, FailedWriteKeepsTheEarlierFile) {
    TempFolder folder;
    const auto file = folder / kUserDataFileName;
    writeBytes(file, kEarlierContent);
    const FailingDisk disk(folder.path(), GetParam());
    EXPECT_EQ(saveFailure(file), std::strerror(GetParam().error));
    EXPECT_EQ(readBytes(file), kEarlierContent);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{kUserDataFileName});
}

INSTANTIATE_TEST_SUITE_P(Cases, InjectedFailure,
                         // The last: every byte written, then the flush to disk fails.
                         ::testing::Values(InjectedWriteFailure{0, ENOSPC},
                                           InjectedWriteFailure{100, ENOSPC},
                                           InjectedWriteFailure{3000, EIO},
                                           InjectedWriteFailure{1u << 20, EDQUOT}));

TEST(InjectedFailure, NewFileIsNotCreatedWhenTheFirstSaveFails) {
    TempFolder folder;
    const auto file = folder / kUserDataFileName;
    const FailingDisk disk(folder.path(), InjectedWriteFailure{10, ENOSPC});
    EXPECT_EQ(saveFailure(file), "No space left on device");
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(InjectedFailure, FailedCommitAfterEveryWriteKeepsTheEarlierFile) {
    TempFolder folder;
    const auto file = folder / kUserDataFileName;
    writeBytes(file, kEarlierContent);
    const FailingDisk disk(folder.path(), InjectedRenameFailure{EIO});
    EXPECT_EQ(saveFailure(file), std::strerror(EIO));
    EXPECT_EQ(readBytes(file), kEarlierContent);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{kUserDataFileName});
}

}  // namespace

}  // namespace korvela::test
