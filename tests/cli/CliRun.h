#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

// Runs tallymere-calc in-process and keeps what it printed.
struct CliResult
{
    int code = -1;
    std::string out;
    std::string err;
};

inline CliResult RunCli(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    CliResult r;
    r.code = tallymere::cli::Run(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A usage error: exit 2, nothing on standard output and exactly one line on stderr.
inline bool IsOneLineUsageError(const CliResult& r)
{
    return r.code == 2 && r.out.empty() && !r.err.empty() && r.err.back() == '\n'
        && r.err.find('\n') == r.err.size() - 1;
}
