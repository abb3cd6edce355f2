#include "core/tools/TvmSolver.h"
#include "core/tools/TvmModel.h"

#include "core/document/CorvaleDoc.h"
#include "core/mortgage/ChargedRates.h"
#include "core/tools/TvmFields.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tallymere;

namespace {

// The figure to be solved for is passed as 0 by the tests. The defaults are monthly payments,
// monthly compounding and payment at the end of the period.
TvmFigures Figures(double n, double rate, double pv, double pmt, double fv, std::int32_t py = 12,
    std::int32_t cy = 12, bool begin = false)
{
    TvmFigures f;
    f.n = n;
    f.rate = rate;
    f.pv = pv;
    f.pmt = pmt;
    f.fv = fv;
    f.paymentsPerYear = py;
    f.compoundingsPerYear = cy;
    f.begin = begin;
    return f;
}

} // namespace

// 100,000 over 300 monthly payments at 10 % compounded semi-annually, and a bond bought
// at 950 paying 30 a half-year for 20 half-years with 1,000 back at the end.
TEST(TvmSolver, ReferenceFigures)
{
    const TvmFigures loan = Figures(300, 10, 100000, 0, 0, 12, 2);
    // The rate per payment is 1.05^(2/12) - 1 = 0.8165 %, and two half-years compound to 1.05^2 =
    // 1.1025, the 10.25 % effective rate.
    const TvmOutcome pmt = SolveTvm(loan, TvmFigure::PMT);
    ASSERT_TRUE(pmt.solved);
    EXPECT_NEAR(pmt.figures.pmt, -894.48722, 5e-6);
    EXPECT_EQ(
        StatedRatesText(pmt.rates), "Rate per payment: 0.8165 %   Effective annual rate: 10.25 %");

    // Solves back from the unrounded payment, so the tolerance measures the rate search and not a
    // payment cut to cents.
    const TvmOutcome rate = SolveTvm(pmt.figures, TvmFigure::Rate);
    ASSERT_TRUE(rate.solved);
    EXPECT_NEAR(rate.figures.rate, 10, 5e-8); // nine digits

    TvmFigures thousand = pmt.figures;
    thousand.pmt = -1000;
    // N is not rounded to whole payments; paying 1,000 instead of 894.49 brings 300 down to
    // 208.50.
    const TvmOutcome n = SolveTvm(thousand, TvmFigure::N);
    ASSERT_TRUE(n.solved);
    EXPECT_NEAR(n.figures.n, 208.50, 0.005);

    // Seen from the buyer: the price is paid, so PV is negative, while coupons and redemption come
    // in. The result is a yearly rate, twice the 3.345 % earned per half-year.
    const TvmOutcome bond = SolveTvm(Figures(20, 0, -950, 30, 1000, 2, 2), TvmFigure::Rate);
    ASSERT_TRUE(bond.solved);
    EXPECT_NEAR(bond.figures.rate, 6.69, 0.005);
}

// A rate whose compounding leaves no finite figure is refused, not solved to inf; the
// highest rate taken compounds daily to a finite effective rate.
TEST(TvmSolver, RateAboveItsLimitIsRefused)
{
    const TvmOutcome huge = SolveTvm(Figures(0, 1e300, -100, 0, 200, 12, 12), TvmFigure::N);
    EXPECT_FALSE(huge.solved);
    EXPECT_EQ(huge.message, "I/YR must be at most 1,000.");
    const TvmOutcome highest = SolveTvm(Figures(0, 1000, -100, 0, 200, 365, 365), TvmFigure::N);
    ASSERT_TRUE(highest.solved);
    EXPECT_TRUE(std::isfinite(highest.rates.effectiveAnnualPercent));
    EXPECT_TRUE(std::isfinite(highest.figures.n));
}

