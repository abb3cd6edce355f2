#include <string>

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "core/support/NumberText.h"
#include "core/tools/TvmFields.h"

namespace tallymere::cli {
namespace {

constexpr TvmFigure kFigures[]
    = { TvmFigure::N, TvmFigure::Rate, TvmFigure::PV, TvmFigure::PMT, TvmFigure::FV };

// A figure's value is checked here only so that a text the message could not show on one
// line is quoted; every other rule of the request is ParseTvmRequest's.
Check FigureCheck(TvmFigure figure)
{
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
        if (!f.option)
            continue;
        const auto figure = TvmFigureFromWord(FieldOptionName(f));
        DeclareFieldOption(o, f, figure ? FigureCheck(*figure) : Check(AnyFieldText));
    }
}

void RunTvm(const Args& args, Output& out)
{
    TvmRequestTexts texts;
    texts.solve = args.Required("solve");
    for (const TvmFigure figure : kFigures)
        texts.figures[static_cast<std::size_t>(figure)] = args.Value(TvmFigureWord(figure));
    using F = TvmFigures;
    const FieldTable<F> table = kTvmFields;
    texts.perYear = FieldOptionText(args, table, &F::paymentsPerYear);
    texts.compoundings = FieldOptionText(args, table, &F::compoundingsPerYear);
    texts.begin = args.Flag(FieldOptionName(FieldOf(table, &F::begin)));
    const TvmRequest request = ParseTvmRequest(texts);
    if (!request.error.empty())
        throw UsageError(request.error);

    const TvmOutcome outcome = SolveTvm(request.figures, request.solve);
    out.Field("solved", outcome.solved);
    for (const TvmFigure figure : kFigures) {
        if (outcome.solved || figure != request.solve)
            out.Field(TvmFigureWord(figure), outcome.figures.Get(figure));
    }
    if (!outcome.solved) {
        out.Field("message", outcome.message);
        return;
    }
    out.Field("periodicRate", outcome.rates.perPaymentPercent);
    out.Field("effectiveRate", outcome.rates.effectiveAnnualPercent);
    if (request.solve != TvmFigure::Rate)
        return;
    if (out.json()) {
        JsonValue& others = out.root()["otherRates"] = JsonValue::array();
        for (const double rate : outcome.otherRates)
            others.push_back(rate);
        return;
    }
    std::string others;
    for (const double rate : outcome.otherRates)
        others += (others.empty() ? "" : ",") + NumberText(rate);
    out.Field("otherRates", others);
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
