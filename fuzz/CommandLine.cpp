#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/app/CommandLine.h"

using namespace tallymere;

// The program's own command line, from the file manager, a desktop shortcut or a
// script: any argument list (NUL-separated in the input) is read without a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty())
        arguments.push_back(current);
    const CommandLineInfo info = ParseCommandLine(arguments);
    // A print run that reads always names what it prints, and where.
    using Command = CommandLineInfo::ShellCommand;
    if (info.error == CommandLineInfo::Error::None) {
        if ((info.shellCommand == Command::FilePrint || info.shellCommand == Command::FilePrintTo)
            && info.fileName.empty())
            std::abort();
        if (info.shellCommand == Command::FilePrintTo && info.printerName.empty())
            std::abort();
    }
    return 0;
}
