/*
 * Checks the cash-flow arithmetic, the text forms that flows are read from and written to, and the
 * model behind the form. Flows become a FlowSeries first, through PeriodSeries, where position
 * sets the time, or DatedSeries, where the dates do; rates, present values and payback are all
 * worked out from that series. Expected values come from polynomials with known roots, from sums
 * worked out again inside the test, or from the same flows written another way. The model tests at
 * the end go through opening, calculating and finishing, with typed text in and formatted text
 * out.
 */
#include "core/tools/CashFlow.h"
#include "core/tools/CashFlowModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace tallymere;

namespace {

// One flow per amount, repeated once and undated, so an amount's index is its period.
std::vector<CashFlow> Flows(std::initializer_list<double> amounts)
{
    std::vector<CashFlow> flows;
    for (const double a : amounts)
        flows.push_back({ a, 1, std::nullopt });
    return flows;
}

// The repeat is 1 because a dated flow has no repeat count.
CashFlow Dated(const char* date, double amount)
{
    return { amount, 1, ParseIsoDate(date) };
}

std::vector<CashFlow> ReferenceDatedFlows()
{
    return { Dated("2008-01-01", -10000), Dated("2008-03-01", 2750), Dated("2008-10-30", 4250),
        Dated("2009-02-15", 3250), Dated("2009-04-01", 2750) };
}

std::vector<double> Rates(const std::vector<CashFlow>& flows)
{
    return FindRatesOfReturn(PeriodSeries(flows)).ratesPercent;
}

TEST(CashFlow, ReferenceFigures)
{
    const FlowSeries dated = DatedSeries(ReferenceDatedFlows());
    // One sign change in the flows, from the outlay to the receipts, allows one rate at most.
    const std::vector<double> xirr = FindRatesOfReturn(dated).ratesPercent;
    ASSERT_EQ(xirr.size(), 1u);
    EXPECT_NEAR(xirr[0], 37.33625335, 5e-9);

    // The first flow is at period 0, so the 10,000 is discounted by one period: -9,090.91 +
    // 2,479.34 + 3,155.52 + 4,644.49 = 1,188.44.
    const FlowSeries npvFlows = PeriodSeries(Flows({ 0, -10000, 3000, 4200, 6800 }));
    EXPECT_NEAR(NetPresentValue(npvFlows, 10).value(), 1188.44, 0.005);

    const FlowSeries mirrFlows
        = PeriodSeries(Flows({ -120000, 39000, 30000, 21000, 37000, 46000 }));
    // The finance rate comes first, then the reinvestment rate. The receipts grow at 12 % to
    // 217,297.50 by period 5, and (217,297.50 / 120,000)^(1/5) is 1.1261. The one outlay is at
    // period 0, so the 10 % has no effect here.
    EXPECT_NEAR(ModifiedRateOfReturn(mirrFlows, 10, 12).value(), 12.61, 0.005);

    // The flows are -100 * (1 - 1.1v)(1 - 1.2v) with v = 1 / (1 + r), hence the rates 10 and 20.
    // With two answers, irr stays empty instead of picking one, and the message lists both.
    const FlowSeries two = PeriodSeries(Flows({ -100, 230, -132 }));
    const CashFlowResults r = WorkOutCashFlows(two, {});
    ASSERT_EQ(r.rates.size(), 2u);
    EXPECT_NEAR(r.rates[0], 10, 1e-9);
    EXPECT_NEAR(r.rates[1], 20, 1e-9);
    EXPECT_FALSE(r.irr);
    EXPECT_EQ(r.message, "These flows have 2 rates of return: 10.00 % and 20.00 %.");
}

// Each rate found leaves an NPV within the residual of zero, and the number found is
// the number there are.
TEST(CashFlow, NpvAtEveryRateIsZero)
{
    struct Case
    {
        std::vector<CashFlow> flows;
        std::vector<double> rates; // empty: only the count is checked
        std::size_t count;
    };
    // A run of 360 equal flows held as a single entry, which the NPV check below has to expand.
    std::vector<CashFlow> level = { { -1000, 1, std::nullopt }, { 100, 360, std::nullopt } };
    // (1 - 1.004 v)(1 - 1.011 v)(1 + v + ... + v^299) times -1,000: two rates 0.7 % apart,
    // 0.4 % and 1.1 %, between the grid's 0 % and 2.5 %, in a long series.
    std::vector<CashFlow> close
        = { { -1000, 1, std::nullopt }, { 1015, 1, std::nullopt }, { -0.044, 298, std::nullopt },
              { 999.956, 1, std::nullopt }, { -1015.044, 1, std::nullopt } };
    // And with a third rate at 3 %, whose sign change hides the turn between the two.
    std::vector<CashFlow> closeAndThird
        = { { -1000, 1, std::nullopt }, { 2045, 1, std::nullopt }, { -1045.494, 1, std::nullopt },
              { 0.00132, 297, std::nullopt }, { 1000.00132, 1, std::nullopt },
              { -2044.99868, 1, std::nullopt }, { 1045.49532, 1, std::nullopt } };
    // The nine zeros move the 1 out to period 10, so the rate solves (1 + r)^10 = 1e-6, which
    // makes 1 + r about 0.2512.
    std::vector<CashFlow> deep = { { -1e6, 1, std::nullopt }, { 0, 9, std::nullopt },
        { 1, 1, std::nullopt } }; // -99.75 %: below the grid
    // Where rates are listed, the amounts are the factors multiplied out. For 10, 20 and 30 %, 1.1
    // + 1.2 + 1.3 = 3.6, the products in pairs add up to 4.31, and 1.1 * 1.2 * 1.3 = 1.716. For
    // 500, -1000, 600 the discriminant is 1,000,000 - 1,200,000, below zero, so no real rate
    // exists.
    const Case cases[] = {
        { Flows({ -100, 110 }), { 10 }, 1 },
        { Flows({ -100, 230, -132 }), { 10, 20 }, 2 },
        { Flows({ -1000, 3600, -4310, 1716 }), { 10, 20, 30 }, 3 },
        { Flows({ -1000, 2220, -1232.075 }), { 10.5, 11.5 }, 2 }, // between two grid rates
        { Flows({ -1000, 0, 0, 0, 0, 5000 }), {}, 1 },
        { Flows({ 500, -1000, 600 }), {}, 0 }, // no real root
        { Flows({ -10, 1e6 }), { 9999900 }, 0 }, // above the highest rate: not searched
        { level, {}, 1 },
        { close, { 0.4, 1.1 }, 2 },
        { closeAndThird, { 0.4, 1.1, 3 }, 3 },
        { deep, {}, 1 },
        { Flows({ -100, 0.01 }), { -99.99 }, 1 },
        { Flows({ -100, 99.9999999 }), { -1e-7 }, 1 },
    };
    for (const Case& c : cases) {
        const FlowSeries s = PeriodSeries(c.flows);
        const std::vector<double> found = FindRatesOfReturn(s).ratesPercent;
        const double first = c.flows.front().amount;
        // The rate does solve the flows, since 1e6 / 10 is a growth of 100,000 times, but it lies
        // above the limit of the search. The expected result is then an empty list, and the case's
        // count is not used.
        if (c.rates.size() == 1 && c.rates[0] > kHighestRateOfReturn) {
            EXPECT_TRUE(found.empty()) << first;
            continue;
        }
        // Must come before the loop below, which indexes found by the expected rates.
        ASSERT_EQ(found.size(), c.count) << first;
        for (std::size_t i = 0; i < c.rates.size(); ++i)
            EXPECT_NEAR(found[i], c.rates[i], 1e-9 * std::max(1.0, std::fabs(c.rates[i]))) << first;
        for (const double rate : found) {
            // The NPV is summed here from the raw flows, not from the series, so a mistake in
            // building the series shows up as well.
            double size = 0;
            double npv = 0;
            double period = 0;
            for (std::size_t i = 0; i < c.flows.size(); ++i)
                for (int k = 0; k < (i == 0 ? 1 : c.flows[i].repeat); ++k) {
                    // The period is used first and raised afterwards, so the first flow has
                    // exponent 0. The loop above takes the first flow once whatever its repeat, as
                    // CF0 stands at period 0 alone.
                    const double d = c.flows[i].amount * std::pow(1 + rate / 100, -period++);
                    npv += d;
                    size += std::fabs(d);
                }
            // The bound grows with the sum of the absolute discounted flows. Rounding error
            // follows the size of the terms that cancel, so a fixed bound would be too tight for
            // large flows and too loose for small ones.
            EXPECT_LE(std::fabs(npv), kRateOfReturnResidualShare * size) << first << " " << rate;
        }
    }
}

// Random series of 2 to 40 flows, most of them investments: every rate found zeroes the
// NPV, and rates are ascending and distinct.
TEST(CashFlow, RandomSeriesRatesZeroTheNpv)
{
    // A fixed seed gives the same series on each run with the same standard library, so a failure
    // can be repeated from the n in its message.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 300; ++n) {
        std::vector<CashFlow> flows = { { -1000 - 9000 * unit(gen), 1, std::nullopt } };
        // Between 1 and 40 flows follow the opening outlay. Each is negative with a chance of one
        // in five, is under 2,000 in size and is repeated 1 to 5 times.
        const int count = 1 + static_cast<int>(gen() % 40);
        for (int i = 0; i < count; ++i)
            flows.push_back({ (unit(gen) < 0.2 ? -1 : 1) * 2000 * unit(gen),
                1 + static_cast<std::int32_t>(gen() % 5), std::nullopt });
        const FlowSeries s = PeriodSeries(flows);
        const std::vector<double> found = FindRatesOfReturn(s).ratesPercent;
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
        // Descartes' rule of signs: a polynomial has no more positive roots than its coefficients
        // have sign changes, and each rate above -100 % corresponds to one positive root.
        EXPECT_LE(static_cast<int>(found.size()), s.signChanges);
        for (const double rate : found) {
            const double npv = NetPresentValue(s, rate).value();
            double size = 0;
            // A term stands for count equal flows from period start on, so it is spread out again
            // to add up the sizes.
            for (const FlowTerm& t : s.terms)
                for (std::int64_t k = 0; k < t.count; ++k)
                    size += std::fabs(t.amount) * std::pow(1 + rate / 100, -(t.start + k));
            EXPECT_LE(std::fabs(npv), 2 * kRateOfReturnResidualShare * size) << n << " " << rate;
        }
    }
}

