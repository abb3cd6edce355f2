/*
 * Holds the declared commands, the printed help and the README to one another. DescribeCommands
 * gives the list as JSON, which must equal what --help-all --json prints; the test then walks it
 * and looks up the names in the README and the help texts.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "CliRun.h"
#include "cli/Cli.h"
#include "cli/Json.h"

using namespace tallymere::cli;

namespace {

// A file that cannot be opened gives an empty text, which the caller refuses.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The declarations are the one list of commands and options: --help-all shows each
// command's help, and the README names every command and every option.
TEST(CommandList, EveryCommandAndOptionIsDocumented)
{
    const JsonValue all = JsonValue::parse(DescribeCommands());
    // Keeps the loop below from passing on an empty list.
    ASSERT_GE(all["commands"].size(), 20u);
    const CliResult listed = RunCli({ "--help-all", "--json" });
    ASSERT_EQ(listed.code, 0);
    EXPECT_EQ(JsonValue::parse(listed.out), all);
    const std::string helpAll = RunCli({ "--help-all" }).out;
    const std::string readme = ReadText(std::string(TM_SOURCE_DIR) + "/README.md");
    ASSERT_FALSE(readme.empty());
    for (const JsonValue& c : all["commands"]) {
        const std::string name = c["name"];
        // The blank after the name stops a longer command name from matching.
        EXPECT_NE(readme.find("tallymere-calc " + name + " "), std::string::npos) << name;
        EXPECT_NE(helpAll.find(c["help"].get<std::string>()), std::string::npos) << name;
        for (const JsonValue& o : c["options"]) {
            const std::string option = o["name"];
            if (option == "--json" || option == "--help")
                continue;
            EXPECT_NE(readme.find(option), std::string::npos) << name << " " << option;
            EXPECT_NE(c["help"].get<std::string>().find(option), std::string::npos) << option;
        }
    }
}

} // namespace
