/*
 * Solves for one time-value figure given the other four. Option texts pass through ParseTvmRequest
 * into SolveTvm, and a table of result fields turns the outcome into output, a field returning
 * nullopt when it does not apply. Declaring the options and reading them back both walk
 * kTvmFields, so the two stay in step. A malformed request throws UsageError, whereas figures that
 * have no solution are an ordinary result with a message.
 */
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "core/support/NumberText.h"
#include "core/tools/TvmFields.h"

namespace tallymere::cli {
namespace {

// A figure's value is checked here only so that a text the message could not show on one
// line is quoted; every other rule of the request is ParseTvmRequest's.
Check FigureCheck(TvmFigure figure)
{
    // The figure is captured by value because the check outlives this call.
    return [figure](const std::string& text) {
        if (!ParseNumberText(text))
            throw UsageError(std::string("--") + TvmFigureWord(figure)
                + " must be a finite number, not " + Quoted(text) + ".");
    };
}

void DeclareTvm(CommandOptions& o)
{
    o.Value("solve", "n|rate|pv|pmt|fv", "the figure worked out from the other four",
         CheckOneOf({ "n", "rate", "pv", "pmt", "fv" }))
        .Required();
    for (const FieldSpec<TvmFigures>& f : kTvmFields) {
        // A field without an option is skipped here and again in RunTvm, which must not ask for an
        // option that was never declared.
        if (!f.option)
            continue;
        // Only a word naming one of the five figures gets the number check; other fields take any
        // text and leave the judging to ParseTvmRequest.
        const auto figure = TvmFigureFromWord(FieldOptionName(f));
        DeclareFieldOption(o, f, figure ? FigureCheck(*figure) : Check(AnyFieldText));
    }
}

// What `tvm` gives: the request and what solving it gave.
struct TvmResult
{
    TvmFigure solve;
    TvmOutcome outcome;
};

using R = TvmResult;

// A figure's line, named as its field: left out when it was the one to solve and none
// solved it.
template <TvmFigure Figure> std::optional<JsonValue> FigureResult(const R& r)
{
    // With --solve pv and no solution, FigureResult<PV> gives nullopt while the other four still
    // give the values they were entered with.
    if (!r.outcome.solved && Figure == r.solve)
        return std::nullopt;
    return r.outcome.figures.Get(Figure);
}

template <TvmFigure Figure> constexpr ResultField<R> FigureLine()
{
    // The enum value is the index, so kTvmFields must hold the five figures at the positions
    // TvmFigure gives them. Making Figure a template argument yields a plain function pointer for
    // each line, with nothing to capture.
    return { kTvmFields[static_cast<std::size_t>(Figure)].name, &FigureResult<Figure> };
}

// The caller evaluates value before solved is tested, so it must be readable in an unsolved
// outcome too.
template <typename T> std::optional<JsonValue> IfSolved(const R& r, T value)
{
    if (!r.outcome.solved)
        return std::nullopt;
    return JsonValue(value);
}

const ResultField<R> kTvmResults[] = {
    { "solved", [](const R& r) -> std::optional<JsonValue> { return r.outcome.solved; } },
    FigureLine<TvmFigure::N>(),
    FigureLine<TvmFigure::Rate>(),
    FigureLine<TvmFigure::PV>(),
    FigureLine<TvmFigure::PMT>(),
    FigureLine<TvmFigure::FV>(),
    { "message",
        [](const R& r) -> std::optional<JsonValue> {
            if (r.outcome.solved)
                return std::nullopt;
            return r.outcome.message;
        } },
    { "periodicRate", [](const R& r) { return IfSolved(r, r.outcome.rates.perPaymentPercent); } },
    { "effectiveRate",
        [](const R& r) { return IfSolved(r, r.outcome.rates.effectiveAnnualPercent); } },
    // I/YR, in percent; solving for the rate only.
    { "otherRates",
        [](const R& r) -> std::optional<JsonValue> {
            // After solving for the rate, a single solution gives an empty array rather than
            // nullopt.
            if (!r.outcome.solved || r.solve != TvmFigure::Rate)
                return std::nullopt;
            JsonValue others = JsonValue::array();
            for (const double rate : r.outcome.otherRates)
                others.push_back(rate);
            return others;
        } },
};

void RunTvm(const Args& args, Output& out)
{
    TvmRequestTexts texts;
    texts.solve = args.Required("solve");
    using F = TvmFigures;
    const FieldTable<F> table = kTvmFields;
    for (const FieldSpec<F>& f : table) {
        // The text goes in by figure index, whatever the table order, and without a default, so
        // ParseTvmRequest decides what a figure left out means.
        if (const auto figure = f.option ? TvmFigureFromWord(FieldOptionName(f)) : std::nullopt)
            texts.figures[static_cast<std::size_t>(*figure)] = args.Value(FieldOptionName(f));
    }
    texts.perYear = FieldOptionText(args, table, &F::paymentsPerYear);
    texts.compoundings = FieldOptionText(args, table, &F::compoundingsPerYear);
    texts.begin = args.Flag(FieldOptionName(FieldOf(table, &F::begin)));
    const TvmRequest request = ParseTvmRequest(texts);
    // The error must be tested before the figures are used: SolveTvm is reached only with a
    // request that parsed.
    if (!request.error.empty())
        throw UsageError(request.error);

    // The solved-for figure travels with the outcome because FigureResult and otherRates both
    // depend on it.
    const TvmResult result { request.solve, SolveTvm(request.figures, request.solve) };
    WriteResultFields<R>(out, kTvmResults, result);
}

} // namespace

extern const Command kTvmCommand = { "tvm", "time value of money: N, I/YR, PV, PMT or FV",
    ""
    "Works out the figure named by --solve from the other four, as the Time Value Solver\n"
    "form does: N payments a period apart, P a year, a nominal yearly rate compounded C\n"
    "times a year, money received positive and paid out negative. Prints solved, the five\n"
    "figures at full precision, periodicRate (the rate per payment) and effectiveRate (the\n"
    "effective annual rate), both in percent. Where several rates solve the figures the\n"
    "one nearest 0 is given, and otherRates lists the others (I/YR, in percent; with\n"
    "--solve rate only). When no figure solves the four given it\n"
    "prints solved false, the four given and the message, and exits 0. With --json the\n"
    "same keys in one object.",
    DeclareTvm, RunTvm };

} // namespace tallymere::cli
