/*
 * Runs the loan costs form without any window code: typed texts go in, and a Display of finished
 * texts and table rows comes out. ReadInputs keeps the inputs as typed and also parses them into
 * held figures; Work then checks the charges, works out the costs and replaces the display. Open,
 * Calculate and ChooseTable all take that route, so stored and typed figures are treated alike.
 * Finish only reads the inputs and hands back the figures. The loan and the plan come from the
 * constructor and are not changed afterwards.
 */
#include "core/mortgage/LoanCostModel.h"

#include "core/support/AmountText.h"

#include <charconv>
#include <cmath>

namespace tallymere {

namespace {

// An input's text as its edit shows it: amount text, "0" for none.
std::string InputText(double value)
{
    return value == 0 ? "0" : FormatAmount(value);
}

// A typed figure as its edit shows it once left: written out, or as typed when it is
// refused (a negative amount would be written out as 0.0).
std::string ShownText(double value, const std::string& typedText)
{
    return std::isfinite(value) && value >= 0 ? InputText(value) : typedText;
}

// A typed amount or percent: what the edit's text reads as (nothing typed is 0).
double TypedAmount(const std::string& text)
{
    return text.empty() ? 0 : ParseAmount(text);
}

// An absent or non-finite percent shows as empty text. Otherwise it has three decimals and a point
// whatever the locale, so 5.25 becomes 5.250 %.
std::string PercentText(const std::optional<double>& percent)
{
    if (!percent || !std::isfinite(*percent))
        return "";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, *percent, std::chars_format::fixed, 3);
    return std::string(buf, r.ptr) + " %";
}

std::string DateText(const CalendarDate& date)
{
    // Noon keeps the time clear of daylight-saving changes around midnight, which could make a
    // local time missing or shift the date. If no time results, the ISO text is shown instead.
    if (auto seconds = FromLocal(date.year, date.month, date.day, 12, 0, 0))
        return FormatLocal(*seconds, "%d %b %Y");
    return IsoDateText(date);
}

} // namespace

bool PlanChangesSchedule(const PlanFigures& plan)
{
    // The cents flag is forced to false on a copy before the comparison with a default plan, so
    // its value has no say in the answer.
    PlanFigures withoutCents = plan;
    withoutCents.cents = false;
    return !(withoutCents == PlanFigures {});
}

// hasPlan is settled here once; Work later uses it both to enable the plan option and to decide
// whether the plan is applied.
LoanCostModel::LoanCostModel(const MortgageFigures& loan, const PlanFigures& planFigures)
    : given(loan)
    , plan(planFigures)
    , hasPlan(PlanChangesSchedule(planFigures))
{ }

LoanCostModel::Inputs LoanCostModel::CurrentInputs() const
{
    return typed;
}

const LoanCostModel::Display& LoanCostModel::Open(const LoanCostFigures& figures)
{
    // Stored figures are turned into edit texts and then parsed again by Calculate, so the held
    // figures are what the texts read as.
    Inputs in;
    in.pointsText = InputText(figures.points);
    const double fees[] = { figures.fee1, figures.fee2, figures.fee3 };
    const bool financed[] = { figures.fee1Financed, figures.fee2Financed, figures.fee3Financed };
    for (std::size_t i = 0; i < kLoanCostFeeLines; ++i) {
        in.feeTexts[i] = InputText(fees[i]);
        in.feeFinanced[i] = financed[i];
    }
    in.oddDays = figures.oddDays;
    in.taxText = InputText(figures.propertyTax);
    in.insuranceText = InputText(figures.homeInsurance);
    in.homeValueText = InputText(figures.homeValue);
    in.mortgageInsuranceText = InputText(figures.mortgageInsurance);
    in.withPlan = figures.withPlan;
    in.loanYears = figures.loanYears;
    in.rangeFrom = figures.rangeFrom;
    in.rangeTo = figures.rangeTo;
    return Calculate(in);
}

// Both forms are needed: held feeds the calculation, while typed lets ShownText give a refused
// entry back exactly as it was entered.
void LoanCostModel::ReadInputs(const Inputs& in)
{
    typed = in;
    held.points = TypedAmount(in.pointsText);
    double* fees[] = { &held.fee1, &held.fee2, &held.fee3 };
    bool* financed[] = { &held.fee1Financed, &held.fee2Financed, &held.fee3Financed };
    for (std::size_t i = 0; i < kLoanCostFeeLines; ++i) {
        *fees[i] = TypedAmount(in.feeTexts[i]);
        *financed[i] = in.feeFinanced[i];
    }
    held.oddDays = in.oddDays;
    held.propertyTax = TypedAmount(in.taxText);
    held.homeInsurance = TypedAmount(in.insuranceText);
    held.homeValue = TypedAmount(in.homeValueText);
    held.mortgageInsurance = TypedAmount(in.mortgageInsuranceText);
    held.withPlan = in.withPlan;
    held.loanYears = in.loanYears;
    held.rangeFrom = in.rangeFrom;
    held.rangeTo = in.rangeTo;
}

