/*
 * Turns an argument list into one command's run and an exit status. Run calls RunArguments, which
 * answers the general help requests itself and otherwise finds the command in the table and passes
 * the remaining arguments to RunCommand. There the arguments are brought into one strict form,
 * parsed by a newly declared CLI11 application and given to the command's handler, whose output is
 * written only once the handler has returned. Errors travel as exceptions and become a message on
 * err and a status in RunCommand. The same declarations also feed the help texts and the JSON
 * description.
 */
#include "cli/Cli.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <ostream>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "core/support/AmountText.h"

namespace tallymere::cli {

// Every command, one line each, in the order the command list shows them. Each name is
// a `const Command` defined (extern) in the command's own file; see cli/Commands.h.
#define TM_CLI_COMMANDS(X)                                                                         \
    X(kFormatCommand)                                                                              \
    X(kParseCommand)                                                                               \
    X(kMortgageCommand)                                                                            \
    X(kRefinanceCommand)                                                                           \
    X(kLumpSumCommand)                                                                             \
    X(kPlanCommand)                                                                                \
    X(kCostCommand)                                                                                \
    X(kCompareCommand)                                                                             \
    X(kLoanCompareCommand)                                                                         \
    X(kMtgCommand)                                                                                 \
    X(kFormulaCommand)                                                                             \
    X(kBondCommand)                                                                                \
    X(kEffectiveRateCommand)                                                                       \
    X(kSavingsCommand)                                                                             \
    X(kTvmCommand)                                                                                 \
    X(kCashFlowCommand)                                                                            \
    X(kDebtsCommand)                                                                               \
    X(kStoreTextCommand)                                                                           \
    X(kStoreReadCommand)                                                                           \
    X(kTmdCommand)                                                                                 \
    X(kWizardCommand)                                                                              \
    X(kRetirementCommand)                                                                          \
    X(kRetCommand)                                                                                 \
    X(kReportCommand)                                                                              \
    X(kProfileCommand)                                                                             \
    X(kPasswordCommand)

// The list is expanded twice, first into declarations and then into addresses, so a command added
// to it is declared and entered in the table in one step. A listed name that is defined nowhere
// fails at link time.
#define TM_DECLARE_COMMAND(name) extern const Command name;
#define TM_COMMAND_ADDRESS(name) &name,
TM_CLI_COMMANDS(TM_DECLARE_COMMAND)

std::span<const Command* const> CommandTable()
{
    // The table holds addresses only, so it does not depend on when the Command objects in other
    // files are initialised. Being static, it outlives the span returned.
    static const Command* const kTable[] = { TM_CLI_COMMANDS(TM_COMMAND_ADDRESS) };
    return kTable;
}

#undef TM_COMMAND_ADDRESS
#undef TM_DECLARE_COMMAND
#undef TM_CLI_COMMANDS

namespace {

constexpr std::string_view kProgram = "tallymere-calc";

// The exit statuses promised here are the values returned by RunCommand, RunArguments and Run;
// change them together.
constexpr std::string_view kProgramDescription
    = "Household financial calculations from the command line. Every command\n"
      "takes --json (one JSON object on standard output) and --help; -- ends\n"
      "the options, so a value after it may begin with \"-\". Exit status: 0\n"
      "success, 2 bad usage or value, 1 a file (or standard output) that cannot\n"
      "be read or written.";

// CLI11's layout with the program's own usage line first and lower-case headings.
class HelpFormatter : public CLI::Formatter
{
public:
    HelpFormatter()
    {
        label("Options", "options");
        label("Positionals", "values");
        label("REQUIRED", "(required)");
        column_width(34);
    }

    std::string make_usage(const CLI::App* app, std::string name) const override
    {
        // Only the application itself has no parent, which is how the general usage is told from a
        // command's.
        if (!app->get_parent()) {
            return "usage: " + name + " COMMAND [OPTIONS] [--json] [--] [VALUE...]\n       " + name
                + " COMMAND --help\n";
        }
        std::string usage = "usage: " + name + " [OPTIONS]";
        // A command without declared values has no such option and gets a usage line without them.
        // For parse, the line ends in "[OPTIONS] [--] TEXT...".
        if (const CLI::Option* p = app->get_option_no_throw(std::string(kPositionalsName)))
            usage += " [--] " + p->get_type_name();
        return usage + "\n";
    }

