#include "core/support/FileAccess.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

namespace fs = std::filesystem;

class FileAccess : public testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path()
            / ("tm-file-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A read or write that blocks on a FIFO ends the run instead of hanging it.
        ::alarm(20);
    }
    void TearDown() override
    {
        ::alarm(0);
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    static std::string Text(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Make(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::size_t Entries() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    fs::path dir;
};

Bytes B(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// A FIFO, a device and a folder are neither read nor replaced nor waited on, named
// directly or through a link; a link is refused outright where links are refused.
TEST_F(FileAccess, OnlyRegularFilesAreReadOrReplaced)
{
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    ASSERT_EQ(::symlink(Path("fifo").c_str(), Path("to-fifo").c_str()), 0);
    std::vector<std::string> nodes { Path("fifo"), Path("folder"), Path("to-fifo") };
    // The numbers of /dev/null, made here so that a fault never touches the real one;
    // only root may make it.
    const bool device = ::mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (device) {
        ASSERT_EQ(::symlink(Path("null").c_str(), Path("to-null").c_str()), 0);
        nodes.push_back(Path("null"));
        nodes.push_back(Path("to-null"));
    }
    for (const std::string& path : nodes) {
        for (const LinkRule rule : { LinkRule::Follow, LinkRule::Refuse }) {
            Bytes bytes { 9 };
            EXPECT_EQ(ReadRegularFile(path, 100, bytes, rule).fault, FileFault::NotRegular) << path;
            EXPECT_EQ(bytes, Bytes { 9 });
            EXPECT_EQ(ReplaceFile(path, B("x"), rule).fault, FileFault::NotRegular) << path;
        }
        EXPECT_EQ(CreateNewFile(path, B("x")).error, EEXIST) << path;
        FileOutcome own;
        EXPECT_EQ(OpenOwnFile(path, own), -1) << path;
        EXPECT_EQ(own.fault, FileFault::NotRegular) << path;
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Path("fifo"))));
    if (device) {
        EXPECT_TRUE(fs::is_character_file(fs::symlink_status(Path("null"))));
    }
    EXPECT_EQ(Entries(), nodes.size());
}

// The user's own link is followed: a save writes the file it names and keeps the link.
// Where the program names the file itself, the link is refused and its file untouched.
TEST_F(FileAccess, LinkFollowedOnlyWhereTheUserNamedIt)
{
    Make(Path("real"), "old");
    ASSERT_EQ(::symlink("real", Path("link").c_str()), 0);
    Bytes bytes;
    EXPECT_TRUE(ReadRegularFile(Path("link"), 100, bytes).ok());
    EXPECT_EQ(bytes, B("old"));
    EXPECT_EQ(
        ReadRegularFile(Path("link"), 100, bytes, LinkRule::Refuse).fault, FileFault::NotRegular);
    EXPECT_EQ(ReplaceFile(Path("link"), B("mine"), LinkRule::Refuse).fault, FileFault::NotRegular);
    FileOutcome own;
    EXPECT_EQ(OpenOwnFile(Path("link"), own), -1);
    EXPECT_EQ(Text(Path("real")), "old");

    EXPECT_TRUE(ReplaceFile(Path("link"), B("new")).ok());
    EXPECT_EQ(Text(Path("real")), "new");
    EXPECT_TRUE(fs::is_symlink(Path("link")));
    EXPECT_EQ(Entries(), 2u);
}

TEST_F(FileAccess, ReadTakesAtMostTheCap)
{
    Make(Path("f"), "12345");
    Bytes bytes;
    EXPECT_TRUE(ReadRegularFile(Path("f"), 5, bytes).ok());
    EXPECT_EQ(bytes, B("12345"));
    Bytes untouched { 7 };
    EXPECT_EQ(ReadRegularFile(Path("f"), 4, untouched).fault, FileFault::TooLarge);
    EXPECT_EQ(untouched, Bytes { 7 });
    EXPECT_EQ(ReadRegularFile(Path("none"), 4, untouched).error, ENOENT);
}

// A read-only file of the user's stays as it is, also for root, whom access() lets
// write anything.
TEST_F(FileAccess, ReadOnlyFileIsNotReplaced)
{
    Make(Path("f"), "keep");
    ASSERT_EQ(::chmod(Path("f").c_str(), 0444), 0);
    const FileOutcome written = ReplaceFile(Path("f"), B("new"));
    EXPECT_EQ(written.error, EACCES);
    EXPECT_EQ(written.Reason(), "Permission denied");
    EXPECT_EQ(Text(Path("f")), "keep");
    EXPECT_EQ(Entries(), 1u);
}

// Temporary files of saves that were killed are removed by the next save of the same
// file; one of a process still running, and any other name, stay.
TEST_F(FileAccess, NextSaveRemovesTheTempFilesOfDeadSaves)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = Path("f.tmd.tmp-" + std::to_string(child) + "-0");
    const std::string live = Path("f.tmd.tmp-" + std::to_string(::getppid()) + "-0");
    const std::string other = Path("g.tmd.tmp-" + std::to_string(child) + "-0");
    const std::string odd = Path("f.tmd.tmp-" + std::to_string(child) + "-0x");
    for (const std::string& path : { dead, live, other, odd })
        Make(path, "part");

    EXPECT_TRUE(ReplaceFile(Path("f.tmd"), B("whole")).ok());
    EXPECT_EQ(Text(Path("f.tmd")), "whole");
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(odd));
    EXPECT_EQ(Entries(), 4u);
}

