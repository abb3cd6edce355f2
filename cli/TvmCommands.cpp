/*
 * Runs one time-value calculation from the command line and prints it. DeclareTvm describes the
 * options and RunTvm, called with what was given, gathers the texts into a single request, has it
 * parsed as a whole and passes the parsed figures to the solver. A request that breaks a rule ends
 * in a UsageError, while a sound request without a solution is an ordinary result with solved
 * false and a message.
 */
#include <string>

#include "cli/Commands.h"
#include "core/support/NumberText.h"
#include "core/tools/TvmSolver.h"

namespace tallymere::cli {
namespace {

// RunTvm walks this table to read the options and again to print the figures, so its order is the
// order of the printed fields.
constexpr TvmFigure kFigures[]
    = { TvmFigure::N, TvmFigure::Rate, TvmFigure::PV, TvmFigure::PMT, TvmFigure::FV };

// A figure's value is checked here only so that a text the message could not show on one
// line is quoted; every other rule of the request is ParseTvmRequest's.
Check FigureCheck(TvmFigure figure)
{
    // The figure is captured by value because the check is called after this function has
    // returned.
    return [figure](const std::string& text) {
        if (!ParseNumberText(text))
            throw UsageError(std::string("--") + TvmFigureWord(figure)
                + " must be a finite number, not " + Quoted(text) + ".");
    };
}

void DeclareTvm(CommandOptions& o)
{
    // Only solve is required here: which four figures must be given depends on its value, so that
    // is settled when the whole request is parsed.
    o.Value("solve", "n|rate|pv|pmt|fv", "the figure worked out from the other four",
         CheckOneOf({ "n", "rate", "pv", "pmt", "fv" }))
        .Required();
    o.Value("n", "N", "the number of payments, above 0", FigureCheck(TvmFigure::N));
    o.Value("rate", "I", "the nominal yearly rate in percent (I/YR)", FigureCheck(TvmFigure::Rate));
    o.Value("pv", "PV", "the present value; money received positive, paid out negative",
        FigureCheck(TvmFigure::PV));
    o.Value("pmt", "PMT", "the payment, signed as PV", FigureCheck(TvmFigure::PMT));
    o.Value("fv", "FV", "the future value, signed as PV", FigureCheck(TvmFigure::FV));
    o.Value("py", "P", "payments a year, 1..365 (default 12)");
    o.Value("cy", "C", "compoundings a year, 1..365 (default P)");
    o.Flag("begin", "payments at the beginning of each period (default: at the end)");
}

void RunTvm(const Args& args, Output& out)
{
    TvmRequestTexts texts;
    texts.solve = args.Required("solve");
    // Each text goes into the slot numbered by its enum value, not by its place in kFigures.
    for (const TvmFigure figure : kFigures)
        texts.figures[static_cast<std::size_t>(figure)] = args.Value(TvmFigureWord(figure));
    texts.perYear = args.Value("py");
    texts.compoundings = args.Value("cy");
    texts.begin = args.Flag("begin");
    const TvmRequest request = ParseTvmRequest(texts);
    if (!request.error.empty())
        throw UsageError(request.error);

    const TvmOutcome outcome = SolveTvm(request.figures, request.solve);
    out.Field("solved", outcome.solved);
    for (const TvmFigure figure : kFigures) {
        // Without a solution the wanted figure has no value to show and is skipped: a failed
        // --solve pv prints n, rate, pmt and fv.
        if (outcome.solved || figure != request.solve)
            out.Field(TvmFigureWord(figure), outcome.figures.Get(figure));
    }
    if (!outcome.solved) {
        out.Field("message", outcome.message);
        return;
    }
    out.Field("periodicRate", outcome.rates.perPaymentPercent);
    out.Field("effectiveRate", outcome.rates.effectiveAnnualPercent);
}

} // namespace

extern const Command kTvmCommand = { "tvm", "time value of money: N, I/YR, PV, PMT or FV",
    ""
    "Works out the figure named by --solve from the other four, as the Time Value Solver\n"
    "form does: N payments a period apart, P a year, a nominal yearly rate compounded C\n"
    "times a year, money received positive and paid out negative. Prints solved, the five\n"
    "figures at full precision, periodicRate (the rate per payment) and effectiveRate (the\n"
    "effective annual rate), both in percent. When no figure solves the four given it\n"
    "prints solved false, the four given and the message, and exits 0. With --json the\n"
    "same keys in one object.",
    DeclareTvm, RunTvm };

} // namespace tallymere::cli
