/*
 * Drives BondModel the way a form would and compares the texts it shows with the figures it keeps.
 * Open takes stored figures and returns a display; InputsOf turns that display back into field
 * contents, a test edits one of them, and TextChanged, LeaveField, ChooseFrequency or Finish gets
 * the whole set. The model keeps its figures between calls, so the steps inside a test build on
 * one another. The last test covers the copying of figures to and from the view's working copy.
 */
#include "core/tools/BondModel.h"

#include "core/document/WorkingCopy.h"

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

// Gives the inputs of a form the user has not touched since the display was made. The years are
// parsed with std::stoi, which throws on an empty text, so this cannot take a display whose term
// or value years are blank. Inputs hold the term and value years both as text and as number, and a
// test that edits one must set the other as well.
BondModel::Inputs InputsOf(const BondDisplay& d)
{
    BondModel::Inputs in;
    in.faceText = d.faceText;
    in.couponText = d.couponText;
    in.termText = d.termText;
    in.term = std::stoi(d.termText);
    in.currentRateText = d.currentRateText;
    in.valueYearsText = d.valueYearsText;
    in.valueYears = std::stoi(d.valueYearsText);
    in.costText = d.costText;
    in.valueText = d.valueText;
    return in;
}

// Coupon comes before current rate. Both are doubles, so the compiler does not notice if they are
// swapped.
BondFigures Bond(double face, double coupon, double current, std::int32_t term, std::int32_t years,
    std::int32_t frequency)
{
    return { face, coupon, current, term, years, frequency };
}

// The cost is the price with the full term to run, the value the price after the given years. For
// a strip, 1,000 at 14 % over 10 years costs 1000 / 1.14^10 = 269.74, and with 5 years left it is
// worth 1000 / 1.14^5 = 519.37; the current rate of 12 plays no part. With coupons, the current
// rate discounts them and the face: 100 * 5.6502 + 321.97 = 887.00. Semi-annual coupons are priced
// like annual ones, and just the return shown is halved.
struct PriceCase
{
    const char* name;
    BondFigures figures;
    const char* cost;
    const char* value;
    const char* periodReturn; // nullptr: a strip bond shows none
};

// The strip and coupon figures are the calculator's worked examples; the others follow
// from pricing at par.
const PriceCase kPrices[] = {
    { "StripBond", Bond(1000, 14, 12, 10, 5, kBondStrip), "269.74", "519.37", nullptr },
    { "AnyOtherCodeIsAStrip", Bond(1000, 14, 12, 10, 5, 0), "269.74", "519.37", nullptr },
    { "AnnualCoupons", Bond(1000, 10, 12, 10, 5, kBondAnnually), "887.00", "927.90", "100.00" },
    { "SemiAnnualCoupons", Bond(1000, 10, 12, 10, 5, kBondSemiAnnually), "887.00", "927.90",
        "50.00" },
    { "CouponEqualsCurrentRate", Bond(1000, 8, 8, 10, 5, kBondAnnually), "1,000.00", "1,000.00",
        "80.00" },
    { "ZeroCurrentRateIsPar", Bond(1000, 8, 0, 10, 5, kBondAnnually), "1,000.00", "1,000.00",
        "80.00" },
    { "BothRatesZero", Bond(1000, 0, 0, 10, 5, kBondSemiAnnually), "1,000.00", "1,000.00", "0.0" },
    // The opening prices with the numbers its texts show: a coupon of 0.05 shows "0.0".
    { "StoredCouponBelowATenthIsTheZeroShown", Bond(1000, 0.05, 12, 10, 5, kBondStrip), "1,000.00",
        "1,000.00", nullptr },
    { "ValueAtMaturityIsTheFace", Bond(1000, 10, 12, 10, 10, kBondAnnually), "887.00", "1,000.00",
        "100.00" },
};

class BondPrice : public testing::TestWithParam<PriceCase>
{
};

