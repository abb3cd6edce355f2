#include "core/support/PatternText.h"

#include <gtest/gtest.h>

using namespace tallymere;

TEST(PatternText, FillsEachPlaceholderOnce)
{
    struct Case
    {
        const char* pattern;
        std::vector<std::string> args;
        const char* filled;
    };
    const Case cases[] = {
        { "Based on a mortgage of %1.", { "$150,000.00" }, "Based on a mortgage of $150,000.00." },
        // A "%" right after the figure is the text's own.
        { "At an interest rate of %1%, ammortized over %2 year(s).", { "10.00", "25" },
            "At an interest rate of 10.00%, ammortized over 25 year(s)." },
        // The figures in the order the pattern wants them.
        { "%2 then %1", { "a", "b" }, "b then a" },
        // An argument's own "%2" is not filled again.
        { "%1 and %2", { "%2", "x" }, "%2 and x" },
        // A placeholder without its argument, a lone "%" and one at the end stay.
        { "%1 of %3 %", { "1" }, "1 of %3 %" },
        { "100 %", {}, "100 %" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillPattern(c.pattern, c.args), c.filled) << c.pattern;
    EXPECT_EQ(FilledText({ { "Rate: %1 %", { "0.8165" } }, { "\n", {} }, { "end", {} } }),
        "Rate: 0.8165 %\nend");
}
