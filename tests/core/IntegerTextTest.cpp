/*
 * Checks how the text of an integer edit becomes either a value or a fault, and which message each
 * fault gives. The bounds take part in both steps: they decide the range fault and appear in its
 * message.
 */
#include "core/support/IntegerText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace tallymere {
namespace {

// An integer edit as the forms' data exchange and tallymere-calc read it: the value, or
// the refusal the form shows and the retirement command prints.
TEST(IntegerEdit, ValueOrTheFormsRefusal)
{
    // Both bounds are allowed, so 65 passes and 66 does not. 2147483648 counts as no integer
    // rather than as out of range, because it does not fit the 32-bit value. With a fault the
    // value is 0.
    const struct
    {
        const char* text;
        std::int32_t min, max;
        IntegerEditFault fault;
        std::int32_t value;
    } cases[] = {
        { "25", 1, 65, IntegerEditFault::None, 25 },
        { " +1\t", 1, 65, IntegerEditFault::None, 1 },
        { "65", 1, 65, IntegerEditFault::None, 65 },
        { "-7", INT32_MIN, INT32_MAX, IntegerEditFault::None, -7 },
        { "2147483647", INT32_MIN, INT32_MAX, IntegerEditFault::None, INT32_MAX },
        { "0", 1, 65, IntegerEditFault::OutOfRange, 0 },
        { "66", 1, 65, IntegerEditFault::OutOfRange, 0 },
        { "2147483648", INT32_MIN, INT32_MAX, IntegerEditFault::NotInteger, 0 },
        { "1,000", 1, 65, IntegerEditFault::NotInteger, 0 },
        { "2.5", 1, 65, IntegerEditFault::NotInteger, 0 },
        { "", 1, 65, IntegerEditFault::NotInteger, 0 },
        { "ten", 1, 65, IntegerEditFault::NotInteger, 0 },
    };
    for (const auto& c : cases) {
        const IntegerEditReading read = ReadIntegerEdit(c.text, c.min, c.max);
        EXPECT_EQ(read.fault, c.fault) << c.text;
        EXPECT_EQ(read.value, c.value) << c.text;
    }
    EXPECT_EQ(IntegerEditMessage(IntegerEditFault::NotInteger, 1, 65), "Please enter an integer.");
    EXPECT_EQ(IntegerEditMessage(IntegerEditFault::OutOfRange, 1, 65),
        "Please enter an integer between 1 and 65.");
    EXPECT_EQ(IntegerEditMessage(IntegerEditFault::None, 1, 65), "");
}

} // namespace
} // namespace tallymere
