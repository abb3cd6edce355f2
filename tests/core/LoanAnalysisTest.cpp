/*
 * Drives the two-option loan comparison as its form would: open the model on a set of figures,
 * feed the shown texts back as inputs, and check the texts and figures that come out. Open comes
 * first, since it brings the starting figures into range and calculates the results that later
 * calls may leave standing. A display carries both options, and InputsOf turns it into the inputs
 * of the next call. The last test leaves the model aside and checks the copying of figures to and
 * from the document.
 */
#include "core/tools/LoanAnalysis.h"

#include "core/document/CorvaleDoc.h"
#include "core/tools/LoanAnalysisFields.h"

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

// Plays the form's part by handing the shown texts back unchanged. The term comes from the model
// because termText is optional and stays empty when the field needs no rewriting. Pass the display
// of the latest call, or older texts go back in. Inputs run principal, rebate, rate, first result,
// term, unlike LoanOptionFigures, which has the term before the rate.
LoanAnalysisInputs InputsOf(const LoanAnalysisDisplay& d, const LoanAnalysisModel& m)
{
    LoanAnalysisInputs in;
    for (int i = 0; i < 2; ++i) {
        const LoanOptionDisplay& o = d.options[static_cast<std::size_t>(i)];
        in.options[static_cast<std::size_t>(i)]
            = { o.principalText, o.rebateText, o.rateText, o.firstText, m.Option(i).term };
    }
    return in;
}

// The meaning of first and second depends on figures.mode: monthly payment and total cost when a
// payment is calculated, total cost and equivalent loan when a principal is.
struct OptionCase
{
    const char* name;
    LoanOptionFigures figures;
    const char* first;
    const char* second;
};

// The loan comparison's worked figures: 9,000 less nothing at 0 % over 12 months is
// 750.00 a month, and 500 a month at 0 % over 24 months is 12,000.00 both ways. The car
// rows are the help page's example (20,000 over 48 months, a 2,000 rebate at 8 % or
// dealer financing at 1.9 %), checked against P x i / (1 - (1 + i)^-n).
const OptionCase kCases[] = {
    { "CarWithRebate", { 20000, 2000, 48, 8, kCalculatePayment }, "439.43", "21,092.76" },
    { "CarDealerFinancing", { 20000, 0, 48, 1.9, kCalculatePayment }, "433.03", "20,785.45" },
    { "PaymentWithRebate", { 10000, 1000, 12, 12, kCalculatePayment }, "799.64", "9,595.67" },
    { "EquivalentLoan", { 500, 0, 24, 12, kCalculatePrincipal }, "12,000.00", "10,621.69" },
    { "PaymentAtZeroRate", { 9000, 0, 12, 0, kCalculatePayment }, "750.00", "9,000.00" },
    { "EquivalentLoanAtZeroRate", { 500, 0, 24, 0, kCalculatePrincipal }, "12,000.00",
        "12,000.00" },
};

class LoanOption : public ::testing::TestWithParam<OptionCase>
{
};

