/*
 * Checks the mortgage command, the commands that share its options, and the mtg command that
 * writes and shows mortgage files. The figures are compared as the formatted texts the command
 * prints, then as a CSV schedule and as JSON. Bad command lines must end in a one-line usage
 * error. The file tests write with the command and read back with its show form, and once with the
 * core's own reader, so that the file itself is checked as well as the command's view of it.
 */
#include "CliRun.h"

#include "core/mortgage/MortgageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Expected values are texts and not numbers, so the thousands separators and the count of decimals
// are checked along with the figure.
struct MortgageCase
{
    const char* name;
    // Only the options that make the case: the test puts the command's name and a start date in
    // front.
    std::vector<std::string> args;
    // Solving from a payment does not return a round principal: 908.70 is already rounded to the
    // cent, and so gives 99,999.92 and not 100,000.00.
    const char* principal;
    const char* term;
    // At a rate of 0 the payment is the principal divided by the number of payments. The weekly
    // case gives 5200 / 52 = 100.00. The clamped case counts with the limits and not with the
    // typed 12,000,000 and 45: 10,000,000 / (30 * 12) = 27,777.78.
    const char* payment;
};

// 908.70 and 894.49 are the form's worked figures for 100,000 at 10 % over 25 years.
const MortgageCase kCases[] = {
    { "UnitedStates",
        { "--principal", "100000", "--rate", "10", "--years", "25", "--country", "us" },
        "100,000.00", "25", "908.70" },
    { "CanadaByDefault", { "--principal", "100,000", "--rate", "10", "--years", "25" },
        "100,000.00", "25", "894.49" },
    { "LoanIgnoresCanada", { "--loan", "--principal", "100000", "--rate", "10", "--years", "25" },
        "100,000.00", "25", "908.70" },
    { "SolveForPrincipal",
        { "--solve", "principal", "--payment", "908.70", "--rate", "10", "--years", "25",
            "--country", "13" },
        "99,999.92", "25", "908.70" },
    { "ClampsPrincipalAndTerm",
        { "--principal", "12000000", "--rate", "0", "--years", "45", "--frequency", "monthly" },
        "10,000,000.00", "30", "27,777.78" },
    { "ZeroRateWeekly",
        { "--principal", "5200", "--rate", "0", "--years", "1", "--frequency", "weekly" },
        "5,200.00", "1", "100.00" },
};

class Mortgage : public ::testing::TestWithParam<MortgageCase>
{
};

TEST_P(Mortgage, ShowsTheFormsTexts)
{
    const MortgageCase& c = GetParam();
    // The fixed start date keeps the cases independent of the day the tests run.
    std::vector<std::string> args { "mortgage", "--start", "2010-03-01" };
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult r = RunCli(args);
    // Stops here on a refusal, so the error text is reported and not three empty fields.
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Field(r.out, "principal"), c.principal);
    EXPECT_EQ(Field(r.out, "term"), c.term);
    EXPECT_EQ(Field(r.out, "payment"), c.payment);
}

INSTANTIATE_TEST_SUITE_P(Cli, Mortgage, ::testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MortgageCommand, SummaryAndScheduleAsCsv)
{
    // Starts on the 31st, a day many months lack: the monthly labels must still go on month by
    // month.
    const CliResult r = RunCli({ "mortgage", "--principal", "150000", "--rate", "10", "--years",
        "25", "--country", "us", "--start", "1997-01-31", "--schedule" });
    ASSERT_EQ(r.code, 0) << r.err;
    // The total comes from the unrounded payment: 300 times the shown 1,363.05 would be
    // 408,915.00.
    EXPECT_EQ(Field(r.out, "total"), "408,915.34");
    // One search covers the empty line before the summary, the summary, the column heading and the
    // first row's label, so their order and spacing are fixed too. The wording must match letter
    // by letter.
    EXPECT_NE(
        r.out.find(
            "\n\nTallymere  -  Mortgage Calculations.\n\nBased on a mortgage of $150,000.00.\n"
            "At an interest rate of 10.00%, ammortized over 25 year(s).\n"
            "With payments of $1,363.05, made monthly.\n"
            "Total cost of the mortgage: $408,915.34\n\n"
            "Payment,Interest Paid,Principal,Balance,Interest to Date,Total to Date\n01/97,"),
        std::string::npos)
        << r.out;
    // 300 monthly payments from 01/97 fill 25 calendar years, so the last falls in 12/21.
    EXPECT_NE(r.out.find("\n12/21,"), std::string::npos);
    std::istringstream in(r.out.substr(r.out.find("Payment,")));
    std::string line;
    // Starts at -1 because the column heading is the first line read: 301 lines give 300 rows. A
    // line after the schedule would be counted as well and fail the test.
    int rows = -1;
    while (std::getline(in, line))
        ++rows;
    EXPECT_EQ(rows, 300);
}

