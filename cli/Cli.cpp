#include "cli/Cli.h"

#include <algorithm>
#include <new>
#include <ostream>

#include "cli/Commands.h"

namespace tallymere::cli {

// Every command, one line each, in the order the command list shows them. Each name is
// a `const Command` defined (extern) in the command's own file; see cli/Commands.h.
#define TM_CLI_COMMANDS(X)                                                                         \
    X(kFormatCommand)                                                                              \
    X(kParseCommand)                                                                               \
    X(kMortgageCommand)                                                                            \
    X(kRefinanceCommand)                                                                           \
    X(kLumpSumCommand)                                                                             \
    X(kLoanCompareCommand)                                                                         \
    X(kMtgCommand)                                                                                 \
    X(kFormulaCommand)                                                                             \
    X(kBondCommand)                                                                                \
    X(kEffectiveRateCommand)                                                                       \
    X(kSavingsCommand)                                                                             \
    X(kStoreTextCommand)                                                                           \
    X(kStoreReadCommand)                                                                           \
    X(kTmdCommand)                                                                                 \
    X(kWizardCommand)                                                                              \
    X(kRetirementCommand)                                                                          \
    X(kRetCommand)                                                                                 \
    X(kReportCommand)                                                                              \
    X(kProfileCommand)                                                                             \
    X(kPasswordCommand)

#define TM_DECLARE_COMMAND(name) extern const Command name;
#define TM_COMMAND_ADDRESS(name) &name,
TM_CLI_COMMANDS(TM_DECLARE_COMMAND)

std::span<const Command* const> CommandTable()
{
    static const Command* const kTable[] = { TM_CLI_COMMANDS(TM_COMMAND_ADDRESS) };
    return kTable;
}

#undef TM_COMMAND_ADDRESS
#undef TM_DECLARE_COMMAND
#undef TM_CLI_COMMANDS

namespace {

constexpr std::string_view kProgram = "tallymere-calc";

std::string TopUsage()
{
    std::string text = "usage: tallymere-calc COMMAND [OPTIONS] [--json] [--] [VALUE...]\n"
                       "       tallymere-calc COMMAND --help\n\n"
                       "Household financial calculations from the command line. Every command\n"
                       "takes --json (one JSON object on standard output) and --help; -- ends\n"
                       "the options, so a value after it may begin with \"-\". Exit status: 0\n"
                       "success, 2 bad usage or value, 1 a file (or standard output) that cannot\n"
                       "be read or written.\n\n"
                       "commands:\n";
    std::size_t width = 0;
    for (const Command* c : CommandTable())
        width = std::max(width, c->name.size());
    for (const Command* c : CommandTable()) {
        text += "  ";
        text += c->name;
        text.append(width + 2 - c->name.size(), ' ');
        text += c->summary;
        text += '\n';
    }
    return text;
}

const Command* FindCommand(std::string_view name)
{
    for (const Command* c : CommandTable()) {
        if (c->name == name)
            return c;
    }
    return nullptr;
}

std::string WithNewline(std::string_view text)
{
    std::string s(text);
    if (s.empty() || s.back() != '\n')
        s += '\n';
    return s;
}

int RunCommand(
    const Command& command, std::span<const std::string> rest, std::ostream& out, std::ostream& err)
{
    const std::string prefix = std::string(kProgram) + " " + std::string(command.name) + ": ";
    try {
        const Args args = Args::Parse(rest, command.options);
        if (args.help()) {
            if (args.json()) {
                JsonValue help = JsonValue::Object();
                help.Set("command", command.name);
                help.Set("summary", command.summary);
                help.Set("usage", command.usage);
                out << help.Dump() << '\n';
            } else {
                out << WithNewline(command.usage);
            }
            return 0;
        }
        Output output(args.json());
        command.handler(args, output);
        out << output.Render();
        out.flush();
        return 0;
    } catch (const UsageError& e) {
        err << prefix << e.what() << '\n';
        return 2;
    } catch (const FileError& e) {
        err << prefix << e.what() << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        err << prefix << "out of memory\n";
        return 1;
    } catch (const std::exception& e) {
        err << prefix << e.what() << '\n';
        return 1;
    }
}

int RunArguments(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        err << kProgram << ": no command given (try tallymere-calc --help)\n";
        return 2;
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || first == "help") {
        if (args.size() >= 2 && first == "help") {
            if (const Command* c = FindCommand(args[1])) {
                out << WithNewline(c->usage);
                return 0;
            }
            err << kProgram << ": unknown command " << Quoted(args[1])
                << " (try tallymere-calc --help)\n";
            return 2;
        }
        out << TopUsage();
        return 0;
    }
    const Command* command = FindCommand(first);
    if (!command) {
        err << kProgram << ": unknown command " << Quoted(first)
            << " (try tallymere-calc --help)\n";
        return 2;
    }
    return RunCommand(*command, std::span<const std::string>(args).subspan(1), out, err);
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const int code = RunArguments(args, out, err);
    // A result that never reached standard output (a full disk, a closed pipe) is not
    // a success a script may rely on.
    out.flush();
    if (code == 0 && !out) {
        err << kProgram << ": cannot write standard output\n";
        return 1;
    }
    return code;
}

} // namespace tallymere::cli