    // A command's one-line summary is its CLI11 description and stands near the top, while its
    // long description is the footer and comes last; DeclareCommands stores them that way.
    std::string make_help(
        const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override
    {
        std::string text = make_usage(app, name);
        text += "\n";
        text += app->get_parent() ? app->get_description() + "\n"
                                  : std::string(kProgramDescription) + "\n";
        text += make_positionals(app);
        text += make_groups(app, mode);
        text += make_subcommands(app, mode);
        if (!app->get_footer().empty())
            text += "\n" + app->get_footer() + "\n";
        return text;
    }
};

// Every command on one CLI11 application, declared afresh for each run.
std::unique_ptr<CLI::App> DeclareCommands()
{
    auto app = std::make_unique<CLI::App>(std::string(kProgramDescription), std::string(kProgram));
    // A CLI11 subcommand takes over its parent's formatter at the moment it is added, so this must
    // come before the loop.
    app->formatter(std::make_shared<HelpFormatter>());
    // With no arguments this removes the application's own help flag, as RunArguments answers
    // general help before any parsing. Each command gets its own flag in the loop.
    app->set_help_flag();
    for (const Command* c : CommandTable()) {
        CLI::App* sub = app->add_subcommand(std::string(c->name), std::string(c->summary));
        sub->set_help_flag("-h,--help", "this help (with --json, as one JSON object)");
        sub->footer(std::string(c->description));
        sub->group("commands");
        CommandOptions options(*sub);
        // --json is declared on each command before its own options, so no command may declare an
        // option of that name itself.
        options.Flag("json", "print one JSON object instead of text");
        if (c->declare)
            c->declare(options);
    }
    return app;
}

// Names match exactly, with no abbreviations and no case folding. Null means unknown, and the
// callers turn it into status 2.
const Command* FindCommand(std::string_view name)
{
    for (const Command* c : CommandTable()) {
        if (c->name == name)
            return c;
    }
    return nullptr;
}

// Tells a value such as "-5" from an option, so that users need "--" only for other texts that
// begin with a dash. A lone "-" is too short to count here.
bool LooksLikeNegativeNumber(std::string_view arg)
{
    if (arg.size() < 2 || arg[0] != '-')
        return false;
    // The second character decides: "-5abc" is also taken as a value, so it is the command's own
    // reading that judges it, not the option parser.
    if ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.')
        return true;
    // "-inf", "-nan", "-infinity": number texts too, whatever a command makes of them.
    std::size_t used = 0;
    ParseCNumber(arg, &used);
    // The whole text must have been read as a number: "-inf" uses 4 of 4 characters and passes,
    // while "-info" uses 4 of 5 and is treated as an option.
    return used == arg.size();
}

// The arguments in the one form CLI11 is handed: "--name" then its value as two
// arguments (so the value is taken as it is: "-5", "-inf" or empty), "--flag", and the
// values last after "--". A text that begins with "-" and reads as a number ("-5",
// "-inf") is a value, as are all after "--"; "-h" is --help. What no declaration knows
// is refused here, with a message that names it.
std::vector<std::string> CliArguments(const CLI::App& command, std::span<const std::string> args)
{
    // Two lists, so that options and values may be mixed on the command line: "a --json b" becomes
    // "--json -- a b".
    std::vector<std::string> options;
    std::vector<std::string> values;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The size test comes first and protects arg[0] and arg[1]; an empty text and a lone "-"
        // are values.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-' || LooksLikeNegativeNumber(arg)) {
            values.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h") {
            options.emplace_back("--help");
            continue;
        }
        // Short options other than -h do not exist, so one dash before anything that is not a
        // number is refused here.
        if (arg[1] != '-')
            throw UsageError(
                "unknown option " + Quoted(arg) + " (use -- before a value that begins with -)");
        std::string_view body = std::string_view(arg).substr(2);
        std::optional<std::string> inlineValue;
        // Only the first "=" splits, so "--flow=a=b" has the value "a=b". "--flow=" gives an empty
        // value, which the optional keeps apart from no value at all.
        if (const auto eq = body.find('='); eq != std::string_view::npos) {
            inlineValue = std::string(body.substr(eq + 1));
            body = body.substr(0, eq);
        }
        const std::string name = "--" + std::string(body);
        const CLI::Option* option = body.empty() ? nullptr : command.get_option_no_throw(name);
        // The positional values are an option in CLI11 too; this test keeps their internal name
        // from being used as one on the command line.
        if (!option || option->get_positional())
            throw UsageError("unknown option " + Quoted(name));
        options.push_back(name);
        // A maximum of 0 expected items marks a flag, so "--json=1" is refused and the argument
        // after a flag is left for the next round.
        if (option->get_items_expected_max() == 0) {
            if (inlineValue)
                throw UsageError("option " + name + " takes no value");
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size())
                throw UsageError("option " + name + " needs a value");
            // The next argument is taken whatever it begins with, and ++i keeps the loop from
            // seeing it again as an option or a value.
            inlineValue = args[++i];
        }
        options.push_back(std::move(*inlineValue));
    }
    if (!values.empty()) {
        if (!command.get_option_no_throw(std::string(kPositionalsName)))
            throw UsageError("unexpected argument " + Quoted(values.front()));
        // Without this mark CLI11 would try to read a value such as "-5" as an option.
        options.emplace_back("--");
        options.insert(options.end(), values.begin(), values.end());
    }
    return options;
}

