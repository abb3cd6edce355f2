/*
 * Writes a retirement plan to bytes, reads it back and expects the same plan, then damages the
 * bytes and expects the reader to refuse them. Each test starts from SamplePlan; several overwrite
 * bytes at fixed places, and ReadRetirementPlan answers with a plan or an empty optional. Those
 * places hold only for the sample's values, so a changed sample needs its byte checks changed too.
 */
#include "core/retirement/RetirementFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace tallymere;

namespace {

RetirementPlan SamplePlan()
{
    RetirementPlan p;
    p.yearsToRetirement = 20;
    p.residualYears = 30;
    p.currentIncomeText = "60,000.00";
    p.currentSavedText = "1,500.00";
    p.inflationText = "2.50";
    p.returnText = "7.00";
    p.requiredPercentText = "65.00";
    p.requiredIncomeText = "39,000.00";
    p.residualText = "0";
    p.indexed = 1;
    p.inputsComplete = 1;
    p.inflation = 2.5;
    p.averageReturn = 7;
    p.requiredPercent = 65;
    p.currentIncome = 60000;
    p.currentSaved = 1500;
    p.requiredIncome = 39000;
    p.residual = 0;
    p.planName = "Café";
    return p;
}

TEST(RetirementFile, LayoutAndByteExactRoundTrip)
{
    const RetirementPlan plan = SamplePlan();
    const Bytes bytes = WriteRetirementPlan(plan);
    // The terms after the minimum size are the text lengths, in the order SamplePlan sets them;
    // the name counts 4 because its last letter takes one byte in Windows-1252.
    ASSERT_EQ(bytes.size(), kMinRetirementPlanSize + 9 + 8 + 4 + 4 + 5 + 9 + 1 + 4);
    EXPECT_EQ(bytes[0], 20);
    EXPECT_EQ(bytes[4], 30);
    EXPECT_EQ(bytes[8], 9); // the length of "60,000.00"
    EXPECT_EQ(bytes.back(), 0xE9); // "é" in Windows-1252
    const auto read = ReadRetirementPlan(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, plan);
    EXPECT_EQ(WriteRetirementPlan(*read), bytes);
}

TEST(RetirementFile, BytesAfterTheRecordAreIgnored)
{
    Bytes bytes = WriteRetirementPlan(SamplePlan());
    bytes.insert(bytes.end(), { 9, 9, 9 });
    EXPECT_EQ(ReadRetirementPlan(bytes), SamplePlan());
}

TEST(RetirementFile, LongTextsAndOddNumbers)
{
    RetirementPlan plan = SamplePlan();
    // 300 characters do not fit a length of one byte, which ends at 255, so a longer form of the
    // length is covered too.
    plan.planName.assign(300, 'x');
    plan.inflation = std::numeric_limits<double>::quiet_NaN();
    plan.residualYears = -7;
    const Bytes bytes = WriteRetirementPlan(plan);
    const auto read = ReadRetirementPlan(bytes);
    ASSERT_TRUE(read);
    // A NaN differs from itself in a plain double comparison, so this needs a plan equality that
    // counts two NaNs as equal.
    EXPECT_EQ(*read, plan);
    EXPECT_TRUE(std::isnan(read->inflation));
}

TEST(RetirementFile, NotAPlan)
{
    struct Case
    {
        const char* name;
        std::size_t at;
        std::uint8_t value;
    };
    const Case cases[] = {
        { "noYears", 0, 0 },
        { "yearsAbove65", 0, 66 },
        { "textLengthPastTheEnd", 8, 200 },
        { "wideTextMarker", 8, 0xFF },
    };
    for (const Case& c : cases) {
        Bytes bytes = WriteRetirementPlan(SamplePlan());
        bytes[c.at] = c.value;
        // The marker is 0xFF followed by two more bytes, which go in right after the length byte
        // at 8.
        if (std::strcmp(c.name, "wideTextMarker") == 0)
            bytes.insert(bytes.begin() + 9, { 0xFE, 0xFF });
        EXPECT_FALSE(ReadRetirementPlan(bytes)) << c.name;
    }
    // A length of four billion is checked against the bytes left, never allocated.
    Bytes huge = WriteRetirementPlan(SamplePlan());
    huge[8] = 0xFF;
    huge.insert(huge.begin() + 9, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF });
    EXPECT_FALSE(ReadRetirementPlan(huge));
}

// The years to retirement a plan file may hold: 1 to 65, both ends included.
TEST(RetirementFile, YearsAtTheLimits)
{
    const std::pair<std::uint8_t, bool> rows[]
        = { { 0, false }, { 1, true }, { 65, true }, { 66, false } };
    for (const auto& [years, reads] : rows) {
        Bytes bytes = WriteRetirementPlan(SamplePlan());
        // Replacing the first byte sets the whole number, since 20 leaves its higher bytes at 0.
        bytes[0] = years;
        const auto plan = ReadRetirementPlan(bytes);
        EXPECT_EQ(plan.has_value(), reads) << int(years);
        if (plan) {
            EXPECT_EQ(plan->yearsToRetirement, years);
        }
    }
}

} // namespace
