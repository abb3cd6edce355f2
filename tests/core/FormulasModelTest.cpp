/*
 * Checks the calculator behind eight financial formulas, from document fields to shown texts and
 * back. Figures are read out of a document for one formula, opened in the model, edited through
 * input texts and written back to that formula's own fields. Two tables drive the results and the
 * layouts; the other tests take the model through sequences of opening, leaving a field,
 * calculating and finishing. The model keeps its numbers between calls, so an expected result
 * often rests on an earlier step, and a text can differ from the number held while an entry is
 * empty or unreadable.
 */
#include "core/tools/FormulasModel.h"

#include "core/document/CorvaleDoc.h"

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

// Turns a display back into the inputs of a user who has changed nothing, so that a test can then
// alter just the entries it is about.
FormulasModel::Inputs InputsOf(const FormulasDisplay& d)
{
    FormulasModel::Inputs in;
    in.amountText = d.amountText;
    in.rateText = d.rateText;
    in.termText = d.termText;
    // The term is passed both as text and as a number. std::stoi throws on a text that does not
    // start with a number, so the display given here must show a numeric term.
    in.term = std::stoi(d.termText);
    in.secondAmountText = d.secondAmountText;
    in.secondRateText = d.secondRateText;
    in.thirdRateText = d.thirdRateText;
    return in;
}

// The defaults 2, 45 and 3 equal the placeholders a document read gives for entries a formula does
// not use, so a short call looks like figures read from a document.
FormulasFigures Figures(double amount, double rate, std::int32_t term, double secondAmount = 2,
    double secondRate = 45, double thirdRate = 3)
{
    return { amount, rate, term, secondAmount, secondRate, thirdRate };
}

// How some rows come out: the after tax yield is 10 * (1 - 0.45) = 5.50, and 3 % inflation leaves
// 2.50 of it, while 6 % leaves -0.50, shown as below one cent. A dividend of 4 on a price of 20 is
// 20 %. The real rate at 10 % and 3 % is (1.10 / 1.03 - 1) * 100, shown as 6.80.
struct ResultCase
{
    const char* name;
    ToolsFormula formula;
    FormulasFigures figures;
    const char* shown;
};

// 2,593.74 and 385.54 are the worked examples of 1,000.00 at 10 % over 10 years, and
// 15,937.42 and 6,144.57 the annuity figures of standard time-value tables; the yields
// are worked by hand.
const ResultCase kResults[] = {
    { "FutureValue", ToolsFormula::FutureValue, Figures(1000, 10, 10), "2,593.74" },
    { "PresentValue", ToolsFormula::PresentValue, Figures(1000, 10, 10), "385.54" },
    { "FutureValueOfAnnuity", ToolsFormula::FutureValueOfAnnuity, Figures(1000, 10, 10),
        "15,937.42" },
    { "PresentValueOfAnnuity", ToolsFormula::PresentValueOfAnnuity, Figures(1000, 10, 10),
        "6,144.57" },
    { "FutureValueAtZeroIsTheAmount", ToolsFormula::FutureValue, Figures(1000, 0, 10), "1,000.00" },
    { "PresentValueAtZeroIsTheAmount", ToolsFormula::PresentValue, Figures(1000, 0, 10),
        "1,000.00" },
    // 0 / 0 in the annuity factor: NaN, which the amount text shows as "0.0".
    { "FutureAnnuityAtZeroRate", ToolsFormula::FutureValueOfAnnuity, Figures(1000, 0, 10),
        "< 0.01" },
    { "PresentAnnuityAtZeroRate", ToolsFormula::PresentValueOfAnnuity, Figures(1000, 0, 10),
        "< 0.01" },
    { "AfterTaxYield", ToolsFormula::AfterTaxYield, Figures(1000, 10, 10, 2, 45), "5.50" },
    { "AfterTaxInflationYield", ToolsFormula::AfterTaxInflationYield,
        Figures(1000, 10, 10, 2, 45, 3), "2.50" },
    { "NegativeYieldIsBelowOneCent", ToolsFormula::AfterTaxInflationYield,
        Figures(1000, 10, 10, 2, 45, 6), "< 0.01" },
    { "DividendYield", ToolsFormula::DividendYield, Figures(20, 10, 10, 4), "20.00" },
    { "NoDividend", ToolsFormula::DividendYield, Figures(20, 10, 10, 0), "< 0.01" },
    { "SharePriceZero", ToolsFormula::DividendYield, Figures(0, 10, 10, 4), "Out of Range" },
    { "RealRateOfReturn", ToolsFormula::RealRateOfReturn, Figures(1000, 10, 10, 2, 3), "6.80" },
    { "RealRateEqualRates", ToolsFormula::RealRateOfReturn, Figures(1000, 10, 10, 2, 10),
        "< 0.01" },
    // The opening works with the numbers its texts show: a stored -100 % shows "0.0".
    { "StoredNegativeRateIsTheZeroShown", ToolsFormula::RealRateOfReturn,
        Figures(1000, 10, 10, 2, -100), "10.00" },
    // 17 characters still show; from 100,000,000,000.00 (18) upward they do not.
    { "LongestShown", ToolsFormula::FutureValue, Figures(99999999999.99, 0, 10),
        "99,999,999,999.99" },
    { "TooLong", ToolsFormula::FutureValue, Figures(100000000000, 0, 10), "Out of Range" },
    { "Overflow", ToolsFormula::FutureValue, Figures(1000, 100, 10000), "Out of Range" },
};