// CLI11 puts the given name before the command's own, so the usage line reads "tallymere-calc
// format ..." rather than just "format ...".
std::string CommandHelp(const CLI::App& command)
{
    return command.help(std::string(kProgram));
}

// Describes one option or the positional values with the same keys. The values get an empty name,
// since their internal name is not something a user can type.
JsonValue OptionDescription(const CLI::Option& o)
{
    JsonValue d = JsonValue::object();
    d["name"] = o.get_positional() ? std::string() : o.get_name();
    d["value"] = o.get_type_name();
    d["help"] = o.get_description();
    d["required"] = o.get_required();
    // Positionals and flags count as repeatable whatever their policy; an option with a value does
    // so only when its policy keeps all the values given.
    d["repeatable"] = o.get_positional() || o.get_items_expected_max() == 0
        || o.get_multi_option_policy() == CLI::MultiOptionPolicy::TakeAll;
    JsonValue& needs = d["needs"] = JsonValue::array();
    for (const CLI::Option* n : o.get_needs())
        needs.push_back(n->get_name());
    JsonValue& excludes = d["excludes"] = JsonValue::array();
    for (const CLI::Option* x : o.get_excludes())
        excludes.push_back(x->get_name());
    return d;
}

} // namespace

std::string DescribeCommands()
{
    const auto app = DeclareCommands();
    JsonValue all = JsonValue::object();
    all["program"] = kProgram;
    all["description"] = kProgramDescription;
    all["usage"] = app->help();
    JsonValue& commands = all["commands"] = JsonValue::array();
    // Called without a filter, get_subcommands returns just the subcommands that were parsed, and
    // nothing has been parsed here; the filter that accepts everything gives the declared ones.
    for (const CLI::App* sub : app->get_subcommands([](const CLI::App*) { return true; })) {
        JsonValue c = JsonValue::object();
        c["name"] = sub->get_name();
        c["summary"] = sub->get_description();
        c["description"] = sub->get_footer();
        c["help"] = CommandHelp(*sub);
        // Stays null for a command without positional values and is replaced when the loop meets
        // them.
        c["values"] = nullptr;
        JsonValue& options = c["options"] = JsonValue::array();
        for (const CLI::Option* o : sub->get_options()) {
            if (o->get_positional())
                c["values"] = OptionDescription(*o);
            else
                options.push_back(OptionDescription(*o));
        }
        commands.push_back(std::move(c));
    }
    return JsonText(std::move(all));
}