// Solve the payment, then each other figure back from it.
TEST(TvmSolver, RoundTrips)
{
    struct Case
    {
        const char* name;
        TvmFigures figures;
    };
    const Case cases[] = {
        { "monthly end", Figures(360, 6.5, 250000, 0, 0) },
        { "monthly begin", Figures(360, 6.5, 250000, 0, 0, 12, 12, true) },
        { "semi-annual compounding, weekly", Figures(1300, 8, 300000, 0, 0, 52, 2) },
        { "daily compounding, quarterly begin", Figures(40, 5, -20000, 0, 50000, 4, 365, true) },
        { "savings to a goal", Figures(120, 4, 0, 0, 100000, 12, 12) },
        { "balloon", Figures(60, 7, 30000, 0, -10000, 12, 1) },
        { "zero rate", Figures(48, 0, 12000, 0, 0) },
        { "zero rate begin with a future value", Figures(48, 0, 12000, 0, -2000, 12, 12, true) },
        { "negative rate", Figures(24, -3, 10000, 0, 0, 12, 4) },
        { "fractional term", Figures(100.5, 9, 5000, 0, 0, 26, 12) },
    };
    for (const Case& c : cases) {
        const TvmOutcome pmt = SolveTvm(c.figures, TvmFigure::PMT);
        ASSERT_TRUE(pmt.solved) << c.name;
        for (TvmFigure figure : { TvmFigure::N, TvmFigure::Rate, TvmFigure::PV, TvmFigure::FV }) {
            const double expected = pmt.figures.Get(figure);
            // A figure of 0 has no sign to find it by: solving PV or FV that is 0 is fine,
            // solving for a rate needs two amounts, as every case has.
            TvmFigures given = pmt.figures;
            // Cleared so that the solver cannot hand back an answer it was given.
            given.Set(figure, 0);
            const TvmOutcome back = SolveTvm(given, figure);
            ASSERT_TRUE(back.solved) << c.name << " " << TvmFigureLabel(figure) << back.message;
            // The tolerance is relative for large figures but never tighter than 1e-7, which keeps
            // it usable where the expected figure is 0, such as PV in the savings case.
            EXPECT_NEAR(
                back.figures.Get(figure), expected, 1e-7 * std::max(1.0, std::fabs(expected)))
                << c.name << " " << TvmFigureLabel(figure);
            // The rate per payment has to agree whichever figure was solved, not just when the
            // rate was.
            EXPECT_NEAR(back.ratePerPayment, pmt.ratePerPayment, 1e-10) << c.name;
        }
    }
}

// Where several rates solve the equation, the one nearest 0; where none, the message.
// The pairs are (x - a)(x - b) with x = 1 + j over two payments: PV x^2 + PMT x + PMT + FV.
TEST(TvmSolver, RatesOfAnEquationWithTwoOrNone)
{
    struct Case
    {
        const char* name;
        TvmFigures figures;
        std::optional<double> ratePerPayment;
    };
    const Case cases[] = {
        { "10 % and 20 %", Figures(2, 0, -100, 230, -362), 0.10 },
        { "-10 % and 20 %", Figures(2, 0, -100, 210, -318), -0.10 },
        { "20 % and -30 %", Figures(2, 0, -100, 190, -274), 0.20 },
        { "-2 % and -6 %", Figures(2, 0, -100, 192, -284.12), -0.02 },
        { "-46.15 % and 53.67 %", Figures(2, 0, -100, 207.52, -290.27), -0.461513 },
        { "10 % and 10.01 %, closer than any probe", Figures(2, 0, -100, 220.01, -341.021), 0.10 },
        { "a double root at 10 %", Figures(2, 0, -100, 220, -341), 0.10 },
        { "all received", Figures(10, 0, 100, 100, 100), std::nullopt },
        { "a peak that stays below zero", Figures(2, 0, -100, 220, -342), std::nullopt },
        { "only below -50 %", Figures(1, 0, -1000, 0, 400), std::nullopt },
        { "only above +1,000 %", Figures(1, 0, -100, 0, 1200), std::nullopt },
    };
    for (const Case& c : cases) {
        const TvmOutcome o = SolveTvm(c.figures, TvmFigure::Rate);
        EXPECT_LE(o.evaluations, 100) << c.name;
        if (!c.ratePerPayment) {
            EXPECT_FALSE(o.solved) << c.name << " gave " << o.ratePerPayment;
            EXPECT_EQ(o.message, kNoRateMessage) << c.name;
            continue;
        }
        ASSERT_TRUE(o.solved) << c.name;
        // A double root is only known to the square root of the residual allowed.
        EXPECT_NEAR(o.ratePerPayment, *c.ratePerPayment, 1e-4) << c.name;
        const TvmEquation e { c.figures.n, c.figures.pv, c.figures.pmt, c.figures.fv, false };
        EXPECT_LT(std::fabs(TvmEquationValue(e, o.ratePerPayment)),
            kRateResidualShare * TvmEquationSize(e, o.ratePerPayment))
            << c.name;
    }
}

