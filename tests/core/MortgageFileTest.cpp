/*
 * Pins down the saved mortgage record byte by byte, then checks what reading refuses and what
 * writing repairs. The tests write a record, in places alter its bytes, and read it back; a
 * refused record comes back as an empty optional. The offsets patched, 0 for the frequency, 20 for
 * the term and 36 for the title length, hold because the fields before the title have fixed sizes.
 */
#include "core/mortgage/MortgageFile.h"

#include "core/mortgage/MortgageModel.h"
#include "core/support/AmountText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

using namespace tallymere;

namespace {

const MortgageRecord kRecord { kBiWeekly, 150000, 7.25, 25, 512.5, 1267401600, "Maison é", true };

// Overwrites four bytes in place, so all four must already exist in the vector, from at onwards.
void PutInt32(Bytes& bytes, std::size_t at, std::int32_t value)
{
    std::memcpy(bytes.data() + at, &value, 4); // little-endian machine
}

TEST(MortgageFile, LayoutAndByteExactRoundTrip)
{
    const Bytes bytes = WriteMortgageRecord(kRecord);
    // 4 + 8 + 8 + 4 + 8 + 4, a one-byte length and 8 Windows-1252 bytes, then 4.
    ASSERT_EQ(bytes.size(), kMinMortgageRecordSize + 8);
    EXPECT_EQ(bytes[0], 6);
    EXPECT_EQ(bytes[20], 25);
    EXPECT_EQ(bytes[36], 8);
    // The title starts at 37 and é is its eighth character, so it lands at 37 + 7 = 44 as a single
    // byte. The closing flag follows at 45.
    EXPECT_EQ(bytes[44], 0xE9);
    EXPECT_EQ(bytes[45], 1);
    const auto read = ReadMortgageRecord(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, kRecord);
    EXPECT_EQ(WriteMortgageRecord(*read), bytes);
}

TEST(MortgageFile, BytesAfterTheRecordAreIgnored)
{
    Bytes bytes = WriteMortgageRecord(kRecord);
    bytes.insert(bytes.end(), { 1, 2, 3 });
    EXPECT_EQ(ReadMortgageRecord(bytes), kRecord);
}

TEST(MortgageFile, LongTitleTakesTheThreeBytePrefix)
{
    MortgageRecord record = kRecord;
    record.title.assign(300, 'x');
    const Bytes bytes = WriteMortgageRecord(record);
    // A length of 300 does not fit in one byte: 0xFF marks the long form and two more bytes hold
    // the length, hence the 2.
    ASSERT_EQ(bytes.size(), kMinMortgageRecordSize + 2 + 300);
    EXPECT_EQ(bytes[36], 0xFF);
    EXPECT_EQ(ReadMortgageRecord(bytes), record);
}

TEST(MortgageFile, NotARecordOfThisProgram)
{
    const Bytes good = WriteMortgageRecord(kRecord);
    // Lengths from 0 to 48 must all fail, even 48, where just the last byte of the closing flag is
    // lacking.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(ReadMortgageRecord(good.data(), n)) << "cut at " << n;

    struct Damage
    {
        const char* name;
        std::size_t at;
        std::int32_t value;
    };
    const Damage damages[] = {
        { "FrequencyZero", 0, 0 },
        { "FrequencyEight", 0, 8 },
        { "TermZero", 20, 0 },
        { "TermThirtyOne", 20, 31 },
        { "TermNegative", 20, -25 },
    };
    for (const Damage& d : damages) {
        Bytes bytes = good;
        PutInt32(bytes, d.at, d.value);
        EXPECT_FALSE(ReadMortgageRecord(bytes)) << d.name;
    }
    Bytes titleTooLong = good;
    // A title of 200 bytes starting at 37 would end at 237, past the 49 bytes there are.
    titleTooLong[36] = 200;
    EXPECT_FALSE(ReadMortgageRecord(titleTooLong));
}

TEST(MortgageFile, WritingKeepsTheFileReadable)
{
    // Reading refuses code 3 and a term of 45, so a file holding them could not be opened again.
    // Writing puts kMonthly and 30 in their place, and turns a negative date into 0.
    MortgageRecord record = kRecord;
    record.frequencyCode = 3;
    record.termYears = 45;
    record.startDate = -5;
    const auto read = ReadMortgageRecord(WriteMortgageRecord(record));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frequencyCode, kMonthly);
    EXPECT_EQ(read->termYears, 30);
    EXPECT_EQ(read->startDate, 0);
}

// The term a mortgage or loan file may hold: 1 to 30 years, both ends included; and the
// three frequency codes 5, 6 and 7 only.
TEST(MortgageFile, TermAndFrequencyAtTheLimits)
{
    const std::tuple<std::size_t, std::int32_t, bool> rows[] = {
        { 20, 0, false },
        { 20, 1, true },
        { 20, 30, true },
        { 20, 31, false },
        { 0, 4, false },
        { 0, 5, true },
        { 0, 7, true },
        { 0, 8, false },
    };
    for (const auto& [at, value, reads] : rows) {
        Bytes bytes = WriteMortgageRecord(kRecord);
        PutInt32(bytes, at, value);
        EXPECT_EQ(ReadMortgageRecord(bytes).has_value(), reads) << at << " " << value;
    }
}

} // namespace
