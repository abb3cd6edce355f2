#include "support/AmountText.h"

#include <gtest/gtest.h>

using namespace tallymere;

TEST(AmountText, Smoke)
{
    EXPECT_EQ(FormatAmount(0.995), "1.00");
    EXPECT_EQ(FormatAmount(0.1), "0.0");
    EXPECT_EQ(FormatAmount(1234567890.12), "1,234,567,890.12");
}