// The rate nearest 0 is the one solved; every other rate that solves the figures is named.
// One payment a year compounded once: I/YR is 100 j.
TEST(TvmSolver, OtherRatesThatSolveTheFigures)
{
    struct Case
    {
        const char* name;
        TvmFigures figures;
        double rate;
        std::vector<double> others;
    };
    const Case cases[] = {
        { "10 % and 20 %", Figures(2, 0, -100, 230, -362, 1, 1), 10, { 20 } },
        { "-10 % and 20 %", Figures(2, 0, -100, 210, -318, 1, 1), -10, { 20 } },
        { "20 % and -30 %", Figures(2, 0, -100, 190, -274, 1, 1), 20, { -30 } },
        { "-46.15 % and 53.67 %", Figures(2, 0, -100, 207.52, -290.27, 1, 1), -46.1513,
            { 53.6713 } },
        { "a loan: one rate", Figures(300, 0, 100000, -894.48722, 0, 12, 2), 10, {} },
        { "a double root", Figures(2, 0, -100, 220, -341, 1, 1), 10, {} },
    };
    for (const Case& c : cases) {
        const TvmOutcome o = SolveTvm(c.figures, TvmFigure::Rate);
        ASSERT_TRUE(o.solved) << c.name;
        EXPECT_NEAR(o.figures.rate, c.rate, 1e-2) << c.name;
        ASSERT_EQ(o.otherRates.size(), c.others.size()) << c.name;
        for (std::size_t i = 0; i < c.others.size(); ++i)
            EXPECT_NEAR(o.otherRates[i], c.others[i], 1e-3) << c.name;
    }
    EXPECT_EQ(OtherRatesText({ 9.7866 }), "9.79 % also solves these figures");
    EXPECT_EQ(OtherRatesText({ -30, 9.7866 }), "-30.00 % and 9.79 % also solve these figures");
    EXPECT_EQ(OtherRatesText({}), "");

    TvmModel m;
    TvmFigures f = Figures(2, 0, -100, 230, -362, 1, 1);
    f.solved = static_cast<std::int32_t>(TvmFigure::Rate);
    EXPECT_EQ(m.Open(f).otherRatesText, "20.00 % also solves these figures");
}

TEST(TvmSolver, NoTermWhenThePaymentDoesNotCoverTheInterest)
{
    // 833.33 of interest a month; 800 never pays it off, nor does the interest alone; 834
    // does.
    const TvmOutcome short_ = SolveTvm(Figures(0, 10, 100000, -800, 0), TvmFigure::N);
    EXPECT_FALSE(short_.solved);
    EXPECT_EQ(short_.message, kInterestOnlyMessage);
    const double interest = 100000 * RatePerPayment(10, 12, 12);
    EXPECT_EQ(
        SolveTvm(Figures(0, 10, 100000, -interest, 0), TvmFigure::N).message, kInterestOnlyMessage);
    EXPECT_EQ(std::string(kInterestOnlyMessage),
        "The payment does not cover more than a period's interest: no number of payments pays "
        "it off.");
    EXPECT_TRUE(SolveTvm(Figures(0, 10, 100000, -834, 0), TvmFigure::N).solved);
    // At a zero rate the payment must have the other sign.
    EXPECT_FALSE(SolveTvm(Figures(0, 0, 1000, 10, 0), TvmFigure::N).solved);
    EXPECT_DOUBLE_EQ(SolveTvm(Figures(0, 0, 1000, -10, 0), TvmFigure::N).figures.n, 100);
}

