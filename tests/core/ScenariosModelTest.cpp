/*
 * Drives the scenarios model as a form would: open a set, add, choose, move or rename, then read
 * the texts and flags of the display. Most cases use a loan of 100,000 at 10 percent from 1
 * January 2000, where 25 years means 300 payments of 908.70 and 15 years means 180 of 1,074.61.
 * The first scenario is the base that the others are measured against, so their order matters to
 * the results.
 */
#include "core/mortgage/ScenariosModel.h"

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

// Without a plan or costs, two of these loans differ in their term alone, which makes each
// difference in the table easy to trace.
Scenario Loan(const char* name, int years)
{
    Scenario s;
    s.name = name;
    s.loan.principal = 100000;
    s.loan.annualRate = 10;
    s.loan.termYears = years;
    s.loan.date = FromLocal(2000, 1, 1, 12, 0, 0).value();
    return s;
}

using M = ScenariosModel;

TEST(ScenariosModel, MarksTheDifferencesAndTheBest)
{
    M m;
    // Alone, a scenario is nobody's best.
    EXPECT_FALSE(m.Open({ Loan("A", 25) }).columns[0][M::kPaymentRow].best);
    const M::Display& d = m.Add(Loan("B", 15));
    ASSERT_EQ(d.columns.size(), 2u);
    // Adding also chooses the new scenario, so the name shown is B's.
    EXPECT_EQ(d.current, 1);
    EXPECT_EQ(d.nameText, "B");
    // The difference is this column less the base: 1,074.61 - 908.70 = +165.91. The lower payment
    // is the better one, so the mark goes to the base.
    const M::Cell& payment = d.columns[1][M::kPaymentRow];
    EXPECT_EQ(payment.text, "1,074.61");
    EXPECT_TRUE(payment.differs);
    EXPECT_EQ(payment.difference, "+165.91");
    EXPECT_FALSE(payment.best);
    EXPECT_TRUE(d.columns[0][M::kPaymentRow].best);
    EXPECT_FALSE(d.columns[0][M::kPaymentRow].differs);
    EXPECT_TRUE(d.columns[1][M::kInterestRow].best);
    // Saved payments count the other way round from the difference: 300 - 180 = 120 saved, but a
    // difference of -120. Here the larger figure is best.
    EXPECT_EQ(d.columns[1][M::kPaymentsSavedRow].text, "120");
    EXPECT_TRUE(d.columns[1][M::kPaymentsSavedRow].best);
    EXPECT_EQ(d.columns[1][M::kPaymentsRow].difference, "-120");
    // The start date is that of payment 1, so payment 300 falls on 1 December 2024 and not in
    // January 2025.
    EXPECT_EQ(d.columns[0][M::kPayoffRow].text, "01 Dec 2024");
    // No APR without costs: blank, the same as the base, best of none.
    EXPECT_EQ(d.columns[1][M::kAprRow].text, "");
    EXPECT_FALSE(d.columns[1][M::kAprRow].differs);
    EXPECT_FALSE(d.columns[1][M::kAprRow].best);
}

// A scenario dearer than the base saves a negative amount: its sign shows, never the
// "0.0" the amount text gives every figure below 0.10.
TEST(ScenariosModel, NegativeSavingsKeepTheirSign)
{
    M m;
    // The shorter loan is the base this time, so 180 - 300 gives -120 payments saved.
    m.Open({ Loan("A", 15) });
    const M::Display& d = m.Add(Loan("B", 25));
    EXPECT_EQ(d.columns[1][M::kInterestSavedRow].text, "-79,181.30");
    EXPECT_EQ(d.columns[1][M::kPaymentsSavedRow].text, "-120");
    EXPECT_EQ(d.columns[0][M::kInterestSavedRow].text, "0.0");
}

TEST(ScenariosModel, AddDuplicateMoveRenameRemove)
{
    M m;
    EXPECT_FALSE(m.Open({}).canChange);
    // An empty name is shown as the scenario's place in the set, "Scenario 1".
    m.Add(Loan("", 25));
    EXPECT_EQ(m.display().names, std::vector<std::string>({ "Scenario 1" }));
    m.Add(Loan("B", 15));
    m.Duplicate();
    EXPECT_EQ(m.display().names, std::vector<std::string>({ "Scenario 1", "B", "B (copy)" }));
    EXPECT_EQ(m.display().current, 2);
    EXPECT_FALSE(m.display().canMoveRight);
    // The choice moves along with the scenario, which is why the rename after it reaches the copy
    // and not B.
    m.Move(-1);
    EXPECT_EQ(m.display().names, std::vector<std::string>({ "Scenario 1", "B (copy)", "B" }));
    m.Rename("C");
    m.Choose(0);
    m.Rename("");
    EXPECT_EQ(m.display().names, std::vector<std::string>({ "Scenario 1", "C", "B" }));
    EXPECT_FALSE(m.display().canMoveLeft);
    // Removing the first scenario makes the next one both the chosen one and the new base.
    m.Remove();
    EXPECT_EQ(m.display().names, std::vector<std::string>({ "C", "B" }));
    EXPECT_EQ(m.display().current, 0);
    // The base is now C: B is the same loan, so nothing differs.
    EXPECT_FALSE(m.display().columns[1][M::kPaymentRow].differs);
    // Alike in every row: no best anywhere.
    for (const auto& column : m.display().columns)
        for (const M::Cell& cell : column)
            EXPECT_FALSE(cell.best);
    // Two scenarios are left, so only ten of these twenty fit under the limit of 12; the others
    // change nothing, and neither does the duplicate after them.
    for (int i = 0; i < 20; ++i)
        m.Add(Loan("X", 10));
    EXPECT_EQ(m.display().names.size(), kMaxScenarios);
    EXPECT_FALSE(m.display().canAdd);
    m.Duplicate();
    EXPECT_EQ(m.display().names.size(), kMaxScenarios);
}

