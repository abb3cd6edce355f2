/*
 * Provides two separate commands: one works out a user's income, assets, debt and net worth, the
 * other hashes or verifies a password. The profile command drives the sheet's model through the
 * same events a user would cause, page by page, and the totals collect in a fresh document that is
 * read once the model has finished. The password command reads one line from standard input into a
 * string that is wiped after use. EchoOff hides the typing for as long as that read lasts.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "cli/Commands.h"
#include "core/profile/Password.h"
#include "core/profile/ProfileFields.h"
#include "core/profile/ProfileModel.h"

namespace tallymere::cli {
namespace {

// An amount as typed into one of the sheet's edits: empty (the edit emptied, which the
// sheet counts as zero) or what an amount edit takes.
void CheckAmountText(std::string_view option, const std::string& text)
{
    // Spaces and tabs alone count as an emptied edit, so they are accepted before the number check
    // could refuse them.
    if (text.find_first_not_of(" \t") == std::string::npos)
        return;
    // The parsed value is dropped; RunProfile hands the model the typed text itself.
    try {
        AmountArgument(text);
    } catch (const UsageError& e) {
        throw UsageError(std::string(e.what()) + " for --" + std::string(option));
    }
}

void DeclareProfile(CommandOptions& o)
{
    for (const ProfileAmountLine& f : kProfileAmountLines) {
        // The check holds a view of the option's name in the table, not a copy, so the table has
        // to outlive the declared options.
        o.Value(f.option, "AMOUNT", "the amount typed into the sheet's edit (empty counts as 0)",
            [name = std::string_view(f.option)](
                const std::string& t) { CheckAmountText(name, t); });
    }
}

void DeclarePassword(CommandOptions& o)
{
    o.Positionals("hash | verify STORED", "what to do; the password is read from standard input");
}

// The user fills the pages in their order, leaving each edit given, as the sheet is
// used: so the Debt page works from the asset total the Assets page has just stored.
void RunProfile(const Args& args, Output& out)
{
    // The model writes its totals into this document, and the JSON output reads them from there.
    CCorvaleDoc doc;
    ProfileSheetModel model(doc);
    ProfileInputs inputs;
    for (ProfilePage page : { ProfilePage::Income, ProfilePage::Assets, ProfilePage::Debt }) {
        // Each event returns the texts as the sheet now shows them. They replace the inputs so
        // that the next event starts from the current edits, not from stale ones.
        inputs.texts = model.ActivatePage(page, inputs).texts;
        for (const ProfileAmountLine& f : kProfileAmountLines) {
            // Within a page the edits are filled in table order, whatever the order on the command
            // line. A field of another page waits for that page's turn.
            const auto value = args.Value(f.option);
            if (!value || f.page != page)
                continue;
            CheckAmountText(f.option, *value);
            // The new text has to be in the inputs before LeaveField, which is given the whole
            // set.
            inputs[f.field] = *value;
            inputs.texts = model.LeaveField(f.field, inputs).texts;
        }
        // Done for a page with no options too, so all three pages are opened and left on every
        // run.
        inputs.texts = model.LeavePage(page, inputs).texts;
    }
    model.Finish();
    const ProfileDisplay& shown = model.Display();

    if (out.json()) {
        JsonValue& root = out.root();
        // The numbers come from the document and the texts from the sheet. They can differ: a
        // total of 0.05 stays a number here while its text is blank.
        root["totalIncome"] = doc.UserTotalincome;
        root["totalAssets"] = doc.UserTotalassets;
        root["totalDebt"] = doc.UserTotaldebt;
        root["netWorth"] = doc.UserNetworth;
        JsonValue& texts = root["texts"] = JsonValue::object();
        texts["totalIncome"] = shown.totalIncomeText;
        texts["totalAssets"] = shown.totalAssetsText;
        texts["totalDebt"] = shown.totalDebtText;
        texts["netWorth"] = shown.netWorthText;
        return;
    }
    out.Line("Total Income: $ " + shown.totalIncomeText);
    out.Line("Total Assets: $ " + shown.totalAssetsText);
    out.Line("Total Debt: $ " + shown.totalDebtText);
    out.Line("Net Worth: $ " + shown.netWorthText);
}

// In bytes. The error message in ReadPasswordLine spells the number out, so both must change
// together.
constexpr std::size_t kLongestPassword = 4096;

// Turns the terminal's echo off while the password is typed, and back on after.
class EchoOff
{
public:
    EchoOff()
    {
        // With piped input, or a terminal whose settings cannot be read, nothing is changed and no
        // prompt appears; active stays false and the destructor does nothing.
        if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0)
            return;
        termios quiet = saved;
        // Only the echo bit is cleared, so line editing and the interrupt key still work.
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        // The prompt goes to standard error, which leaves standard output with the result alone.
        if (active)
            std::cerr << "Password: " << std::flush;
    }
    // Also runs when the read throws, so an error does not leave the terminal silent.
    ~EchoOff()
    {
        if (!active)
            return;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The user's Enter was not echoed, so the cursor is still on the prompt's line.
        std::cerr << '\n';
    }
    // A copy would restore the terminal a second time.
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios saved {};
    bool active = false;
};

// One line of standard input, without its line end, in a buffer that never moves (so
// wiping it wipes every copy). The caller wipes it.
void ReadPasswordLine(std::string& line)
{
    // Reserving the full length up front keeps push_back from reallocating, which would leave part
    // of the password behind in freed memory.
    line.reserve(kLongestPassword + 1);
    EchoOff quiet;
    std::istream& in = std::cin;
    // Tells an empty line from no input at all: a lone newline gives an empty password, while
    // immediate end of input is an error.
    bool any = false;
    for (char c; in.get(c);) {
        any = true;
        if (c == '\n')
            break;
        // Tested before the byte is added, so 4096 bytes fit and one more throws. The wipe happens
        // here because the exception skips the caller's.
        if (line.size() == kLongestPassword) {
            WipeSecret(line);
            throw UsageError("the password is longer than 4096 bytes");
        }
        line.push_back(c);
    }
    // Input with CRLF line ends leaves a carriage return, which is not part of the password. Only
    // one is removed.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (!any)
        throw UsageError("no password on standard input");
}

void RunPassword(const Args& args, Output& out)
{
    const auto& values = args.positionals();
    const std::string action = values.empty() ? std::string() : values[0];
    if (action == "hash") {
        if (values.size() != 1)
            throw UsageError("hash takes no value: the password is read from standard input");
        std::string password;
        ReadPasswordLine(password);
        const std::string stored = HashPassword(password);
        // Wiped before the result is looked at, so the failure path below leaves no password
        // behind either.
        WipeSecret(password);
        if (stored.empty())
            throw FileError("not enough memory to hash the password");
        if (out.json())
            out.root()["stored"] = stored;
        else
            out.Line(stored);
        return;
    }
    if (action == "verify") {
        if (values.size() != 2)
            throw UsageError("verify takes the STORED text; the password is read from standard "
                             "input");
        // Checked before the read, so nobody types a password for a text that could not be
        // verified.
        if (!IsStoredPasswordHash(values[1]))
            throw UsageError("STORED is not a password hash made by Tallymere");
        std::string password;
        ReadPasswordLine(password);
        const bool matches = VerifyPassword(password, values[1]);
        WipeSecret(password);
        // A mismatch is raised as an error to give the exit status 1 that the help promises;
        // "matches" is therefore only ever printed as true.
        if (!matches)
            throw FileError("the password does not match");
        out.Field("matches", true);
        return;
    }
    throw UsageError(action.empty() ? "give hash or verify" : "unknown action " + Quoted(action));
}

} // namespace

extern const Command kProfileCommand = { "profile", "user profile totals and net worth",
    ""
    "The totals and the net worth as the profile sheet shows them once the amounts are\n"
    "typed into its pages (amounts not given are those of a first run, 0). A total below\n"
    "0.10 shows as a blank; a negative net worth as \"-\" and its magnitude. With --json:\n"
    "{\"totalIncome\", \"totalAssets\", \"totalDebt\", \"netWorth\" (numbers), \"texts\": {the\n"
    "same four as shown}}.",
    DeclareProfile, RunProfile };

extern const Command kPasswordCommand = { "password", "the program password's stored form",
    ""
    "hash reads one line from standard input (the terminal does not echo it) and prints\n"
    "the text the program stores for that password in init/pw: an Argon2id string with\n"
    "its own fresh salt. verify reads one line and exits 0 when it is the password of\n"
    "STORED, 1 when it is not. The password is never taken as an argument.",
    DeclarePassword, RunPassword };

} // namespace tallymere::cli
