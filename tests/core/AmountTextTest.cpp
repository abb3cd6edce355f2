/*
 * Checks the conversion between numbers and amount text in both directions. Tables of worked
 * examples cover the three display forms and the parser, and short tests cover the helpers and
 * placeholders. The property tests then compare the formatter with ExactDecimal, a separate
 * big-integer calculation, over thousands of generated values. Grouped turns the digits from that
 * reference into the expected text. The random generators have fixed seeds, so a failing run can
 * be repeated.
 */
#include "core/support/AmountText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// One value with its text in three forms, which differ in the smallest value they show and in the
// number of separators.
struct FormatCase
{
    const char* name;
    double value;
    // Shown from the single-precision tenth upwards. The double 0.1 is slightly below that, so it
    // gives "0.0".
    const char* amount;
    // Goes down to about 0.009. A single digit of cents is written "0.05", but from ten cents on
    // the leading zero goes, as in ".10".
    const char* fine;
    // Has the same lower limit as amount but gives a blank below it. It places at most two
    // separators, not three, so billions read "1234,567,890.12".
    const char* blank;
};

// Rows from the worked examples of the amount-text rules.
const FormatCase kFormatCases[] = {
    { "Zero", 0.0, "0.0", "0.0", " " },
    { "Negative", -5.0, "0.0", "0.0", " " },
    { "NegativeZero", -0.0, "0.0", "0.0", " " },
    { "OneTenthIsBelowSinglePrecisionTenth", 0.1, "0.0", ".10", " " },
    { "SinglePrecisionTenthItself", 0.10000000149011612, ".10", ".10", ".10" },
    { "Eleven", 0.11, ".11", ".11", ".11" },
    { "Half", 0.5, ".50", ".50", ".50" },
    { "EighthRoundsHalfUp", 0.125, ".13", ".13", ".13" },
    { "PointNineNineFour", 0.994, ".99", ".99", ".99" },
    { "PointNineNineFiveSeventeenDigits", 0.995, "1.00", "1.00", "1.00" },
    { "FineThreshold", 0.009, "0.0", "0.01", " " },
    { "FineFiveHundredths", 0.05, "0.0", "0.05", " " },
    { "FineBelowThreshold", 0.0089, "0.0", "0.0", " " },
    { "FineUpperOneDigit", 0.0949, "0.0", "0.09", " " },
    { "FineTwoDigits", 0.095, "0.0", ".10", " " },
    { "Thousands", 1234.567, "1,234.57", "1,234.57", "1,234.57" },
    { "RoundsIntoThousands", 999.999, "1,000.00", "1,000.00", "1,000.00" },
    { "HundredThousand", 100000, "100,000.00", "100,000.00", "100,000.00" },
    { "Million", 1000000, "1,000,000.00", "1,000,000.00", "1,000,000.00" },
    { "Billions", 1234567890.12, "1,234,567,890.12", "1,234,567,890.12", "1234,567,890.12" },
    { "TensOfBillions", 12345678901.5, "12,345,678,901.50", "12,345,678,901.50",
        "12345,678,901.50" },
    { "HundredsOfBillions", 123456789012.34, "123,456,789,012.34", "123,456,789,012.34",
        "123456,789,012.34" },
    { "NoFourthSeparator", 1234567890123.45, "1234,567,890,123.45", "1234,567,890,123.45",
        "1234567,890,123.45" },
    // Exact 18-digit values: the 17-digit step breaks the tie to even first.
    { "SeventeenDigitTieToEven", 123456789012345.625, "123456,789,012,345.62",
        "123456,789,012,345.62", "123456789,012,345.62" },
    { "SeventeenDigitTieToOdd", 123456789012345.375, "123456,789,012,345.38",
        "123456,789,012,345.38", "123456789,012,345.38" },
    { "NaN", kNaN, "0.0", "0.0", " " },
    { "Infinity", kInf, "0.0", "0.0", " " },
    { "MinusInfinity", -kInf, "0.0", "0.0", " " },
    { "HugeLeadingGroup", 1e20, "100000000000,000,000,000.00", "100000000000,000,000,000.00",
        "100000000000000,000,000.00" },
};

class FormatTable : public testing::TestWithParam<FormatCase>
{
};