TEST(MortgageCommand, Json)
{
    // Payments every 14 days from 25 December 2037 put the second on 8 January 2038, and later
    // ones past 19 January 2038, where a signed 32-bit count of seconds ends.
    const CliResult r
        = RunCli({ "mortgage", "--json", "--principal", "100000", "--rate", "10", "--years", "1",
            "--country", "us", "--frequency", "bi-weekly", "--start", "2037-12-25", "--schedule" });
    ASSERT_EQ(r.code, 0) << r.err;
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the output and the order of its first keys.
    EXPECT_EQ(r.out.rfind("{\"principal\":100000,\"payment\":", 0), 0u) << r.out;
    // The pieces are searched for one by one, which leaves the figures between them open.
    // Bi-weekly labels carry the day, 25/12/37, where monthly ones show only month and year.
    for (const char* part :
        { "\"rate\":10,\"years\":1,\"periodsPerYear\":26,\"payments\":26,\"texts\":"
          "{\"principal\":\"100,000.00\",\"payment\":\"",
            "\"summary\":\"Tallymere  -  Mortgage Calculations.\\n\\nBased on a mortgage of "
            "$100,000.00.",
            "\"schedule\":[{\"label\":\"25/12/37\",\"interest\":", "{\"label\":\"08/01/38\"," }) {
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    }
}

// --canadian-exact compounds a Canadian rate exactly twice a year at every payment
// frequency, on every command built on the mortgage form; without it, the long-standing
// rule.
TEST(MortgageCommand, CanadianExact)
{
    const std::vector<std::string> biWeekly = { "--principal", "100000", "--rate", "10", "--years",
        "25", "--country", "canada", "--frequency", "bi-weekly", "--start", "2000-01-01" };
    // Puts the command and its own options first, then the shared loan, then the flag, so two runs
    // with the same arguments differ by the flag alone.
    const auto run = [&](std::vector<std::string> args, bool exact) {
        args.insert(args.end(), biWeekly.begin(), biWeekly.end());
        if (exact)
            args.push_back("--canadian-exact");
        return RunCli(args);
    };
    EXPECT_EQ(Field(run({ "mortgage" }, false).out, "payment"), "412.63");
    EXPECT_EQ(Field(run({ "mortgage" }, true).out, "payment"), "411.94");
    const CliResult plan = run({ "plan", "--cents" }, true);
    ASSERT_EQ(plan.code, 0) << plan.err;
    // The first interest shows the exact rule: 5 percent a half-year spread over 13 bi-weekly
    // periods is 1.05^(1/13) - 1 = 0.0037601, which on 100,000 is 376.01.
    EXPECT_NE(plan.out.find("\n1,2000-01-01,411.94,0.00,376.01,"), std::string::npos) << plan.out;
    for (const char* command : { "refinance", "lump-sum" }) {
        const CliResult standing = run({ command, "--payments-made", "26" }, false);
        const CliResult exact = run({ command, "--payments-made", "26" }, true);
        EXPECT_EQ(exact.code, 0) << command << exact.err;
        // Only a difference is asked for: the option must reach these commands' results, whatever
        // their figures are.
        EXPECT_NE(exact.out, standing.out) << command;
    }
}

TEST(MortgageCommand, BadUsage)
{
    // Each kind of fault has its own line: a missing figure, text that is no number, a fraction of
    // a year, an unknown word, a day that does not exist. Solving for the principal makes the
    // payment the required figure, so leaving it out is refused too.
    const std::vector<std::vector<std::string>> cases = {
        { "mortgage", "--principal", "100000", "--years", "25" },
        { "mortgage", "--principal", "abc", "--rate", "10", "--years", "25" },
        { "mortgage", "--principal", "1", "--rate", "10", "--years", "2.5" },
        { "mortgage", "--principal", "1", "--rate", "10", "--years", "25", "--frequency", "daily" },
        { "mortgage", "--principal", "1", "--rate", "10", "--years", "25", "--country", "mars" },
        { "mortgage", "--principal", "1", "--rate", "10", "--years", "25", "--solve", "rate" },
        { "mortgage", "--rate", "10", "--years", "25", "--solve", "principal" },
        { "mortgage", "--principal", "1", "--rate", "10", "--years", "25", "--start",
            "2010-02-30" },
        // Not finite: a bad value, never a figure computed at 0 or clamped.
        { "mortgage", "--principal", "100000", "--rate", "inf", "--years", "25" },
        { "mortgage", "--principal", "100000", "--rate", "nan", "--years", "25" },
        { "mortgage", "--principal", "1e309", "--rate", "10", "--years", "25" },
        { "mortgage", "--principal", "-inf", "--rate", "10", "--years", "25" },
        { "mortgage", "--solve", "principal", "--payment", "1e309", "--rate", "10", "--years",
            "25" },
        // Typed as into an edit: hexadecimal is no amount there.
        { "mortgage", "--principal", "0x1A", "--rate", "10", "--years", "25" },
        { "mtg" },
        { "mtg", "print", "x.mtg" },
    };
    for (const auto& args : cases)
        EXPECT_TRUE(IsOneLineUsageError(RunCli(args))) << args[1] << " " << args.back();
}

