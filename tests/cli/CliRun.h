#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

// The value of the "key: value" line of a command's text output; "<none>" when no line
// has that key.
inline std::string Field(const std::string& out, const std::string& key)
{
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ": ", 0) == 0)
            return line.substr(key.size() + 2);
    }
    return "<none>";
}

// A fixture with a folder of its own for each test, named by process and test so that
// parallel test processes never share one; removed afterwards.
class TestFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path()
            / ("tm-cli-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    std::filesystem::path dir;
};
