#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/support/ByteArchive.h"
#include "core/support/Dates.h"

// The cash-flow worksheet: uneven flows by period (CF0, then entries CF1, CF2, ... each
// repeated Nj times) or by date, and what they are worth: NPV, NFV, every rate of
// return (IRR), the modified rate of return (MIRR), the payback and the discounted
// payback; by date XNPV and every XIRR. CCashFlowDlg and `tallymere-calc cashflow` drive
// the same model.
//
// Signs: money received is positive, money paid out negative. Rates in percent (10.0 is
// 10 %): by period a rate per period of the flows, by date a rate per year of 365 days.
namespace tallymere {

// At most this many flows, CF0 and each dated flow counted as one.
inline constexpr int kMaxCashFlows = 1000;
inline constexpr std::int32_t kMaxFlowRepeat = 9999;
// The rates of return are searched above -100 % and up to this, in percent.
inline constexpr double kHighestRateOfReturn = 1e6;
// A rate of return leaves an NPV below this share of the sum of the discounted flows'
// sizes.
inline constexpr double kRateOfReturnResidualShare = 1e-9;
// The dated flows' dates.
inline constexpr CalendarDate kFirstFlowDate { kFirstCalendarYear, 1, 1 };
inline constexpr CalendarDate kLastFlowDate { kLastCalendarYear, 12, 31 };

inline constexpr std::string_view kNoSignChangeMessage
    = "No rate of return: the flows do not change sign.";
inline constexpr std::string_view kNoRateOfReturnMessage
    = "No rate of return gives an NPV of zero.";

// One flow as typed: an amount, by period a repeat count (CF0's is 1), by date a date.
struct CashFlow
{
    double amount = 0;
    std::int32_t repeat = 1;
    std::optional<CalendarDate> date;
    bool operator==(const CashFlow&) const = default;
};

// The flows as the formulas take them: term k holds amount at the exponents start,
// start + 1, ..., start + count - 1 (periods; by date the years from the first date, a
// term each date). Terms are in ascending order of exponent; last is the largest one
// (n by period).
struct FlowTerm
{
    double amount = 0;
    double start = 0;
    std::int64_t count = 1;
};

struct FlowSeries
{
    std::vector<FlowTerm> terms;
    double last = 0;
    bool byDate = false;
    CalendarDate firstDate; // by date
    // Sign changes of the non-zero flows: the most rates of return there can be.
    int signChanges = 0;
};

// By period: flows[0] is CF0 at period 0 (its repeat is not read), each later flow
// follows the one before for repeat periods. By date: the flows in any order, those of
// one date added up, the earliest date first at 0 years.
FlowSeries PeriodSeries(const std::vector<CashFlow>& flows);
FlowSeries DatedSeries(const std::vector<CashFlow>& flows);

// NPV at rate: sum of CF_t / (1 + rate/100)^t (CF0 as it is). nullopt when the rate is
// not above -100 % or the value is not finite.
std::optional<double> NetPresentValue(const FlowSeries& series, double ratePercent);

// The rates of return: every rate above -100 % and up to kHighestRateOfReturn at which
// the NPV crosses zero, ascending. The search takes the NPV on a grid of 1 + rate,
// brackets each sign change and refines it with Newton steps kept inside the bracket
// (bisection where a step leaves it). It stops once it has as many rates as there can
// be: no more than the flows change sign, and (by period) no more above 0 % than their
// running sums change sign, nor below 0 % than the running sums from the last flow do.
// While that bound leaves room, it looks for pairs of rates the grid stepped over: at
// the turning point between two grid rates, and on a fine grid near 0 %, where the
// rates of a long series crowd. evaluations counts the passes over the terms (each
// gives the NPV and its slope).
struct RatesOfReturn
{
    std::vector<double> ratesPercent;
    int evaluations = 0;
};
RatesOfReturn FindRatesOfReturn(const FlowSeries& series);

// "10.00 %": two decimals, "," between thousands.
std::string RatePercentText(double ratePercent);

// A rate typed for the flows, in the form's edits and the command's options alike: a
// number (ParseNumberText) above -100 %, the lowest rate a flow can be discounted at;
// nullopt otherwise, and the rate is not given.
std::optional<double> FlowRateOf(std::string_view text);
// Empty for a single rate; otherwise kNoSignChangeMessage, kNoRateOfReturnMessage or
// "These flows have 2 rates of return: 10.00 % and 20.00 %.".
std::string RatesOfReturnMessage(const FlowSeries& series, const std::vector<double>& rates);

// MIRR in percent: (FV at period n of the positive flows at reinvest ÷ -PV of the negative
// flows at finance)^(1/n) - 1. nullopt without a positive or a negative flow, with n = 0,
// or with a rate not above -100 %.
std::optional<double> ModifiedRateOfReturn(
    const FlowSeries& series, double financePercent, double reinvestPercent);

// The first period t at which the cumulative flow reaches 0 or more after being
// negative, as t - 1 + the share of period t it takes; nullopt if it never does.
// Discounted: the same on the flows discounted at rate.
std::optional<double> Payback(const FlowSeries& series);
std::optional<double> DiscountedPayback(const FlowSeries& series, double ratePercent);

// Every figure of the flows; a figure that needs a rate not given, or that has no
// value, is nullopt. By date npv is the XNPV and rates the XIRRs.
struct CashFlowResults
{
    bool byDate = false;
    double periods = 0; // n; by date the years from the first date to the last
    std::optional<double> npv;
    std::optional<double> nfv; // by period only
    std::vector<double> rates;
    std::optional<double> irr; // the one rate, when there is exactly one
    std::string message; // when irr is nullopt
    std::optional<double> mirr;
    std::optional<double> payback;
    std::optional<double> discountedPayback;
    int evaluations = 0;
};

struct CashFlowRates
{
    std::optional<double> rate;
    std::optional<double> financeRate;
    std::optional<double> reinvestRate;
};

CashFlowResults WorkOutCashFlows(const FlowSeries& series, const CashFlowRates& rates);

// One flow as a word: "AMOUNT", "AMOUNTxN" (N in 1..9,999) or "AMOUNT@YYYY-MM-DD" (a
// date from kFirstFlowDate to kLastFlowDate); the amount a finite number as an edit
// takes it ("1,000.50"). error says what is wrong, naming the word.
struct FlowWord
{
    CashFlow flow;
    bool hasRepeat = false;
    std::string error;
};
FlowWord ParseFlowWord(std::string_view word);
// The flows of words, as `tallymere-calc cashflow --flow` takes them: all dated or none,
// at least one, at most kMaxCashFlows, no repeat on the first by period. error set (one
// line) otherwise.
struct FlowList
{
    std::vector<CashFlow> flows;
    bool byDate = false;
    std::string error;
};
FlowList ParseFlowWords(const std::vector<std::string>& words);

// The flows the settings store keeps, one word each separated by spaces: the amount in
// full precision, "xN" when N is not 1, "@date" when the flow has one ("-10000
// 3000x2@2008-03-01"). A word that does not read is left out.
std::string FlowStoreText(const std::vector<CashFlow>& flows);
std::vector<CashFlow> FlowsOfStoreText(std::string_view text);

// The flows' file: CSV in the C form, a header line, then "amount,repeat" rows in period
// order from CF0 or "date,amount" rows. Read with a cap; a bad line is refused with its
// number.
inline constexpr std::string_view kPeriodFlowsHeader = "amount,repeat";
inline constexpr std::string_view kDatedFlowsHeader = "date,amount";
inline constexpr std::size_t kMaxFlowFileBytes = 256 * 1024;
Bytes FlowsCsv(const std::vector<CashFlow>& flows, bool byDate);
struct FlowFile
{
    std::vector<CashFlow> flows;
    bool byDate = false;
    int errorLine = 0; // 1 is the header; 0 for none
    std::string error; // "Line 3: ..." ; empty when read
};
FlowFile ReadFlowsCsv(const Bytes& bytes);

} // namespace tallymere
