#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Cli.h"

// tallymere-calc's argument parsing: the input is the argument list, one argument per
// NUL-separated piece. Lists that would write a file, read standard input or name a
// path are left out, so a run touches nothing but its own output.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    std::size_t from = 0;
    while (from <= text.size() && args.size() < 64) {
        const std::size_t end = std::min(text.find('\0', from), text.size());
        args.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
    for (const std::string& a : args) {
        if (a == "write" || a == "password" || a.find('/') != std::string::npos)
            return 0;
    }
    std::ostringstream out, err;
    const int code = tallymere::cli::Run(args, out, err);
    const std::string e = err.str();
    if (code != 0 && code != 1 && code != 2)
        std::abort();
    // A refusal is one line on standard error and nothing on standard output.
    if (code == 2 && (!out.str().empty() || e.empty() || e.find('\n') != e.size() - 1))
        std::abort();
    if (code == 0 && !e.empty())
        std::abort();
    return 0;
}
