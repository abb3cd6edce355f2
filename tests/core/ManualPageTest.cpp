#include "core/app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// The page's source, found from this file's own place in the tree.
const std::filesystem::path kPage
    = std::filesystem::path(__FILE__).parent_path() / "../../res/man/tallymere.1";

std::string OptionsSection()
{
    std::ifstream page(kPage);
    std::stringstream text;
    text << page.rdbuf();
    const std::string all = text.str();
    const std::size_t from = all.find(".SH OPTIONS");
    const std::size_t to = all.find(".SH", from + 1);
    if (from == std::string::npos)
        return {};
    return all.substr(from, to - from);
}

// tallymere(1) is written by hand: every switch the program takes has its entry there.
TEST(ManualPage, DescribesEverySwitch)
{
    const std::string options = OptionsSection();
    ASSERT_FALSE(options.empty()) << kPage;
    const std::vector<std::string> switches = tallymere::CommandLineSwitches();
    ASSERT_FALSE(switches.empty());
    for (const std::string& name : switches) {
        // An entry is the switch in bold: ".B \-dde" or "\fB\-pt\fP"; "\-p" is not "\-pt".
        const std::regex entry("(\\.B |\\\\fB)\\\\-" + name + "(\\\\fP|\\s)");
        EXPECT_TRUE(std::regex_search(options, entry)) << "-" << name;
    }
}

} // namespace
