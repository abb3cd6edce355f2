/*
 * Checks how a table of field descriptions moves a struct of figures to and from a configuration
 * store. Each table row ties a key, a kind and a range to one member, and the same table drives
 * saving and loading. Loading changes a member only when the stored value has the right type and
 * lies in range, so the struct passed in supplies the defaults.
 */
#include "core/document/FieldTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <limits>

namespace tallymere {
namespace {

struct SampleFigures
{
    double saving = 1000;
    double rate = 5;
    std::int32_t paths = 10000;
    bool real = false;
    double shownOnly = 7;
};

// The two numbers in a row are its lowest and highest value. The member pointer sits in the slot
// for its type, double, integer or bool, with nullptr in the slots before it. A null key keeps a
// field out of the store.
constexpr std::array<FieldSpec<SampleFigures>, 5> kSampleFields { {
    { "saving", FieldKind::Amount, "saving", "--saving", "yearly saving", 0, 1e9,
        &SampleFigures::saving },
    { "rate", FieldKind::Number, "rate", "--rate", "rate, percent", -50, 100,
        &SampleFigures::rate },
    { "paths", FieldKind::Int, "paths", "--paths", "paths", 100, 200000, nullptr,
        &SampleFigures::paths },
    { "real", FieldKind::Flag, "real", "--real", "real view", 0, 1, nullptr, nullptr,
        &SampleFigures::real },
    { "shownOnly", FieldKind::Number, nullptr, nullptr, "not stored", 0, 10,
        &SampleFigures::shownOnly },
} };

TEST(FieldTable, SaveThenLoadGivesTheFiguresBackToTheBit)
{
    SampleFigures f;
    f.saving = 1234.56;
    f.rate = 0.1 + 0.2; // no short decimal
    f.paths = 150000;
    f.real = true;
    f.shownOnly = 3;
    MemoryConfigStore store;
    SaveFields<SampleFigures>(store, "Sample", kSampleFields, f);
    EXPECT_EQ(store.size(), 4u); // the field without a key is not stored
    EXPECT_EQ(store.GetText("sample", "SAVING", ""), "123456"); // case folded, whole cents

    SampleFigures back;
    LoadFields<SampleFigures>(store, "Sample", kSampleFields, back);
    // The amount went through whole cents and is compared within a few units in the last place;
    // the rate below must come back exactly.
    EXPECT_DOUBLE_EQ(back.saving, 1234.56);
    EXPECT_EQ(back.rate, 0.1 + 0.2);
    EXPECT_EQ(back.paths, 150000);
    EXPECT_TRUE(back.real);
    // Still the default and not the 3 set before saving, as this field has no key.
    EXPECT_EQ(back.shownOnly, 7);
}

TEST(FieldTable, DamagedOrOutOfRangeValuesKeepTheDefaults)
{
    MemoryConfigStore store;
    store.WriteText("Sample", "saving", "-500"); // below 0
    // A text that only begins with a number is refused whole, not read as 12.
    store.WriteText("Sample", "rate", "12abc");
    store.WriteInt("Sample", "paths", 50); // below 100
    store.WriteText("Sample", "real", "1"); // a text where a number belongs
    SampleFigures f;
    LoadFields<SampleFigures>(store, "Sample", kSampleFields, f);
    const SampleFigures defaults;
    EXPECT_EQ(f.saving, defaults.saving);
    EXPECT_EQ(f.rate, defaults.rate);
    EXPECT_EQ(f.paths, defaults.paths);
    EXPECT_EQ(f.real, defaults.real);

    // Comparisons with NaN are false, so a test for below the minimum or above the maximum alone
    // would let it through.
    store.WriteText("Sample", "rate", "nan");
    LoadFields<SampleFigures>(store, "Sample", kSampleFields, f);
    EXPECT_EQ(f.rate, defaults.rate);
}

TEST(FieldTable, NumberTextIsTheShortestThatReadsBack)
{
    EXPECT_EQ(StoreNumberText(10), "10");
    EXPECT_EQ(StoreNumberText(0.8165), "0.8165");
    EXPECT_EQ(StoreNumberText(-2.5), "-2.5");
    // One third has no finite decimal form, so the text must carry enough digits to read back as
    // the very same double.
    EXPECT_EQ(std::strtod(StoreNumberText(1.0 / 3).c_str(), nullptr), 1.0 / 3);
}

} // namespace
} // namespace tallymere