TEST(TvmSolver, ScheduleSettlesTheBalance)
{
    TvmFigures f = Figures(300, 10, 100000, -1000, 0, 12, 2);
    f = SolveTvm(f, TvmFigure::N).figures; // 208.50 payments
    const TvmSchedule s = AmortizeTvm(f);
    // 208 whole payments and a smaller last one make 209 rows.
    ASSERT_EQ(s.rows.size(), 209u);
    const double j = RatePerPayment(10, 12, 2);
    // Interest has the sign of money paid. In the first row it is -816.50, which leaves -1000 +
    // 816.50 = -183.50 of principal and a balance of 99,816.50.
    EXPECT_NEAR(s.rows[0].interest, -100000 * j, 1e-9);
    EXPECT_NEAR(s.rows[0].principal, -1000 + 100000 * j, 1e-9);
    EXPECT_NEAR(s.rows[0].balance, 100000 * (1 + j) - 1000, 1e-9);
    const TvmScheduleRow& last = s.rows.back();
    // Exactly 0, since the last payment is fitted to what is still owed and no rounding remainder
    // may be left.
    EXPECT_EQ(last.balance, 0);
    EXPECT_GT(last.payment, -1000);
    EXPECT_LT(last.payment, -400); // about half a payment
    for (std::size_t k = 1; k < s.rows.size(); ++k)
        EXPECT_NEAR(s.rows[k].balance, s.rows[k - 1].balance + s.rows[k].principal, 1e-6);

    f.begin = true;
    f = SolveTvm(f, TvmFigure::PMT).figures;
    const TvmSchedule begin = AmortizeTvm(f);
    // A payment at the beginning is made before interest accrues, so interest runs on the reduced
    // balance; f.pmt is negative, hence the plus.
    EXPECT_EQ(begin.rows[0].interest, -j * (100000 + f.pmt));

    // A term this long is refused as a whole, with a message and no rows, rather than cut short.
    f.n = 10001;
    EXPECT_TRUE(AmortizeTvm(f).rows.empty());
    EXPECT_EQ(AmortizeTvm(f).message, kScheduleTooLongMessage);
}

TEST(TvmSolver, RequestsFromTheCommandLine)
{
    // An empty optional stands for an option left off the command line, as the figure to be solved
    // for has to be.
    auto request
        = [](std::string solve, std::optional<std::string> n, std::optional<std::string> rate,
              std::optional<std::string> pv, std::optional<std::string> pmt,
              std::optional<std::string> fv, std::optional<std::string> py = std::nullopt,
              std::optional<std::string> cy = std::nullopt) {
              TvmRequestTexts t;
              t.solve = std::move(solve);
              t.figures = { n, rate, pv, pmt, fv };
              t.perYear = py;
              t.compoundings = cy;
              return ParseTvmRequest(t);
          };
    // The amount may carry thousands separators.
    const TvmRequest good = request("pmt", "300", "10", "100,000", std::nullopt, "0", "12", "2");
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.solve, TvmFigure::PMT);
    EXPECT_EQ(good.figures.pv, 100000);
    EXPECT_EQ(good.figures.compoundingsPerYear, 2);
    // Without a compounding count the payments per year are used for it: 4 given, 4 taken.
    EXPECT_EQ(request("fv", "12", "5", "1", "1", std::nullopt, "4").figures.compoundingsPerYear, 4);

    struct Bad
    {
        const char* name;
        TvmRequest r;
        // The error has to begin with the option or figure at fault.
        const char* start;
    };
    // In the second row PV and PMT are both absent, but PMT is the one asked for, so PV is
    // reported. A rate of -1200 over 12 compoundings is -100 % each time, a growth factor of 0.
    const Bad bad[] = {
        { "unknown figure", request("apr", "1", "1", "1", "1", "1"), "--solve" },
        { "missing", request("pmt", "1", "1", std::nullopt, std::nullopt, "1"), "--pv" },
        { "solved one given", request("pmt", "1", "1", "1", "1", "1"), "--pmt" },
        { "nan", request("pmt", "nan", "1", "1", std::nullopt, "1"), "--n" },
        { "inf", request("pmt", "1", "inf", "1", std::nullopt, "1"), "--rate" },
        { "text", request("pmt", "1", "1", "12x", std::nullopt, "1"), "--pv" },
        { "P/YR 0", request("pmt", "1", "1", "1", std::nullopt, "1", "0"), "--py" },
        { "C/YR 366", request("pmt", "1", "1", "1", std::nullopt, "1", "12", "366"), "--cy" },
        { "P/YR not whole", request("pmt", "1", "1", "1", std::nullopt, "1", "1.5"), "--py" },
        { "N 0", request("pmt", "0", "1", "1", std::nullopt, "1"), "N " },
        { "rate of -100 % a compounding", request("pmt", "1", "-1200", "1", std::nullopt, "1"),
            "I/YR" },
    };
    // rfind from position 0 can match at the very start only, so an empty error gives npos and
    // fails.
    for (const Bad& b : bad)
        EXPECT_EQ(b.r.error.rfind(b.start, 0), 0u) << b.name << ": " << b.r.error;
}

