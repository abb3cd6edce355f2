#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tallymere::cli {

// Runs tallymere-calc with its arguments (without the program name); returns the exit
// code: 0 success, 2 bad usage or value, 1 a file (or out) that cannot be read or written.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tallymere::cli
