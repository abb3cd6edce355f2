#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "CliRun.h"
#include "cli/Commands.h"
#include "cli/FileIo.h"

using namespace tallymere;
using namespace tallymere::cli;

namespace {

namespace fs = std::filesystem;

class FileIo : public TestFolder
{
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        // A read or write that blocks on a FIFO ends the test run instead of hanging it.
        ::alarm(20);
    }
    void TearDown() override
    {
        ::alarm(0);
        TestFolder::TearDown();
    }
    static std::string Text(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

struct NodeCase
{
    const char* name;
    // Makes the node at path; false when this machine does not allow it (a device node
    // needs root).
    std::function<bool(const std::string& path)> make;
    fs::file_type type;
};

const NodeCase kNodes[] = {
    { "Fifo", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
        fs::file_type::fifo },
    { "Directory", [](const std::string& p) { return fs::create_directory(p); },
        fs::file_type::directory },
    // The numbers of /dev/null: writing to it, were it ever opened, does no harm.
    { "CharacterDevice",
        [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
        fs::file_type::character },
};

class NotRegular : public FileIo, public testing::WithParamInterface<NodeCase>
{
};

// Only regular files are read or replaced: the node stays, the command exits 1 with one
// line saying why, and a FIFO never blocks the reader.
TEST_P(NotRegular, IsNeitherReadNorReplaced)
{
    const NodeCase& c = GetParam();
    const std::string node = Path("node");
    if (!c.make(node))
        GTEST_SKIP() << "cannot make a " << c.name << " here";
    ASSERT_EQ(::symlink("node", Path("link").c_str()), 0);
    for (const std::string& path : { node, Path("link") }) {
        for (const std::vector<std::string>& args :
            { std::vector<std::string> { "mtg", "write", path },
                std::vector<std::string> { "tmd", "write", path, "age=40" } }) {
            const CliResult r = RunCli(args);
            EXPECT_EQ(r.code, 1) << args[0] << " " << path;
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
            EXPECT_EQ(fs::symlink_status(node).type(), c.type);
            EXPECT_TRUE(fs::is_symlink(Path("link")));
        }
        for (const char* command : { "mtg", "tmd" }) {
            const CliResult r = RunCli({ command, "show", path });
            EXPECT_EQ(r.code, 1) << command << " " << path;
            EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        }
    }
    // Nothing was left beside it: the node and the link only.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

INSTANTIATE_TEST_SUITE_P(Cli, NotRegular, testing::ValuesIn(kNodes),
    [](const auto& info) { return std::string(info.param.name); });

// A save through a symbolic link replaces the file the link points to, keeps that
// file's permissions and leaves the link a link.
TEST_F(FileIo, WriteFollowsLinksToTheFile)
{
    fs::create_directories(dir / "real");
    const std::string file = Path("real/plan.bin");
    WriteFileAtomically(file, Bytes { 'o', 'l', 'd' });
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // A relative link read against its own folder, through a second link.
    fs::create_directories(dir / "links");
    ASSERT_EQ(::symlink("../real/plan.bin", Path("links/first").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "links/first").c_str(), Path("second").c_str()), 0);

    WriteFileAtomically(Path("second"), Bytes { 'n', 'e', 'w' });
    EXPECT_EQ(Text(file), "new");
    EXPECT_EQ(ReadFileBytes(Path("second")), (Bytes { 'n', 'e', 'w' }));
    EXPECT_TRUE(fs::is_symlink(Path("second")));
    EXPECT_TRUE(fs::is_symlink(Path("links/first")));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);
}

TEST_F(FileIo, DanglingLinkCreatesItsFileAndALoopFails)
{
    ASSERT_EQ(::symlink("made.mtg", Path("pointer.mtg").c_str()), 0);
    const CliResult r = RunCli({ "mtg", "write", Path("pointer.mtg") });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Path("made.mtg"))));
    EXPECT_TRUE(fs::is_symlink(Path("pointer.mtg")));

    ASSERT_EQ(::symlink("loop-b", Path("loop-a").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a", Path("loop-b").c_str()), 0);
    const CliResult loop = RunCli({ "mtg", "write", Path("loop-a") });
    EXPECT_EQ(loop.code, 1);
    EXPECT_TRUE(fs::is_symlink(Path("loop-a")));
    EXPECT_TRUE(fs::is_symlink(Path("loop-b")));
}

// A file the user made read-only is refused as the program's Save refuses it, also
// through a link; the next save of a file removes what killed saves of it left.
TEST_F(FileIo, ReadOnlyFileIsRefusedAndDeadSavesAreSweptUp)
{
    const std::string plan = Path("plan.tmd");
    std::ofstream(plan) << "old";
    fs::permissions(plan, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(::symlink("plan.tmd", Path("link.tmd").c_str()), 0);
    for (const std::string& path : { plan, Path("link.tmd") }) {
        const CliResult r = RunCli({ "tmd", "write", path, "age=40" });
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err.rfind("tallymere-calc tmd: cannot write '", 0), 0u) << r.err;
        EXPECT_TRUE(r.err.ends_with("': Permission denied\n")) << r.err;
        EXPECT_EQ(Text(plan), "old");
    }

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string left = Path("new.mtg.tmp-" + std::to_string(child) + "-7");
    std::ofstream(left) << "half";
    ASSERT_EQ(RunCli({ "mtg", "write", Path("new.mtg") }).code, 0);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
}

} // namespace