TEST_P(LoanOption, ShowsBothResults)
{
    const OptionCase& c = GetParam();
    // The same offer as either option.
    for (int option = 0; option < 2; ++option) {
        // The other option keeps its default figures, so results taken from the wrong one would
        // show.
        LoanAnalysisFigures f = DefaultLoanAnalysisFigures();
        f.options[static_cast<std::size_t>(option)] = c.figures;
        LoanAnalysisModel m(f);
        const LoanOptionDisplay d = m.Open().options[static_cast<std::size_t>(option)];
        EXPECT_EQ(d.firstText, c.first) << option;
        // Totals come from the unrounded payment: CarWithRebate shows 21,092.76, while 48 x 439.43
        // would be 21,092.64.
        EXPECT_EQ(d.secondText, c.second) << option;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// the names in kCases have no spaces.
INSTANTIATE_TEST_SUITE_P(LoanAnalysis, LoanOption, ::testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanAnalysis, OpeningTextsAndLabels)
{
    LoanAnalysisFigures f = DefaultLoanAnalysisFigures();
    f.options[1] = { 500, 0, 24, 12, 99 }; // an unknown mode opens as "Payment"
    f.options[0].mode = kCalculatePrincipal;
    LoanAnalysisModel m(f);
    const LoanAnalysisDisplay d = m.Open();
    const LoanOptionDisplay& one = d.options[0];
    EXPECT_TRUE(one.principalMode);
    EXPECT_EQ(one.principalLabel, "Payment:");
    // A single space, not an empty text, blanks the rebate labels in principal mode, where no
    // rebate is subtracted.
    EXPECT_EQ(one.rebateLabel, " ");
    EXPECT_EQ(one.rebateDollarLabel, " ");
    EXPECT_FALSE(one.rebateVisible);
    EXPECT_EQ(one.firstLabel, "Total Cost:");
    EXPECT_EQ(one.secondLabel, "Equivalent Loan:");
    EXPECT_EQ(one.principalText, "16,500.00");
    EXPECT_EQ(one.rebateText, "0");
    EXPECT_EQ(one.rateText, "24.00");
    EXPECT_EQ(one.termText, "20");
    EXPECT_EQ(one.rateSpinPosition, 24);
    const LoanOptionDisplay& two = d.options[1];
    EXPECT_FALSE(two.principalMode);
    // The fallback reaches the model's own figures, not just the labels.
    EXPECT_EQ(m.Option(1).mode, kCalculatePayment);
    EXPECT_EQ(two.principalLabel, "Principal:");
    EXPECT_EQ(two.rebateLabel, "Rebate:");
    EXPECT_EQ(two.rebateDollarLabel, "$");
    EXPECT_TRUE(two.rebateVisible);
    EXPECT_EQ(two.firstLabel, "Payment:");
    EXPECT_EQ(two.secondLabel, "Total Cost:");
}

TEST(LoanAnalysis, TermsLimitedAndWrittenBack)
{
    LoanAnalysisFigures f = DefaultLoanAnalysisFigures();
    f.options[0].term = 0;
    f.options[1].term = 240;
    LoanAnalysisModel m(f);
    LoanAnalysisDisplay d = m.Open();
    EXPECT_EQ(d.options[0].termText, "1");
    EXPECT_EQ(d.options[1].termText, "120");
    // Open has already stored the limited terms, so InputsOf picks up 1 and 120 rather than 0 and
    // 240.
    LoanAnalysisInputs in = InputsOf(d, m);
    in.options[1].term = 36;
    d = m.Calculate(in);
    // Terms of 1 and 36 lie within 1 to 120, so termText stays empty and the form leaves the field
    // alone.
    EXPECT_FALSE(d.options[0].termText);
    EXPECT_FALSE(d.options[1].termText);
    in.options[0].term = -7;
    EXPECT_EQ(m.TextChanged(in).options[0].termText, "1");
    in.options[1].term = 500;
    // Finish applies the same limit, so a term that no calculation has seen still comes back in
    // range.
    EXPECT_EQ(m.Finish(in).options[1].term, 120);
}

TEST(LoanAnalysis, LeavingAFieldRebuildsItsText)
{
    LoanAnalysisFigures f = DefaultLoanAnalysisFigures();
    f.options[0] = { 10000, 1000, 12, 12, kCalculatePayment };
    LoanAnalysisModel m(f);
    LoanAnalysisInputs in = InputsOf(m.Open(), m);
    in.options[0].principalText = "10000";
    LoanAnalysisDisplay d = m.LeavePrincipal(0, in);
    EXPECT_EQ(d.options[0].principalText, "10,000.00");
    // The rebate comes off first: 10,000 - 1,000 = 9,000, repaid at 1 % a month over 12 months.
    EXPECT_EQ(d.options[0].firstText, "799.64");
    in = InputsOf(d, m);
    in.options[0].rebateText = "0.00";
    d = m.LeaveRebate(0, in);
    EXPECT_EQ(d.options[0].rebateText, "0");
    in = InputsOf(d, m);
    in.options[1].rateText = "0";
    d = m.LeaveRate(1, in);
    // Zero is written differently in each field: "0.0" for a rate, "0" for a rebate. Without
    // interest the total cost equals the principal, 14,400.00, whatever the term.
    EXPECT_EQ(d.options[1].rateText, "0.0");
    EXPECT_EQ(d.options[1].secondText, "14,400.00");
}

// A figure its text cannot show is used as the text shows it once the field is left: a
// rebate of -1,000 shows "0" and 10,000 is financed (888.49 a month over 12 months at
// 12 %); a rate of -50 shows "0.0" and is computed as 0.
TEST(LoanAnalysis, LeftFieldsAreUsedAsTheyShow)
{
    LoanAnalysisFigures f = DefaultLoanAnalysisFigures();
    f.options[0] = { 10000, 1000, 12, 12, kCalculatePayment };
    f.options[1] = { 9000, 0, 12, 5, kCalculatePayment };
    LoanAnalysisModel m(f);
    LoanAnalysisInputs in = InputsOf(m.Open(), m);
    // Subtracted as typed, -1,000 would raise the loan to 11,000 and the payment to 977.34.
    in.options[0].rebateText = "-1000";
    LoanAnalysisDisplay d = m.LeaveRebate(0, in);
    EXPECT_EQ(d.options[0].rebateText, "0");
    EXPECT_EQ(d.options[0].firstText, "888.49");
    in = InputsOf(d, m);
    in.options[1].rateText = "-50";
    d = m.LeaveRate(1, in);
    EXPECT_EQ(d.options[1].rateText, "0.0");
    EXPECT_EQ(d.options[1].firstText, "750.00");
    EXPECT_EQ(d.options[1].secondText, "9,000.00");
}

TEST(LoanAnalysis, ModeSwitchChangesLabelsNotNumbers)
{
    LoanAnalysisFigures f = DefaultLoanAnalysisFigures();
    f.options[0] = { 10000, 1000, 12, 12, kCalculatePayment };
    LoanAnalysisModel m(f);
    const LoanAnalysisDisplay opened = m.Open();
    // Labels and visibility follow the mode at once, but the old results stand until the next
    // calculation.
    LoanAnalysisDisplay d = m.ChooseMode(0, kCalculatePrincipal);
    EXPECT_EQ(d.options[0].principalLabel, "Payment:");
    EXPECT_FALSE(d.options[0].rebateVisible);
    EXPECT_EQ(d.options[0].firstText, "799.64");
    EXPECT_EQ(d.options[0].secondText, "9,595.67");
    // The next calculation takes 10,000.00 as the monthly payment over 12 months.
    d = m.Calculate(InputsOf(d, m));
    // The hidden rebate of 1,000 is still among the inputs but is not subtracted: 9,000 x 12 would
    // give 108,000.00.
    EXPECT_EQ(d.options[0].firstText, "120,000.00");
    EXPECT_EQ(d.options[1].firstText, opened.options[1].firstText);
}

TEST(LoanAnalysis, AnEmptyFieldStopsBothOptions)
{
    LoanAnalysisModel m(DefaultLoanAnalysisFigures());
    const LoanAnalysisDisplay opened = m.Open();
    LoanAnalysisInputs in = InputsOf(opened, m);
    in.options[0].principalText = "20000";
    // One gap stops the whole calculation: option 0 is complete and its principal has changed, yet
    // its results stay as they were.
    in.options[1].rebateText = "";
    const LoanAnalysisDisplay d = m.Calculate(in);
    EXPECT_FALSE(m.inputsComplete());
    EXPECT_EQ(d.options[0].firstText, opened.options[0].firstText);
    EXPECT_EQ(d.options[0].secondText, opened.options[0].secondText);
    // While incomplete, keystrokes in a term or rate calculate nothing.
    in.options[1].rebateText = "0";
    in.options[0].rateText = "1";
    // The state left by the last Calculate decides here, not the texts passed now, which are
    // complete again. Calculate judges the texts afresh, so it gets the form going again.
    EXPECT_EQ(m.TextChanged(in).options[0].firstText, opened.options[0].firstText);
    EXPECT_NE(m.Calculate(in).options[0].firstText, opened.options[0].firstText);
}

TEST(LoanAnalysis, FinishHandsBackTheTenFigures)
{
    LoanAnalysisModel m(DefaultLoanAnalysisFigures());
    LoanAnalysisInputs in = InputsOf(m.Open(), m);
    // The mode is kept in the model and is not part of the inputs, so inputs taken before this
    // call still serve for Finish.
    m.ChooseMode(1, kCalculatePrincipal);
    in.options[0] = { "12,000", "500", "7.5", "0.0", 36 };
    const LoanAnalysisFigures f = m.Finish(in);
    // The text is read with its thousands comma. The result text "0.0" in the inputs is not among
    // the five figures handed back for each option.
    EXPECT_EQ(f.options[0].principal, 12000);
    EXPECT_EQ(f.options[0].rebate, 500);
    EXPECT_EQ(f.options[0].rate, 7.5);
    EXPECT_EQ(f.options[0].term, 36);
    EXPECT_EQ(f.options[0].mode, kCalculatePayment);
    EXPECT_EQ(f.options[1].principal, 14400);
    EXPECT_EQ(f.options[1].mode, kCalculatePrincipal);
}

// The document's first-run offers are the model's, and the ten fields map both ways.
TEST(LoanAnalysis, FiguresOfTheDocument)
{
    CCorvaleDoc doc;
    const LoanAnalysisFigures f = LoanAnalysisFiguresOf(doc);
    const LoanAnalysisFigures d = DefaultLoanAnalysisFigures();
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(f.options[i].principal, d.options[i].principal);
        EXPECT_EQ(f.options[i].term, d.options[i].term);
        EXPECT_EQ(f.options[i].rate, d.options[i].rate);
        EXPECT_EQ(f.options[i].rebate, d.options[i].rebate);
        EXPECT_EQ(f.options[i].mode, d.options[i].mode);
    }
    LoanAnalysisFigures changed = f;
    // Four different values, in the order principal, rebate, term, rate, so that two swapped
    // fields cannot pass unnoticed.
    changed.options[1] = { 1, 2, 3, 4, kCalculatePrincipal };
    StoreLoanAnalysisFigures(changed, doc);
    EXPECT_EQ(doc.laPrincipal2, 1);
    EXPECT_EQ(doc.laRebate2, 2);
    EXPECT_EQ(doc.laTerm2, 3);
    EXPECT_EQ(doc.laInterest2, 4);
    EXPECT_EQ(doc.laMode2, kCalculatePrincipal);
    // Storing a changed second option must leave the first option's fields with their old values.
    EXPECT_EQ(doc.laPrincipal1, 16500);
}

} // namespace
