/*
 * Runs the profile and password commands and compares what they print. The profile tests pass
 * amounts as options and check the totals, the net worth and their formatted texts. The password
 * command reads standard input, so RunWithInput puts a string behind std::cin while RunCli runs.
 * The hash printed by one run then goes to the next as an argument.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

// Runs tallymere-calc with text on its standard input.
CliResult RunWithInput(const std::vector<std::string>& args, const std::string& input)
{
    std::istringstream in(input);
    std::streambuf* saved = std::cin.rdbuf(in.rdbuf());
    CliResult r = RunCli(args);
    // The old buffer has to be back before in is destroyed, or std::cin would be left pointing to
    // a dead buffer.
    std::cin.rdbuf(saved);
    // The error state belongs to std::cin and not to the buffer, so an end of input met in this
    // run must not carry over to the next.
    std::cin.clear();
    return r;
}

// Removes newlines at the end only, so that output can be compared with a literal or passed on as
// an argument.
std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace

TEST(ProfileCommandsTest, TotalsAndNetWorthAsTheSheetShowsThem)
{
    const struct
    {
        const char* name;
        std::vector<std::string> args;
        // Compared as a whole string, so key order, number format and the single blank shown for a
        // zero total all count.
        const char* json;
    } rows[] = {
        { "first run", {},
            R"({"totalIncome":0,"totalAssets":0,"totalDebt":0,"netWorth":0,"texts":{"totalIncome":" ","totalAssets":" ","totalDebt":" ","netWorth":" "}})" },
        // The profile sheet's worked figures: 51,000.00 income, -50,000.00 net worth.
        { "negative net worth",
            { "--salary", "50000", "--investment", "1,000", "--home", "100000", "--card-debt",
                "150000" },
            R"({"totalIncome":51000,"totalAssets":100000,"totalDebt":150000,"netWorth":-50000,"texts":{"totalIncome":"51,000.00","totalAssets":"100,000.00","totalDebt":"150,000.00","netWorth":"-50,000.00"}})" },
        { "emptied edit counts as zero", { "--salary", "", "--boat", "12.5" },
            R"({"totalIncome":0,"totalAssets":12.5,"totalDebt":0,"netWorth":12.5,"texts":{"totalIncome":" ","totalAssets":"12.50","totalDebt":" ","netWorth":"12.50"}})" },
    };
    for (const auto& row : rows) {
        std::vector<std::string> args = { "profile", "--json" };
        args.insert(args.end(), row.args.begin(), row.args.end());
        const CliResult r = RunCli(args);
        // EXPECT rather than ASSERT lets the remaining rows run after a failure.
        EXPECT_EQ(r.code, 0) << row.name << r.err;
        EXPECT_EQ(Trimmed(r.out), row.json) << row.name;
    }
}

TEST(ProfileCommandsTest, TextOutputAndBadAmounts)
{
    const CliResult r = RunCli({ "profile", "--home", "100000", "--home-debt", "150000" });
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Net Worth: $ -50,000.00\n"), std::string::npos) << r.out;
    // These are a word, a value that is not finite, one too large for a double, and a currency
    // sign.
    for (const char* bad : { "abc", "nan", "1e999", "$5" })
        EXPECT_TRUE(IsOneLineUsageError(RunCli({ "profile", "--car", bad }))) << bad;
}

TEST(ProfileCommandsTest, PasswordHashThenVerify)
{
    const CliResult hashed = RunWithInput({ "password", "hash" }, "correct horse\n");
    ASSERT_EQ(hashed.code, 0) << hashed.err;
    const std::string stored = Trimmed(hashed.out);
    // The encoded hash names its algorithm at the front, and the password must not be readable
    // anywhere in it.
    EXPECT_TRUE(stored.starts_with("$argon2id$"));
    EXPECT_EQ(stored.find("correct horse"), std::string::npos);

    EXPECT_EQ(RunWithInput({ "password", "verify", stored }, "correct horse\n").code, 0);
    // A line end of CR LF is accepted like a plain LF, so neither counts as part of the password.
    EXPECT_EQ(RunWithInput({ "password", "verify", stored }, "correct horse\r\n").code, 0);
    const CliResult wrong = RunWithInput({ "password", "verify", stored }, "Correct horse\n");
    // A wrong password exits with 1 and prints nothing on standard output; the message must not
    // repeat what was typed.
    EXPECT_EQ(wrong.code, 1);
    EXPECT_TRUE(wrong.out.empty());
    EXPECT_EQ(wrong.err.find("horse"), std::string::npos);
}

TEST(ProfileCommandsTest, PasswordUsage)
{
    EXPECT_TRUE(IsOneLineUsageError(RunWithInput({ "password" }, "x\n")));
    // A password given on the command line is refused; it is taken from standard input only.
    EXPECT_TRUE(IsOneLineUsageError(RunWithInput({ "password", "hash", "secret" }, "x\n")));
    EXPECT_TRUE(IsOneLineUsageError(RunWithInput({ "password", "verify" }, "x\n")));
    // The stored text equals the input here, so a plain string comparison would accept it. It has
    // to be refused because it is no hash.
    EXPECT_TRUE(
        IsOneLineUsageError(RunWithInput({ "password", "verify", "plain text" }, "plain text\n")));
    // Input with no line at all is refused, and so is a password of 5,000 characters.
    EXPECT_TRUE(IsOneLineUsageError(RunWithInput({ "password", "hash" }, "")));
    EXPECT_TRUE(
        IsOneLineUsageError(RunWithInput({ "password", "hash" }, std::string(5000, 'x') + "\n")));
}