void LoanCostModel::Work()
{
    // Built from scratch in a local and moved into shown at the end, so no result of an earlier
    // calculation can linger beside new inputs.
    Display d;
    // Amounts as every form writes them out once the field is left.
    d.pointsText = ShownText(held.points, typed.pointsText);
    d.feeTexts = { ShownText(held.fee1, typed.feeTexts[0]), ShownText(held.fee2, typed.feeTexts[1]),
        ShownText(held.fee3, typed.feeTexts[2]) };
    d.feeFinanced = typed.feeFinanced;
    d.oddDaysText = std::to_string(typed.oddDays);
    d.taxText = ShownText(held.propertyTax, typed.taxText);
    d.insuranceText = ShownText(held.homeInsurance, typed.insuranceText);
    d.homeValueText = ShownText(held.homeValue, typed.homeValueText);
    d.mortgageInsuranceText = ShownText(held.mortgageInsurance, typed.mortgageInsuranceText);
    d.canadian = given.isCanada && !given.isLoan;
    d.planEnabled = hasPlan;
    // A wish for the plan without a plan that matters shows as off, but held.withPlan keeps the
    // wish, so Finish still returns it.
    d.withPlan = held.withPlan && hasPlan;
    d.loanYears = held.loanYears;
    d.rangeFromText = std::to_string(typed.rangeFrom);
    d.rangeToText = std::to_string(typed.rangeTo);

    const LoanCharges charges = LoanChargesOf(held);
    d.message = LoanChargesProblem(charges, given);
    // With a problem the display carries the message and the inputs but no results, and worked is
    // reset so that it does not hold the costs of earlier inputs.
    if (!d.message.empty()) {
        worked = LoanCosts {};
        shown = std::move(d);
        return;
    }
    worked = WorkOutLoanCosts(given, charges, d.withPlan ? &plan : nullptr);
    const LoanCosts& c = worked;
    d.prepaidChargesText = FormatAmount(c.prepaidCharges);
    d.financedChargesText = FormatAmount(c.financedCharges);
    d.amountFinancedText = ResultAmount(c.amountFinanced);
    d.financeChargeText = ResultAmount(c.financeCharge);
    d.totalOfPaymentsText = ResultAmount(c.totalOfPayments);
    d.aprText = PercentText(c.apr);
    d.effectiveRateText = PercentText(c.effectiveRate);
    d.paymentText = ResultAmount(c.firstPayment.payment);
    d.taxPartText = ResultAmount(c.firstPayment.tax);
    d.insurancePartText = ResultAmount(c.firstPayment.insurance);
    d.mortgageInsurancePartText = ResultAmount(c.firstPayment.mortgageInsurance);
    d.totalText = ResultAmount(c.firstPayment.total);
    if (c.mortgageInsuranceEnds) {
        d.insuranceEndsPayment = *c.mortgageInsuranceEnds;
        d.insuranceEndsDateText = DateText(c.mortgageInsuranceEndDate);
    }
    d.rows = d.loanYears ? c.loanYears : c.calendarYears;
    // The totals in whole cents, so they are the schedule's to the cent.
    std::int64_t interest = 0;
    std::int64_t principal = 0;
    // Each row is rounded to cents before adding: 0.10 and 0.20 add as 10 + 20 = 30 cents, with no
    // binary residue. The balance is not summed; the last row's remains.
    for (const CostYearRow& row : d.rows) {
        d.totals.payments += row.payments;
        interest += std::llround(row.interest * 100);
        principal += std::llround(row.principal * 100);
        d.totals.balance = row.balance;
    }
    d.totals.interest = static_cast<double>(interest) / 100;
    d.totals.principal = static_cast<double>(principal) / 100;
    d.payments = c.schedule.rows;
    // When there is no range result, the three range texts keep their initial state and the rest
    // of the display still stands.
    if (const auto range = CostRangeOf(c.schedule, typed.rangeFrom, typed.rangeTo)) {
        d.rangeInterestText = ResultAmount(range->interest);
        d.rangePrincipalText = ResultAmount(range->principal);
        d.rangeBalanceText = ResultAmount(range->balance);
    }
    shown = std::move(d);
}

// The returned reference is to the model's own display, which the next calculation overwrites.
const LoanCostModel::Display& LoanCostModel::Calculate(const Inputs& inputs)
{
    ReadInputs(inputs);
    Work();
    return shown;
}

const LoanCostModel::Display& LoanCostModel::ChooseTable(bool loanYears, const Inputs& inputs)
{
    // The current inputs come along with the choice, so edits not yet calculated are kept when the
    // table changes.
    Inputs in = inputs;
    in.loanYears = loanYears;
    return Calculate(in);
}

LoanCostFigures LoanCostModel::Finish(const Inputs& inputs)
{
    // Work is not run, so the display and the worked costs stay those of the last calculation.
    ReadInputs(inputs);
    return held;
}

} // namespace tallymere