// The handheld's keys: a figure typed is a given figure, the solved one included; a given
// figure typed clears the solved one, so no answer of other figures stays on show.
TEST(TvmModel, TypingMakesAGivenFigureAndClearsTheAnswer)
{
    TvmModel m;
    TvmFigures f = Figures(300, 10, 100000, 0, 0, 12, 2);
    TvmModel::Display d = m.Open(f);
    EXPECT_EQ(d.solved, TvmFigure::PMT);
    EXPECT_EQ(d.figureTexts[3], "-894.4872249");
    EXPECT_EQ(d.ratesText, "Rate per payment: 0.8165 %   Effective annual rate: 10.25 %");
    EXPECT_TRUE(d.amortizeEnabled);

    // -1000 typed over the solved payment, then Solve N: 208.50 payments.
    TvmModel::Inputs in { d.figureTexts, d.perYearText, d.compoundingsText, d.begin };
    in.figureTexts[3] = "-1000";
    d = m.FigureEdited(TvmFigure::PMT, in);
    EXPECT_FALSE(d.solved);
    EXPECT_EQ(d.figureTexts[0], "300");
    EXPECT_EQ(d.ratesText, "");
    d = m.Solve(TvmFigure::N, in);
    EXPECT_EQ(d.solved, TvmFigure::N);
    EXPECT_NEAR(std::stod(d.figureTexts[0]), 208.50, 0.005);
    EXPECT_EQ(d.figureTexts[3], "-1000");

    in = { d.figureTexts, d.perYearText, d.compoundingsText, d.begin };
    in.figureTexts[1] = "";
    d = m.Solve(TvmFigure::Rate, in);
    EXPECT_NEAR(std::stod(d.figureTexts[1]), 10, 1e-8);
    EXPECT_EQ(d.solved, TvmFigure::Rate);

    // A given figure typed: the solved rate is cleared with its statement.
    in.figureTexts = d.figureTexts;
    in.figureTexts[0] = "360";
    d = m.FigureEdited(TvmFigure::N, in);
    EXPECT_FALSE(d.solved);
    EXPECT_EQ(d.figureTexts[1], "");
    EXPECT_EQ(d.figureTexts[0], "360");
    EXPECT_EQ(d.ratesText, "");
    EXPECT_FALSE(d.amortizeEnabled);
    EXPECT_EQ(m.Amortize().message, kNothingToAmortizeMessage);

    // So is it when BEGIN/END, P/YR or C/YR changes.
    in.figureTexts = d.figureTexts;
    in.figureTexts[1] = "10";
    d = m.Solve(TvmFigure::PMT, in);
    ASSERT_EQ(d.solved, TvmFigure::PMT);
    in.figureTexts = d.figureTexts;
    in.begin = true;
    d = m.SettingsChanged(in);
    EXPECT_EQ(d.figureTexts[3], "");
    EXPECT_FALSE(d.solved);
    in.begin = false;
    in.figureTexts[3] = "-894.4872249";

    in.figureTexts[2] = "lots";
    d = m.Solve(TvmFigure::PMT, in);
    EXPECT_EQ(d.message, "Enter a number for PV.");
    EXPECT_FALSE(d.solved);

    in.figureTexts[2] = "100000";
    in.figureTexts[4] = "5000000"; // owed more at the end than any payment received
    in.figureTexts[3] = "-500";
    d = m.Solve(TvmFigure::Rate, in);
    EXPECT_EQ(d.message, kNoRateMessage);
    EXPECT_FALSE(d.solved);

    const TvmFigures back = m.Finish(in);
    EXPECT_EQ(back.n, 360);
    EXPECT_EQ(back.fv, 5000000);
}

