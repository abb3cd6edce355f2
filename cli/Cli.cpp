#include "cli/Cli.h"

#include <ostream>

namespace tallymere::cli {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    (void)args;
    (void)out;
    err << "tallymere-calc: no command\n";
    return 2;
}

} // namespace tallymere::cli
