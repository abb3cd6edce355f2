/*
 * Runs ParseCommandLine over argument lists, given without the program's name, and compares the
 * command, names or error it returns. The first test covers lists that are accepted, the second
 * lists that are refused along with the argument to blame.
 */
#include "core/app/CommandLine.h"

#include <gtest/gtest.h>

namespace tallymere {
namespace {

using Command = CommandLineInfo::ShellCommand;
using Error = CommandLineInfo::Error;

// Switches start with "-" or "/", may be in capitals and may follow the file. An absolute path
// also starts with "/", so "/home/u/plan.tmd" has to come out as a file while "/p" is a switch.
// After "--" even "/p" is a file name, though switches given before it still count.
TEST(CommandLineTest, SwitchesAndFilesAsTheDesktopPassesThem)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        Command command;
        std::string fileName;
        std::string printerName;
        // True for the embedding and automation switches, which otherwise leave the command alone:
        // with a file it is still FileOpen, without one FileNew.
        bool skipsTip;
    };
    const Case cases[] = {
        { "nothing", {}, Command::FileNew, "", "", false },
        { "file", { "plan.tmd" }, Command::FileOpen, "plan.tmd", "", false },
        { "absolute file", { "/home/u/plan.tmd" }, Command::FileOpen, "/home/u/plan.tmd", "",
            false },
        { "print", { "-p", "plan.tmd" }, Command::FilePrint, "plan.tmd", "", false },
        { "print after the file", { "plan.tmd", "/p" }, Command::FilePrint, "plan.tmd", "", false },
        { "print to", { "-pt", "plan.tmd", "Office" }, Command::FilePrintTo, "plan.tmd", "Office",
            false },
        { "print in capitals", { "/P", "plan.tmd" }, Command::FilePrint, "plan.tmd", "", false },
        { "dde", { "-dde" }, Command::FileDDE, "", "", false },
        { "dde slash", { "/dde" }, Command::FileDDE, "", "", false },
        { "embedding", { "-Embedding" }, Command::FileNew, "", "", true },
        { "automation", { "/automation", "plan.tmd" }, Command::FileOpen, "plan.tmd", "", true },
        // A file whose name looks like a switch, after "--".
        { "dash dash", { "--", "-p" }, Command::FileOpen, "-p", "", false },
        { "slash p file after dash dash", { "-p", "--", "/p" }, Command::FilePrint, "/p", "",
            false },
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure below, as the expectations do not carry it
        // themselves.
        SCOPED_TRACE(c.name);
        const CommandLineInfo info = ParseCommandLine(c.arguments);
        EXPECT_TRUE(info.ok());
        EXPECT_EQ(info.shellCommand, c.command);
        EXPECT_EQ(info.fileName, c.fileName);
        EXPECT_EQ(info.printerName, c.printerName);
        EXPECT_EQ(info.SkipsTip(), c.skipsTip);
    }
}

// A bad switch is refused even when a usable file follows it. With -pt the first name is the file
// and the second the printer, so "Office" is fine there and "x" is one too many, whereas without
// it a second name is already extra.
TEST(CommandLineTest, RefusesWhatItCannotCarryOut)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        Error error;
        // Holds the argument exactly as typed, dashes included, and is empty when the trouble is
        // something left out, since there is no argument to point at.
        std::string badArgument;
    };
    const Case cases[] = {
        { "unknown switch", { "-x", "plan.tmd" }, Error::UnknownSwitch, "-x" },
        { "unknown long switch", { "--help" }, Error::UnknownSwitch, "--help" },
        { "lone dash", { "-" }, Error::UnknownSwitch, "-" },
        { "register is not ours", { "-Register" }, Error::UnknownSwitch, "-Register" },
        { "print without file", { "-p" }, Error::MissingFile, "" },
        { "print to without printer", { "-pt", "plan.tmd" }, Error::MissingPrinter, "" },
        { "two files", { "a.tmd", "b.tmd" }, Error::ExtraArgument, "b.tmd" },
        { "print to with a third name", { "-pt", "a.tmd", "Office", "x" }, Error::ExtraArgument,
            "x" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLineInfo info = ParseCommandLine(c.arguments);
        EXPECT_EQ(info.error, c.error);
        EXPECT_EQ(info.badArgument, c.badArgument);
    }
}

} // namespace
} // namespace tallymere