// The figures come back from the settings store at full precision.
TEST(TvmModel, FiguresKeptInTheSettingsStore)
{
    CCorvaleDoc doc;
    // More digits than the form displays, plus a tiny amount: a store that wrote shortened numbers
    // would fail the exact comparison below.
    TvmFigures f
        = Figures(208.50381234567, 10.123456789, 100000, -894.4872249335, 1e-7, 52, 2, true);
    f.solved = 0;
    StoreTvmFigures(f, doc);
    MemoryConfigStore store;
    SaveSettings(doc, store);
    CCorvaleDoc loaded;
    LoadSettings(loaded, store, 0);
    EXPECT_EQ(TvmFiguresOf(loaded), f);

    // A store without the section, or with a damaged figure, gives the defaults.
    MemoryConfigStore damaged;
    // A lenient parser such as strtod would take both texts, the first as 12 and the second as
    // NaN.
    damaged.WriteText("tvm", "PMT", "12abc");
    damaged.WriteText("tvm", "N", "nan");
    CCorvaleDoc fresh;
    LoadSettings(fresh, damaged, 0);
    EXPECT_EQ(TvmFiguresOf(fresh), TvmFigures {});
}

// The schedule's own rate per payment and what it compounds to in a year; Canadian
// weekly and bi-weekly payments are charged the monthly-equivalent rate over 52 or 26.
TEST(ChargedRates, StatedAsTheScheduleCharges)
{
    struct Case
    {
        const char* name;
        bool canada;
        std::int32_t frequency;
        const char* text;
    };
    // Weekly in Canada is 0.8165 % * 12 / 52 = 0.1884 %; compounded 52 times it gives 10.28 %, a
    // little above the 10.25 % of monthly payments. The United States row is plain 10 / 12 =
    // 0.8333 %.
    const Case cases[] = {
        { "Canada monthly", true, kMonthly,
            "Rate per payment: 0.8165 %   Effective annual rate: 10.25 %" },
        { "Canada weekly", true, kWeekly,
            "Rate per payment: 0.1884 %   Effective annual rate: 10.28 %" },
        { "Canada bi-weekly", true, kBiWeekly,
            "Rate per payment: 0.3768 %   Effective annual rate: 10.27 %" },
        { "United States monthly", false, kMonthly,
            "Rate per payment: 0.8333 %   Effective annual rate: 10.47 %" },
    };
    for (const Case& c : cases) {
        LoanTerms t;
        t.annualRate = 10;
        t.isCanada = c.canada;
        t.frequencyCode = c.frequency;
        EXPECT_EQ(ScheduleRatesText(t), c.text) << c.name;
    }
    // A rate of 0 has to print as zeros and not as NaN.
    LoanTerms zero;
    zero.annualRate = 0;
    EXPECT_EQ(
        ScheduleRatesText(zero), "Rate per payment: 0.0000 %   Effective annual rate: 0.00 %");
}
