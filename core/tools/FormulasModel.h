#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The formulas form without its widgets: one form for eight small calculators (future
// and present value, of a sum and of an annuity, after-tax yield, after-tax and
// inflation yield, dividend yield, real rate of return). CToolsDlg and `tallymere-calc
// formula` both drive this model through the same events, so they cannot disagree.
//
// Units: amounts in currency units, rates in percent (10.0 is 10 %), the term in whole
// years. Texts are the edits' texts, UTF-8.
namespace tallymere {

struct CCorvaleDoc;

// The formula code; the view's eight Tools commands each open the form with one.
enum class ToolsFormula : std::int32_t
{
    FutureValue = 2000,
    FutureValueOfAnnuity = 2001,
    PresentValue = 2002,
    PresentValueOfAnnuity = 2003,
    AfterTaxYield = 2004,
    AfterTaxInflationYield = 2005,
    DividendYield = 2006,
    RealRateOfReturn = 2007,
};

// The code as a formula; nullopt outside 2000..2007.
std::optional<ToolsFormula> FormulaFromCode(std::int32_t code);

// Every input of every formula. The ones a formula does not use hold fixed placeholders,
// so that the check for empty texts passes while their edits are hidden.
struct FormulasFigures
{
    double amount = 0;
    double rate = 0;
    std::int32_t term = 0;
    double secondAmount = 0;
    double secondRate = 0;
    double thirdRate = 0;
};

// The formula's document fields (fvifAmount, aftertaxRate, sharePrice ...) in their
// members, and the placeholders in the members it does not use.
FormulasFigures FormulasFiguresFromDocument(const CCorvaleDoc& doc, ToolsFormula formula);
// Only the members the formula reads from the document go back; placeholders never do.
void FormulasFiguresToDocument(
    const FormulasFigures& figures, ToolsFormula formula, CCorvaleDoc& doc);

// The edits of the form, for LeaveField and SpinStep.
enum class FormulasField
{
    Amount, // first row: the amount, share price ...
    ThirdRate, // first row in After Tax and Inflation Yield: the inflation rate
    Rate, // second row
    SecondAmount, // the dividend row of Dividend Yield
    Term, // third row: the term in years
    SecondRate, // third row in the yield formulas: tax rate, inflation rate
};

// What the form shows for a formula: its caption, labels, which controls are visible,
// the spin ranges and the help topic. Each spin shows and hides with its edit.
struct FormulasLayout
{
    std::string caption;
    std::string firstRowLabel; // left of the amount or the third rate
    std::string rateLabel;
    std::string secondAmountLabel;
    std::string thirdRowLabel; // left of the term or the second rate
    std::string unitLabel; // right of the third row: "years" or "%"
    std::string resultLabel;

    bool firstRowLabelShown = true;
    bool amountDollarShown = true;
    bool amountShown = true;
    bool thirdRateShown = false;
    bool thirdRatePercentShown = false;
    bool rateLabelShown = true;
    bool rateShown = true;
    bool ratePercentShown = true;
    bool secondAmountShown = false; // its label, "$" and edit
    bool thirdRowLabelShown = true;
    bool termShown = true;
    bool secondRateShown = false;
    bool unitShown = true;
    bool resultDollarShown = true;
    bool resultPercentShown = false;

    int termSpinMaximum = 100;
    int helpTopic = 0;
};

FormulasLayout LayoutForFormula(ToolsFormula formula);

// Everything the form shows after an event.
struct FormulasDisplay
{
    FormulasLayout layout;
    // The edits' texts: what the user left in them, or what the event rewrote.
    std::string amountText;
    std::string rateText;
    std::string termText;
    std::string secondAmountText;
    std::string secondRateText;
    std::string thirdRateText;
    // The result edit: the result's amount text, "< 0.01" or "Out of Range".
    std::string resultText;
    // Spin positions the event sets; empty leaves the spin where it is.
    std::optional<int> termSpinPos;
    std::optional<int> rateSpinPos;
    std::optional<int> secondRateSpinPos;
    std::optional<int> thirdRateSpinPos;
};

// The integer part of a rate, where its spin stands: truncated toward zero, NaN as 0 and
// numbers beyond int as its nearest end (a spin clamps the position to its range).
int SpinPosition(double rate);

// What the result edit shows for a result: its FormatAmountFine text, "< 0.01" for "0.0"
// (negative results and NaN included: a zero rate in an annuity gives 0 / 0), and
// "Out of Range" for 18 characters or more and for an infinite result (a share price of
// 0, an inflation rate of -100 %, a future value beyond a double).
std::string FormulaResultText(double result);

class FormulasModel
{
public:
    // The edits as the user left them. term is the term edit's integer from the form's
    // data exchange, nullopt when the text is not an integer (the form has said so and
    // the model keeps its previous term). A term outside kMinTerm..kMaxTerm is still
    // used by the calculation of that moment; the form has said so too.
    struct Inputs
    {
        std::string amountText;
        std::string rateText;
        std::string termText;
        std::optional<std::int32_t> term;
        std::string secondAmountText;
        std::string secondRateText;
        std::string thirdRateText;
    };

    static constexpr std::int32_t kMinTerm = 1;
    static constexpr std::int32_t kMaxTerm = 10000;

    // Opening: the texts built from the figures, the spins placed, the layout of the
    // formula, then Calculate on the numbers the texts show.
    FormulasDisplay Open(ToolsFormula formula, const FormulasFigures& figures);

    // Calculate button and Enter: ReadInputs, then the result from the numbers held,
    // whether or not every text was there.
    FormulasDisplay Calculate(const Inputs& inputs);

    // Leaving an edit: the texts read, the edit's text rewritten from its number and the
    // result worked out from the number that text shows. An amount is rewritten only
    // when no text was empty (an emptied amount stays empty); a rate always is (an
    // emptied rate gets its previous value back) and moves its spin.
    FormulasDisplay LeaveField(FormulasField field, const Inputs& inputs);

    // An arrow of a spin has written its edit: as leaving that edit.
    FormulasDisplay SpinStep(FormulasField field, const Inputs& inputs);

    // Finished: the texts read and the result worked out once more; false while the
    // term is not an integer in kMinTerm..kMaxTerm, and then the form stays open and
    // shows display().
    bool Finish(const Inputs& inputs);

    static bool TermInRange(std::int32_t term) { return term >= kMinTerm && term <= kMaxTerm; }

    // The numbers held, for the view to take back after Finished.
    FormulasFigures Figures() const;
    ToolsFormula formula() const { return code; }
    double result() const { return value; }
    bool inputsComplete() const { return complete; }
    const FormulasDisplay& display() const { return shown; }

private:
    void ReadInputs(const Inputs& inputs);
    // The five amount and rate texts shown into their numbers; the inputs complete.
    void ParseTexts();
    void Compute();
    FormulasDisplay Show();

    ToolsFormula code = ToolsFormula::FutureValue;
    FormulasFigures numbers;
    bool complete = false;
    double value = 0;
    FormulasDisplay shown;
};

} // namespace tallymere