TEST(ScenariosModel, PaidOffByForTheChosenScenario)
{
    M m;
    m.Open({ Loan("A", 25), Loan("B", 15) });
    m.Choose(0);
    EXPECT_EQ(m.display().payoff, M::Display::Payoff::None);
    const M::Display& d = m.PaidOffBy("2015-12-31");
    EXPECT_EQ(d.payoff, M::Display::Payoff::Found);
    EXPECT_EQ(d.payoffExtraText, "137.21");
    EXPECT_EQ(d.payoffDateText, "01 Dec 2015");
    // The date asked for outlives a change of choice: B ends on 1 December 2014, before
    // 2015-12-31, and needs no extra.
    EXPECT_EQ(m.Choose(1).payoff, M::Display::Payoff::AlreadyPaidOff);
    // This day is before payment 1, so no extra, however large, could meet it.
    EXPECT_EQ(m.PaidOffBy("1999-06-01").payoff, M::Display::Payoff::NoExtra);
    EXPECT_EQ(m.PaidOffBy("2015-13-01").payoff, M::Display::Payoff::BadDate);
    EXPECT_EQ(m.display().payoffByText, "2015-13-01");
}

TEST(ScenariosModel, CsvOfTheComparison)
{
    M m;
    EXPECT_EQ(m.Open({}).names.size(), 0u);
    EXPECT_EQ(m.CsvText(), "");
    m.Open({ Loan("A, first", 25), Loan("B \"short\"", 15) });
    const std::string csv = m.CsvText();
    // A name with a comma or a quote is put in quotes, and a quote inside it is doubled.
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "Scenario,\"A, first\",\"B \"\"short\"\"\"");
    // Figures go out without the thousands separator of the display, since a comma would split the
    // column.
    EXPECT_NE(csv.find("\nPayment,908.70,1074.61\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nPayments,300,180\n"), std::string::npos);
    EXPECT_NE(csv.find("\nPayoff date,2024-12-01,2014-12-01\n"), std::string::npos);
    // Blank figures keep their commas, so later columns stay in place.
    EXPECT_NE(csv.find("\nAPR,,\n"), std::string::npos);
}

// The variants are the scenario with each term and rate, as the mortgage form gives them.
TEST(ScenariosModel, VariantsOfTheChosenScenario)
{
    M m;
    const M::Display& d = m.Open({ Loan("A", 25) });
    EXPECT_EQ(d.variantRatesText, "9.00 9.50 10.00 10.50 11.00");
    ASSERT_EQ(d.variantYears, std::vector<int>({ 10, 15, 20, 25, 30 }));
    ASSERT_EQ(d.variants.size(), 5u);
    ASSERT_EQ(d.variants[3].size(), 5u);
    // Indexed by term, then rate: [3][2] is 25 years at 10.00, the scenario itself.
    EXPECT_EQ(d.variants[3][2].payment, 908.70);
    EXPECT_EQ(d.variantTexts[1][2].substr(0, 8), "1,074.61");
    // Entries that are no number or out of range are dropped: "x" and 31 among the years, -1 among
    // the rates. Both spaces and semicolons separate.
    const M::Display& typed = m.Vary("15 x 31 20", "7;8.5 -1");
    EXPECT_EQ(typed.variantYears, std::vector<int>({ 15, 20 }));
    EXPECT_EQ(typed.variantRates, std::vector<double>({ 7, 8.5 }));
    EXPECT_EQ(typed.variantRateTexts, std::vector<std::string>({ "7.00", "8.50" }));
    Scenario seven = Loan("7", 20);
    seven.loan.annualRate = 8.5;
    EXPECT_EQ(typed.variants[1][1].payment, CompareScenarios({ seven })[0].payment);
}

TEST(ScenariosModel, RefusedPlanShowsItsMessage)
{
    Scenario bad = Loan("Bad", 25);
    bad.withPlan = true;
    // 25 years of monthly payments end at 300, so an extra at payment 301 is refused. That empties
    // the whole table, but the names remain.
    bad.plan.onceExtras = { { 100, 301, std::nullopt } };
    M m;
    const M::Display& d = m.Open({ Loan("A", 25), bad });
    EXPECT_NE(d.message.find("Scenario \"Bad\""), std::string::npos);
    EXPECT_TRUE(d.columns.empty());
    EXPECT_EQ(d.names.size(), 2u);
}

} // namespace
