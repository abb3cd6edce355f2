/*
 * Checks that amounts are shown with a locale's decimal and grouping marks and read back from
 * typed text, with ambiguous texts refused. MarksOfLocale finds the marks by name; WithMarks puts
 * them into a finished amount text, while ReadAmountText turns typed text back into the plain form
 * or a refusal, which RefusalMessage words for the user. ParseLocaleAmount gives the number, or
 * nothing when the text is refused. The plain formats, C and en_US, skip the checking and hand the
 * text on untouched.
 */
#include "core/support/LocaleAmount.h"

#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/support/AmountText.h"

using namespace tallymere;

namespace {

const char* const kAllFormats[]
    = { "C", "en_US", "en_GB", "en_CA", "fr_CA", "fr_FR", "de_DE", "de_CH", "sv_SE" };

// An unknown name is recorded as a failure, and the plain marks stand in so that the test goes on
// without reading an empty optional.
NumberMarks Marks(const char* name)
{
    const auto marks = MarksOfLocale(name);
    EXPECT_TRUE(marks) << name;
    return marks.value_or(kPlainMarks);
}

long long Cents(double value)
{
    return std::llround(value * 100.0);
}

// Every amount text shown in a format reads back, in that format, to the same cents.
TEST(LocaleAmount, EveryShownAmountReadsBackToItsCents)
{
    // Includes values below 1, values with more than two decimals and values with several groups,
    // since the texts differ there.
    const double values[] = { 0.1000000015, 0.11, 0.5, 1, 9.99, 12.5, 999.999, 1234.567, 100000,
        150000, 1234567.89, 98765432.1, 1234567890.12, 123456789012.34 };
    for (const char* name : kAllFormats) {
        const NumberMarks marks = Marks(name);
        for (double v : values) {
            for (auto format : { FormatAmount, FormatAmountFine, FormatAmountOrBlank }) {
                const std::string shown = WithMarks(format(v), marks);
                const auto read = ParseLocaleAmount(shown, marks);
                ASSERT_TRUE(read) << name << " " << shown;
                // Compared with the plain text read back, not with v, because formatting already
                // rounds: 1234.567 shows as 1,234.57, and only those cents can return.
                EXPECT_EQ(Cents(*read), Cents(ParseAmount(format(v)))) << name << " " << shown;
            }
        }
    }
}

// One value and its text from FormatAmount, FormatAmountFine and FormatAmountOrBlank, in that
// order. They part ways on small values: 0.05 in fr_CA is "0,0", "0,05" and a single space.
struct ShownCase
{
    const char* format;
    double value;
    const char* amount;
    const char* fine;
    const char* blank;
};

// The amount rule's edge cases in each format: the digits, placeholders and grouping
// positions stay, only the two marks change.
const ShownCase kShownCases[] = {
    { "C", 1234.567, "1,234.57", "1,234.57", "1,234.57" },
    { "en_US", 1234567890.12, "1,234,567,890.12", "1,234,567,890.12", "1234,567,890.12" },
    { "en_GB", 0.5, ".50", ".50", ".50" },
    { "fr_CA", 1234.567, "1\u00A0234,57", "1\u00A0234,57", "1\u00A0234,57" },
    { "fr_CA", 0.05, "0,0", "0,05", " " },
    { "fr_CA", 0.5, ",50", ",50", ",50" },
    { "fr_FR", 1234567890.12, "1\u202F234\u202F567\u202F890,12", "1\u202F234\u202F567\u202F890,12",
        "1234\u202F567\u202F890,12" },
    { "de_DE", 1234.567, "1.234,57", "1.234,57", "1.234,57" },
    { "de_DE", 0.0, "0,0", "0,0", " " },
    { "de_CH", 1234.567, "1\u2019234.57", "1\u2019234.57", "1\u2019234.57" },
    { "sv_SE", 1234567.5, "1\u00A0234\u00A0567,50", "1\u00A0234\u00A0567,50",
        "1\u00A0234\u00A0567,50" },
};

TEST(LocaleAmount, ShowsTheAmountTextWithTheFormatsMarks)
{
    for (const ShownCase& c : kShownCases) {
        const NumberMarks marks = Marks(c.format);
        EXPECT_EQ(WithMarks(FormatAmount(c.value), marks), c.amount) << c.format;
        EXPECT_EQ(WithMarks(FormatAmountFine(c.value), marks), c.fine) << c.format;
        EXPECT_EQ(WithMarks(FormatAmountOrBlank(c.value), marks), c.blank) << c.format;
    }
    // Fixed texts go through the same replacement: the point in the first becomes a comma, and the
    // second has no mark to change.
    EXPECT_EQ(WithMarks(kBelowOneCent, Marks("de_DE")), "< 0,01");
    EXPECT_EQ(WithMarks(kOutOfRange, Marks("fr_CA")), "Out of Range");
}

// A typed text and the number it must give in one format.
struct ReadCase
{
    const char* format;
    const char* typed;
    std::optional<double> value; // nullopt: refused
};

// A text is refused when its marks allow two amounts or fit none. In de_DE "1.234" may be 1234 or
// 1.234, but "9.99" reads as 9.99, since a group has three digits, and "1.234.567" can only be
// grouped. In fr_CA "12 34,5" fails for its two-digit group, and "1.234,56" because the point does
// not group there. Currency signs, percent signs and outer spaces are skipped in the checked
// formats only: "$5" is 0 in en_US.
const ReadCase kReadCases[] = {
    // The plain formats: the amount rule exactly, nothing refused or skipped.
    { "C", "1,234.56", 1234.56 },
    { "C", "9,99", 999 },
    { "en_US", "1.234", 1.234 },
    { "en_US", "$5", 0 },
    { "en_US", " 12abc", 12 },
    // "." point, checked: a lone comma before one or two last digits is refused.
    { "en_GB", "1,234.56", 1234.56 },
    { "en_GB", "1,234", 1234 },
    { "en_GB", "1,5", std::nullopt },
    { "en_CA", "9,99", std::nullopt },
    { "en_CA", "-12,34", std::nullopt },
    { "en_CA", "  $1,500.25  ", 1500.25 },
    { "en_GB", "\u00A312.5", 12.5 },
    { "en_CA", "7.5%", 7.5 },
    { "de_CH", "1\u2019234.57", 1234.57 },
    { "de_CH", "CHF 1\u2019234\u2019567", 1234567 },
    { "de_CH", "9,99", std::nullopt },
    { "de_CH", "1,234.5", 1234.5 },
    // "," point.
    { "fr_CA", "9,99", 9.99 },
    { "fr_CA", "7,5", 7.5 },
    { "fr_CA", "150 000", 150000 },
    { "fr_CA", "150\u00A0000,00", 150000 },
    { "fr_CA", "1\u202F234,56", 1234.56 },
    { "fr_CA", "9.99", 9.99 },
    { "fr_CA", "1.5", 1.5 },
    { "fr_CA", "1.2345", 1.2345 },
    { "fr_CA", ",50", 0.5 },
    { "fr_CA", "5,", 5 },
    { "fr_CA", "$ 12,5 ", 12.5 },
    { "fr_CA", "7,5 %", 7.5 },
    { "fr_CA", "1,5e3", 1500 },
    { "fr_CA", "12abc", 12 },
    { "fr_CA", "", 0 },
    { "fr_CA", "-1 234,5", -1234.5 },
    { "fr_CA", "1.234", std::nullopt },
    { "fr_CA", "1 234.567", std::nullopt },
    { "fr_CA", "12 34,5", std::nullopt },
    { "fr_CA", "1.234,56", std::nullopt },
    { "fr_CA", "1,234.56", std::nullopt },
    { "fr_CA", "1,2,3", std::nullopt },
    { "fr_FR", "1 234 567,89", 1234567.89 },
    { "sv_SE", "1234,56", 1234.56 },
    { "de_DE", "1.234.567,89", 1234567.89 },
    { "de_DE", "1.234,56", 1234.56 },
    { "de_DE", "1234,56", 1234.56 },
    { "de_DE", "9,99", 9.99 },
    { "de_DE", "9.99", 9.99 },
    { "de_DE", "1.234.567", 1234567 },
    { "de_DE", "1.234", std::nullopt },
    { "de_DE", "12.345.6", std::nullopt },
    { "de_DE", "1 234,5", std::nullopt },
    { "de_DE", "1,234.5", std::nullopt },
};

TEST(LocaleAmount, ReadsTypedTextsOrRefusesTheAmbiguous)
{
    for (const ReadCase& c : kReadCases) {
        const NumberMarks marks = Marks(c.format);
        const AmountReading reading = ReadAmountText(c.typed, marks);
        const auto value = ParseLocaleAmount(c.typed, marks);
        // The value, the refusal code and the message must agree: a text that is read has a value,
        // no refusal and an empty message, and a refused one the reverse.
        EXPECT_EQ(value.has_value(), c.value.has_value()) << c.format << " " << c.typed;
        EXPECT_EQ(reading.refusal == AmountRefusal::None, c.value.has_value())
            << c.format << " " << c.typed;
        // Both are tested so that a mismatch, already reported above, does not lead to reading an
        // empty optional.
        if (value && c.value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << c.format << " " << c.typed;
        }
        EXPECT_EQ(RefusalMessage(reading, marks).empty(), c.value.has_value());
    }
}

// The text handed on uses a comma to group and a point for decimals, whatever was typed. Groups
// stay where the user put them, and trailing characters such as the "x" are kept too.
TEST(LocaleAmount, TheTextReadKeepsTheUsersGrouping)
{
    const struct
    {
        const char* format;
        const char* typed;
        const char* read;
    } cases[] = {
        { "fr_CA", "150 000", "150,000" },
        { "fr_CA", "1\u00A0234\u00A0567,5", "1,234,567.5" },
        { "de_DE", "1.234,56", "1,234.56" },
        { "de_CH", "1\u2019234.5", "1,234.5" },
        { "fr_CA", "-7,5e1x", "-7.5e1x" },
    };
    for (const auto& c : cases) {
        const NumberMarks marks = Marks(c.format);
        EXPECT_EQ(ReadAmountText(c.typed, marks).text, c.read) << c.typed;
    }
}

// No trimming, mark swapping or refusal takes place here, not even for a no-break space or an
// empty text.
TEST(LocaleAmount, PlainFormatsHandTheTextOnAsItIs)
{
    for (const char* typed : { " $1,2.3e2x ", "", "inf", "\u00A01 234,5" }) {
        EXPECT_EQ(ReadAmountText(typed, Marks("C")).text, typed);
        EXPECT_EQ(ReadAmountText(typed, Marks("en_US")).text, typed);
    }
}

// The message quotes the text as typed and gives both readings ungrouped with a point, then the
// same two as they should be typed in that format: for de_DE, 1234 or 1,234. A text with no valid
// reading, such as "12.345.6", gets a sample amount instead.
TEST(LocaleAmount, RefusalsNameTheTextAndTheFormsToType)
{
    const struct
    {
        const char* format;
        const char* typed;
        const char* message;
    } cases[] = {
        { "de_DE", "1.234", "\u201C1.234\u201D could be 1234 or 1.234. Type 1234 or 1,234." },
        { "fr_CA", "-1 234.567",
            "\u201C-1 234.567\u201D could be -1234567 or -1234.567. Type -1234567 or -1234,567." },
        { "en_GB", "9,99", "\u201C9,99\u201D could be 999 or 9.99. Type 999 or 9.99." },
        { "de_DE", "12.345.6", "\u201C12.345.6\u201D is not an amount. Type it as 1.234,56." },
    };
    for (const auto& c : cases) {
        const NumberMarks marks = Marks(c.format);
        EXPECT_EQ(RefusalMessage(ReadAmountText(c.typed, marks), marks), c.message);
    }
}

// A codeset such as ".UTF-8" or a modifier such as "@euro" does not stop the name from being
// found, and C.UTF-8 stays unchecked like C. An unknown name gives no marks.
TEST(LocaleAmount, KnowsFormatsByTheirLangNames)
{
    EXPECT_EQ(MarksOfLocale("fr_CA.UTF-8")->decimal, ",");
    EXPECT_EQ(MarksOfLocale("de_DE@euro")->group, ".");
    EXPECT_FALSE(MarksOfLocale("C.UTF-8")->checked);
    EXPECT_FALSE(MarksOfLocale("xx_YY"));
    // The list ends with a null pointer, which stops the loop; every name in it must have marks.
    for (const char* const* name = kKnownNumberFormats; *name; ++name)
        EXPECT_TRUE(MarksOfLocale(*name)) << *name;
}

} // namespace