// Some rows rest on rounding twice. The double nearest 0.995 lies just below it, but 17
// significant digits make it 0.99500000000000000, and rounding that half up gives "1.00".
TEST_P(FormatTable, AllThreeForms)
{
    const auto& c = GetParam();
    EXPECT_EQ(FormatAmount(c.value), c.amount);
    EXPECT_EQ(FormatAmountFine(c.value), c.fine);
    EXPECT_EQ(FormatAmountOrBlank(c.value), c.blank);
}

// A worked-out figure that is infinite is out of range, never "0.0"; NaN and every finite
// value keep the amount text.
TEST(ResultAmount, InfinityIsOutOfRange)
{
    for (const double v : { kInf, -kInf }) {
        EXPECT_EQ(ResultAmount(v), kOutOfRange);
        EXPECT_EQ(ResultAmountFine(v), kOutOfRange);
        EXPECT_EQ(ResultAmountOrBlank(v), kOutOfRange);
    }
    for (const FormatCase& c : kFormatCases) {
        // The table's infinite rows hold the "0.0" of the plain formatters, which isn't what the
        // Result functions return.
        if (std::isinf(c.value))
            continue;
        EXPECT_EQ(ResultAmount(c.value), c.amount) << c.name;
        EXPECT_EQ(ResultAmountFine(c.value), c.fine) << c.name;
        EXPECT_EQ(ResultAmountOrBlank(c.value), c.blank) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatTable, testing::ValuesIn(kFormatCases),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase
{
    const char* name;
    const char* text;
    double value;
};

// Commas between other characters are dropped, so "1,,2,3" reads as 123. One at the very start
// stays and stops the number at once, so ",100" is 0.
const ParseCase kParseCases[] = {
    { "Separators", "1,234,567.89", 1234567.89 },
    { "OneSeparator", "1,234", 1234 },
    { "TrailingZero", "7.50", 7.5 },
    { "LeadingCommaStays", ",100", 0 },
    { "TrailingCommaStays", "100,", 100 },
    { "StopsAtLetters", "12abc", 12 },
    { "DollarSign", "$5", 0 },
    { "Empty", "", 0 },
    { "LeadingBlanks", "  42.5", 42.5 },
    { "Negative", "-1,000.25", -1000.25 },
    { "Exponent", "1e3", 1000 },
    { "OnlyComma", ",", 0 },
    { "CommasEverywhere", "1,,2,3", 123 },
    // The decimal grammar and nothing more: what strtod reads beyond it gives 0.
    { "HexadecimalIsNoAmount", "0x1A", 0 },
    { "InfIsNoAmount", "inf", 0 },
    { "NegativeInfIsNoAmount", "-inf", 0 },
    { "InfinityIsNoAmount", "infinity", 0 },
    { "NanIsNoAmount", "nan", 0 },
    { "NanWithPayloadIsNoAmount", "nan(1)", 0 },
    { "OverflowIsInfinity", "1e400", kInf },
    { "NegativeOverflow", "-1,000e400", -kInf },
    { "Underflow", "1e-400", 0 },
    { "PointWithoutFraction", "5.", 5 },
    { "FractionWithoutDigitsBefore", "-.5", -0.5 },
    { "LonePoint", ".", 0 },
    { "SignOnly", "-", 0 },
    { "PlusSign", "+7", 7 },
    { "PointThenExponent", "1.e2", 100 },
    { "ExponentWithoutDigitsStops", "3e", 3 },
    { "ExponentSignWithoutDigitsStops", "3e+x", 3 },
    { "UpperCaseExponent", "2E-2", 0.02 },
    { "BlanksOfTheCLocale", " \t\n\v\f\r8", 8 },
    // The C library's conversion of the digits, so the nearest double: 17+ digits and
    // the smallest normal number come out exactly as the literals.
    { "ManyDigitsRoundOnce", "123456789012345678901234567890", 123456789012345678901234567890.0 },
    { "LongFraction", "0.1000000000000000055511151231257827", 0.1 },
    { "SmallestNormal", "2.2250738585072014e-308", 2.2250738585072014e-308 },
};

class ParseTable : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseTable, ReadsLeadingNumber)
{
    // Compared without tolerance, so the table demands the nearest double and not merely a close
    // one.
    EXPECT_EQ(ParseAmount(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseTable, testing::ValuesIn(kParseCases),
    [](const auto& info) { return std::string(info.param.name); });

// ParseCNumber accepts the nan, inf and hexadecimal forms that ParseAmount turns into 0.
TEST(ParseCNumber, CLibraryFormsWhateverTheLocale)
{
    EXPECT_TRUE(std::isnan(ParseCNumber("nan")));
    EXPECT_EQ(ParseCNumber("-inf"), -kInf);
    EXPECT_EQ(ParseCNumber("0x1A"), 26);
    // Starts at a value no call here would produce, so the checks show that it was written. The
    // count includes the leading blank, and it is 0 when nothing could be read.
    std::size_t used = 99;
    EXPECT_EQ(ParseCNumber(" 2.5x", &used), 2.5);
    EXPECT_EQ(used, 4u);
    EXPECT_EQ(ParseCNumber("x", &used), 0);
    EXPECT_EQ(used, 0u);
}

TEST(DecimalNumberLength, StopsAtTheFirstCharacterOutsideTheGrammar)
{
    // Two blanks plus the eight characters of "-12.5e+3" make 10; the unit after them is not part
    // of the number.
    EXPECT_EQ(DecimalNumberLength("  -12.5e+3kg"), 10u);
    // Only the leading 0 belongs to the decimal grammar, which is why hexadecimal text reads as 0.
    EXPECT_EQ(DecimalNumberLength("0x1A"), 1u);
    EXPECT_EQ(DecimalNumberLength("inf"), 0u);
    EXPECT_EQ(DecimalNumberLength("   "), 0u);
    EXPECT_EQ(WithoutInnerCommas(",1,234,"), ",1234,");
    // The literal is '5', a null character and '9'. The null ends the number, so the 9 behind it
    // is not read.
    EXPECT_EQ(ParseAmount(std::string("5\0009", 3)), 5);
}

TEST(ResultPlaceholder, BelowOneCentAndOutOfRange)
{
    // The flag makes no difference to a zero result; it only turns on the length limit tested
    // below.
    EXPECT_EQ(ResultPlaceholder("0.0", false), "< 0.01");
    EXPECT_EQ(ResultPlaceholder("0.0", true), "< 0.01");
    EXPECT_EQ(ResultPlaceholder("99,999,999,999.99", true), "99,999,999,999.99"); // 17 characters
    // One character over the 17 that still fit in the line above.
    EXPECT_EQ(ResultPlaceholder("100,000,000,000.00", true), "Out of Range");
    EXPECT_EQ(ResultPlaceholder("100,000,000,000.00", false), "100,000,000,000.00");
}

// An exact decimal reference: the binary value's full expansion by big-integer
// arithmetic, rounded to 17 significant digits (ties to even, as printf rounds), then
// half away from zero at two places.
class ExactDecimal
{
public:
    // digits of the exact value of |v| (no leading zeros) and the position of the point
    // counted from the start of digits (may be negative or beyond the end).
    explicit ExactDecimal(double v)
    {
        // Dropping the sign leaves just the exponent above bit 52. The value must be finite,
        // because the exponent field of infinity and NaN would be treated like any other.
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(v));
        const int biased = static_cast<int>(bits >> 52);
        std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
        int exp2;
        // Subnormal numbers have no implicit leading bit and share one fixed exponent. For the
        // others 1075 is the bias of 1023 plus the 52 fraction bits.
        if (biased == 0) {
            exp2 = -1074;
        } else {
            mantissa |= std::uint64_t(1) << 52;
            exp2 = biased - 1075;
        }
        // value = mantissa * 2^exp2 = mantissa * 5^-exp2 / 10^-exp2 when exp2 < 0.
        std::vector<std::uint32_t> limbs; // base 1e9, least significant first
        // The mantissa is below 2^53, about 9.0e15, so two limbs hold it and the third is zero.
        // That is harmless, as leading zeros are stripped later.
        limbs.push_back(static_cast<std::uint32_t>(mantissa % kBase));
        limbs.push_back(static_cast<std::uint32_t>((mantissa / kBase) % kBase));
        limbs.push_back(static_cast<std::uint32_t>(mantissa / kBase / kBase));
        int scale = 0; // decimal places
        for (int e = exp2; e > 0; --e)
            Multiply(limbs, 2);
        // Each step replaces a halving by a multiplication by 5 and one more decimal place, so
        // nothing is rounded. For 0.125 the exponent is -55, and 2^52 * 5^55 is 125 followed by 52
        // zeros with 55 decimal places.
        for (int e = exp2; e < 0; ++e) {
            Multiply(limbs, 5);
            ++scale;
        }
        std::string text;
        for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
            char buf[16];
            // Padding to nine digits keeps the zeros inside lower limbs; without it the limbs 1
            // and 5 would read as 15.
            std::snprintf(buf, sizeof buf, "%09u", *it);
            text += buf;
        }
        const auto first = text.find_first_not_of('0');
        if (first == std::string::npos) {
            digits = "";
            point = 0;
            return;
        }
        // Counts the digits before the point once leading zeros are gone. For 0.125 that is 55 -
        // 55 = 0, and for 0.005 it is -2.
        point = static_cast<int>(text.size()) - scale - static_cast<int>(first);
        digits = text.substr(first);
        const auto last = digits.find_last_not_of('0');
        // A nonzero digit was found above, so last is a valid position.
        digits.erase(last + 1);
    }

    // Hundredths as the two-step rounding gives them, without leading zeros ("" for 0).
    std::string Hundredths() const
    {
        if (digits.empty())
            return "";
        // Step one: 17 significant digits, ties to even.
        std::string d = digits;
        int p = point;
        if (d.size() > 17) {
            const std::string rest = d.substr(17);
            d.erase(17);
            // More than half means a first dropped digit above 5, or a 5 with anything nonzero
            // after it. An exact 5 is a tie and rounds up only when the last kept digit is odd:
            // ...345.625 keeps .62, while ...345.375 becomes .38.
            const bool over = rest[0] > '5'
                || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
            const bool tie = rest[0] == '5' && !over;
            if (over || (tie && (d.back() - '0') % 2 == 1))
                p += Increment(d);
        }
        // Step two: as a fixed number with the point at p, keep two places, half up.
        const int keep = p + 2;
        // A negative count means the value is below 0.001 and can't round up to a cent. Zero must
        // go on: 0.005 has nothing to keep, but its next digit 5 turns the empty string into "1".
        if (keep < 0)
            return "";
        std::string kept;
        // Pads with zeros where the digits end before the cents: 100,000 is the single digit 1
        // with the point at 6, and becomes "10000000".
        for (int i = 0; i < keep; ++i)
            kept.push_back(i < static_cast<int>(d.size()) ? d[static_cast<std::size_t>(i)] : '0');
        const char next
            = keep < static_cast<int>(d.size()) ? d[static_cast<std::size_t>(keep)] : '0';
        if (next >= '5')
            Increment(kept);
        const auto nz = kept.find_first_not_of('0');
        return nz == std::string::npos ? "" : kept.substr(nz);
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;

    // Works from the least significant limb up. The product is formed in 64 bits, since a limb
    // below 1e9 times 5 no longer fits in 32.
    static void Multiply(std::vector<std::uint32_t>& limbs, std::uint32_t by)
    {
        std::uint64_t carry = 0;
        for (auto& l : limbs) {
            const std::uint64_t x = std::uint64_t(l) * by + carry;
            l = static_cast<std::uint32_t>(x % kBase);
            carry = x / kBase;
        }
        if (carry)
            limbs.push_back(static_cast<std::uint32_t>(carry));
    }

    // Adds one in the last place; returns 1 when a digit was added in front.
    static int Increment(std::string& d)
    {
        // Nines turn to zero and pass the carry on. If no digit takes it, or the string is empty,
        // a 1 goes in front.
        for (auto i = d.size(); i > 0; --i) {
            if (d[i - 1] != '9') {
                ++d[i - 1];
                return 0;
            }
            d[i - 1] = '0';
        }
        d.insert(d.begin(), '1');
        return 1;
    }

    std::string digits;
    int point = 0;
};

// Thousands grouping of the whole part, with at most maxSeparators separators.
std::string Grouped(const std::string& hundredths, int maxSeparators)
{
    // Needs at least two digits, or the subtraction wraps round and substr throws. Values from ten
    // cents up meet this, and ten cents itself leaves an empty whole part and gives ".10".
    std::string whole = hundredths.substr(0, hundredths.size() - 2);
    const std::string cents = hundredths.substr(hundredths.size() - 2);
    std::string out;
    int groups = 0;
    // Cuts groups of three from the right until the limit is reached, and what remains stays
    // unbroken. With a limit of 2, "1234567890" becomes "1234,567,890".
    while (whole.size() > 3 && groups < maxSeparators) {
        out = "," + whole.substr(whole.size() - 3) + out;
        whole.erase(whole.size() - 3);
        ++groups;
    }
    return whole + out + "." + cents;
}

std::vector<double> PropertyValues()
{
    // Picked edge cases: signed zeros, infinities, the limits of double, the display thresholds,
    // half cents and the 17-digit ties.
    std::vector<double> values
        = { 0.0, -0.0, kNaN, -kNaN, kInf, -kInf, 1e300, -1e300, std::numeric_limits<double>::max(),
              std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), 5e-324,
              0.995, 0.125, 0.005, 0.015, 0.025, 1.005, 2.675, 1e17, 1e22, 123456789012345678.0,
              0.10000000149011612, 0.008999999612569809, 0.095, 0.0949999999999999,
              4503599627370496.5, 123456789012345.625, 123456789012345.375, 9007199254740993.0 };
    std::mt19937_64 rng(20240611);
    // Any bit pattern: every exponent, denormals, NaNs with payloads.
    for (int i = 0; i < 4000; ++i)
        values.push_back(std::bit_cast<double>(rng()));
    // Amount-sized values, and halves of a cent a few units in the last place away.
    std::uniform_int_distribution<std::int64_t> cents(0, 100000000000000);
    for (int i = 0; i < 4000; ++i) {
        // Half a cent is where rounding changes direction, so its two neighbouring doubles are
        // tested as well.
        const double half = (static_cast<double>(cents(rng)) + 0.5) / 100.0;
        values.push_back(half);
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(std::nextafter(half, kInf));
        values.push_back(static_cast<double>(cents(rng) % 100000) / 1000.0);
    }
    // Drawing the exponent evenly covers sizes from 1e-30 to 1e30 alike, which drawing the value
    // itself would not.
    std::uniform_real_distribution<double> magnitude(-30, 30);
    for (int i = 0; i < 4000; ++i)
        values.push_back(std::pow(10.0, magnitude(rng)));
    return values;
}

TEST(AmountTextProperty, DigitsEqualExactTwoStepRounding)
{
    for (double v : PropertyValues()) {
        // The reference ignores the sign, so for a negative value HundredthsDigits is expected to
        // give the digits of its magnitude. Infinity and NaN give no digits.
        const std::string expected = std::isfinite(v) ? ExactDecimal(v).Hundredths() : "";
        ASSERT_EQ(HundredthsDigits(v), expected) << std::hexfloat << v;

        // The constant is the single-precision tenth written as a double. A comparison with 0.1
        // would expect ".10" where the formatter gives "0.0".
        const bool shown = std::isfinite(v) && v >= 0.10000000149011612;
        ASSERT_EQ(FormatAmount(v), shown ? Grouped(expected, 3) : "0.0") << std::hexfloat << v;
        ASSERT_EQ(FormatAmountOrBlank(v), shown ? Grouped(expected, 2) : " ") << std::hexfloat << v;
        std::string fine = "0.0";
        // Again a single-precision limit, that of 0.009. Such values round to at least one cent,
        // so expected is not empty. A lone digit is handled apart because Grouped needs two: "5"
        // becomes "0.05".
        if (std::isfinite(v) && v >= 0.008999999612569809)
            fine = expected.size() == 1 ? "0.0" + expected : Grouped(expected, 3);
        ASSERT_EQ(FormatAmountFine(v), fine) << std::hexfloat << v;
    }
}

TEST(AmountTextProperty, ParseReadsFormattedTextBackToTheCent)
{
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<std::int64_t> cents(10, 10000000000000);
    for (int i = 0; i < 2000; ++i) {
        // Dividing whole cents by 100 gives the double nearest to that decimal, which is also what
        // parsing the text should give. That is why the comparison can be exact.
        const double v = static_cast<double>(cents(rng)) / 100.0;
        EXPECT_EQ(ParseAmount(FormatAmount(v)), v) << FormatAmount(v);
    }
}

} // namespace