class FormulaResult : public testing::TestWithParam<ResultCase>
{
};

TEST_P(FormulaResult, Shown)
{
    const ResultCase& c = GetParam();
    FormulasModel m;
    // Opening alone must already give the result; no calculation is asked for afterwards.
    EXPECT_EQ(m.Open(c.formula, c.figures).resultText, c.shown);
}

// googletest wants parameter names that are unique within the suite and free of spaces and
// punctuation, so a new row needs such a name.
INSTANTIATE_TEST_SUITE_P(Cases, FormulaResult, testing::ValuesIn(kResults),
    [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

struct LayoutCase
{
    const char* name;
    ToolsFormula formula;
    const char* caption;
    const char* inputs; // the edits shown, in reading order
    const char* resultUnit; // "$" left of the result or "%" right of it
    // Only the present value of an annuity goes up to 10000; the other rows stop at 100.
    int termSpinMaximum;
    int helpTopic;
};

const LayoutCase kLayouts[] = {
    { "FutureValue", ToolsFormula::FutureValue, "Future Value", "amount rate term", "$", 100,
        6000 },
    { "FutureValueOfAnnuity", ToolsFormula::FutureValueOfAnnuity, "Future Value of an Annuity",
        "amount rate term", "$", 100, 6002 },
    { "PresentValue", ToolsFormula::PresentValue, "Present Value", "amount rate term", "$", 100,
        6001 },
    { "PresentValueOfAnnuity", ToolsFormula::PresentValueOfAnnuity, "Present Value of an Annuity",
        "amount rate term", "$", 10000, 6003 },
    { "AfterTaxYield", ToolsFormula::AfterTaxYield, "After Tax Yield", "rate secondRate", "%", 100,
        6004 },
    { "AfterTaxInflationYield", ToolsFormula::AfterTaxInflationYield,
        "After Tax and Inflation Yield", "thirdRate rate secondRate", "%", 100, 6005 },
    { "DividendYield", ToolsFormula::DividendYield, "Dividend Yield", "amount secondAmount", "%",
        100, 6006 },
    { "RealRateOfReturn", ToolsFormula::RealRateOfReturn, "Real Rate of Return", "rate secondRate",
        "%", 100, 6007 },
};

class FormulaLayout : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(FormulaLayout, ShowsItsInputs)
{
    const LayoutCase& c = GetParam();
    const FormulasLayout l = LayoutForFormula(c.formula);
    EXPECT_EQ(l.caption, c.caption);
    // Collects the names of the shown edits into one string, so that a missing or an extra edit
    // both fail the comparison. The calls to add must stay in this order, because the table lists
    // the names the same way, for example thirdRate before rate.
    std::string inputs;
    const auto add = [&inputs](bool shown, const char* name) {
        if (shown)
            inputs += (inputs.empty() ? "" : " ") + std::string(name);
    };
    add(l.thirdRateShown, "thirdRate");
    add(l.amountShown, "amount");
    add(l.rateShown, "rate");
    add(l.secondAmountShown, "secondAmount");
    add(l.termShown, "term");
    add(l.secondRateShown, "secondRate");
    EXPECT_EQ(inputs, c.inputs);
    // One flag settles both signs: a result has either the dollar or the percent sign, never both
    // and never none.
    const bool dollars = std::string(c.resultUnit) == "$";
    EXPECT_EQ(l.resultDollarShown, dollars);
    EXPECT_EQ(l.resultPercentShown, !dollars);
    // An amount has its "$" beside it, a rate its "%".
    EXPECT_EQ(l.amountDollarShown, l.amountShown);
    EXPECT_EQ(l.thirdRatePercentShown, l.thirdRateShown);
    EXPECT_EQ(l.ratePercentShown, l.rateShown);
    // The term and the second rate share one unit label, and no row shows both. With neither
    // shown, as for the dividend yield, the label is hidden but its text is still years.
    EXPECT_EQ(l.unitShown, l.termShown || l.secondRateShown);
    EXPECT_EQ(l.unitLabel, l.termShown ? "years" : (l.secondRateShown ? "%" : "years"));
    EXPECT_EQ(l.termSpinMaximum, c.termSpinMaximum);
    EXPECT_EQ(l.helpTopic, c.helpTopic);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaLayout, testing::ValuesIn(kLayouts),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(FormulasFigures, PlaceholdersForWhatTheFormulaDoesNotUse)
{
    CCorvaleDoc doc;
    doc.aftertaxInterest = 8;
    doc.aftertaxRate = 30;
    // Only the two rates come from the document here; the other four figures are the fixed
    // placeholders 1000, 2, 3 and 10.
    const FormulasFigures f = FormulasFiguresFromDocument(doc, ToolsFormula::AfterTaxYield);
    EXPECT_EQ(f.rate, 8);
    EXPECT_EQ(f.secondRate, 30);
    EXPECT_EQ(f.amount, 1000);
    EXPECT_EQ(f.secondAmount, 2);
    EXPECT_EQ(f.thirdRate, 3);
    EXPECT_EQ(f.term, 10);

    doc.sharePrice = 50;
    doc.dividend2 = 1.5;
    const FormulasFigures d = FormulasFiguresFromDocument(doc, ToolsFormula::DividendYield);
    EXPECT_EQ(d.amount, 50);
    EXPECT_EQ(d.secondAmount, 1.5);
    // The placeholder again, although the document still holds 8 for the after tax yield: one
    // formula's fields must not leak into another's figures.
    EXPECT_EQ(d.rate, 10);
    EXPECT_EQ(d.secondRate, 45);
    EXPECT_EQ(d.thirdRate, 3);
    EXPECT_EQ(d.term, 10);

    doc.pvifaAmount = 700;
    doc.pvifaInterest = 6;
    // A term above 100 comes through unchanged; reading the figures does not cut it down.
    doc.pvifaTerm = 300;
    const FormulasFigures p = FormulasFiguresFromDocument(doc, ToolsFormula::PresentValueOfAnnuity);
    EXPECT_EQ(p.amount, 700);
    EXPECT_EQ(p.rate, 6);
    EXPECT_EQ(p.term, 300);
    EXPECT_EQ(p.secondAmount, 2);
    EXPECT_EQ(p.secondRate, 45);
    EXPECT_EQ(p.thirdRate, 3);
}

// Each formula writes back its own fields and nothing else: the placeholders of the
// others never reach the document.
TEST(FormulasFigures, BackIntoOnlyTheFormulasFields)
{
    // Six different values, so a figure written to the wrong field shows up in the comparison.
    const FormulasFigures f = Figures(111, 22, 33, 44, 55, 66);
    const struct
    {
        ToolsFormula formula;
        // Lambdas without captures convert to this plain function pointer. Each one sets the
        // fields its formula is expected to write.
        void (*expect)(CCorvaleDoc&);
    } kCases[] = {
        { ToolsFormula::FutureValue,
            [](CCorvaleDoc& d) {
                d.fvifAmount = 111;
                d.fvifInterest = 22;
                d.fvifTerm = 33;
            } },
        { ToolsFormula::FutureValueOfAnnuity,
            [](CCorvaleDoc& d) {
                d.fvifaAmount = 111;
                d.fvifaInterest = 22;
                d.fvifaTerm = 33;
            } },
        { ToolsFormula::PresentValue,
            [](CCorvaleDoc& d) {
                d.pvifAmount = 111;
                d.pvifInterest = 22;
                d.pvifTerm = 33;
            } },
        { ToolsFormula::PresentValueOfAnnuity,
            [](CCorvaleDoc& d) {
                d.pvifaAmount = 111;
                d.pvifaInterest = 22;
                d.pvifaTerm = 33;
            } },
        { ToolsFormula::AfterTaxYield,
            [](CCorvaleDoc& d) {
                d.aftertaxInterest = 22;
                d.aftertaxRate = 55;
            } },
        { ToolsFormula::AfterTaxInflationYield,
            [](CCorvaleDoc& d) {
                d.aftertaxinInterest = 22;
                d.aftertaxinRate = 55;
                d.aftertaxinInflation = 66;
            } },
        { ToolsFormula::DividendYield,
            [](CCorvaleDoc& d) {
                d.sharePrice = 111;
                d.dividend2 = 44;
            } },
        { ToolsFormula::RealRateOfReturn,
            [](CCorvaleDoc& d) {
                d.ratereturnNominal = 22;
                d.ratereturnInflation = 55;
            } },
    };
    for (const auto& c : kCases) {
        CCorvaleDoc doc;
        FormulasFiguresToDocument(f, c.formula, doc);
        CCorvaleDoc expected;
        c.expect(expected);
        // Compares whole documents, so a write to a field outside the formula's own fails as well
        // as a missing one.
        EXPECT_TRUE(doc == expected) << static_cast<int>(c.formula);
        // And the same fields come back out.
        const FormulasFigures back = FormulasFiguresFromDocument(doc, c.formula);
        CCorvaleDoc again;
        // Writing the figures read back into a fresh document must rebuild the first one. A field
        // left out on reading would carry its placeholder instead, for instance 10 in place of the
        // rate 22.
        FormulasFiguresToDocument(back, c.formula, again);
        EXPECT_TRUE(again == doc) << static_cast<int>(c.formula);
    }
}

TEST(FormulasModel, LeavingAnAmountShowsItAsAmountTextAndRecalculates)
{
    FormulasModel m;
    FormulasModel::Inputs in = InputsOf(m.Open(ToolsFormula::FutureValue, Figures(1000, 10, 10)));
    in.amountText = "2000";
    const FormulasDisplay d = m.LeaveField(FormulasField::Amount, in);
    EXPECT_EQ(d.amountText, "2,000.00");
    // 2000 * 1.1^10, twice the 2,593.74 that 1,000.00 gives.
    EXPECT_EQ(d.resultText, "5,187.48");
    EXPECT_EQ(m.Figures().amount, 2000);
}

TEST(FormulasModel, LeavingARateWorksWithTheNumberItShows)
{
    FormulasModel m;
    FormulasModel::Inputs in
        = InputsOf(m.Open(ToolsFormula::RealRateOfReturn, Figures(1000, 10, 10, 2, 3)));
    // As typed, an inflation rate of -100 % divides by zero.
    in.secondRateText = "-100";
    // The real rate divides by 1 + inflation, here 1 - 1 = 0. Calculating leaves the typed text
    // alone and so uses -100 as it stands.
    EXPECT_EQ(m.Calculate(in).resultText, "Out of Range");
    // Left, it shows "0.0", and the result is the one of the rate shown.
    const FormulasDisplay d = m.LeaveField(FormulasField::SecondRate, in);
    EXPECT_EQ(d.secondRateText, "0.0");
    // With inflation at 0 the real rate is the nominal 10 %.
    EXPECT_EQ(d.resultText, "10.00");
    EXPECT_EQ(m.Figures().secondRate, 0);
    // Feeding the shown texts back in changes nothing, which holds because the number kept is the
    // one the text shows.
    EXPECT_EQ(m.Calculate(InputsOf(d)).resultText, "10.00");

    in = InputsOf(m.Open(ToolsFormula::FutureValue, Figures(1000, 0, 10)));
    in.amountText = "1234.567"; // 1,234.57 shown, so 1,234.57 used and stored
    EXPECT_EQ(m.LeaveField(FormulasField::Amount, in).amountText, "1,234.57");
    EXPECT_EQ(m.Figures().amount, 1234.57);
}

TEST(FormulasModel, EmptiedSharePriceKeepsTheYieldAndStaysEmpty)
{
    FormulasModel m;
    FormulasModel::Inputs in
        = InputsOf(m.Open(ToolsFormula::DividendYield, Figures(20, 10, 10, 4)));
    in.amountText = "";
    FormulasDisplay d = m.LeaveField(FormulasField::Amount, in);
    // An emptied amount stays empty, unlike an emptied rate, which gets its previous value back on
    // leaving.
    EXPECT_EQ(d.amountText, "");
    EXPECT_EQ(d.resultText, "20.00");
    EXPECT_FALSE(m.inputsComplete());
    // The dividend typed meanwhile is not read while a text is empty: the result stays
    // the one of the numbers held.
    in.secondAmountText = "5";
    d = m.LeaveField(FormulasField::SecondAmount, in);
    // A dividend of 5 on the held price of 20 would give 25.00.
    EXPECT_EQ(d.resultText, "20.00");
    EXPECT_EQ(d.secondAmountText, "5");
    EXPECT_EQ(m.Figures().amount, 20);
}

TEST(FormulasModel, EmptiedRateGetsItsPreviousValueBack)
{
    FormulasModel m;
    FormulasModel::Inputs in = InputsOf(m.Open(ToolsFormula::FutureValue, Figures(1000, 10, 10)));
    in.rateText = "12.7";
    FormulasDisplay d = m.LeaveField(FormulasField::Rate, in);
    EXPECT_EQ(d.rateText, "12.70");
    // The spin takes the whole part of the rate: 12.7 gives 12, not 13.
    EXPECT_EQ(d.rateSpinPos, 12);
    in.rateText = "";
    d = m.LeaveField(FormulasField::Rate, in);
    // The value put back is the last one accepted, 12.70, and not the 10 the model was opened
    // with.
    EXPECT_EQ(d.rateText, "12.70");
    EXPECT_EQ(d.resultText, "3,305.52");
}

TEST(FormulasModel, OutOfRangeTermIsUsedButRefusesFinished)
{
    FormulasModel m;
    FormulasModel::Inputs in = InputsOf(m.Open(ToolsFormula::FutureValue, Figures(1000, 0, 10)));
    in.rateText = "1";
    in.termText = "20000";
    in.term = 20000;
    // 1000 * 1.01^20000 is about 10^89. That is still finite as a double, but far longer than the
    // 17 characters a result may have.
    EXPECT_EQ(m.LeaveField(FormulasField::Term, in).resultText, "Out of Range");
    // The term is held and calculated with, yet finishing is refused while it is out of range.
    EXPECT_FALSE(m.Finish(in));

    // A term that is not an integer keeps the previous one.
    in.termText = "ten";
    in.term.reset();
    // An unreadable term is left as typed, so the text and the number held now differ.
    EXPECT_EQ(m.Calculate(in).termText, "ten");
    EXPECT_EQ(m.Figures().term, 20000);
    EXPECT_FALSE(m.Finish(in));

    in.termText = "10";
    in.term = 10;
    // Finishing calculates with the inputs passed in before it accepts, so no separate calculation
    // is needed for the display: 1000 * 1.01^10 = 1,104.62.
    EXPECT_TRUE(m.Finish(in));
    EXPECT_EQ(m.display().resultText, "1,104.62");
    EXPECT_EQ(m.Figures().rate, 1);
}

TEST(FormulasModel, OpeningPlacesTheSpins)
{
    FormulasModel m;
    const FormulasDisplay d
        = m.Open(ToolsFormula::AfterTaxInflationYield, Figures(1000, 10.9, 10, 2, 45.5, 3.2));
    // Positions drop the fraction and do not round: 10.9 gives 10 and 45.5 gives 45, while the
    // texts keep two decimals.
    EXPECT_EQ(d.rateSpinPos, 10);
    EXPECT_EQ(d.secondRateSpinPos, 45);
    EXPECT_EQ(d.thirdRateSpinPos, 3);
    EXPECT_EQ(d.termSpinPos, 10);
    EXPECT_EQ(d.rateText, "10.90");
    EXPECT_EQ(d.secondRateText, "45.50");
    EXPECT_EQ(d.thirdRateText, "3.20");
    // Positions are orders of the event that sets them, not repeated by the next one.
    EXPECT_FALSE(m.Calculate(InputsOf(d)).rateSpinPos);
}

} // namespace
