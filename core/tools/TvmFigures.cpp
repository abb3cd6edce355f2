/*
 * Takes time-value figures from option texts to a solved result, a schedule and display text.
 * ParseTvmRequest builds the figures, SolveTvm checks them, turns the yearly rate into a rate per
 * payment and hands the equation to the solver for the figure wanted, and AmortizeTvm walks a
 * complete set of figures row by row. TvmFiguresFault is the common gate for all three, so a limit
 * changed there changes parsing, solving and amortizing alike. Failures come back as messages in
 * the result.
 */
#include "core/tools/TvmSolver.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/support/FigureLimits.h"
#include "core/support/IntegerText.h"
#include "core/support/NumberText.h"

namespace tallymere {

namespace {

// Both tables are indexed by the numeric value of TvmFigure, so their order must follow the
// enumerators: N, Rate, PV, PMT, FV.
constexpr const char* kWords[kTvmFigureCount] = { "n", "rate", "pv", "pmt", "fv" };
constexpr const char* kLabels[kTvmFigureCount] = { "N", "I/YR", "PV", "PMT", "FV" };

std::size_t Index(TvmFigure figure)
{
    return static_cast<std::size_t>(figure);
}

} // namespace

std::optional<TvmFigure> TvmFigureFromWord(std::string_view word)
{
    for (int i = 0; i < kTvmFigureCount; ++i) {
        if (word == kWords[i])
            return static_cast<TvmFigure>(i);
    }
    return std::nullopt;
}

// The figure must be one of the five, as its value is used directly as an array index.
const char* TvmFigureWord(TvmFigure figure)
{
    return kWords[Index(figure)];
}

const char* TvmFigureLabel(TvmFigure figure)
{
    return kLabels[Index(figure)];
}

double TvmFigures::Get(TvmFigure figure) const
{
    switch (figure) {
    case TvmFigure::N:
        return n;
    case TvmFigure::Rate:
        return rate;
    case TvmFigure::PV:
        return pv;
    case TvmFigure::PMT:
        return pmt;
    case TvmFigure::FV:
        return fv;
    }
    // Reached only by a value cast from outside the five enumerators.
    return 0;
}

void TvmFigures::Set(TvmFigure figure, double value)
{
    switch (figure) {
    case TvmFigure::N:
        n = value;
        break;
    case TvmFigure::Rate:
        rate = value;
        break;
    case TvmFigure::PV:
        pv = value;
        break;
    case TvmFigure::PMT:
        pmt = value;
        break;
    case TvmFigure::FV:
        fv = value;
        break;
    }
}

// Gives the first fault found, or nullopt when the figures can be used. The figure being solved is
// exempt from its own checks, since its value is only a placeholder. A solve value that matches no
// figure, such as TvmFigure(-1), exempts nothing and so checks all five.
std::optional<std::string> TvmFiguresFault(const TvmFigures& f, TvmFigure solve)
{
    if (f.paymentsPerYear < kMinTvmPerYear || f.paymentsPerYear > kMaxTvmPerYear)
        return std::string("P/YR must be a whole number from 1 to 365.");
    if (f.compoundingsPerYear < kMinTvmPerYear || f.compoundingsPerYear > kMaxTvmPerYear)
        return std::string("C/YR must be a whole number from 1 to 365.");
    for (int i = 0; i < kTvmFigureCount; ++i) {
        const auto figure = static_cast<TvmFigure>(i);
        if (figure != solve && !std::isfinite(f.Get(figure)))
            return std::string(TvmFigureLabel(figure)) + " must be a finite number.";
    }
    if (solve != TvmFigure::N && !(f.n > 0))
        return std::string("N must be above 0.");
    // At -100 times C/YR a whole compounding period loses 100 %, leaving a growth factor of 0.
    // With 12 compoundings the rate must therefore be above -1200.
    if (solve != TvmFigure::Rate && !(f.rate > -100.0 * f.compoundingsPerYear))
        return "I/YR must be above " + std::to_string(-100 * f.compoundingsPerYear) + ".";
    if (solve != TvmFigure::Rate && f.rate > kMaxTvmRate)
        return std::string("I/YR must be at most 1,000.");
    return std::nullopt;
}

TvmOutcome SolveTvm(const TvmFigures& figures, TvmFigure solve)
{
    TvmOutcome out;
    // The input is copied first, so a failed solve still returns the figures it was given.
    out.figures = figures;
    if (auto fault = TvmFiguresFault(figures, solve)) {
        out.message = *fault;
        return out;
    }
    const TvmEquation e { figures.n, figures.pv, figures.pmt, figures.fv, figures.begin };
    const std::int32_t py = figures.paymentsPerYear;
    const std::int32_t cy = figures.compoundingsPerYear;
    // When the rate is the unknown there is nothing to convert yet; j stays 0 until the search
    // below supplies it.
    double j = solve == TvmFigure::Rate ? 0 : RatePerPayment(figures.rate, py, cy);
    std::optional<double> value;
    switch (solve) {
    case TvmFigure::N:
        value = SolvePaymentCount(e, j);
        if (!value) {
            // A balance that the payment does not shrink: owed and paid have opposite
            // signs, and the payment is at most the interest of a period on it.
            const double pay = e.pmt * (1 + j * (e.begin ? 1 : 0));
            // With PV 1000, PMT -10, FV 0 and j 0.01, paid at the end, pay + PV j is 0: the
            // payment covers just the interest and the debt never shrinks. With PMT -20 the sum is
            // -10, opposite in sign to PV, and a term of about 69.66 payments exists.
            const bool interestOnly = j > 0 && e.pv != 0 && (pay + e.pv * j) * e.pv >= 0
                && pay * e.pv <= 0 && e.fv * e.pv <= 0;
            out.message = interestOnly ? kInterestOnlyMessage : kNoTermMessage;
        }
        break;
    case TvmFigure::Rate: {
        const RateSolution rate = SolveRatePerPayment(e);
        out.evaluations = rate.evaluations;
        if (rate.ratePerPayment) {
            j = *rate.ratePerPayment;
            // The search works in rates per payment, so its root is converted back to a nominal
            // yearly percent. One that overflows in the conversion leaves value empty and ends in
            // the no-rate message.
            const double nominal = NominalRateFromRatePerPayment(j, py, cy);
            if (std::isfinite(nominal))
                value = nominal;
            for (const double other : OtherRatesPerPayment(e, j)) {
                const double otherNominal = NominalRateFromRatePerPayment(other, py, cy);
                if (std::isfinite(otherNominal))
                    out.otherRates.push_back(otherNominal);
            }
        }
        if (!value)
            out.message = kNoRateMessage;
        break;
    }
    case TvmFigure::PV:
        value = SolvePresentValue(e, j);
        break;
    case TvmFigure::PMT:
        value = SolvePayment(e, j);
        break;
    case TvmFigure::FV:
        value = SolveFutureValue(e, j);
        break;
    }
    if (!value) {
        // N and Rate have set their own messages by now; this one serves PV, PMT and FV.
        if (out.message.empty())
            out.message = std::string("No ") + TvmFigureLabel(solve) + " gives these figures.";
        return out;
    }
    out.solved = true;
    out.figures.Set(solve, *value);
    out.figures.solved = static_cast<std::int32_t>(solve);
    // For a solved rate j is the root found, otherwise the converted input, so the stated rates
    // fit either case.
    out.ratePerPayment = j;
    out.rates = StatedRatesOf(j, py);
    return out;
}

// Rates 9.79, 12 and 30 give "9.79 %, 12.00 % and 30.00 % also solve these figures". No rates give
// an empty part, and there is no closing full stop, which the caller adds if it wants one.
TextPart OtherRatesPart(const std::vector<double>& rates)
{
    if (rates.empty())
        return {};
    if (rates.size() == 1)
        return { "%1 also solves these figures", { StatedPercentText(rates[0], 2) + " %" } };
    // The rates but the last joined by ", " as one figure, the last on its own.
    std::string first;
    for (std::size_t i = 0; i + 1 < rates.size(); ++i)
        first += (i > 0 ? ", " : "") + StatedPercentText(rates[i], 2) + " %";
    return { "%1 and %2 also solve these figures",
        { first, StatedPercentText(rates.back(), 2) + " %" } };
}

std::string OtherRatesText(const std::vector<double>& rates)
{
    return FilledText({ OtherRatesPart(rates) });
}

TvmSchedule AmortizeTvm(const TvmFigures& f)
{
    TvmSchedule out;
    // No figure is exempt here, because a schedule needs all five.
    if (TvmFiguresFault(f, TvmFigure(-1)) || !(f.n > 0)) {
        out.message = kNothingToAmortizeMessage;
        return out;
    }
    const double whole = std::round(f.n);
    // A solved N can miss a whole number by rounding error: 360.0000000001 must give 360 rows, not
    // 361. A true fraction such as 69.66 is rounded up to 70, the last row taking a different
    // payment.
    const double count = std::fabs(f.n - whole) < 1e-9 ? whole : std::ceil(f.n);
    // Compared while still a double, before the cast to int, so a huge N is turned away and never
    // converted.
    if (count > kMaxTvmScheduleRows) {
        out.message = kScheduleTooLongMessage;
        return out;
    }
    const double j = RatePerPayment(f.rate, f.paymentsPerYear, f.compoundingsPerYear);
    const int rows = static_cast<int>(count);
    const double b = f.begin ? 1 : 0;
    out.rows.reserve(static_cast<std::size_t>(rows));
    // Balances keep the sign of PV. PV 1000, PMT -500, FV 0, N 2 and j 0.01, paid at the end, give
    // a first row of interest -10, principal -490 and balance 510; the last payment is then
    // -515.10, and the balance 0.
    double balance = f.pv;
    for (int k = 1; k <= rows; ++k) {
        TvmScheduleRow row;
        row.number = k;
        row.payment = f.pmt;
        if (k == rows) {
            // The last payment leaves exactly -FV: (B + P b)(1 + j) + P (1 - b) = -FV.
            row.payment = (-f.fv - balance * (1 + j)) / (1 + j * b);
        }
        // With payments at the beginning, b is 1 and interest runs on the balance after the
        // payment; at the end it runs on the full balance.
        row.interest = -j * (balance + b * row.payment);
        row.principal = row.payment - row.interest;
        // The last balance is set, not summed, so no rounding residue shows.
        row.balance = k == rows ? -f.fv : balance + row.principal;
        balance = row.balance;
        out.rows.push_back(row);
    }
    return out;
}

std::string TvmFigureText(double value)
{
    if (!std::isfinite(value))
        return "";
    // Also catches negative zero, and keeps 0 away from the logarithm below.
    if (value == 0)
        return "0";
    char buffer[64];
    const double magnitude = std::fabs(value);
    std::to_chars_result result;
    if (magnitude >= 1e15 || magnitude < 1e-6) {
        result = std::to_chars(
            buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 9);
    } else {
        const int digitsBefore = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
        // Aims at ten significant digits: 1234.5 has four before the point, so it gets six
        // decimals. From 1e10 up no decimals remain, but every whole digit is still written. The
        // scientific branch's nine decimals give ten digits too.
        const int decimals = std::clamp(10 - digitsBefore, 0, 16);
        result = std::to_chars(
            buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    }
    if (result.ec != std::errc {})
        return "";
    std::string text(buffer, result.ptr);
    const std::size_t exponent = text.find('e');
    // The exponent is set aside so that trimming reaches the mantissa's zeros and not its own:
    // 1.500000000e+20 becomes 1.5e+20. Without a point nothing is trimmed, so 1200 keeps its
    // zeros.
    std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
    std::string body = exponent == std::string::npos ? text : text.substr(0, exponent);
    if (body.find('.') != std::string::npos) {
        while (body.back() == '0')
            body.pop_back();
        if (body.back() == '.')
            body.pop_back();
    }
    return body + tail;
}

// Stops at the first problem and describes it in error; the figures are complete only when error
// is empty.
TvmRequest ParseTvmRequest(const TvmRequestTexts& texts)
{
    TvmRequest out;
    const auto solve = TvmFigureFromWord(texts.solve);
    if (!solve) {
        out.error = "--solve must be one of n, rate, pv, pmt, fv.";
        return out;
    }
    out.solve = *solve;
    out.figures.solved = -1;
    for (int i = 0; i < kTvmFigureCount; ++i) {
        const auto figure = static_cast<TvmFigure>(i);
        const std::string option = std::string("--") + TvmFigureWord(figure);
        const auto& text = texts.figures[static_cast<std::size_t>(i)];
        if (figure == *solve) {
            if (text) {
                out.error = option + " is the figure solved; give only the other four.";
                return out;
            }
            // A placeholder; the checks skip the solved figure and SolveTvm overwrites it.
            out.figures.Set(figure, 0);
            continue;
        }
        if (!text) {
            out.error = option + " is missing; give the four figures other than the one solved.";
            return out;
        }
        const auto value = ParseNumberText(*text);
        if (!value) {
            out.error = option + " must be a finite number, not \"" + *text + "\".";
            return out;
        }
        out.figures.Set(figure, *value);
    }
    // An absent option yields the fallback. A nullopt result means error has already been set, so
    // the callers just return.
    auto perYear = [&](const std::optional<std::string>& text, const char* option,
                       std::int32_t fallback) -> std::optional<std::int32_t> {
        if (!text)
            return fallback;
        const auto value = ParseIntegerText(*text, kMinTvmPerYear, kMaxTvmPerYear);
        if (!value) {
            out.error = std::string(option) + " must be a whole number from 1 to 365.";
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*value);
    };
    const auto py = perYear(texts.perYear, "--py", 12);
    if (!py)
        return out;
    // Has to follow P/YR, whose parsed value is the default here: --py 4 alone gives 4
    // compoundings too.
    const auto cy = perYear(texts.compoundings, "--cy", *py);
    if (!cy)
        return out;
    out.figures.paymentsPerYear = *py;
    out.figures.compoundingsPerYear = *cy;
    out.figures.begin = texts.begin;
    // Tested ahead of TvmFiguresFault, which has the same limit, so that the message can name the
    // option and quote the text as typed.
    if (*solve != TvmFigure::Rate && out.figures.rate > kMaxTvmRate) {
        out.error = "--rate "
            + texts.figures[static_cast<std::size_t>(TvmFigure::Rate)].value_or("") + " is above "
            + LimitNumberText(kMaxTvmRate) + " (percent a year)";
        return out;
    }
    if (auto fault = TvmFiguresFault(out.figures, *solve))
        out.error = *fault;
    return out;
}

} // namespace tallymere
