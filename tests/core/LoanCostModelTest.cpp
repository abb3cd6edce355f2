/*
 * Checks the model behind a loan cost form: stored figures open as formatted texts, edited inputs
 * are worked out again, and finishing turns them back into figures. Each model is built on a loan
 * and a prepayment plan and must be opened before its inputs are read. A refused input yields a
 * message in place of the results. The last test saves the figures to a config store and loads
 * them back.
 */
#include "core/mortgage/LoanCostModel.h"

#include "core/document/ConfigStore.h"

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

MortgageFigures Loan(double principal, double rate, int years, bool isCanada = false)
{
    MortgageFigures m;
    m.principal = principal;
    m.annualRate = rate;
    m.termYears = years;
    m.isCanada = isCanada;
    m.date = FromLocal(2024, 7, 1, 12, 0, 0).value();
    // The payment comes last because it is worked out from the terms just set in m.
    m.payment = PaymentFromPrincipal(principal, LoanTermsOf(m));
    return m;
}

TEST(LoanCostModel, OpensOnItsFiguresAndWorksThemOut)
{
    LoanCostFigures f;
    f.points = 2;
    f.fee2 = 1500;
    f.fee2Financed = true;
    f.propertyTax = 2400;
    f.rangeFrom = 13;
    f.rangeTo = 24;
    LoanCostModel m(Loan(100000, 10, 25), {});
    const LoanCostModel::Display& d = m.Open(f);
    EXPECT_EQ(d.message, "");
    EXPECT_EQ(d.pointsText, "2.00");
    EXPECT_EQ(d.feeTexts[0], "0");
    EXPECT_EQ(d.feeTexts[1], "1,500.00");
    EXPECT_TRUE(d.feeFinanced[1]);
    // 2 points on 100,000 are 2,000 paid up front, which lowers the amount financed to 98,000. The
    // 1,500 fee is financed instead, so 101,500 of principal is repaid over 25 x 12 = 300
    // payments.
    EXPECT_EQ(d.amountFinancedText, "98,000.00");
    EXPECT_EQ(d.prepaidChargesText, "2,000.00");
    EXPECT_EQ(d.financedChargesText, "1,500.00");
    EXPECT_EQ(d.taxPartText, "200.00");
    EXPECT_FALSE(d.planEnabled);
    EXPECT_FALSE(d.canadian);
    EXPECT_EQ(d.insuranceEndsPayment, 0);
    // First payment in July: the first calendar row has six payments.
    ASSERT_FALSE(d.rows.empty());
    EXPECT_EQ(d.rows[0].payments, 6);
    EXPECT_EQ(d.totals.payments, 300);
    EXPECT_EQ(d.totals.principal, 101500);
    EXPECT_NE(d.rangeInterestText, "");
    // This has to come before ChooseTable, which sets loanYears and would make the figures differ
    // from f.
    EXPECT_EQ(m.Finish(m.CurrentInputs()), f);

    const LoanCostModel::Display& byLoanYear = m.ChooseTable(true, m.CurrentInputs());
    EXPECT_EQ(byLoanYear.rows[0].payments, 12);
    EXPECT_EQ(byLoanYear.totals.interest, d.totals.interest);
    EXPECT_TRUE(m.figures().loanYears);
}

TEST(LoanCostModel, RefusedChargesShowTheirMessageAndNoFigures)
{
    LoanCostModel m(Loan(100000, 10, 25), {});
    m.Open({});
    LoanCostModel::Inputs in = m.CurrentInputs();
    in.feeTexts[2] = "-50";
    in.taxText = "2400";
    const LoanCostModel::Display& d = m.Calculate(in);
    EXPECT_EQ(d.message, kFeeProblem);
    // The valid tax is still put into its usual format, while the refused fee stays as it was
    // typed so that it can be corrected.
    EXPECT_EQ(d.taxText, "2,400.00");
    EXPECT_EQ(d.aprText, "");
    EXPECT_TRUE(d.rows.empty());
    EXPECT_EQ(d.feeTexts[2], "-50");

    // With the fee put right, the odd days are the only fault left: 30 is refused and 29 accepted.
    in.feeTexts[2] = "50";
    in.oddDays = 30;
    EXPECT_EQ(m.Calculate(in).message, kOddDaysProblem);
    in.oddDays = 29;
    EXPECT_EQ(m.Calculate(in).message, "");
    // A range outside the payments leaves its figures empty.
    in.rangeFrom = 290;
    in.rangeTo = 301;
    EXPECT_EQ(m.Calculate(in).rangeInterestText, "");
    EXPECT_EQ(m.display().payments, 300);
}

TEST(LoanCostModel, ThePlanIsAChoiceOnlyWhenThereIsOne)
{
    PlanFigures plan;
    plan.regularExtra = 200;
    LoanCostFigures f;
    f.withPlan = true;
    LoanCostModel planned(Loan(100000, 10, 25), plan);
    EXPECT_TRUE(planned.Open(f).planEnabled);
    EXPECT_TRUE(planned.display().withPlan);
    EXPECT_LT(planned.display().totals.payments, 300);

    // Setting cents alone does not make a plan, so withPlan is dropped although f asks for it, and
    // all 300 payments remain.
    PlanFigures centsOnly;
    centsOnly.cents = true;
    LoanCostModel plain(Loan(100000, 10, 25), centsOnly);
    EXPECT_FALSE(plain.Open(f).planEnabled);
    EXPECT_FALSE(plain.display().withPlan);
    EXPECT_EQ(plain.display().totals.payments, 300);

    LoanCostModel canadian(Loan(100000, 10, 25, true), {});
    EXPECT_TRUE(canadian.Open({}).canadian);
}

TEST(LoanCostModel, FiguresKeepTheirSection)
{
    LoanCostFigures f;
    f.points = 1.25;
    f.fee3 = 99.75;
    f.fee3Financed = true;
    f.oddDays = 12;
    f.homeValue = 350000;
    f.mortgageInsurance = 0.55;
    f.loanYears = true;
    f.rangeFrom = 25;
    f.rangeTo = 36;
    MemoryConfigStore store;
    SaveFields<LoanCostFigures>(store, LoanCostsSection(true), kLoanCostFields, f);
    LoanCostFigures back;
    LoadFields<LoanCostFigures>(store, LoanCostsSection(true), kLoanCostFields, back);
    EXPECT_EQ(back, f);
    // Nothing was saved under the other section, so the defaults stay.
    LoanCostFigures other;
    LoadFields<LoanCostFigures>(store, LoanCostsSection(false), kLoanCostFields, other);
    EXPECT_EQ(other, LoanCostFigures {});
    // A damaged value keeps the default.
    store.WriteText(LoanCostsSection(true), "points", "200");
    store.WriteInt(LoanCostsSection(true), "oddDays", -4);
    // Loading starts from a fresh object, so a refused value shows as the default, while the good
    // fee3 beside it is still read.
    LoanCostFigures damaged;
    LoadFields<LoanCostFigures>(store, LoanCostsSection(true), kLoanCostFields, damaged);
    EXPECT_EQ(damaged.points, 0);
    EXPECT_EQ(damaged.oddDays, 0);
    EXPECT_EQ(damaged.fee3, 99.75);
}

} // namespace
