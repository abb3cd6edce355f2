/*
 * Passes the arguments, less the program name, to Run and returns its exit status.
 */
#include "cli/Cli.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    return tallymere::cli::Run(args, std::cout, std::cerr);
}
