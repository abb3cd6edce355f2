#pragma once

#include <string>
#include <vector>

// The program's command line: the desktop's standard meaning of a document program.
//
//   (nothing)             a new, untitled document
//   FILE                  open FILE (a .tmd document, or a .mtg/.lon file in its form)
//   -p FILE               print FILE
//   -pt FILE PRINTER      print FILE on PRINTER
//   -dde                  start and wait for a document handed over by a later start
//   -Embedding            start without the tip of the day
//   -Automation           the same
//
// A switch is written after "-" or "/" and compared without regard to case. "/" only
// makes a switch of one of the names above: "/home/..." is a file name. "--" ends the
// switches. Anything else that starts with "-" is refused, never taken as a file name.
namespace tallymere {

struct CommandLineInfo
{
    enum class ShellCommand
    {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE
    };
    enum class Error
    {
        None,
        UnknownSwitch, // badArgument is the switch
        MissingFile, // -p or -pt without a file
        MissingPrinter, // -pt FILE without a printer
        ExtraArgument, // badArgument is the first argument left over
    };

    ShellCommand shellCommand = ShellCommand::FileNew;
    std::string fileName;
    std::string printerName;
    bool runEmbedded = false;
    bool runAutomated = false;

    Error error = Error::None;
    std::string badArgument;

    bool ok() const { return error == Error::None; }
    // A start that shows no tip of the day.
    bool SkipsTip() const { return runEmbedded || runAutomated; }
    bool Prints() const
    {
        return shellCommand == ShellCommand::FilePrint || shellCommand == ShellCommand::FilePrintTo;
    }
};

// arguments exclude the program name.
CommandLineInfo ParseCommandLine(const std::vector<std::string>& arguments);

// The switch names above, without their "-".
std::vector<std::string> CommandLineSwitches();

} // namespace tallymere