// A name the program chooses takes the first free one of "name.pdf", "name (2).pdf", ...:
// a file, a FIFO or a dangling link already there is passed over and left alone.
TEST_F(FileAccess, PendingFileTakesTheFirstFreeName)
{
    Make(Path("plan.pdf"), "mine");
    ASSERT_EQ(::mkfifo(Path("plan (2).pdf").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(Path("elsewhere").c_str(), Path("plan (3).pdf").c_str()), 0);
    std::string used;
    {
        PendingFile pending(Path("plan.pdf"));
        ASSERT_TRUE(pending.Outcome().ok());
        std::ofstream(pending.Name(), std::ios::binary) << "report";
        EXPECT_TRUE(pending.PlaceUnderFreeName(Path("plan.pdf"), used).ok());
    }
    EXPECT_EQ(used, Path("plan (4).pdf"));
    EXPECT_EQ(Text(used), "report");
    EXPECT_EQ(Text(Path("plan.pdf")), "mine");
    EXPECT_FALSE(fs::exists(Path("elsewhere")));
    EXPECT_EQ(Entries(), 4u);

    EXPECT_EQ(NumberedName("a/b.c/plan", 2), "a/b.c/plan (2)");
    EXPECT_EQ(NumberedName("a/.hidden", 3), "a/.hidden (3)");
    EXPECT_EQ(NumberedName("x.tar.gz", 1), "x.tar.gz");
}

// A writer that went through a link put in place of the temporary file has not written
// the file made here: it is not placed, and the temporary name goes.
TEST_F(FileAccess, PendingFileSwappedForALinkIsNotPlaced)
{
    Make(Path("victim"), "precious");
    std::string used;
    {
        PendingFile pending(Path("plan.pdf"));
        ASSERT_TRUE(pending.Outcome().ok());
        ASSERT_EQ(::unlink(pending.Name().c_str()), 0);
        ASSERT_EQ(::symlink(Path("victim").c_str(), pending.Name().c_str()), 0);
        EXPECT_EQ(pending.PlaceUnderFreeName(Path("plan.pdf"), used).fault, FileFault::NotRegular);
        EXPECT_EQ(pending.PlaceOver(Path("plan.pdf")).fault, FileFault::NotRegular);
    }
    EXPECT_TRUE(used.empty());
    EXPECT_EQ(Text(Path("victim")), "precious");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(FileAccess, CreateNewFileNeverReplaces)
{
    EXPECT_TRUE(CreateNewFile(Path("new"), B("one")).ok());
    EXPECT_EQ(CreateNewFile(Path("new"), B("two")).error, EEXIST);
    EXPECT_EQ(Text(Path("new")), "one");
    FileOutcome own;
    const int fd = OpenOwnFile(Path("lock"), own);
    EXPECT_GE(fd, 0);
    EXPECT_TRUE(own.ok());
    ::close(fd);
    struct stat st
    {
    };
    ASSERT_EQ(::stat(Path("lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Entries(), 2u);
}

// A save over a file keeps its permission bits, named directly or through a link, and
// the link stays a link; a new file gets 0666 less the umask.
TEST_F(FileAccess, ReplacedFileKeepsItsPermissionBits)
{
    const auto modeOf = [](const std::string& path) {
        struct stat st
        {
        };
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_mode & 07777;
    };
    for (const mode_t mode : { 0644, 0640, 0604, 0660, 0600, 0755, 0700 }) {
        SCOPED_TRACE(mode);
        const std::string tmd = Path("plan.tmd");
        Make(tmd, "old");
        ASSERT_EQ(::chmod(tmd.c_str(), mode), 0);
        ASSERT_TRUE(ReplaceFile(tmd, B("new")).ok());
        EXPECT_EQ(Text(tmd), "new");
        EXPECT_EQ(modeOf(tmd), mode);

        fs::create_symlink(tmd, Path("link.tmd"));
        ASSERT_TRUE(ReplaceFile(Path("link.tmd"), B("again")).ok());
        EXPECT_TRUE(fs::is_symlink(Path("link.tmd")));
        EXPECT_EQ(Text(tmd), "again");
        EXPECT_EQ(modeOf(tmd), mode);
        fs::remove(Path("link.tmd"));
        fs::remove(tmd);
    }
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(ReplaceFile(Path("fresh.tmd"), B("made")).ok());
    ::umask(mask);
    EXPECT_EQ(modeOf(Path("fresh.tmd")), 0644u);
    EXPECT_EQ(Entries(), 1u);
}

} // namespace
