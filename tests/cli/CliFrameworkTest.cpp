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

constexpr OptionSpec kSpecs[] = { { "principal", true }, { "canada", false } };

struct ParseCase
{
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> positionals;
    std::optional<std::string> principal;
    bool canada;
};

class ArgsParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ArgsParse, SplitsOptionsFlagsAndValues)
{
    const auto& c = GetParam();
    const Args a = Args::Parse(c.args, kSpecs);
    EXPECT_EQ(a.positionals(), c.positionals);
    EXPECT_EQ(a.Value("principal"), c.principal);
    EXPECT_EQ(a.Flag("canada"), c.canada);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArgsParse,
    testing::Values(ParseCase { "Empty", {}, {}, std::nullopt, false },
        ParseCase { "ValueAndFlag", { "--principal", "150,000", "--canada", "x" }, { "x" },
            "150,000", true },
        ParseCase { "EqualsForm", { "--principal=-5" }, {}, "-5", false },
        ParseCase { "ValueMayBeginWithDash", { "--principal", "-inf" }, {}, "-inf", false },
        ParseCase { "LastOneWins", { "--principal", "1", "--principal", "2" }, {}, "2", false },
        ParseCase {
            "NegativeNumberIsValue", { "-5", "-.5" }, { "-5", "-.5" }, std::nullopt, false },
        ParseCase { "NumberTextsAreValues", { "-inf", "-NaN", "-infinity", "-0x1A" },
            { "-inf", "-NaN", "-infinity", "-0x1A" }, std::nullopt, false },
        ParseCase { "DoubleDashEndsOptions", { "--", "--canada", "-inf" }, { "--canada", "-inf" },
            std::nullopt, false },
        ParseCase { "LoneDashIsValue", { "-" }, { "-" }, std::nullopt, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArgsParseErrors, AreUsageErrors)
{
    const std::vector<std::vector<std::string>> bad = { { "--principal" }, { "--nope" }, { "-x" },
        { "-i" }, { "-info" }, { "--canada=1" }, { "--json=yes" } };
    for (const auto& args : bad)
        EXPECT_THROW(Args::Parse(args, kSpecs), UsageError) << args[0];
}

TEST(Arguments, NumbersAndIntegers)
{
    EXPECT_EQ(NumberArgument(" 12.5 "), 12.5);
    EXPECT_EQ(NumberArgument("0x1p3"), 8.0);
    EXPECT_EQ(NumberArgument("1e308"), 1e308);
    for (const char* bad : { "", " ", "abc", "12abc", "1,000", "$5", "nan", "-inf", "infinity",
             "1e309", "-1e309", "0x1p1024" })
        EXPECT_THROW(NumberArgument(bad), UsageError) << bad;
    EXPECT_THROW(NumberArgument(std::string("1\0002", 3)), UsageError);
    // Only the commands that show such values take them.
    EXPECT_TRUE(std::isnan(AnyNumberArgument("nan")));
    EXPECT_EQ(AnyNumberArgument("-inf"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(AnyNumberArgument("1e309"), std::numeric_limits<double>::infinity());
    EXPECT_THROW(AnyNumberArgument("12abc"), UsageError);

    // Amounts as typed into an edit: inner separators, decimal only, finite.
    EXPECT_EQ(AmountArgument(" 150,000.50 "), 150000.5);
    EXPECT_EQ(AmountArgument("-1e3"), -1000);
    for (const char* bad : { "", ",100", "100,", "0x1A", "inf", "nan", "1e309", "12abc", "1 2" })
        EXPECT_THROW(AmountArgument(bad), UsageError) << bad;

    EXPECT_EQ(IntegerArgument("+42", 0, 100), 42);
    EXPECT_EQ(IntegerArgument("-7", -10, 10), -7);
    for (const char* bad : { "", "4.5", "x", "+-3", "101", "99999999999999999999" })
        EXPECT_THROW(IntegerArgument(bad, 0, 100), UsageError) << bad;
}

TEST(Json, EscapesAndNonFiniteNumbers)
{
    JsonValue o = JsonValue::Object();
    o.Set("text", "first");
    o.Set("escaped", "a\"b\\c\n\x01");
    o.Set("bad", std::string("\xFF\xC0\x80x"));
    o.Set("nan", std::nan(""));
    o.Set("negnan", -std::nan(""));
    o.Set("inf", std::numeric_limits<double>::infinity());
    o.Set("ninf", -std::numeric_limits<double>::infinity());
    o.Set("tenth", 0.1);
    o.Set("negzero", -0.0);
    o.Set("list", JsonValue::ArrayOf(std::vector<std::string> { "x", "y" }));
    o.Set("text", "replaced");
    EXPECT_EQ(o.Dump(),
        R"({"text":"replaced","escaped":"a\"b\\c\n\u0001","bad":")"
        "\uFFFD\uFFFD\uFFFD"
        R"(x","nan":"nan","negnan":"nan","inf":"inf",)"
        R"("ninf":"-inf","tenth":0.10000000000000001,"negzero":-0,"list":["x","y"]})");
}

TEST(Json, BadUtf8BecomesReplacement)
{
    // A surrogate, an overlong form, a cut sequence; a valid euro sign stays.
    EXPECT_EQ(ValidUtf8("\xED\xA0\x80|\xE0\x80\xAF|\xE2\x82|\xE2\x82\xAC"),
        "\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD|\u20AC");
}

TEST(Quoted, EscapesControlsAndCutsLongTexts)
{
    EXPECT_EQ(Quoted("a\nb\xFF\u20AC"), "'a\\x0Ab\\xFF\u20AC'");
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
        EXPECT_NE(help.out.find("  " + std::string(c->name) + " "), std::string::npos) << c->name;
        const auto own = RunCli({ std::string(c->name), "--help" });
        EXPECT_EQ(own.code, 0) << c->name;
        EXPECT_EQ(own.out.rfind("usage: tallymere-calc " + std::string(c->name), 0), 0u) << c->name;
        const auto json = RunCli({ std::string(c->name), "--json", "--help" });
        EXPECT_EQ(json.out.rfind("{\"command\":", 0), 0u) << c->name;
    }
}

// A full disk or a closed pipe on standard output: the result was lost, so not exit 0.
TEST(Cli, OutputThatCannotBeWrittenExitsOne)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> {
             { "format", "amount", "1" }, { "--help" }, { "parse", "--json", "7.50" } }) {
        std::ostringstream out, err;
        out.setstate(std::ios::badbit);
        EXPECT_EQ(tallymere::cli::Run(args, out, err), 1) << args[0];
        EXPECT_EQ(err.str(), "tallymere-calc: cannot write standard output\n") << args[0];
    }
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(tallymere::cli::Run({ "format", "nope" }, out, err), 2); // the usage error stands
}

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
        std::filesystem::current_path(home);
        TestFolder::TearDown();
    }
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
    WriteFileAtomically(path, Bytes { 4, 5 });
    EXPECT_EQ(ReadFileBytes(path), (Bytes { 4, 5 }));
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(TempFolder, FailedWriteKeepsOldContentAndLeavesNoTemporary)
{
    // A directory in the target's place is not replaced.
    const auto target = dir / "busy";
    std::filesystem::create_directories(target / "inner");
    EXPECT_THROW(WriteFileAtomically(target.string(), Bytes { 1 }), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(target / "inner"));
    EXPECT_EQ(EntryCount(), 1u);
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
    std::vector<std::string> pieces = { "--json", "--help", "--", "-", "-x", "--x=", "=", "", "nan",
        "-inf", "1e999999", "0x1p-1074", "1,234.56", "12a34", "\xFF\xFE", "a\nb",
        std::string("\0", 1), std::string(5000, '9'), "amount", "fine", "blank", "show", "write",
        "name=x", "age=1e3", "/nonexistent/dir/f.tmd", "today=-1", "--principal", "--years",
        "--residual-years", "--note", "yearsToRetirement=66", "planName=x" };
    for (const Command* c : CommandTable())
        pieces.emplace_back(c->name);
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> args;
        const int n = static_cast<int>(rng() % 6);
        for (int k = 0; k < n; ++k)
            args.push_back(pieces[rng() % pieces.size()]);
        if (!args.empty() && (rng() % 2))
            args[0] = std::string(CommandTable()[rng() % CommandTable().size()]->name);
        const auto r = RunCli(args);
        ASSERT_TRUE(r.code == 0 || r.code == 1 || r.code == 2);
        if (r.code == 2) {
            ASSERT_TRUE(IsOneLineUsageError(r)) << r.err;
        } else if (r.code == 1) {
            ASSERT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        }
    }
}

} // namespace
