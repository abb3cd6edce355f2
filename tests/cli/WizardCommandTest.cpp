/*
 * Runs the wizard command through RunCli and looks for single fields in its text and JSON output,
 * then checks that unusable input ends in a one-line usage error.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Puts the command word first, so the tests list only options.
Strings Wizard(Strings extra)
{
    Strings args = { "wizard" };
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

TEST(WizardCommand, ShowsTheResultPageAsTheFormDoes)
{
    // 894.49: 100,000 at 10 % compounded twice a year, 25 years monthly.
    const CliResult r = RunCli(Wizard({ "--page", "mortgage-payment", "--amount", "100000",
        "--rate", "10", "--years", "25", "--country", "canada" }));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("payment: 894.49\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("rate: 10.00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("period: per month.\n"), std::string::npos) << r.out;
}

TEST(WizardCommand, JsonOfAPrincipalPageHasNoPeriodAndTheYearsLimited)
{
    const CliResult r = RunCli(Wizard({ "--page", "loan-principal", "--amount", "200", "--rate",
        "8", "--years", "45", "--frequency", "bi-weekly", "--json" }));
    ASSERT_EQ(r.code, 0) << r.err;
    // The 45 years asked for come back as 30, so a long term is cut down and not refused.
    EXPECT_NE(r.out.find("\"term\":\"30\""), std::string::npos) << r.out;
    // A principal is a single sum, so the key stays but holds null, unlike the "per month." of a
    // payment page.
    EXPECT_NE(r.out.find("\"period\":null"), std::string::npos) << r.out;
}

TEST(WizardCommand, RefusesWhatTheInputPageRefuses)
{
    // The amount and the rate of 0.05 are numbers, but too small to be accepted. The last row
    // lacks --years.
    const Strings bad[] = {
        { "--page", "house", "--amount", "1", "--rate", "5", "--years", "5" },
        { "--page", "loan-payment", "--amount", "0.05", "--rate", "5", "--years", "5" },
        { "--page", "loan-payment", "--amount", "1000", "--rate", "0.05", "--years", "5" },
        { "--page", "loan-payment", "--amount", "1000", "--rate", "inf", "--years", "5" },
        { "--page", "loan-payment", "--amount", "1000", "--rate", "5", "--years", "2.5" },
        { "--page", "loan-payment", "--amount", "1000", "--rate", "5" },
    };
    // Positions 1 and 3 hold the page and the amount, so each row must keep that order for a
    // readable message.
    for (const Strings& args : bad)
        EXPECT_TRUE(IsOneLineUsageError(RunCli(Wizard(args)))) << args[1] << " " << args[3];
}

} // namespace
