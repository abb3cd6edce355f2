#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/StatedRates.h"

// The five-key time-value solver: given four of the number of payments N, the nominal
// annual rate I/YR, the present value PV, the payment PMT and the future value FV, the
// fifth; payments P/YR times a year, interest compounded C/YR times a year, payments at
// the end or the beginning of each period. CTvmDlg and `tallymere-calc tvm` drive the
// same model.
//
// Signs: money received is positive, money paid out negative. Units: I/YR in percent
// (10.0 is 10 %), N a positive real number of payments. The rate per payment j is a
// fraction (0.008165 is 0.8165 %) where it is not said to be in percent.
//
// The equation, with b = 1 for payments at the beginning and 0 at the end:
//   PV (1 + j)^N + PMT (1 + j b) ((1 + j)^N - 1) / j + FV = 0,
// and PV + PMT N + FV = 0 at j = 0.
namespace tallymere {

enum class TvmFigure : std::int32_t
{
    N = 0,
    Rate = 1,
    PV = 2,
    PMT = 3,
    FV = 4,
};

inline constexpr int kTvmFigureCount = 5;
inline constexpr std::int32_t kMinTvmPerYear = 1;
inline constexpr std::int32_t kMaxTvmPerYear = 365;
// The highest I/YR taken, in percent a year: compounded 365 times a year it still has a
// finite effective rate, and every figure solved from it stays a number.
inline constexpr double kMaxTvmRate = 1000;
// The longest schedule Amortize lists.
inline constexpr int kMaxTvmScheduleRows = 10000;
// The rates the solver searches, as rates per payment.
inline constexpr double kLowestRatePerPayment = -0.5;
inline constexpr double kHighestRatePerPayment = 10.0;
// A rate solves the equation when the equation's value is below this share of the sum of
// the sizes of its three terms.
inline constexpr double kRateResidualShare = 1e-9;

inline constexpr std::string_view kNoRateMessage = "No interest rate gives these figures.";
inline constexpr std::string_view kNoTermMessage = "No number of payments gives these figures.";
inline constexpr std::string_view kInterestOnlyMessage = "The payment does not cover more than a "
                                                         "period's interest: no number of "
                                                         "payments pays it off.";

// "n", "rate", "pv", "pmt", "fv" and back; nullopt for any other word.
std::optional<TvmFigure> TvmFigureFromWord(std::string_view word);
const char* TvmFigureWord(TvmFigure figure);
// "N", "I/YR", "PV", "PMT", "FV": the keys' own names, used in messages.
const char* TvmFigureLabel(TvmFigure figure);

// The figures of the form, kept in the settings store (section "tvm"): one line each in
// kTvmFields (TvmFields.h). solved is the figure last solved, -1 for none.
struct TvmFigures
{
    double n = 300;
    double rate = 10;
    double pv = 100000;
    double pmt = 0;
    double fv = 0;
    std::int32_t paymentsPerYear = 12;
    std::int32_t compoundingsPerYear = 12;
    bool begin = false;
    std::int32_t solved = static_cast<std::int32_t>(TvmFigure::PMT);

