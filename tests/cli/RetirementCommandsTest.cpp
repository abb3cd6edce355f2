/*
 * Runs the retirement planner, the plan file commands and the report, and checks what they print
 * and write. Files made by one command are read back by another command or by the core reader, so
 * writing and reading are held against each other. Tests whose expected text contains a calendar
 * year pass --date, which keeps them independent of the day they run. The bad cases tell usage
 * errors apart from files that cannot be read, which exit with 1.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "CliRun.h"
#include "cli/FileIo.h"
#include "core/retirement/RetirementFile.h"
#include "core/retirement/RetirementModel.h"

using namespace tallymere;

namespace {

using RetirementCommands = TestFolder;

// Finds the part anywhere in the text, so callers put a newline into the part where it has to
// start or end a line.
bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(RetirementCommands, FirstRunPlan)
{
    // The date fixes the first row at 2026. With 35 saving years from age 30 the last row is 2026
    // + 34 = 2060, at age 64.
    const auto r = RunCli({ "retirement", "--date", "2026-01-15" });
    ASSERT_EQ(r.code, 0) << r.err;
    // A prefix match, which pins the first four lines and their order. The income at retirement is
    // the required income grown by 3 % inflation: 35,000 * 1.03^35 = 98,485.19.
    EXPECT_EQ(r.out.rfind("requiredIncome: 35,000.00\nincomeAtRetirement: 98,485.19\n"
                          "annualContribution: 6,524.70\ntotalSaved: 1,124,316.27\n",
                  0),
        0u);
    EXPECT_TRUE(Has(r.out, "Invested at 8.00%, for 35 years.\n"));
    EXPECT_TRUE(Has(r.out, "\n2026,30,"));
    EXPECT_TRUE(Has(r.out, "\n2060,64,"));
}

TEST_F(RetirementCommands, OptionsAsTyped)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> args;
        const char* expected;
    };
    // Values outside the planner's range are not all refused: 60 residual years come back as 50
    // with exit code 0, and a zero return becomes a tiny positive one. With both rates at 0 the
    // total is a plain sum, 25 * 35,000 + 500,000 = 1,375,000. The one-year case stops before the
    // year's digits because no --date is given.
    const Case cases[] = {
        { "indexed", { "--indexed" }, "\"annualContribution\":\"8,030.20\"" },
        // From the help page's example.
        { "saved", { "--saved", "20,000" }, "\"annualContribution\":\"4,808.64\"" },
        { "residualYearsLimited", { "--residual-years", "60" }, "\"residualYears\":50" },
        { "zeroReturnReplaced", { "--return", "0" }, "\"return\":1.000000013351432e-10" },
        { "oneYear", { "--years", "1", "--age", "64" }, "\"rows\":[{\"year\":" },
        { "zeroRatesExact", { "--return", "0", "--inflation", "0" },
            "\"totalSaved\":\"1,375,000.00\"" },
        { "inflationAtItsLimit", { "--inflation", "100" }, "\"inflation\":100" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = { "retirement", "--json" };
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = RunCli(args);
        // ASSERT leaves the whole test, so the cases after a failing one do not run; the trace
        // above names the case that failed.
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(Has(r.out, c.expected)) << r.out;
    }
}

TEST_F(RetirementCommands, BadValues)
{
    // 70 is an integer outside the range and x is no integer at all, and the two get different
    // messages.
    const auto years = RunCli({ "retirement", "--years", "70" });
    EXPECT_TRUE(IsOneLineUsageError(years));
    EXPECT_TRUE(Has(years.err, "Please enter an integer between 1 and 65."));
    EXPECT_TRUE(Has(RunCli({ "retirement", "--years", "x" }).err, "Please enter an integer."));
    EXPECT_TRUE(IsOneLineUsageError(RunCli({ "retirement", "--income", "12a" })));
}

TEST_F(RetirementCommands, PlanFileWrittenShownAndRefused)
{
    const std::string file = Path("a.ret");
    // The pairs change just the members they name. The income text and the required income checked
    // below are defaults that were never given here.
    const auto w = RunCli({ "ret", "write", file, "planName=Boat", "indexed=1" });
    ASSERT_EQ(w.code, 0) << w.err;
    // Reads the bytes with the core reader rather than with ret show, so a mistake shared by the
    // two commands could not hide itself.
    const auto plan = ReadRetirementPlan(cli::ReadFileBytes(file));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->planName, "Boat");
    EXPECT_EQ(plan->indexed, 1);
    EXPECT_EQ(plan->currentIncomeText, "50,000.00");
    EXPECT_EQ(plan->requiredIncome, 35000);

    const auto shown = RunCli({ "ret", "show", file });
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(shown.out.rfind("yearsToRetirement: 35\nresidualYears: 25\n", 0), 0u);
    EXPECT_TRUE(Has(shown.out, "\nplanName: Boat\n"));

    EXPECT_TRUE(IsOneLineUsageError(RunCli({ "ret", "write", file, "yearsToRetirement=0" })));
    auto bytes = cli::ReadFileBytes(file);
    // One byte short is enough for the file to be refused. The command was typed correctly, so
    // this is exit code 1 and not a usage error.
    bytes.resize(bytes.size() - 1);
    cli::WriteFileAtomically(file, bytes);
    const auto cut = RunCli({ "ret", "show", file });
    EXPECT_EQ(cut.code, 1);
    EXPECT_TRUE(Has(cut.err, "Unexpected file format."));
}

TEST_F(RetirementCommands, ReportOfADocument)
{
    const std::string file = Path("a.tmd");
    // Two years keep the report to two rows, short enough to compare as a whole, spaces included.
    ASSERT_EQ(RunCli({ "tmd", "write", file, "Years=2", "name=Ann" }).code, 0);
    const auto r = RunCli({ "report", file, "--date", "1997-07-01" });
    ASSERT_EQ(r.code, 0) << r.err;
    // The contribution is the one the planner works out from the file's plan.
    const auto planned = RunCli({ "retirement", "--years", "2", "--date", "1997-07-01" });
    EXPECT_EQ(Field(planned.out, "annualContribution"), "225,663.18");
    EXPECT_EQ(r.out,
        "                       RETIREMENT SAVINGS PROJECTION\n"
        "Name:           Ann\n"
        "Current Age:    30\n"
        "Inflation:      3.00%\n"
        "Average Return: 8.00%\n"
        "Year   Age   Annual Contribution\n"
        "____   ___   ___________________\n"
        "1997    30        225,663.18\n"
        "1998    31        225,663.18\n");
    // The note's amount takes the place of the planned contribution. It starts in the same column
    // as the longer 225,663.18 did, eight spaces after the age, so amounts are not aligned on the
    // right. The closing bracket and brace show that this row ends the output.
    const auto note
        = RunCli({ "report", file, "--note", "6,524.70", "--json", "--date", "1997-07-01" });
    ASSERT_EQ(note.code, 0) << note.err;
    EXPECT_TRUE(Has(note.out, "\"1998    31        6,524.70\"]}")) << note.out;
    EXPECT_EQ(RunCli({ "report", Path("missing.tmd") }).code, 1);
}

} // namespace
