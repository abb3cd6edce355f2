#include "core/app/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

std::string OptionsSection()
{
    std::ifstream page(TM_MANUAL_PAGE);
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
    ASSERT_FALSE(options.empty()) << TM_MANUAL_PAGE;
    const std::vector<std::string> switches = tallymere::CommandLineSwitches();
    ASSERT_FALSE(switches.empty());
    for (const std::string& name : switches) {
        // An entry is the switch in bold: ".B \-dde" or "\fB\-pt\fP"; "\-p" is not "\-pt".
        const std::regex entry("(\\.B |\\\\fB)\\\\-" + name + "(\\\\fP|\\s)");
        EXPECT_TRUE(std::regex_search(options, entry)) << "-" << name;
    }
}

} // namespace