    double Get(TvmFigure figure) const;
    void Set(TvmFigure figure, double value);
    bool operator==(const TvmFigures&) const = default;
};

// j = (1 + I/YR / (100 C/YR))^(C/YR / P/YR) - 1, worked as expm1 of a log1p so that
// small rates keep their digits. NaN when 1 + I/YR / (100 C/YR) is not above 0.
double RatePerPayment(double nominalPercent, std::int32_t perYear, std::int32_t compoundings);
// I/YR from j: 100 C/YR ((1 + j)^(P/YR / C/YR) - 1).
double NominalRateFromRatePerPayment(
    double ratePerPayment, std::int32_t perYear, std::int32_t compoundings);
// The equation's parts at a rate per payment j.
struct TvmEquation
{
    double n = 0;
    double pv = 0;
    double pmt = 0;
    double fv = 0;
    bool begin = false;
};
// The equation's value at j; and the size its residual is measured against:
// |PV (1+j)^N| + |PMT (1+jb) ((1+j)^N - 1)/j| + |FV|.
double TvmEquationValue(const TvmEquation& e, double j);
double TvmEquationSize(const TvmEquation& e, double j);

// The closed forms; nullopt where no finite figure solves the equation (a payment with
// a zero annuity, a division by a zero growth).
std::optional<double> SolvePresentValue(const TvmEquation& e, double j);
std::optional<double> SolvePayment(const TvmEquation& e, double j);
std::optional<double> SolveFutureValue(const TvmEquation& e, double j);
// N = ln((PMT(1+jb) - FV j) / (PMT(1+jb) + PV j)) / ln(1 + j), or -(PV + FV) / PMT at
// j = 0; nullopt unless the quotient is positive and N above 0 and finite.
std::optional<double> SolvePaymentCount(const TvmEquation& e, double j);

// The rate per payment, searched in (-50 %, +1000 %]: of the rates whose residual is
// below kRateResidualShare of the terms' size, the one nearest 0. The search brackets
// a root by sign changes going outward from 0 and refines it with Newton steps kept
// inside the bracket; a pair of roots no sign change shows is found at the turning
// point between them. evaluations counts the equation's evaluations.
struct RateSolution
{
    std::optional<double> ratePerPayment;
    int evaluations = 0;
};
RateSolution SolveRatePerPayment(const TvmEquation& e);

// The same search for the rate of any series of cash flows. The equation is given as
// its value f at a rate per period j divided by the sum t of its terms' sizes (so the
// quotient lies in -1..1 and the acceptance is kRateResidualShare of it), with the
// quotient's derivative in j; RateQuotientOf makes both from f, t and their
// derivatives (NaN where t is not a positive finite size). The function may scale f
// and t by any positive factor (to keep them finite for rates below 0): the quotient is
// the same.
struct RateQuotient
{
    double value = 0;
    double slope = 0;
};
using RateQuotientFunction = std::function<RateQuotient(double ratePerPeriod)>;
RateQuotient RateQuotientOf(double f, double df, double t, double dt);
RateSolution SolveRateOf(const RateQuotientFunction& quotient);

// The rates per payment in the same range, other than best, that also solve the
// equation, in increasing order: the sign changes of the equation on a fixed ladder of
// rates from 0 outward, each refined. Two roots closer together than the ladder's rungs
// show as none.
std::vector<double> OtherRatesPerPayment(const TvmEquation& e, double best);

// Every rule of a solve: the four given figures checked, the fifth solved, the rates
// stated. message is empty when solved, otherwise the reason (kNoRateMessage, ...).
struct TvmOutcome
{
    bool solved = false;
    TvmFigures figures; // the four given and, when solved, the one solved
    double ratePerPayment = 0;
    StatedRates rates;
    // A rate solved: the other I/YR that solve the figures too, in increasing order.
    std::vector<double> otherRates;
    std::string message;
    int evaluations = 0;
};

// The figures' own faults, in the words the form and tallymere-calc show: a figure that
// is not finite, P/YR or C/YR outside 1..365, N not above 0 when given, a rate at or
// below -100 C/YR. The figure solved is not checked. nullopt when they are usable.
std::optional<std::string> TvmFiguresFault(const TvmFigures& figures, TvmFigure solve);

TvmOutcome SolveTvm(const TvmFigures& figures, TvmFigure solve);

// "9.79 % also solves these figures", "9.79 % and 25.00 % also solve these figures";
// empty for none. The rates are I/YR, two decimals.
std::string OtherRatesText(const std::vector<double>& rates);
// The same as its pattern and figures; empty without rates.
TextPart OtherRatesPart(const std::vector<double>& rates);

// One row of the Amortize schedule. Amounts carry the equation's signs: with PV
// received, the payment, its interest and its principal are negative and the balance
// positive. The balance after the last row is -FV; when N is not whole the last row's
// payment is what settles it.
struct TvmScheduleRow
{
    int number = 0;
    double payment = 0;
    double interest = 0;
    double principal = 0;
    double balance = 0;
};

struct TvmSchedule
{
    std::vector<TvmScheduleRow> rows;
    std::string message; // set, and rows empty, when no schedule is listed
};

inline constexpr std::string_view kScheduleTooLongMessage
    = "The schedule lists at most 10,000 payments.";
inline constexpr std::string_view kNothingToAmortizeMessage = "Solve a figure first.";

// The schedule of solved figures (N rounded up to whole payments; an N within 1e-9 of a
// whole number counts as whole).
TvmSchedule AmortizeTvm(const TvmFigures& figures);

// The text a figure's edit shows: ten significant digits, no separators, no exponent
// for everyday sizes, trailing zeros dropped ("-894.4872249", "208.5038", "100000").
std::string TvmFigureText(double value);

// What `tallymere-calc tvm` is given: the figure to solve, each figure's option text
// (nullopt when the option is absent), P/YR and C/YR texts, BEGIN.
struct TvmRequestTexts
{
    std::string solve;
    std::array<std::optional<std::string>, kTvmFigureCount> figures; // by TvmFigure
    std::optional<std::string> perYear; // default 12
    std::optional<std::string> compoundings; // default P/YR
    bool begin = false;
};

struct TvmRequest
{
    TvmFigures figures;
    TvmFigure solve = TvmFigure::PMT;
    std::string error; // one line; empty when the request is usable
};

// The request checked as bad usage: an unknown figure to solve, a given figure missing
// or the solved one given too, a text that is not a finite number, P/YR or C/YR not a
// whole number in 1..365, N not above 0, and TvmFiguresFault.
TvmRequest ParseTvmRequest(const TvmRequestTexts& texts);

} // namespace tallymere