TEST(CashFlow, MessagesWhenNotOneRate)
{
    const struct
    {
        std::vector<CashFlow> flows;
        // Empty means exactly one rate, the one case in which irr holds a value.
        std::string message;
    } cases[] = {
        { Flows({ 100, 200, 300 }), "No rate of return: the flows do not change sign." },
        { Flows({ -100, -5, 0 }), "No rate of return: the flows do not change sign." },
        { Flows({ 0, 0 }), "No rate of return: the flows do not change sign." },
        { Flows({ 500, -1000, 600 }), "No rate of return gives an NPV of zero." },
        { Flows({ -1000, 3600, -4310, 1716 }),
            "These flows have 3 rates of return: 10.00 %, 20.00 % and 30.00 %." },
        { Flows({ -100, 110 }), "" },
    };
    for (const auto& c : cases) {
        const CashFlowResults r = WorkOutCashFlows(PeriodSeries(c.flows), { 10, 10, 10 });
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.irr.has_value(), c.message.empty());
        // The messages that begin with "These" list several rates. The others mean that there are
        // none, and then the list must be empty.
        if (!c.message.empty() && c.message.find("These") == std::string::npos) {
            EXPECT_TRUE(r.rates.empty()); // never 0 %
        }
    }
}

// A rate the form and the command take: a number above -100 %, "," separators inside.
TEST(CashFlow, FlowRateIsANumberAboveMinus100)
{
    // At exactly -100 % the factor 1 + rate / 100 is 0 and discounting would divide by it, so -100
    // is refused along with anything lower. 1e400 is too large for a double, and the percent sign
    // is not part of a number.
    const struct
    {
        const char* text;
        std::optional<double> rate;
    } cases[] = {
        { "10", 10.0 },
        { " -99.99 ", -99.99 },
        { "1,000", 1000.0 },
        { "0", 0.0 },
        { "-100", std::nullopt },
        { "-250", std::nullopt },
        { "inf", std::nullopt },
        { "nan", std::nullopt },
        { "1e400", std::nullopt },
        { "10%", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlowRateOf(c.text), c.rate) << c.text;
    // Just above -100 is a rate: the lowest one the table stores.
    EXPECT_EQ(FlowRateOf("-99.99999999999999"), -99.99999999999999);
}

// XIRR is the periodic IRR when the dates fall 365 days apart; the order of dated flows
// and the split of a date's flows change nothing.
TEST(CashFlow, DatedFlowsAsPeriods)
{
    // None of the three years from 2013 to 2016-01-01 contains a 29 February, so the flows lie
    // exactly 365, 730 and 1,095 days after the first.
    const std::vector<CashFlow> yearly = { Dated("2013-01-01", -1000), Dated("2014-01-01", 300),
        Dated("2015-01-01", 400), Dated("2016-01-01", 500) };
    const std::vector<double> periodic = Rates(Flows({ -1000, 300, 400, 500 }));
    const std::vector<double> xirr = FindRatesOfReturn(DatedSeries(yearly)).ratesPercent;
    ASSERT_EQ(periodic.size(), 1u);
    ASSERT_EQ(xirr.size(), 1u);
    EXPECT_NEAR(xirr[0], periodic[0], 1e-10);
    EXPECT_NEAR(NetPresentValue(DatedSeries(yearly), 7).value(),
        NetPresentValue(PeriodSeries(Flows({ -1000, 300, 400, 500 })), 7).value(), 1e-9);

    std::vector<CashFlow> shuffled = ReferenceDatedFlows();
    std::reverse(shuffled.begin(), shuffled.end());
    // After the reversal and this swap the earliest date is last in the list, so the series has to
    // find its starting date by value and not by position.
    std::swap(shuffled[1], shuffled[3]);
    shuffled.push_back(Dated("2009-02-15", -1250)); // with the 3,250 of that date: 2,000
    std::vector<CashFlow> reference = ReferenceDatedFlows();
    reference[3].amount = 2000;
    const FlowSeries a = DatedSeries(shuffled);
    const FlowSeries b = DatedSeries(reference);
    // Compared for exact equality, unlike the figures above. That holds when sorting and merging
    // lead to the same series, and 3,250 - 1,250 is exactly 2,000 in a double.
    EXPECT_EQ(FindRatesOfReturn(a).ratesPercent, FindRatesOfReturn(b).ratesPercent);
    EXPECT_EQ(NetPresentValue(a, 12), NetPresentValue(b, 12));
}

// A level run typed once with its repeat gives what the same flows typed one by one do.
TEST(CashFlow, RepeatIsTheFlowsOneByOne)
{
    std::vector<CashFlow> runs = { { -50000, 1, std::nullopt }, { 800, 24, std::nullopt },
        { -3000, 1, std::nullopt }, { 900, 36, std::nullopt } };
    std::vector<CashFlow> single = { { -50000, 1, std::nullopt } };
    for (int i = 0; i < 24; ++i)
        single.push_back({ 800, 1, std::nullopt });
    single.push_back({ -3000, 1, std::nullopt });
    for (int i = 0; i < 36; ++i)
        single.push_back({ 900, 1, std::nullopt });
    const CashFlowRates rates { 0.75, 0.5, 0.6 };
    const CashFlowResults a = WorkOutCashFlows(PeriodSeries(runs), rates);
    const CashFlowResults b = WorkOutCashFlows(PeriodSeries(single), rates);
    // CF0 is period 0, so the last period is 24 + 1 + 36 = 61.
    EXPECT_EQ(a.periods, 61);
    EXPECT_EQ(b.periods, 61);
    // Near rather than equal, because a run taken as one entry may be summed differently from 24
    // or 36 separate flows and so round differently.
    EXPECT_NEAR(*a.npv, *b.npv, 1e-8);
    EXPECT_NEAR(*a.nfv, *b.nfv, 1e-8);
    ASSERT_EQ(a.rates.size(), b.rates.size());
    for (std::size_t i = 0; i < a.rates.size(); ++i)
        EXPECT_NEAR(a.rates[i], b.rates[i], 1e-10);
    EXPECT_NEAR(*a.mirr, *b.mirr, 1e-10);
    EXPECT_NEAR(*a.payback, *b.payback, 1e-10);
    EXPECT_NEAR(*a.discountedPayback, *b.discountedPayback, 1e-10);
}

TEST(CashFlow, Payback)
{
    // Payback is the time at which the running total gets back to zero, with the flow that crosses
    // zero counted as spread evenly over its period. It is empty when the total never recovers and
    // also when it was never negative. For -100, 110 that is 100 / 110 of a period, but at 10 %
    // the 110 is worth 100 and a whole period is needed.
    const struct
    {
        std::vector<CashFlow> flows;
        std::optional<double> payback;
        double rate;
        std::optional<double> discounted;
    } cases[] = {
        // 0, -10,000, then 3,000, 4,200, 6,800: -2,800 left after period 3.
        { Flows({ 0, -10000, 3000, 4200, 6800 }), 3 + 2800.0 / 6800, 0, 3 + 2800.0 / 6800 },
        { Flows({ -100, 50, 50, -500, 10 }), 2, 0, 2 }, // a later outflow changes nothing
        { Flows({ -100, 40, 40 }), std::nullopt, 10, std::nullopt },
        { Flows({ 100, 40 }), std::nullopt, 10, std::nullopt }, // never negative
        { Flows({ -100, 110 }), 100.0 / 110, 10, 1 }, // discounted, 110 is worth 100
        { { { -1000, 1, std::nullopt }, { 100, 20, std::nullopt } }, 10, 0, 10 },
    };
    for (const auto& c : cases) {
        const FlowSeries s = PeriodSeries(c.flows);
        const auto p = Payback(s);
        // ASSERT, so that the expected value is not read below when just one of the two exists.
        ASSERT_EQ(p.has_value(), c.payback.has_value()) << c.flows.front().amount;
        if (p) {
            EXPECT_NEAR(*p, *c.payback, 1e-12);
        }
        const auto d = DiscountedPayback(s, c.rate);
        ASSERT_EQ(d.has_value(), c.discounted.has_value()) << c.flows.front().amount;
        if (d) {
            EXPECT_NEAR(*d, *c.discounted, 1e-9);
        }
    }
    // 1,000 paid, then 100 a period for 20 periods at 5 %: reached within period 15.
    const FlowSeries level
        = PeriodSeries({ { -1000, 1, std::nullopt }, { 100, 20, std::nullopt } });
    // Walks the discounted total by hand as a check. After 14 periods 989.86 is back and 10.14 is
    // short; the flow of period 15 is worth 48.10, which gives about 14 + 10.14 / 48.10 = 14.21.
    double cumulative = -1000;
    int t = 0;
    while (cumulative < 0)
        cumulative += 100 / std::pow(1.05, ++t);
    const double before = cumulative - 100 / std::pow(1.05, t);
    EXPECT_NEAR(
        DiscountedPayback(level, 5).value(), t - 1 + -before / (100 / std::pow(1.05, t)), 1e-9);
}

TEST(CashFlow, FlowWords)
{
    // A word is an amount, then an optional x with a repeat or an optional @ with a date, not
    // both. Commas may stand inside the amount. The first flow's date need not be the earliest:
    // 2007-12-31 after 2008-01-01 is read without error.
    const struct
    {
        std::vector<std::string> words;
        std::string error; // empty: read
    } cases[] = {
        { { "-100", "50x3", "1,000.5" }, "" },
        { { "-100@2008-01-01", "50@2007-12-31" }, "" },
        { { "-100x2", "50" }, "CF0, the first flow, has no repeat count: '-100x2'." },
        { { "-100", "50x0" }, "the repeat of '50x0' must be a whole number from 1 to 9,999." },
        { { "-100", "50x10000" },
            "the repeat of '50x10000' must be a whole number from 1 to 9,999." },
        { { "-100", "50x2.5" }, "the repeat of '50x2.5' must be a whole number from 1 to 9,999." },
        { { "-100@2008-01-01", "50" }, "the flows must all have a date or none: '50'." },
        { { "-100", "50@2008-01-01" }, "the flows must all have a date or none: '50@2008-01-01'." },
        { { "-100@1899-12-31" },
            "the date of '-100@1899-12-31' must be a date from 1900-01-01 to 9999-12-31 "
            "(YYYY-MM-DD)." },
        { { "-100@2008-02-30" },
            "the date of '-100@2008-02-30' must be a date from 1900-01-01 to 9999-12-31 "
            "(YYYY-MM-DD)." },
        { { "nan" }, "the amount of 'nan' must be a finite number." },
        { { "-100", "inf" }, "the amount of 'inf' must be a finite number." },
        { { "1e999" }, "the amount of '1e999' must be a finite number." },
        { {}, "no flow given." },
        { { "-1@2008-01-01", "5x2@2008-02-01" },
            "a dated flow has no repeat count: '5x2@2008-02-01'." },
    };
    for (const auto& c : cases) {
        const FlowList list = ParseFlowWords(c.words);
        // The check for an empty list comes first because back() on an empty vector is undefined,
        // and one case has no words at all.
        EXPECT_EQ(list.error, c.error) << (c.words.empty() ? "" : c.words.back());
    }
    const FlowList read = ParseFlowWords({ "-100", "50x3", "1,000.5" });
    ASSERT_EQ(read.flows.size(), 3u);
    EXPECT_EQ(read.flows[1].repeat, 3);
    EXPECT_EQ(read.flows[2].amount, 1000.5);
    // The limit is inclusive: 1,000 words are read and 1,001 are refused.
    EXPECT_EQ(ParseFlowWords(std::vector<std::string>(1000, "1")).error, "");
    EXPECT_EQ(ParseFlowWords(std::vector<std::string>(1001, "1")).error,
        "at most 1,000 flows, not 1001.");
}

TEST(CashFlow, CsvRoundTripAndRefusedLines)
{
    // Amounts such as 0.1 and 1e-7 have no exact binary form. They come back equal only if the CSV
    // writes enough digits to restore the same double.
    const std::vector<CashFlow> periods = { { -10000.25, 1, std::nullopt },
        { 0.1, 12, std::nullopt }, { 1e-7, 1, std::nullopt }, { 3000, 9999, std::nullopt } };
    const FlowFile back = ReadFlowsCsv(FlowsCsv(periods, false));
    EXPECT_EQ(back.error, "");
    EXPECT_FALSE(back.byDate);
    EXPECT_EQ(back.flows, periods);
    const FlowFile dated = ReadFlowsCsv(FlowsCsv(ReferenceDatedFlows(), true));
    EXPECT_TRUE(dated.byDate);
    EXPECT_EQ(dated.flows, ReferenceDatedFlows());

    auto bytes = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
    // Windows line ends and an empty line at the end are accepted.
    EXPECT_EQ(ReadFlowsCsv(bytes("amount,repeat\r\n-5,1\r\n6,2\r\n\r\n")).flows.size(), 2u);
    const struct
    {
        std::string text;
        int line;
    } bad[] = {
        { "", 1 },
        { "amount;repeat\n-5,1\n", 1 },
        { "amount,repeat\n", 2 },
        { "amount,repeat\n-5,2\n", 2 }, // CF0 repeated
        { "amount,repeat\n-5,1\n6\n", 3 },
        { "amount,repeat\n-5,1\n6,1,1\n", 3 },
        { "amount,repeat\n-5,1\n\n6,0\n", 4 },
        { "amount,repeat\n-5,1\n1,000,1\n", 3 },
        { "amount,repeat\n-5,1\nnan,1\n", 3 },
        { "date,amount\n2008-01-01,-5\n2008-13-01,6\n", 3 },
        { "date,amount\n2008-01-01,inf\n", 2 },
        { std::string("amount,repeat\n-5,1\n6\0,1\n", 24), 3 },
    };
    for (const auto& c : bad) {
        const FlowFile f = ReadFlowsCsv(bytes(c.text));
        EXPECT_EQ(f.errorLine, c.line) << c.text;
        EXPECT_EQ(f.error.rfind("Line " + std::to_string(c.line) + ": ", 0), 0u) << f.error;
        // One bad line refuses the whole file; the flows read before it are not handed out.
        EXPECT_TRUE(f.flows.empty());
    }
    std::string many = "amount,repeat\n";
    for (int i = 0; i < 1001; ++i)
        many += "1,1\n";
    EXPECT_EQ(ReadFlowsCsv(bytes(many)).errorLine, 1002);
    EXPECT_EQ(ReadFlowsCsv(Bytes(kMaxFlowFileBytes + 1, '1')).errorLine, 1);
}

TEST(CashFlow, StoreTextKeepsEveryPartOfARow)
{
    const std::vector<CashFlow> rows = { { -10000.125, 1, ParseIsoDate("2008-01-01") },
        { 3000, 12, std::nullopt }, { 1e-9, 9999, ParseIsoDate("9999-12-31") } };
    // Stored rows may carry a repeat and a date together, which typed words may not, so neither is
    // lost when the form switches between periods and dates. A repeat of 1 is not written.
    EXPECT_EQ(FlowStoreText(rows), "-10000.125@2008-01-01 3000x12 1e-09x9999@9999-12-31");
    EXPECT_EQ(FlowsOfStoreText(FlowStoreText(rows)), rows);
    // A damaged word is left out, the others kept.
    EXPECT_EQ(FlowsOfStoreText("5 junk 6x0  7x2").size(), 2u);
}

// Hands back what the display shows, as a form would on the next change. The values are set by
// position, so their order has to follow the members of Inputs.
CashFlowModel::Inputs InputsOf(const CashFlowModel::Display& d)
{
    return { d.byDate, d.rows, d.rateText, d.financeRateText, d.reinvestRateText };
}

TEST(CashFlowModel, RowsRatesAndResults)
{
    CashFlowModel m;
    CashFlowFigures f;
    f.flows = "0 -10000 3000 4200 6800";
    CashFlowModel::Display d = m.Open(f);
    ASSERT_EQ(d.rows.size(), 5u);
    EXPECT_EQ(d.npvText, "1,188.44");
    EXPECT_EQ(d.irrText, "16.34");
    // The same flows as in the Payback test: 3 + 2,800 / 6,800 = 3.41.
    EXPECT_EQ(d.paybackText, "3.41");
    EXPECT_EQ(d.rowInfo[4].periodText, "4");

    CashFlowModel::Inputs in = InputsOf(d);
    in.rows[2].repeatText = "3"; // 3,000 in periods 2-4
    in.rows.push_back({ "", "", "" }); // a blank row: left out
    in.rows.push_back({ "", "12x", "" }); // not a flow
    in.rateText = "";
    d = m.Calculate(in);
    // A row's periods depend on the repeats above it: with 3,000 taking periods 2 to 4, the next
    // row moves from 3 to 5.
    EXPECT_EQ(d.rowInfo[2].periodText, "2-4");
    EXPECT_EQ(d.rowInfo[3].periodText, "5");
    EXPECT_EQ(d.rowInfo[5].state, CashFlowModel::RowState::Blank);
    EXPECT_EQ(d.rowInfo[6].state, CashFlowModel::RowState::Invalid);
    EXPECT_EQ(d.npvText, ""); // no rate: no NPV
    EXPECT_EQ(d.discountedPaybackText, "");
    // The blank and the invalid row take up no period. The last flow is at period 6, which makes
    // seven bars counting period 0.
    EXPECT_EQ(m.results().periods, 6);
    EXPECT_EQ(d.bars.size(), 7u);
    EXPECT_EQ(d.cumulative.back(), 0 - 10000 + 9000 + 4200 + 6800);

    // By date the rows' dates count; the repeats are kept for the way back.
    in.byDate = true;
    // Drops the rows without a date, leaving 0, -10,000 and 3,000 with its repeat of 3.
    in.rows.resize(3);
    in.rows[0].dateText = "2020-01-01";
    in.rows[1].dateText = "2020-01-01";
    in.rows[2].dateText = "2021-01-01";
    in.rateText = "5";
    d = m.Calculate(in);
    // The two flows of 2020-01-01 are merged into one bar.
    EXPECT_EQ(d.bars.size(), 2u);
    // The 3,000 counts once, as repeats do not apply by date: -10,000 + 3,000 / 1.05^(366/365) =
    // -7,143.24.
    EXPECT_EQ(d.npvText, "-7,143.24"); // 2020 has 366 days
    const CashFlowFigures back = m.Finish(in);
    EXPECT_TRUE(back.byDate);
    EXPECT_EQ(back.flows, "0@2020-01-01 -10000@2020-01-01 3000x3@2021-01-01");
    EXPECT_EQ(back.rate, 5);
    // Not touched in this test, so the default of 10 comes through Open, the display and Finish
    // unchanged.
    EXPECT_EQ(back.financeRate, 10);

    // A row with a repeat that becomes the first is CF0, at period 0 alone.
    CashFlowModel::Inputs moved;
    // Rows can be reordered, so a repeat typed lower down may end up on the first row. It is then
    // ignored in the periods and is also left out of the text that Finish returns.
    moved.rows = { { "", "50", "3" }, { "", "-100", "" } };
    d = m.Calculate(moved);
    EXPECT_EQ(d.rowInfo[0].periodText, "0");
    EXPECT_EQ(d.rowInfo[1].periodText, "1");
    EXPECT_EQ(m.Finish(moved).flows, "50 -100");

    // No row a flow: no figure at all, and why.
    moved.byDate = true;
    // Neither row has a date, so by date neither is a flow, although both were flows by period
    // just above.
    d = m.Calculate(moved);
    EXPECT_EQ(d.npvText, "");
    EXPECT_EQ(d.message, "No flow yet: a greyed row is not a flow (its tooltip says why).");
}

TEST(CashFlowModel, OpensAndSavesItsCsv)
{
    CashFlowModel m;
    m.Open(CashFlowFigures {});
    const std::string text = "date,amount\n2008-01-01,-10000\n2008-03-01,2750\n2008-10-30,4250\n"
                             "2009-02-15,3250\n2009-04-01,2750\n";
    EXPECT_EQ(m.OpenCsv(Bytes(text.begin(), text.end())), "");
    // The header decides the mode: opening a date,amount file switches the model to dates by
    // itself.
    EXPECT_TRUE(m.display().byDate);
    EXPECT_EQ(m.display().irrText, "37.34");
    const Bytes saved = m.SaveCsv();
    // Byte for byte what was opened, including the header, the plain amounts without separators
    // and the single line feeds.
    EXPECT_EQ(std::string(saved.begin(), saved.end()), text);
    // The first flow is valid and the second is not, so accepting part of the file would show up
    // below as a changed mode or row count.
    const std::string bad = "amount,repeat\n1,1\nx,1\n";
    EXPECT_EQ(
        m.OpenCsv(Bytes(bad.begin(), bad.end())), "Line 3: the amount must be a finite number.");
    EXPECT_TRUE(m.display().byDate); // left as it was
    EXPECT_EQ(m.display().rows.size(), 5u);
}

} // namespace