namespace {

// Carries one command from its arguments to an exit status. The declarations are made inside the
// try block, so an exception thrown while declaring is reported with the command's prefix as well.
int RunCommand(
    const Command& command, std::span<const std::string> rest, std::ostream& out, std::ostream& err)
{
    const std::string prefix = std::string(kProgram) + " " + std::string(command.name) + ": ";
    try {
        const auto app = DeclareCommands();
        CLI::App& sub = *app->get_subcommand(std::string(command.name));
        std::vector<std::string> argv = CliArguments(sub, rest);
        // Parsing starts at the application, so the command's name has to lead the arguments to
        // select the subcommand.
        argv.insert(argv.begin(), std::string(command.name));
        std::reverse(argv.begin(), argv.end()); // CLI11 takes them from the back
        try {
            // CallForHelp derives from ParseError, so its handler has to stand first; the other
            // way round, a request for help would be reported as bad usage with status 2.
            app->parse(argv);
        } catch (const CLI::CallForHelp&) {
            if (sub.get_option("--json")->count() > 0) {
                JsonValue help = JsonValue::object();
                help["command"] = command.name;
                help["summary"] = command.summary;
                help["usage"] = CommandHelp(sub);
                out << JsonText(std::move(help)) << '\n';
            } else {
                out << CommandHelp(sub);
            }
            return 0;
        } catch (const CLI::ParseError& e) {
            // Thrown from within a handler, this leaves the inner try block and is caught by the
            // outer UsageError handler, so CLI11's own complaints also end with status 2.
            throw UsageError(e.what());
        }
        const Args args(sub);
        Output output(args.json());
        command.handler(args, output);
        // Nothing is written before the handler has returned, so a command that throws halfway
        // leaves no partial result on out.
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
        // The general handler comes last; placed earlier it would take the usage errors too and
        // turn their status 2 into 1.
        err << prefix << e.what() << '\n';
        return 1;
    }
}

// Settles what needs no particular command: an empty list, --help-all, and general help. Anything
// else must be a command name, and that lookup comes last.
int RunArguments(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        err << kProgram << ": no command given (try tallymere-calc --help)\n";
        return 2;
    }
    const std::string& first = args.front();
    if (first == "--help-all") {
        // Every command's help, or (with --json) every declaration, for the manual page
        // and the shell completion made at build time.
        if (args.size() == 2 && args[1] == "--json") {
            out << DescribeCommands() << '\n';
            return 0;
        }
        if (args.size() != 1) {
            err << kProgram << ": --help-all takes only --json\n";
            return 2;
        }
        const auto app = DeclareCommands();
        out << app->help();
        for (const Command* c : CommandTable())
            out << '\n' << CommandHelp(*app->get_subcommand(std::string(c->name)));
        return 0;
    }
    if (first == "--help" || first == "-h" || first == "help") {
        // Only the word help takes a command name; after --help or -h, further arguments are
        // ignored and the general help is printed.
        if (args.size() >= 2 && first == "help") {
            // Runs the command as if it had been given --help, so both spellings print the same
            // text. The temporary vector lives until the call has returned, which is as long as
            // the span to it is used.
            if (FindCommand(args[1]))
                return RunCommand(
                    *FindCommand(args[1]), std::vector<std::string> { "--help" }, out, err);
            err << kProgram << ": unknown command " << Quoted(args[1])
                << " (try tallymere-calc --help)\n";
            return 2;
        }
        out << DeclareCommands()->help();
        return 0;
    }
    const Command* command = FindCommand(first);
    if (!command) {
        err << kProgram << ": unknown command " << Quoted(first)
            << " (try tallymere-calc --help)\n";
        return 2;
    }
    // subspan(1) is valid because an empty list was turned away at the top.
    return RunCommand(*command, std::span<const std::string>(args).subspan(1), out, err);
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const int code = RunArguments(args, out, err);
    // A result that never reached standard output (a full disk, a closed pipe) is not
    // a success a script may rely on.
    out.flush();
    // Only a success is overruled: a command that already failed keeps its own status and message.
    if (code == 0 && !out) {
        err << kProgram << ": cannot write standard output\n";
        return 1;
    }
    return code;
}

} // namespace tallymere::cli