using MtgFiles = TestFolder;

TEST_F(MtgFiles, WriteThenShow)
{
    const std::string file = Path("home.mtg");
    CliResult r
        = RunCli({ "mtg", "write", file, "frequency=weekly", "principal=120000.5", "rate=7.25",
            "years=20", "payment=250", "start=2010-03-01", "title=Chalet été", "canada=0" });
    ASSERT_EQ(r.code, 0) << r.err;
    r = RunCli({ "mtg", "show", file });
    ASSERT_EQ(r.code, 0) << r.err;
    // The word typed is stored as a code, and show prints the code.
    EXPECT_EQ(Field(r.out, "frequency"), "5");
    EXPECT_EQ(Field(r.out, "principal"), "120000.5");
    EXPECT_EQ(Field(r.out, "years"), "20");
    EXPECT_EQ(Field(r.out, "date"), "2010-03-01");
    EXPECT_EQ(Field(r.out, "title"), "Chalet été");
    EXPECT_EQ(Field(r.out, "canada"), "0");

    // Fields not given take a new mortgage's figures.
    r = RunCli({ "mtg", "write", file, "title=Cabin", "start=0" });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Field(r.out, "bytes"), "46");
    r = RunCli({ "mtg", "show", "--json", file });
    ASSERT_EQ(r.code, 0) << r.err;
    // The whole line is compared, so nothing of the earlier file may remain: the principal is
    // 150000 and not 120000.5, and canada is true again. A start of 0 is the first day of Unix
    // time, 1970-01-01.
    EXPECT_EQ(r.out,
        "{\"frequency\":7,\"principal\":150000,\"rate\":10,\"years\":25,\"payment\":1000,"
        "\"start\":0,\"date\":\"1970-01-01\",\"title\":\"Cabin\",\"canada\":true}\n");
    // The unnamed stream lives until the end of this statement, which is long enough for the
    // iterators to read the file through its buffer.
    const auto record = tallymere::ReadMortgageRecord(tallymere::Bytes(
        std::istreambuf_iterator<char>(std::ifstream(file, std::ios::binary).rdbuf()), {}));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->title, "Cabin");
}

TEST_F(MtgFiles, BadFilesAndFields)
{
    const std::string shortFile = Path("short.lon");
    // The unnamed stream is closed at the end of the statement, so the text is in the file before
    // the command opens it.
    std::ofstream(shortFile, std::ios::binary) << "not a record";
    CliResult r = RunCli({ "mtg", "show", shortFile });
    // A file with the wrong content ends with code 1 and the reason, while a bad field further
    // down is a usage error.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Unexpected file format."), std::string::npos) << r.err;
    // A bad field leaves the old file as it was.
    EXPECT_TRUE(IsOneLineUsageError(RunCli({ "mtg", "write", shortFile, "years=0" })));
    // 12 is the length of "not a record": the refused write neither emptied nor replaced the file.
    EXPECT_EQ(fs::file_size(shortFile), 12u);

    EXPECT_EQ(RunCli({ "mtg", "show", Path("missing.mtg") }).code, 1);
    // Values just past an end (31 years, the day before 1970), unknown codes and names, a field
    // without "=", and figures that are not finite.
    for (const char* bad :
        { "years=31", "frequency=3", "colour=red", "canada=maybe", "start=1969-12-31", "rate",
            "principal=nan", "rate=inf", "payment=-inf", "principal=1e309" }) {
        EXPECT_TRUE(IsOneLineUsageError(RunCli({ "mtg", "write", Path("new.mtg"), bad }))) << bad;
        // Fields must be checked before the file is created. The cases share one path, so a file
        // left by one would also fail those after it.
        EXPECT_FALSE(fs::exists(Path("new.mtg"))) << bad;
    }
}

} // namespace
