#include "core/mortgage/MortgageModel.h"

#include "core/support/Dates.h"
#include "core/support/AmountText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

using namespace tallymere;

namespace {

// The view hands the form the stored figures and the placeholder payment 2.0.
MortgageModel Opened(
    double principal, double rate, int years, bool isCanada = false, bool isLoan = false)
{
    MortgageModel m;
    m.principal = principal;
    m.annualRate = rate;
    m.termYears = years;
    m.payment = 2.0;
    m.isCanada = isCanada;
    m.isLoan = isLoan;
    m.startDate = 852076800; // 1 January 1997 UTC
    m.Open();
    return m;
}

TEST(MortgageModel, OpenShowsEveryEditAndThePayment)
{
    MortgageModel m;
    m.principal = 100000;
    m.annualRate = 10;
    m.termYears = 25;
    m.payment = 2.0;
    m.titleText = "Home";
    const CalculateResult r = m.Open();
    EXPECT_TRUE(r.inputsComplete);
    EXPECT_EQ(r.resultText, "908.70");
    EXPECT_EQ(r.rewrites.paymentText, "908.70");
    EXPECT_EQ(r.rewrites.principalText, "100,000.00");
    EXPECT_EQ(r.rewrites.rateText, "10.00");
    EXPECT_EQ(r.rewrites.termText, "25");
    EXPECT_EQ(r.rewrites.titleText, "Home");
    EXPECT_EQ(m.schedule().rows, 300);
}

TEST(MortgageModel, SummaryTextIsExact)
{
    const MortgageModel mortgage = Opened(150000, 10, 25);
    EXPECT_EQ(mortgage.SummaryText(),
        "Tallymere  -  Mortgage Calculations.\n\nBased on a mortgage of $150,000.00.\n"
        "At an interest rate of 10.00%, ammortized over 25 year(s).\n"
        "With payments of $1,363.05, made monthly.\n"
        "Total cost of the mortgage: $408,915.34\n\n\n");
    const MortgageModel loan = Opened(150000, 10, 25, true, true);
    EXPECT_EQ(loan.SummaryText(),
        "Tallymere  -  Loan Calculations.\n\nBased on a loan of $150,000.00.\n"
        "At an interest rate of 10.00%, over a term of 25 year(s).\n"
        "With payments of $1,363.05, made monthly.\n"
        "Total cost of the loan: $408,915.34\n\n\n");
}

struct ClampCase
{
    const char* name;
    bool solveForPrincipal;
    const char* principalText;
    const char* paymentText;
    int term;
    const char* termText; // rewritten term edit
    const char* principalShown; // principal edit after Calculate
    const char* paymentShown; // payment edit after Calculate
};

// The figures are those of 10,000,000 (or a payment of 100,000) at 10 % US, monthly,
// checked against the annuity formula P x i / (1 - (1 + i)^-N) outside the program.
const ClampCase kClampCases[] = {
    { "PrincipalAboveTenMillion", false, "12000000", "1.00", 25, "25", "10,000,000.00",
        "90,870.07" },
    { "TermAboveThirty", false, "100,000", "1.00", 45, "30", nullptr, "877.57" },
    { "TermBelowOne", false, "100,000", "1.00", 0, "1", nullptr, "8,791.59" },
    { "PaymentAboveHundredThousand", true, "1.00", "150000", 25, "25", "11,004,723.01",
        "100,000.00" },
    { "LargePrincipalKeptWhenSolvingForIt", true, "99999999", "908.70", 25, "25", "99,999.92",
        nullptr },
};

class Clamp : public ::testing::TestWithParam<ClampCase>
{
};

TEST_P(Clamp, RewritesTheEdits)
{
    const ClampCase& c = GetParam();
    MortgageModel m = Opened(1000, 10, 25);
    m.solveForPrincipal = c.solveForPrincipal;
    m.principalText = c.principalText;
    m.paymentText = c.paymentText;
    m.termYears = c.term;
    const CalculateResult r = m.Calculate();
    EXPECT_TRUE(r.inputsComplete);
    EXPECT_EQ(r.rewrites.termText, c.termText);
    if (c.principalShown)
        EXPECT_EQ(r.rewrites.principalText, c.principalShown);
    else
        EXPECT_FALSE(r.rewrites.principalText);
    if (c.paymentShown)
        EXPECT_EQ(r.rewrites.paymentText, c.paymentShown);
    else
        EXPECT_FALSE(r.rewrites.paymentText);
    EXPECT_EQ(r.resultText, c.solveForPrincipal ? m.principalText : m.paymentText);
}

INSTANTIATE_TEST_SUITE_P(MortgageModel, Clamp, ::testing::ValuesIn(kClampCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MortgageModel, IncompleteInputsRebuildTheScheduleFromTheLastNumbers)
{
    MortgageModel m = Opened(100000, 10, 25);
    const double payment = m.payment;
    m.rateText.clear();
    m.principalText = "5";
    m.termYears = 45;
    const CalculateResult r = m.SetFrequency(kWeekly);
    EXPECT_FALSE(r.inputsComplete);
    EXPECT_FALSE(m.inputsComplete);
    EXPECT_TRUE(r.resultText.empty());
    EXPECT_FALSE(r.rewrites.termText || r.rewrites.principalText || r.rewrites.paymentText);
    EXPECT_EQ(m.principal, 100000);
    EXPECT_EQ(m.payment, payment);
    EXPECT_EQ(m.termYears, 45);
    EXPECT_EQ(m.frequencyWord, "weekly");
    EXPECT_EQ(m.periodsPerYear, 52);
    // The grid never holds more than 30 years, whatever the term member says.
    EXPECT_EQ(m.schedule().rows, 30 * 52);
    EXPECT_EQ(m.schedule().totalToDate[1], payment);
}

TEST(MortgageModel, FrequencyWords)
{
    MortgageModel m = Opened(100000, 10, 25);
    m.frequencyCode = 3;
    m.Open();
    EXPECT_EQ(m.frequencyWord, "Monthly");
    EXPECT_EQ(m.periodsPerYear, 12);
    m.Refresh();
    EXPECT_EQ(m.frequencyWord, "monthly");
    m.SetFrequency(kBiWeekly);
    EXPECT_EQ(m.frequencyWord, "bi-weekly");
    EXPECT_EQ(m.schedule().rows, 650);
}

TEST(MortgageModel, SolvingForThePrincipal)
{
    MortgageModel m = Opened(1, 10, 25);
    m.paymentText = "908.70";
    const CalculateResult r = m.SetSolveForPrincipal(true);
    EXPECT_EQ(r.resultText, "99,999.92");
    EXPECT_EQ(r.rewrites.principalText, "99,999.92");
    EXPECT_EQ(m.payment, 908.70);
    EXPECT_NEAR(m.schedule().balance[300], 0, 1e-6);
}

// 150,000 at 10 % over 25 years, monthly, US: 12 payments of 1,363.05 in year 1, and
// 408,915.34 paid of which 258,915.34 interest over the term.
TEST(MortgageModel, GraphRowsFirstAndLast)
{
    MortgageModel m = Opened(150000, 10, 25);
    const GraphSeries g = m.Graph();
    EXPECT_EQ(g.title, "Mortgage Data");
    ASSERT_EQ(g.years, 25);
    ASSERT_EQ(g.owedText.size(), 26u);
    EXPECT_EQ(g.owedText[0], "150000");
    EXPECT_EQ(g.paidText[1], "16357");
    EXPECT_EQ(g.interestText[1], WholeUnitText(m.schedule().interestToDate[12]));
    EXPECT_EQ(g.paidText[0], "");
    EXPECT_EQ(g.interestText[0], "");
    EXPECT_EQ(g.owedText[24], WholeUnitText(m.schedule().balance[288]));
    EXPECT_EQ(g.paidText[25], "408915");
    EXPECT_EQ(g.interestText[25], "258915");
    EXPECT_EQ(g.owedText[25], "");
    EXPECT_EQ(Opened(1000, 10, 2, false, true).Graph().title, "Loan Data");
}

TEST(MortgageModel, WholeUnitText)
{
    EXPECT_EQ(WholeUnitText(0.49), "");
    EXPECT_EQ(WholeUnitText(-3), "");
    EXPECT_EQ(WholeUnitText(std::nan("")), "");
    EXPECT_EQ(WholeUnitText(0.5), "1");
    EXPECT_EQ(WholeUnitText(1234.49), "1234");
    EXPECT_EQ(WholeUnitText(10000000), "10000000");
}

TEST(MortgageModel, ChangeStartDateKeepsTheTimeOfDay)
{
    setenv("TZ", "UTC", 1);
    tzset();
    const std::int64_t running = FromLocal(2005, 6, 15, 14, 25, 36).value();
    EXPECT_EQ(ChangeStartDate(running, 2011, 9, 3), FromLocal(2011, 9, 3, 14, 25, 36).value());
    EXPECT_EQ(ChangeStartDate(running, 2040, 7, 4), FromLocal(2034, 7, 4, 14, 25, 36).value());
    EXPECT_EQ(ChangeStartDate(running, 1960, 7, 4), FromLocal(1970, 7, 4, 14, 25, 36).value());
    EXPECT_EQ(ChangeStartDate(running, 2040, 2, 29), FromLocal(2034, 2, 28, 14, 25, 36).value());
    EXPECT_EQ(ClampSetDateYear(2035), 2034);
    EXPECT_EQ(ClampSetDateYear(1969), 1970);
}

} // namespace
