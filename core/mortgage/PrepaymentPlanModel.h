#pragma once

#include <string>
#include <vector>

#include "core/mortgage/PrepaymentPlan.h"
#include "core/support/PatternText.h"

namespace tallymere {

// The planner form without its widgets (the form pattern of MortgageModel): the form
// copies its controls into Inputs, calls an event and shows the Display it returns.
class PrepaymentPlanModel
{
public:
    // A row of the one-time extras or rate changes table as typed: when is a payment
    // number or a date "YYYY-MM-DD", value an amount or a rate.
    struct EntryText
    {
        std::string whenText;
        std::string valueText;
    };

    struct Inputs
    {
        std::string regularExtraText;
        std::int32_t regularFrom = 1;
        std::string yearlyExtraText;
        std::int32_t yearlyPayment = 1;
        std::vector<EntryText> onceExtras;
        std::vector<EntryText> rateChanges;
        bool recast = false;
        bool cents = false;
        bool accelerated = false;
    };

    enum class EntryState
    {
        InPlan,
        OutOfPlan, // kept, marked, left out of the arithmetic
        Invalid, // the texts are not an entry; dropped on Finish
    };

    // Which text of a row is refused, so the form says so where it was typed.
    enum class EntryFault
    {
        None,
        When, // the payment number or date (or it is missing)
        Value, // the amount or rate (or it is missing)
        Outside, // read, but out of the plan
    };

    struct EntryRow
    {
        std::string whenText;
        std::string valueText;
        EntryState state = EntryState::InPlan;
        int payment = 0; // the payment it falls on, 0 when not in the plan
        // Invalid: why the texts are refused ("\"31/02\" is neither a payment number nor
        // a date (YYYY-MM-DD or MM/YY)."); OutOfPlan: where it falls instead. Empty in
        // the plan, and for a row with both texts empty (nothing typed yet).
        std::string problem;
        PatternText problemParts; // the same as patterns and figures, for the screen
        EntryFault fault = EntryFault::None;
        // An entry read: its amount or rate as amount text, and its date as the results
        // show dates ("15 Jan 2029": the date of the payment it falls on, or the date
        // given when that is out of the plan). Empty for a row that is not an entry.
        std::string amountText;
        std::string dateText;
    };

    // One grid row: the date as row heading, then the columns of PlanColumnHeadings().
    struct GridRow
    {
        std::string label;
        std::string paymentText;
        std::string extraText;
        std::string interestText;
        std::string principalText;
        std::string balanceText;
    };

    // The rate statement: the rate per payment and the effective annual rate of the
    // schedule as charged, for the start's rate and each change applied.
    struct RateLine
    {
        int firstPayment = 1;
        std::string fromText; // the first payment's date, "01 Jan 2000"
        std::string rateText; // the quoted annual rate, amount text
        std::string perPaymentText; // percent, four decimals: "0.8333"
        std::string effectiveText; // percent, four decimals: "10.4713"
        std::string compoundingText; // "twice a year", "monthly" (CompoundingWords)
    };

    struct Display
    {
        // The mortgage the plan is on, the printout's first line: "Mortgage: 100,000.00 at
        // 10.00 % over 25 years, monthly, United States, first payment 15 Jan 2024".
        std::string mortgageText;
        PatternText mortgageParts; // the same as patterns and figures, for the screen
        std::string regularExtraText;
        std::string regularFromText;
        bool regularFromInPlan = true;
        // An extra's text that is not an amount of 0 or more, refused with this message
        // (the plan counts it as none); empty when it is one.
        std::string regularExtraProblem;
        std::string yearlyExtraProblem;
        std::string yearlyExtraText;
        std::string yearlyPaymentText;
        bool yearlyPaymentInPlan = true;
        // The yearly extra's choices, K = index + 1: "1".."52" or "1".."26", and for a
        // monthly plan the month names from the start's month on.
        std::vector<std::string> yearlyChoices;
        std::vector<EntryRow> onceExtras;
        std::vector<EntryRow> rateChanges;
        bool recast = false;
        bool cents = false;
        bool accelerated = false;
        bool acceleratedEnabled = false; // weekly and bi-weekly
        bool recastEnabled = true; // not with accelerated

        std::string scheduledPaymentText;
        std::string paymentsText;
        std::string payoffDateText; // "01 Jan 2000"
        std::string lastPaymentText;
        std::string totalInterestText;
        std::string plainPaymentsText;
        std::string plainInterestText;
        std::string paymentsSavedText;
        std::string interestSavedText;
        std::vector<RateLine> rateStatement;
        // Lines under the results: the payment after the last recast or rate change
        // ("Payment after the last change: 816.96"), where a kept payment rose, entries
        // outside the mortgage.
        std::vector<std::string> notes;
        std::vector<PatternText> noteTexts; // the same as patterns and figures, for the screen

        std::vector<GridRow> rows; // payments 1..rows
        // The graph: the balance owed at the end of plan year y = 0..term years, with the
        // plan and without it (the plain plan).
        std::vector<double> balanceWithPlan;
        std::vector<double> balanceWithoutPlan;
    };

    // The plan moved to the mortgage as it is (MovePlanToMortgage), so what moved is said
    // in the notes.
    PrepaymentPlanModel(const MortgageFigures& mortgage, const PlanFigures& plan);

    // The texts of the figures, then Calculate.
    const Display& Open();
    // Any change of a control: the inputs read, the plan and the plain plan rebuilt.
    const Display& Calculate(const Inputs& inputs);
    // "Finished": the inputs once more, then the plan to keep (entries out of the plan
    // kept; rows with nothing typed left out).
    PlanFigures Finish(const Inputs& inputs);
    // The first text the form refuses, to be said before Finished closes the form: an
    // extra that is not an amount, then the table rows that are not entries. Empty when
    // every text is read.
    std::string FirstRefusal() const;
    PatternText FirstRefusalParts() const; // the same as patterns and figures

    const Display& display() const { return shown; }
    PlanFigures Figures() const { return plan; }
    const PlanSchedule& schedule() const { return withPlan; }
    const PlanSchedule& plainSchedule() const { return plain; }
    PlanResults results() const { return ResultsOf(withPlan, plain); }
    Inputs CurrentInputs() const;

private:
    void ReadInputs(const Inputs& inputs);
    void Show();

    MortgageFigures mortgage;
    PlanFigures plan;
    PlanMoves moves; // what moved when the plan came to this mortgage
    std::vector<EntryText> onceTexts;
    std::vector<EntryText> rateTexts;
    std::vector<bool> onceValid;
    std::vector<bool> rateValid;
    std::vector<PatternText> onceProblems; // why a row is refused, by row
    std::vector<PatternText> rateProblems;
    std::vector<EntryFault> onceFaults;
    std::vector<EntryFault> rateFaults;
    std::string regularExtraText;
    std::string yearlyExtraText;
    std::string regularExtraProblem;
    std::string yearlyExtraProblem;
    PlanSchedule withPlan;
    PlanSchedule plain;
    Display shown;
};

} // namespace tallymere
