#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mortgage/Amortization.h"

// The mortgage and loan form without its widgets: the text and number members of its
// edits and every computation its events run. CMortgageDlg and `tallymere-calc
// mortgage` both drive this model, so they cannot disagree.
//
// Pattern for the form: before an event, copy the edit texts into the *Text members and
// the term edit's integer into termYears (the integer check and its messages stay in
// the form; when the check fails the form leaves the members as they were). Then call
// the operation and write back every text the returned EditRewrites names. The
// lost-focus rules (compare with lastPrincipal etc., then Calculate) stay in the form
// and call ReadInputs and Calculate here.
//
// Units: money in currency units, rates in percent (10.0 is 10 %), terms in whole
// years, dates in 64-bit seconds since 1970-01-01 00:00 UTC used through their local
// calendar date. Texts are UTF-8.
namespace tallymere {

// Texts an operation wants shown in the edits; an empty optional leaves the edit alone.
// The model has already stored the same text in its own *Text member.
struct EditRewrites
{
    std::optional<std::string> termText; // term edit: plain decimal digits
    std::optional<std::string> principalText; // principal edit: amount text
    std::optional<std::string> paymentText; // payment edit: amount text
    std::optional<std::string> rateText; // rate edit: amount text (Open and Refresh)
    std::optional<std::string> titleText; // title edit (Open and Refresh)
};

// What Calculate leaves on display.
struct CalculateResult
{
    bool inputsComplete = false;
    // The computed figure's amount text (the payment, or the principal when solving for
    // it); empty when the inputs were incomplete and nothing was computed.
    std::string resultText;
    EditRewrites rewrites;
};

// The graph form's data: per year y = 0..years, the balance owed and the totals paid
// and of interest at the end of year y, as whole-unit digit texts (nearest unit, no
// separators; empty below 0.5). Chart row i (1..years) shows owed[i - 1] beside paid[i]
// and interest[i].
struct GraphSeries
{
    std::string title; // "Mortgage Data" or "Loan Data"
    // The printed chart page's heading: the summary's first line.
    std::string heading;
    int years = 0; // number of chart rows, 1..30
    std::vector<std::string> owedText; // years + 1 entries
    std::vector<std::string> paidText;
    std::vector<std::string> interestText;
};

// The whole-unit digit text of the graph: nearest unit, plain digits, "" below 0.5 (and
// for NaN).
std::string WholeUnitText(double value);

class MortgageModel
{
public:
    // Text members, as the edits show them.
    std::string titleText;
    std::string principalText;
    std::string rateText;
    std::string paymentText;

    // Number members.
    double principal = 0; // currency units
    double annualRate = 0; // percent as quoted
    double payment = 0; // periodic payment, currency units
    std::int32_t termYears = 25; // 1..30 once ReadInputs has run with complete inputs
    std::int32_t frequencyCode = kMonthly; // 5, 6, 7 (any other code acts as monthly)
    int periodsPerYear = 12;
    std::string frequencyWord = "monthly";
    bool isCanada = false; // the document's country is 12; mortgages only
    bool isLoan = false;
    bool solveForPrincipal = false; // false: compute the payment from the principal
    std::int64_t startDate = 0; // date of the first payment
    bool inputsComplete = false;

    // Opening of the form: frequency members from the code ("Monthly" for an unknown
    // code), text members from principal, payment and annualRate, solving for the
    // payment, then Calculate. The rewrites name all five edits.
    CalculateResult Open();

    // After Open from a file or a new start date: as Open, but the frequency word of an
    // unknown code is "monthly" and the Calculate direction is kept.
    CalculateResult Refresh();

    // The core of ReadInputs, run on the texts and term just exchanged: with an empty
    // principal, rate or payment text inputsComplete becomes false and nothing else
    // changes. Otherwise the term is clamped to 1..30 (and always rewritten), the texts
    // are parsed, a principal above 10,000,000 (solving for the payment) or a payment
    // above 100,000 (solving for the principal) is clamped and rewritten, and
    // inputsComplete becomes true.
    EditRewrites ReadInputs();

    // Calculate: ReadInputs; with complete inputs, compute the payment (or the
    // principal) and rewrite its edit; then, complete or not, rebuild the schedule from
    // the current numbers.
    CalculateResult Calculate();

    // A frequency radio: code 5, 6 or 7 sets periodsPerYear and frequencyWord, then
    // Calculate.
    CalculateResult SetFrequency(std::int32_t code);

    // The "Calculate:" radios: false "Payment", true "Principal"; then Calculate. The
    // form makes the other edit read-only.
    CalculateResult SetSolveForPrincipal(bool solveForPrincipal);

    // Graph button: ReadInputs, recompute the payment from the principal when the
    // inputs are complete, and the series from the schedule of the last Calculate. Texts
    // ReadInputs clamps are in the *Text members; the form may show them again.
    GraphSeries Graph();

    // Series of the current schedule, without reading inputs.
    GraphSeries GraphData() const;

    // The print header: the texts as the edits show them, the frequency word and the
    // total cost, exactly as the program has always printed it ("ammortized" included).
    std::string SummaryText() const;

    // Payment count N of the current schedule and its five columns and labels.
    const AmortizationSchedule& schedule() const { return table; }
    LoanTerms Terms() const;

private:
    CalculateResult ShowFiguresAndCalculate(const char* word);

    AmortizationSchedule table;
};

// The year the Set Date form hands back: clamped to 1970..2034.
int ClampSetDateYear(int year);

// The Set Date rule: the chosen year (clamped to 1970..2034), month and day at the time
// of day of runningDate (daylight saving decided by the calendar). A day past the end
// of the month after the clamp (29 February 2040 -> 2034) becomes its last day.
std::int64_t ChangeStartDate(std::int64_t runningDate, int year, int month, int day);

} // namespace tallymere
