#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/mortgage/LoanCostFields.h"
#include "core/mortgage/LoanCosts.h"

namespace tallymere {

// The Loan Costs form without its widgets (the form pattern of MortgageModel): the form
// copies its controls into Inputs, calls an event and shows the Display it returns.
class LoanCostModel
{
public:
    struct Inputs
    {
        std::string pointsText;
        std::array<std::string, kLoanCostFeeLines> feeTexts;
        std::array<bool, kLoanCostFeeLines> feeFinanced {};
        std::int32_t oddDays = 0; // through the integer exchange
        std::string taxText;
        std::string insuranceText;
        std::string homeValueText;
        std::string mortgageInsuranceText;
        bool withPlan = false;
        bool loanYears = false;
        std::int32_t rangeFrom = 1;
        std::int32_t rangeTo = 12;
    };

    struct Display
    {
        // The inputs as the edits show them.
        std::string pointsText;
        std::array<std::string, kLoanCostFeeLines> feeTexts;
        std::array<bool, kLoanCostFeeLines> feeFinanced {};
        std::string oddDaysText;
        std::string taxText;
        std::string insuranceText;
        std::string homeValueText;
        std::string mortgageInsuranceText;
        bool canadian = false; // the mortgage insurance is a premium, financed
        bool withPlan = false;
        bool planEnabled = false; // the planner has a plan for this loan
        bool loanYears = false;
        std::string rangeFromText;
        std::string rangeToText;

        // The disclosure box and beside it. Rates in percent with three decimals and
        // " %" ("10.262 %"); "" when none solves.
        std::string prepaidChargesText;
        std::string financedChargesText;
        std::string amountFinancedText;
        std::string financeChargeText;
        std::string totalOfPaymentsText;
        std::string aprText;
        std::string effectiveRateText;
        // The cost of the first payment, each part and the total.
        std::string paymentText;
        std::string taxPartText;
        std::string insurancePartText;
        std::string mortgageInsurancePartText;
        std::string totalText;
        int insuranceEndsPayment = 0; // 0: no payment carries mortgage insurance
        std::string insuranceEndsDateText; // "01 May 2033"
        // The chosen table and its totals (the same sums as the schedule's).
        std::vector<CostYearRow> rows;
        CostYearRow totals;
        // The range's figures; "" when the range is not within 1..payments.
        std::string rangeInterestText;
        std::string rangePrincipalText;
        std::string rangeBalanceText;
        int payments = 0; // of the schedule, the range's upper limit
        // Why nothing is worked out (a charge refused); "" otherwise. One of the
        // LoanChargesProblem texts.
        std::string message;
    };

    // The loan as the mortgage form has it after Calculate (its Canadian rule with it)
    // and the planner's plan for it.
    LoanCostModel(const MortgageFigures& loan, const PlanFigures& plan);

    // The texts of the figures, then Calculate.
    const Display& Open(const LoanCostFigures& figures);
    // Any change of a control.
    const Display& Calculate(const Inputs& inputs);
    // The calendar-year or the loan-year table.
    const Display& ChooseTable(bool loanYears, const Inputs& inputs);
    // "&Finished": the inputs once more, the figures to store.
    LoanCostFigures Finish(const Inputs& inputs);

    const Display& display() const { return shown; }
    const LoanCostFigures& figures() const { return held; }
    const LoanCosts& costs() const { return worked; }
    const MortgageFigures& loan() const { return given; }
    Inputs CurrentInputs() const;

private:
    void ReadInputs(const Inputs& inputs);
    void Work();

    MortgageFigures given;
    PlanFigures plan;
    bool hasPlan = false;
    LoanCostFigures held;
    Inputs typed;
    LoanCosts worked;
    Display shown;
};

// Whether the planner's figures hold a plan that changes the schedule (to the cent
// alone does not: the costs are always to the cent).
bool PlanChangesSchedule(const PlanFigures& plan);

} // namespace tallymere
