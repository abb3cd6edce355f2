/*
 * Checks what tallymere-calc's commands are built on: splitting an argument list, turning texts
 * into numbers, printing JSON, quoting bad input, and reading or replacing files. Argument tests
 * go through RunCli, so a case is a list of words with the exit code and texts it must yield. The
 * helpers are also called directly, where a refusal is a thrown UsageError or FileError instead of
 * an exit code. The file tests each get a temporary folder, and the random test at the end works
 * inside one because some commands write files.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <unistd.h>

#include <gtest/gtest.h>

#include "CliRun.h"
#include "cli/Commands.h"
#include "cli/FileIo.h"

using namespace tallymere;
using namespace tallymere::cli;

namespace {

// How an argument list is split into options, flags and values, seen through two small
// commands: store-read (one option with a value, then texts) and parse.
struct ParseCase
{
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<std::string> args;
    // All of standard output, compared exactly, with the final newline.
    const char* out;
};

class ArgsParse : public testing::TestWithParam<ParseCase>
{
};

// The expected texts show where each word went. With --default 150 the text x still reads as 0,
// while the text error yields the default, so an output of -5 proves that -5 arrived as the
// option's value.
TEST_P(ArgsParse, SplitsOptionsFlagsAndValues)
{
    const auto& c = GetParam();
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
}

// A word with a leading dash is a value when it reads as a number: store-text prints hundredths,
// so -.5 gives -50 and -0x1A, which is -26, gives -2600. After a bare -- even --json is only a
// text, and parse shows it as 0.
INSTANTIATE_TEST_SUITE_P(Cases, ArgsParse,
    testing::Values(ParseCase { "ValueAndFlag", { "store-read", "--default", "150", "--json", "x" },
                        "{\"values\":[0]}\n" },
        ParseCase { "EqualsForm", { "store-read", "--default=-5", "error" }, "-5\n" },
        ParseCase { "EmptyValue", { "profile", "--salary", "", "--json" },
            "{\"totalIncome\":0,\"totalAssets\":0,\"totalDebt\":0,\"netWorth\":0,\"texts\":{"
            "\"totalIncome\":\" \",\"totalAssets\":\" \",\"totalDebt\":\" \",\"netWorth\":\" "
            "\"}}\n" },
        ParseCase { "ValueMayBeginWithDash", { "store-read", "--default", "-5", "error" }, "-5\n" },
        ParseCase { "NegativeNumberIsValue", { "store-text", "-5", "-.5" }, "-500\n-50\n" },
        ParseCase { "NumberTextsAreValues", { "store-text", "-inf", "-NaN", "-infinity", "-0x1A" },
            "error\nerror\nerror\n-2600\n" },
        ParseCase { "DoubleDashEndsOptions", { "parse", "--", "--json", "-5" }, "0\n-5\n" },
        ParseCase { "ValuesNamedAsCommands", { "parse", "--", "mortgage", "--help" }, "0\n0\n" },
        ParseCase { "LoneDashIsValue", { "parse", "-" }, "0\n" }),
    [](const auto& info) { return std::string(info.param.name); });

// Each refused list names what is wrong in its one line.
TEST(ArgsParseErrors, AreUsageErrorsNamingTheOption)
{
    // Each list is paired with a text its error line must contain. The words -i and -info begin
    // like -inf, which is taken as a value, so they pin that a number text must match whole to
    // escape being read as an option.
    const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
        { { "store-read", "--default" }, "--default" },
        { { "store-read", "--nope", "x" }, "--nope" },
        { { "store-read", "-x" }, "-x" },
        { { "store-read", "-i" }, "-i" },
        { { "store-read", "-info" }, "-info" },
        { { "store-read", "--json=yes", "x" }, "--json" },
        { { "store-read", "--=1", "x" }, "--" },
        // A value taken whole, so its own check names it.
        { { "store-read", "--default", "-inf", "x" }, "not a finite number" },
        // Given twice where one is allowed.
        { { "store-read", "--default", "1", "--default", "2", "x" }, "--default" },
        { { "mortgage", "--principal", "1", "--rate", "10", "--rate", "9", "--years", "25" },
            "--rate" },
        // An option that needs another.
        { { "mortgage", "--principal", "1", "--rate", "10", "--years", "25", "--payment", "9" },
            "--payment requires --solve" },
        // A missing option that must be given.
        { { "bond", "--face", "1000", "--coupon", "10", "--rate", "12", "--term", "10", "--years",
              "5" },
            "--frequency is required" },
    };
    for (const auto& [args, named] : bad) {
        const CliResult r = RunCli(args);
        EXPECT_TRUE(IsOneLineUsageError(r)) << args[1] << r.err;
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
    }
}

// A command that takes no values refuses a stray one, naming it.
TEST(ArgsParseErrors, StrayArgumentIsRefused)
{
    // Each list must be complete and valid as it stands; a missing option would fail before the
    // stray word is looked at.
    const std::vector<std::vector<std::string>> commands = {
        { "mortgage", "--principal", "100000", "--rate", "10", "--years", "25" },
        { "refinance", "--principal", "100000", "--rate", "10", "--years", "25" },
        { "lump-sum", "--principal", "100000", "--rate", "10", "--years", "25" },
        { "loan-compare" },
        { "bond", "--face", "1000", "--coupon", "10", "--rate", "12", "--term", "10", "--years",
            "5", "--frequency", "annual" },
        { "effective-rate", "--nominal", "10", "--periods", "12" },
        { "savings", "--mode", "goal", "--years", "30", "--rate", "10", "--amount", "100000" },
        { "wizard", "--page", "mortgage-payment", "--amount", "100000", "--rate", "10", "--years",
            "25" },
        { "retirement" },
        { "profile" },
    };
    // Taken by value, since the loop adds a word to its copy.
    for (std::vector<std::string> args : commands) {
        // The clean run comes first: once it exits 0, the refusal below can only be due to the
        // added word.
        EXPECT_EQ(RunCli(args).code, 0) << args[0];
        args.emplace_back("extra");
        const CliResult r = RunCli(args);
        EXPECT_TRUE(IsOneLineUsageError(r)) << args[0];
        EXPECT_EQ(r.err, "tallymere-calc " + args[0] + ": unexpected argument 'extra'\n");
    }
}

TEST(Arguments, AmountAtN)
{
    // The text splits at the @ sign: the amount before it may hold separators, and the integer
    // after it must lie from 1 to 360, both ends included. So 5000@0 and 5000@361 fail by one.
    const AmountAt a = AmountAtArgument("5,000.50@12", 1, 360);
    EXPECT_EQ(a.amount, 5000.5);
    EXPECT_EQ(a.n, 12);
    EXPECT_EQ(AmountAtArgument("-1@360", 1, 360).n, 360);
    for (const char* bad :
        { "", "5000", "@12", "5000@", "5000@0", "5000@361", "x@1", "5@1.5", "inf@1", "5@@1" })
        EXPECT_THROW(AmountAtArgument(bad, 1, 360), UsageError) << bad;
}

TEST(Arguments, NumbersAndIntegers)
{
    EXPECT_EQ(NumberArgument(" 12.5 "), 12.5);
    // A hexadecimal float: 1 times 2 to the power 3.
    EXPECT_EQ(NumberArgument("0x1p3"), 8.0);
    EXPECT_EQ(NumberArgument("1e308"), 1e308);
    // The last three are well-formed but beyond the largest double, about 1.8e308, so they are
    // refused instead of becoming infinity.
    for (const char* bad : { "", " ", "abc", "12abc", "1,000", "$5", "nan", "-inf", "infinity",
             "1e309", "-1e309", "0x1p1024" })
        EXPECT_THROW(NumberArgument(bad), UsageError) << bad;
    // The explicit length keeps all three bytes: 1, a NUL and 2. A parser that stopped at the NUL
    // would see a plain 1 and accept it.
    EXPECT_THROW(NumberArgument(std::string("1\0002", 3)), UsageError);
    // Only the commands that show such values take them.
    EXPECT_TRUE(std::isnan(AnyNumberArgument("nan")));
    EXPECT_EQ(AnyNumberArgument("-inf"), -std::numeric_limits<double>::infinity());
    // Overflow turns into infinity here, where NumberArgument throws for the same text.
    EXPECT_EQ(AnyNumberArgument("1e309"), std::numeric_limits<double>::infinity());
    EXPECT_THROW(AnyNumberArgument("12abc"), UsageError);

    // Amounts as typed into an edit: inner separators, decimal only, finite.
    EXPECT_EQ(AmountArgument(" 150,000.50 "), 150000.5);
    // An exponent is still decimal, so it passes, while 0x1A below does not.
    EXPECT_EQ(AmountArgument("-1e3"), -1000);
    // A separator counts only between digits, so a leading or trailing comma is refused, as is a
    // blank inside the number.
    for (const char* bad : { "", ",100", "100,", "0x1A", "inf", "nan", "1e309", "12abc", "1 2" })
        EXPECT_THROW(AmountArgument(bad), UsageError) << bad;

    EXPECT_EQ(IntegerArgument("+42", 0, 100), 42);
    EXPECT_EQ(IntegerArgument("-7", -10, 10), -7);
    // 101 is one past the upper bound; the twenty nines do not fit a 64-bit integer and must be
    // refused, not wrapped into the range.
    for (const char* bad : { "", "4.5", "x", "+-3", "101", "99999999999999999999" })
        EXPECT_THROW(IntegerArgument(bad, 0, 100), UsageError) << bad;
}

TEST(Json, EscapesAndNonFiniteNumbers)
{
    // Keys are printed in the order they were first set. The second assignment to text at the end
    // changes its value but leaves it in first place.
    JsonValue o = JsonValue::object();
    o["text"] = "first";
    o["escaped"] = "a\"b\\c\n\x01";
    // None of the first three bytes can start a valid sequence here, so each becomes its own
    // replacement character and the x survives.
    o["bad"] = std::string("\xFF\xC0\x80x");
    o["cut"] = std::string("\xE2\x82|");
    // JSON has no literal for these values, so they are written as strings; the sign of a NaN is
    // dropped, that of an infinity kept.
    o["nan"] = std::nan("");
    o["negnan"] = -std::nan("");
    o["inf"] = std::numeric_limits<double>::infinity();
    o["ninf"] = -std::numeric_limits<double>::infinity();
    o["tenth"] = 0.1;
    o["whole"] = 150000.0;
    // The largest double below 1e17. It is still written out in digits, while 1e17 itself switches
    // to exponent form.
    o["big"] = 99999999999999984.0;
    o["huge"] = 1e17;
    o["tiny"] = 1e-5;
    o["list"] = std::vector<std::string> { "x", "y" };
    o["nested"] = std::vector<double> { 2.5, -3.0 };
    o["text"] = "replaced";
    EXPECT_EQ(JsonText(o),
        R"({"text":"replaced","escaped":"a\"b\\c\n\u0001","bad":")"
        "\uFFFD\uFFFD\uFFFD"
        R"(x","cut":")"
        "\uFFFD\uFFFD"
        R"(|","nan":"nan","negnan":"nan","inf":"inf",)"
        R"("ninf":"-inf","tenth":0.1,"whole":150000,"big":99999999999999984,"huge":1e+17,)"
        R"("tiny":1e-05,"list":["x","y"],"nested":[2.5,-3]})");
}

// Replacement goes byte by byte: the three-byte surrogate gives three replacement characters and
// the two bytes of the cut sequence give two. The bars between the parts show that no good byte
// after a bad one is swallowed.
TEST(Json, BadUtf8BecomesReplacement)
{
    // A surrogate, an overlong form, a cut sequence; a valid euro sign stays.
    EXPECT_EQ(ValidUtf8("\xED\xA0\x80|\xE0\x80\xAF|\xE2\x82|\xE2\x82\xAC"),
        "\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD|\u20AC");
}

TEST(Quoted, EscapesControlsAndCutsLongTexts)
{
    // The newline and the stray byte show as a backslash, x and two hex digits, so the quoted text
    // stays on one line; the valid euro sign is kept.
    EXPECT_EQ(Quoted("a\nb\xFF\u20AC"), "'a\\x0Ab\\xFF\u20AC'");
    // Of 100 characters, 60 are kept; the dots stand inside the closing quote.
    EXPECT_EQ(Quoted(std::string(100, 'x')), "'" + std::string(60, 'x') + "...'");
}

TEST(Cli, TopLevelUsage)
{
    EXPECT_TRUE(IsOneLineUsageError(RunCli({})));
    EXPECT_TRUE(IsOneLineUsageError(RunCli({ "nope" })));
    EXPECT_TRUE(IsOneLineUsageError(RunCli({ "--nope" })));
    const auto help = RunCli({ "--help" });
    EXPECT_EQ(help.code, 0);
    for (const Command* c : CommandTable()) {
        // The blanks around the name make it match as a whole word in the list, not as part of a
        // longer name.
        EXPECT_NE(help.out.find("  " + std::string(c->name) + " "), std::string::npos) << c->name;
        const auto own = RunCli({ std::string(c->name), "--help" });
        EXPECT_EQ(own.code, 0) << c->name;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(own.out.rfind("usage: tallymere-calc " + std::string(c->name), 0), 0u) << c->name;
        const auto json = RunCli({ std::string(c->name), "--json", "--help" });
        EXPECT_EQ(json.out.rfind("{\"command\":", 0), 0u) << c->name;
    }
}

// A full disk or a closed pipe on standard output: the result was lost, so not exit 0.
TEST(Cli, OutputThatCannotBeWrittenExitsOne)
{
    // One list each for text output, help and JSON output.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> {
             { "format", "amount", "1" }, { "--help" }, { "parse", "--json", "7.50" } }) {
        std::ostringstream out, err;
        // With badbit set, every write to the stream fails. Run is called directly because RunCli
        // makes its own working streams.
        out.setstate(std::ios::badbit);
        EXPECT_EQ(tallymere::cli::Run(args, out, err), 1) << args[0];
        EXPECT_EQ(err.str(), "tallymere-calc: cannot write standard output\n") << args[0];
    }
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(tallymere::cli::Run({ "format", "nope" }, out, err), 2); // the usage error stands
}

// Adds to TestFolder a way back to the starting directory, for tests that move into their folder.
class TempFolder : public TestFolder
{
protected:
    void SetUp() override
    {
        TestFolder::SetUp();
        home = std::filesystem::current_path();
    }
    void TearDown() override
    {
        // Leave the folder before the base class deletes it; otherwise the process would stay in a
        // removed directory and later calls to current_path would fail.
        std::filesystem::current_path(home);
        TestFolder::TearDown();
    }
    // Counts direct entries only, not those in subfolders, which is enough to notice a temporary
    // file left beside the target.
    std::size_t EntryCount() const
    {
        return static_cast<std::size_t>(std::distance(
            std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
    }
    std::filesystem::path home;
};

TEST_F(TempFolder, AtomicWriteReplacesAndReadsBack)
{
    const std::string path = (dir / "a.bin").string();
    WriteFileAtomically(path, Bytes { 1, 2, 3 });
    // Shorter than the first content, so a write over the old bytes without truncation would leave
    // the 3 behind.
    WriteFileAtomically(path, Bytes { 4, 5 });
    EXPECT_EQ(ReadFileBytes(path), (Bytes { 4, 5 }));
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(TempFolder, FailedWriteKeepsOldContentAndLeavesNoTemporary)
{
    // A directory in the target's place is not replaced.
    const auto target = dir / "busy";
    // The inner folder makes the target a non-empty directory and shows afterwards whether its
    // content survived.
    std::filesystem::create_directories(target / "inner");
    EXPECT_THROW(WriteFileAtomically(target.string(), Bytes { 1 }), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(target / "inner"));
    // Only busy itself is counted, so the failed write took its temporary away.
    EXPECT_EQ(EntryCount(), 1u);
    // Here the parent folder does not exist, and the write fails without making it.
    EXPECT_THROW(WriteFileAtomically((dir / "missing" / "f").string(), Bytes { 1 }), FileError);
    EXPECT_THROW(ReadFileBytes((dir / "missing").string()), FileError);
    EXPECT_THROW(ReadFileBytes(dir.string()), FileError);
}

// No argument list may crash the program or print more than one line for a usage
// error: random lists from texts that trip parsers.
TEST_F(TempFolder, RandomArgumentListsNeverCrash)
{
    // Commands that write files write them here, whatever name they are given.
    std::filesystem::current_path(dir);
    // The NUL needs its explicit length of 1, or the string would be empty. The nonexistent path
    // gives commands a file they can neither read nor create.
    std::vector<std::string> pieces = { "--json", "--help", "--", "-", "-x", "--x=", "=", "", "nan",
        "-inf", "1e999999", "0x1p-1074", "1,234.56", "12a34", "\xFF\xFE", "a\nb",
        std::string("\0", 1), std::string(5000, '9'), "amount", "fine", "blank", "show", "write",
        "name=x", "age=1e3", "/nonexistent/dir/f.tmd", "today=-1", "--principal", "--years",
        "--residual-years", "--note", "yearsToRetirement=66", "planName=x" };
    for (const Command* c : CommandTable())
        pieces.emplace_back(c->name);
    // A fixed seed gives the same 3000 lists on each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> args;
        // From 0 to 5 words, so the empty list is tried as well.
        const int n = static_cast<int>(rng() % 6);
        for (int k = 0; k < n; ++k)
            args.push_back(pieces[rng() % pieces.size()]);
        // About half the lists get a real command as first word; without this many would stop at
        // an unknown command and never reach a command's own parsing.
        if (!args.empty() && (rng() % 2))
            args[0] = std::string(CommandTable()[rng() % CommandTable().size()]->name);
        const auto r = RunCli(args);
        ASSERT_TRUE(r.code == 0 || r.code == 1 || r.code == 2);
        // The exit code decides what is checked: a usage error must leave standard output empty,
        // while for exit 1 only the error text is looked at.
        if (r.code == 2) {
            ASSERT_TRUE(IsOneLineUsageError(r)) << r.err;
        } else if (r.code == 1) {
            ASSERT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        }
    }
}

} // namespace
