/*
 * Tests the tmd command, which writes documents to files and shows them. Files go into the folder
 * of the TestFolder fixture, and their bytes are checked directly, through DeserializeDocument and
 * through the show command. The remaining tests separate two kinds of failure: bad arguments are
 * usage errors that leave no file behind, while files that cannot be read or written exit with 1.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "CliRun.h"
#include "cli/FileIo.h"
#include "core/document/DocumentFile.h"

using namespace tallymere;

namespace {

using TmdCommand = TestFolder;

TEST_F(TmdCommand, DefaultFileShowsBackUnchanged)
{
    const std::string file = Path("a.tmd");
    const auto w = RunCli({ "tmd", "write", file });
    ASSERT_EQ(w.code, 0) << w.err;
    const Bytes bytes = cli::ReadFileBytes(file);
    // The size of a document with default values; the sizes 655 and 659 in later tests are derived
    // from it.
    ASSERT_EQ(bytes.size(), 660u);

    const auto shown = RunCli({ "tmd", "show", file });
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(
        shown.out.rfind("mainInterest: 10\nmainPrincipal: 150000\nmainPayment: 1000\n", 0), 0u);
    EXPECT_NE(shown.out.find("\nname: New User\n"), std::string::npos);
    EXPECT_NE(shown.out.find("\ndividend2: 4\n"), std::string::npos);

    // Writing every shown field back gives the same bytes.
    std::vector<std::string> args = { "tmd", "write", Path("b.tmd"), "--" };
    std::istringstream lines(shown.out);
    for (std::string line; std::getline(lines, line);) {
        // Splitting at the first ": " leaves later ones in the value, and a field shown empty
        // would become "field=".
        const auto colon = line.find(": ");
        args.push_back(line.substr(0, colon) + "=" + line.substr(colon + 2));
    }
    // Four leading arguments plus one for each field, so a field left out by show would be noticed
    // here.
    ASSERT_EQ(args.size(), 4 + kDocumentFieldCount);
    ASSERT_EQ(RunCli(args).code, 0);
    // Equal bytes mean that the shown text loses nothing, including the digits of the numbers.
    EXPECT_EQ(cli::ReadFileBytes(Path("b.tmd")), bytes);
}

TEST_F(TmdCommand, FieldsReplaceDefaults)
{
    const std::string file = Path("c.tmd");
    // 3000000000 is above 2,147,483,647, the largest signed 32-bit value, so today has to be
    // handled as unsigned or wider.
    const auto w = RunCli({ "tmd", "write", file, "UserNetworth=-2500.75", "name=Zo\u00EB",
        "today=3000000000", "age=41", "Saved=-0.5", "--json" });
    ASSERT_EQ(w.code, 0) << w.err;
    EXPECT_EQ(w.out, "{\"file\":\"" + file + "\",\"bytes\":655}\n"); // "Zo\xEB" is 5 bytes shorter
    const auto doc = DeserializeDocument(cli::ReadFileBytes(file), CCorvaleDoc {});
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->UserNetworth, -2500.75);
    // The file holds the last letter as the single byte EB, and reading turns it back into UTF-8.
    EXPECT_EQ(doc->name, "Zo\u00EB");
    EXPECT_EQ(doc->today, 3000000000);
    EXPECT_EQ(doc->age, 41);

    const auto json = RunCli({ "tmd", "show", "--json", file });
    ASSERT_EQ(json.code, 0);
    EXPECT_NE(json.out.find("\"age\":41,\"name\":\"Zo\u00EB\","), std::string::npos);
    EXPECT_NE(json.out.find("\"today\":3000000000,"), std::string::npos);
    EXPECT_NE(json.out.find("\"Saved\":-0.5,"), std::string::npos);
    EXPECT_NE(json.out.find("\"UserNetworth\":-2500.75,"), std::string::npos);
}

TEST_F(TmdCommand, BadFieldsAreUsageErrorsAndWriteNothing)
{
    const std::string file = Path("d.tmd");
    // For today, -1 and 4294967296 = 2^32 lie just outside an unsigned 32-bit number. 1e309 is too
    // large for a double, and thousands separators are not accepted here.
    const std::vector<std::string> bad = { "nope=1", "age=1.5", "age=99999999999", "today=-1",
        "today=4294967296", "mainPrincipal=1,000", "mainPrincipal=", "name", "retireNote=x",
        "Saved=nan", "mainPrincipal=inf", "mainPrincipal=-inf", "rate=1e309" };
    for (const auto& pair : bad) {
        EXPECT_TRUE(IsOneLineUsageError(RunCli({ "tmd", "write", file, pair }))) << pair;
        // No valid write happens in this test, so a file found here was made by a refused pair.
        EXPECT_FALSE(std::filesystem::exists(file)) << pair;
    }
    for (const auto& args : std::vector<std::vector<std::string>> { { "tmd" }, { "tmd", "list" },
             { "tmd", "show" }, { "tmd", "write" }, { "tmd", "show", file, file } })
        EXPECT_TRUE(IsOneLineUsageError(RunCli(args))) << args.back();
}

TEST_F(TmdCommand, UnreadableAndShortFilesExitOne)
{
    const std::string file = Path("e.tmd");
    ASSERT_EQ(RunCli({ "tmd", "write", file }).code, 0);
    Bytes bytes = cli::ReadFileBytes(file);
    // One byte less than the full 660.
    bytes.resize(659);
    cli::WriteFileAtomically(Path("short.tmd"), bytes);
    const auto shortRead = RunCli({ "tmd", "show", Path("short.tmd") });
    EXPECT_EQ(shortRead.code, 1);
    // Nothing may be shown from a file that is cut short, not even the fields that are still
    // whole.
    EXPECT_EQ(shortRead.out, "");
    EXPECT_NE(shortRead.err.find("Unexpected file format."), std::string::npos);
    // The first newline is also the last character, so the message is exactly one line.
    EXPECT_EQ(shortRead.err.find('\n'), shortRead.err.size() - 1);

    EXPECT_EQ(RunCli({ "tmd", "show", Path("missing.tmd") }).code, 1);
    EXPECT_EQ(RunCli({ "tmd", "show", dir.string() }).code, 1);
    // Folders on the way to the file are not created; the write fails instead.
    EXPECT_EQ(RunCli({ "tmd", "write", Path("no/such/folder.tmd") }).code, 1);
}

} // namespace