TEST_P(BondPrice, Shown)
{
    const PriceCase& c = GetParam();
    BondModel m;
    const BondDisplay d = m.Open(c.figures);
    EXPECT_EQ(d.costText, c.cost);
    EXPECT_EQ(d.valueText, c.value);
    EXPECT_EQ(d.currentRateShown, c.periodReturn != nullptr);
    // A null periodReturn must not reach the comparison, because a std::string cannot be compared
    // with a null pointer.
    if (c.periodReturn)
        EXPECT_EQ(d.returnText, c.periodReturn);
    else
        EXPECT_EQ(d.returnText, "");
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, BondPrice, testing::ValuesIn(kPrices),
    [](const testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

// A zero current rate prices the bond at par, yet the figures must still hold 0 afterwards and not
// the coupon's 8.
TEST(BondModel, ZeroRatesGoBackToZeroAfterPricing)
{
    BondModel m;
    BondModel::Inputs in = InputsOf(m.Open(Bond(1000, 8, 12, 10, 5, kBondAnnually)));
    in.currentRateText = "0";
    const BondDisplay d = m.LeaveField(BondField::CurrentRate, in);
    EXPECT_EQ(d.currentRateText, "0.0");
    EXPECT_EQ(d.costText, "1,000.00");
    EXPECT_EQ(m.Figures().currentRate, 0);
    EXPECT_EQ(m.Figures().couponRate, 8);

    in = InputsOf(d);
    // These inputs come from the last display, so the current rate is already "0.0" and now both
    // rates are zero.
    in.couponText = "0";
    const BondDisplay both = m.LeaveField(BondField::Coupon, in);
    EXPECT_EQ(both.couponText, "0.0");
    EXPECT_EQ(both.returnText, "0.0");
    EXPECT_EQ(m.Figures().couponRate, 0);
    EXPECT_EQ(m.Figures().currentRate, 0);
}

TEST(BondModel, LeavingARatePricesWithTheNumberItShows)
{
    BondModel m;
    BondModel::Inputs in = InputsOf(m.Open(Bond(1000, 10, 12, 10, 5, kBondAnnually)));
    // -3 % shows "0.0", so the bond is priced as at a zero current rate: at par.
    in.currentRateText = "-3";
    const BondDisplay d = m.LeaveField(BondField::CurrentRate, in);
    EXPECT_EQ(d.currentRateText, "0.0");
    EXPECT_EQ(d.costText, "1,000.00");
    EXPECT_EQ(d.valueText, "1,000.00");
    EXPECT_EQ(m.Figures().currentRate, 0);
    // Calculating again from the texts just shown must give the same price, or the form would
    // change without an edit.
    EXPECT_EQ(m.Calculate(InputsOf(d)).costText, "1,000.00");
}

// Value years above a new term are cut to it: 5 becomes 3. The bond is then valued at maturity, so
// its value is the face, while the cost is 100 * 2.4018 + 711.78 = 951.96.
TEST(BondModel, ShorterTermBringsTheValueYearsDown)
{
    BondModel m;
    BondModel::Inputs in = InputsOf(m.Open(Bond(1000, 10, 12, 10, 5, kBondAnnually)));
    in.termText = "3";
    in.term = 3;
    const BondDisplay d = m.TextChanged(BondField::Term, in);
    EXPECT_EQ(d.valueYearsText, "3");
    EXPECT_EQ(d.valueYearsSpinMaximum, 3);
    EXPECT_EQ(d.valueYearsSpinPos, 3);
    EXPECT_EQ(m.Figures().valueYears, 3);
    EXPECT_EQ(d.valueText, "1,000.00");
    EXPECT_EQ(d.costText, "951.96");

    // A longer term moves only the spin's range.
    in = InputsOf(m.display());
    in.termText = "20";
    in.term = 20;
    const BondDisplay longer = m.LeaveField(BondField::Term, in);
    // Raising the term does not bring back the 5 years that the shorter term cut to 3.
    EXPECT_EQ(longer.valueYearsText, "3");
    EXPECT_EQ(longer.valueYearsSpinMaximum, 20);
}

// The cut to the term happens when the term changes, not when the value years are typed. The years
// left are then 10 - 12 = -2, so discounting turns into growth.
TEST(BondModel, ValueYearsBeyondTheTermAreTakenAsTyped)
{
    BondModel m;
    BondModel::Inputs in = InputsOf(m.Open(Bond(1000, 14, 0, 10, 5, kBondStrip)));
    in.valueYearsText = "12";
    in.valueYears = 12;
    // Two years past maturity: 1,000 grown by 14 % twice.
    EXPECT_EQ(m.TextChanged(BondField::ValueYears, in).valueText, "1,299.60");
}

TEST(BondModel, EmptyFieldStopsTheCalculation)
{
    BondModel m;
    BondModel::Inputs in = InputsOf(m.Open(Bond(1000, 10, 12, 10, 5, kBondAnnually)));
    in.faceText = "";
    const BondDisplay d = m.LeaveField(BondField::Face, in);
    EXPECT_EQ(d.faceText, "");
    // The old price stays on display while a field is empty.
    EXPECT_EQ(d.costText, "887.00");
    EXPECT_FALSE(m.inputsComplete());
    // While incomplete, typing in a rate does not calculate.
    in.couponText = "11";
    const BondDisplay typing = m.TextChanged(BondField::Coupon, in);
    EXPECT_EQ(typing.couponText, "11");
    EXPECT_EQ(typing.costText, "887.00");
    in.faceText = "2000";
    EXPECT_EQ(m.LeaveField(BondField::Face, in).faceText, "2,000.00");
    // This is 2,000 at the coupon of 11 typed while the face was empty: 220 * 5.6502 + 643.95. At
    // the old coupon of 10 it would be about 1,774.
    EXPECT_EQ(m.display().costText, "1,887.00");
}

TEST(BondModel, FrequencyRadios)
{
    BondModel m;
    BondModel::Inputs in = InputsOf(m.Open(Bond(1000, 10, 12, 10, 5, kBondAnnually)));
    EXPECT_EQ(m.display().returnLabel, "Annual Return:");
    BondDisplay d = m.ChooseFrequency(kBondStrip, in);
    EXPECT_FALSE(d.currentRateShown);
    // Hidden labels hold a single blank, not an empty text, while the return's own text is empty
    // for a strip.
    EXPECT_EQ(d.currentRateLabel, " ");
    EXPECT_EQ(d.currentRatePercentLabel, " ");
    EXPECT_EQ(d.returnLabel, " ");
    EXPECT_EQ(d.returnDollarLabel, " ");
    EXPECT_EQ(d.checkedFrequency, kBondStrip);
    // As a strip the bond is discounted at its coupon rate: 1000 / 1.1^10 = 385.54.
    EXPECT_EQ(d.costText, "385.54");
    d = m.ChooseFrequency(kBondAnnually, InputsOf(d));
    EXPECT_TRUE(d.currentRateShown);
    EXPECT_EQ(d.currentRateLabel, "Current Interest Rate:");
    EXPECT_EQ(d.returnLabel, "Annual Return:");
    // The price is back at 887.00, which needs the current rate of 12 to survive in the display
    // while it was hidden.
    EXPECT_EQ(d.costText, "887.00");
    d = m.ChooseFrequency(kBondSemiAnnually, InputsOf(d));
    EXPECT_EQ(d.returnLabel, "Semi Annual Return:");
    EXPECT_EQ(d.returnText, "50.00");
    EXPECT_EQ(m.Figures().couponFrequency, kBondSemiAnnually);
}

// A refused term leaves both price and figures as they were, and Finish returns false for it. The
// upper limit of 100 is itself allowed.
TEST(BondModel, TermOutsideItsRangeIsRefused)
{
    BondModel m;
    BondModel::Inputs in = InputsOf(m.Open(Bond(1000, 10, 12, 10, 5, kBondAnnually)));
    in.termText = "101";
    in.term = 101;
    EXPECT_EQ(m.LeaveField(BondField::Term, in).costText, "887.00");
    EXPECT_EQ(m.Figures().term, 10);
    EXPECT_FALSE(m.Finish(in));
    // An empty field has no number either, so the optional is reset along with the text.
    in.termText = "";
    in.term.reset();
    EXPECT_FALSE(m.Finish(in));
    in.termText = "100";
    in.term = 100;
    EXPECT_TRUE(m.Finish(in));
    EXPECT_EQ(m.Figures().term, 100);
    in.valueYearsText = "";
    in.valueYears.reset();
    EXPECT_FALSE(m.Finish(in));
}

// Face, rates, term and years all differ, so two fields swapped in either direction would show.
TEST(BondFigures, WorkingCopyBothWays)
{
    ViewWorkingCopy work;
    work.bondFace = 5000;
    work.bondCoupon = 7;
    work.bondInterest = 6.5;
    work.bondTerm = 20;
    work.bondYears = 8;
    work.bondFrequency = kBondSemiAnnually;
    const BondFigures f = BondFiguresFromWorkingCopy(work);
    EXPECT_EQ(f.faceValue, 5000);
    EXPECT_EQ(f.couponRate, 7);
    EXPECT_EQ(f.currentRate, 6.5);
    EXPECT_EQ(f.term, 20);
    EXPECT_EQ(f.valueYears, 8);
    EXPECT_EQ(f.couponFrequency, kBondSemiAnnually);
    ViewWorkingCopy back;
    BondFiguresToWorkingCopy(f, back);
    EXPECT_EQ(back.bondFace, 5000);
    EXPECT_EQ(back.bondCoupon, 7);
    EXPECT_EQ(back.bondInterest, 6.5);
    EXPECT_EQ(back.bondTerm, 20);
    EXPECT_EQ(back.bondYears, 8);
    EXPECT_EQ(back.bondFrequency, kBondSemiAnnually);
}

} // namespace
