/*
 * Reads the program's arguments in two passes. The first applies the switches and sets the plain
 * arguments aside; the second deals those out as file name and printer, so a file may stand before
 * or after its switch. The first error found ends the parse, and info then still holds what was
 * set before it, so callers need to look at ok() first.
 */
#include "core/app/CommandLine.h"

#include "core/document/ConfigStore.h"

#include <optional>
#include <string_view>

namespace tallymere {

namespace {

enum class Switch
{
    Print,
    PrintTo,
    Dde,
    Embedding,
    Automation
};

struct SwitchName
{
    std::string_view name;
    Switch value;
};

// Written as the desktop writes them; compared after folding the case.
constexpr SwitchName kSwitches[] = {
    { "p", Switch::Print },
    { "pt", Switch::PrintTo },
    { "dde", Switch::Dde },
    { "Embedding", Switch::Embedding },
    { "Automation", Switch::Automation },
};

std::optional<Switch> KnownSwitch(const std::string& name)
{
    // Both sides are folded because the table itself has names with capitals.
    const std::string folded = FoldCase(name);
    for (const SwitchName& known : kSwitches) {
        if (folded == FoldCase(known.name))
            return known.value;
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> CommandLineSwitches()
{
    std::vector<std::string> names;
    for (const SwitchName& known : kSwitches)
        names.emplace_back(known.name);
    return names;
}

CommandLineInfo ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLineInfo info;
    std::vector<std::string> plain;
    bool switchesEnded = false;
    for (const std::string& argument : arguments) {
        // An empty argument names nothing.
        if (argument.empty())
            continue;
        if (!switchesEnded && argument == "--") {
            switchesEnded = true;
            continue;
        }
        const bool dash = argument[0] == '-';
        const bool slash = argument[0] == '/';
        if (switchesEnded || (!dash && !slash)) {
            plain.push_back(argument);
            continue;
        }
        const std::optional<Switch> known = KnownSwitch(argument.substr(1));
        if (!known) {
            // An unknown name after a slash is a path; after a dash it is an error.
            if (slash) {
                plain.push_back(argument);
                continue;
            }
            info.error = CommandLineInfo::Error::UnknownSwitch;
            info.badArgument = argument;
            return info;
        }
        // The print and DDE switches share one field, so the last one given wins. The other two
        // only set flags and leave the command alone.
        switch (*known) {
        case Switch::Print:
            info.shellCommand = CommandLineInfo::ShellCommand::FilePrint;
            break;
        case Switch::PrintTo:
            info.shellCommand = CommandLineInfo::ShellCommand::FilePrintTo;
            break;
        case Switch::Dde:
            info.shellCommand = CommandLineInfo::ShellCommand::FileDDE;
            break;
        case Switch::Embedding:
            info.runEmbedded = true;
            break;
        case Switch::Automation:
            info.runAutomated = true;
            break;
        }
    }

    // Counts the plain arguments taken so far and so points at the next. For "-pt a.tmd laser" it
    // ends at 2, with nothing left over.
    std::size_t used = 0;
    if (!plain.empty()) {
        info.fileName = plain[used++];
        // Only the default command turns into opening; a print or DDE command keeps its meaning
        // and just gains the file name.
        if (info.shellCommand == CommandLineInfo::ShellCommand::FileNew)
            info.shellCommand = CommandLineInfo::ShellCommand::FileOpen;
    }
    // This comes before the printer test, so a lone -pt reports the missing file and not the
    // missing printer.
    if (info.Prints() && info.fileName.empty()) {
        info.error = CommandLineInfo::Error::MissingFile;
        return info;
    }
    if (info.shellCommand == CommandLineInfo::ShellCommand::FilePrintTo) {
        if (used == plain.size()) {
            info.error = CommandLineInfo::Error::MissingPrinter;
            return info;
        }
        info.printerName = plain[used++];
    }
    if (used < plain.size()) {
        info.error = CommandLineInfo::Error::ExtraArgument;
        info.badArgument = plain[used];
    }
    return info;
}

} // namespace tallymere
