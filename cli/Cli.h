#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tallymere::cli {

// Runs tallymere-calc with its arguments (without the program name); returns the exit
// code: 0 success, 2 bad usage or value, 1 a file (or out) that cannot be read or written.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Every command's declaration as one JSON object, what `tallymere-calc --help-all --json`
// prints: program, description, usage (the command list) and commands, each with name,
// summary, description, help (its --help text), values (null, or the values after the
// options) and options, each with name ("--rate"), value (what the help calls its value,
// empty for a flag), help, required, repeatable, needs and excludes (option names).
std::string DescribeCommands();

} // namespace tallymere::cli
