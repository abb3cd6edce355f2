/*
 * Runs the Tools formulas and the bond calculator from the command line by playing the user's part
 * on their models: open with first-run figures, type the given values, leave the edits in reading
 * order, calculate. The last display supplies the edit texts for the next step, while term and
 * years are also carried as numbers beside it. RunFormula finds out itself which inputs are
 * missing, as that depends on the formula, whereas the bond options are all declared required.
 * Both commands write JSON or text from the same final state.
 */
#include <cstdint>
#include <limits>
#include <string>

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "core/document/CorvaleDoc.h"
#include "core/document/WorkingCopy.h"
#include "core/support/AmountText.h"
#include "core/support/IntegerText.h"
#include "core/tools/BondFields.h"
#include "core/tools/BondModel.h"
#include "core/tools/FormulasFields.h"
#include "core/tools/FormulasModel.h"

namespace tallymere::cli {
namespace {

// An amount or rate as typed into an edit (see AmountArgument); the text itself goes
// into the edit, as the user typed it.
std::string EditTextArgument(const std::string& option, const std::string& text)
{
    try {
        // Parsed for the exception alone; the catch replaces its message with one that names the
        // option.
        AmountArgument(text);
    } catch (const UsageError&) {
        throw UsageError("bad --" + option + " " + Quoted(text) + ": a finite number");
    }
    return text;
}

// A term typed into its edit: what the form's data exchange refuses (ReadIntegerEdit).
std::int32_t TermArgument(const std::string& text, std::int32_t min, std::int32_t max)
{
    // A number outside the limits is a fault like text that is no number: with limits 1 and 100, a
    // term of 101 is refused, not cut to 100.
    const IntegerEditReading read = ReadIntegerEdit(text, min, max);
    if (read.fault != IntegerEditFault::None)
        throw UsageError("bad --term " + Quoted(text) + ": an integer between "
            + std::to_string(min) + " and " + std::to_string(max));
    return read.value;
}

// The check of an option typed into an edit: an amount or a rate.
template <typename Figures> Check EditCheck(const FieldSpec<Figures>& f)
{
    return [option = std::string(FieldOptionName(f))](
               const std::string& t) { EditTextArgument(option, t); };
}

// The check of a term: an integer within the field's range.
template <typename Figures> Check TermCheck(const FieldSpec<Figures>& f)
{
    // This check keeps a reference to f, so the table entry must live as long as the option. Its
    // limits come from the table, while the runs pass the model's kMinTerm and kMaxTerm; the two
    // must agree, or a term could pass here and fail later.
    return [&f](const std::string& t) {
        TermArgument(t, static_cast<std::int32_t>(f.low), static_cast<std::int32_t>(f.high));
    };
}

struct FormulaName
{
    std::string_view name;
    ToolsFormula formula;
};

constexpr FormulaName kFormulaNames[] = {
    { "fv", ToolsFormula::FutureValue },
    { "fva", ToolsFormula::FutureValueOfAnnuity },
    { "pv", ToolsFormula::PresentValue },
    { "pva", ToolsFormula::PresentValueOfAnnuity },
    { "after-tax", ToolsFormula::AfterTaxYield },
    { "after-tax-inflation", ToolsFormula::AfterTaxInflationYield },
    { "dividend", ToolsFormula::DividendYield },
    { "real-return", ToolsFormula::RealRateOfReturn },
};

ToolsFormula FormulaArgument(const std::string& text)
{
    for (const FormulaName& n : kFormulaNames) {
        if (text == n.name)
            return n.formula;
    }
    // Stays empty both when the text is no integer from 2000 to 2007 and when FormulaFromCode
    // returns no formula, so both cases end in the one message below.
    std::optional<ToolsFormula> formula;
    try {
        formula = FormulaFromCode(static_cast<std::int32_t>(IntegerArgument(text, 2000, 2007)));
    } catch (const UsageError&) { }
    if (!formula)
        throw UsageError("unknown formula " + Quoted(text)
            + ": fv, fva, pv, pva, after-tax, after-tax-inflation, dividend, real-return or "
              "2000 to 2007");
    return *formula;
}

// The form's edits in reading order, with the field whose option types into each.
struct FormulaOption
{
    const FieldSpec<FormulasFigures>* line;
    FormulasField field;
    // Points to the layout flag that tells whether the formula shows this edit; RunFormula reads
    // it as layout.*o.shown.
    bool FormulasLayout::*shown;

    std::string option() const { return std::string(FieldOptionName(*line)); }
};

// The order here is the order in which RunFormula types and leaves the edits and later prints
// them, so moving an entry changes the sequence of calls on the model.
constexpr FormulaOption kFormulaOptions[] = {
    { &kFormulaThirdRate, FormulasField::ThirdRate, &FormulasLayout::thirdRateShown },
    { &kFormulaAmount, FormulasField::Amount, &FormulasLayout::amountShown },
    { &kFormulaRate, FormulasField::Rate, &FormulasLayout::rateShown },
    { &kFormulaSecondAmount, FormulasField::SecondAmount, &FormulasLayout::secondAmountShown },
    { &kFormulaTerm, FormulasField::Term, &FormulasLayout::termShown },
    { &kFormulaSecondRate, FormulasField::SecondRate, &FormulasLayout::secondRateShown },
};

// Turns the last display into the next call's inputs. The term is passed in separately because the
// display gives its text here and the model wants the number too.
FormulasModel::Inputs FormulaInputs(const FormulasDisplay& d, std::int32_t term)
{
    FormulasModel::Inputs in;
    in.amountText = d.amountText;
    in.rateText = d.rateText;
    in.termText = d.termText;
    in.term = term;
    in.secondAmountText = d.secondAmountText;
    in.secondRateText = d.secondRateText;
    in.thirdRateText = d.thirdRateText;
    return in;
}

// Returns a reference, so one mapping serves both to type a value into an edit and to read it back
// for output.
std::string& FormulaText(FormulasModel::Inputs& in, FormulasField field)
{
    switch (field) {
    case FormulasField::Amount:
        return in.amountText;
    case FormulasField::ThirdRate:
        return in.thirdRateText;
    case FormulasField::Rate:
        return in.rateText;
    case FormulasField::SecondAmount:
        return in.secondAmountText;
    case FormulasField::Term:
        return in.termText;
    case FormulasField::SecondRate:
        break;
    }
    return in.secondRateText;
}

void RunFormula(const Args& args, Output& out)
{
    const auto& pos = args.positionals();
    if (pos.empty())
        throw UsageError("no formula given");
    if (pos.size() > 1)
        throw UsageError("one formula at a time, got " + Quoted(pos[1]));
    const ToolsFormula formula = FormulaArgument(pos[0]);
    const FormulasLayout layout = LayoutForFormula(formula);

    // The form as the view opens it, the placeholders in the edits the formula hides;
    // then each value typed into its edit and the edit left, in reading order.
    FormulasModel m;
    FormulasDisplay d = m.Open(formula, FormulasFiguresFromDocument(CCorvaleDoc {}, formula));
    // Starts as the opening figure, so an edit left before the term is typed, such as the amount,
    // is sent with the form's own term.
    std::int32_t term = m.Figures().term;
    for (const FormulaOption& o : kFormulaOptions) {
        const auto given = args.Value(o.option());
        if (!given) {
            // A missing option is an error just when the formula shows its edit: fv without --term
            // fails, while dividend without --term goes on with the placeholder.
            if (layout.*o.shown)
                throw UsageError("missing --" + o.option() + " (" + layout.caption + " needs it)");
            continue;
        }
        // Built afresh from d each time round, so texts changed by leaving an earlier edit go
        // along with the new value.
        FormulasModel::Inputs in = FormulaInputs(d, term);
        if (o.field == FormulasField::Term) {
            // The number is kept in term for the later rounds and for Calculate; the text and the
            // number must be set together, or the model would get two different terms.
            term = TermArgument(*given, FormulasModel::kMinTerm, FormulasModel::kMaxTerm);
            in.term = term;
            in.termText = *given;
        } else {
            FormulaText(in, o.field) = EditTextArgument(o.option(), *given);
        }
        d = m.LeaveField(o.field, in);
    }
    d = m.Calculate(FormulaInputs(d, term));
    // Made from the number, so it can differ from the result edit, which shows "< 0.01" or "Out of
    // Range" for results it does not print.
    const std::string text = FormatAmountFine(m.result());

    if (out.json()) {
        JsonValue& root = out.root();
        root["formula"] = static_cast<int>(formula);
        root["caption"] = layout.caption;
        root["result"] = m.result();
        root["text"] = text;
        root["display"] = d.resultText;
        JsonValue& inputs = root["inputs"] = JsonValue::object();
        FormulasModel::Inputs shown = FormulaInputs(d, term);
        for (const FormulaOption& o : kFormulaOptions) {
            if (layout.*o.shown)
                inputs[o.option()] = FormulaText(shown, o.field);
        }
        return;
    }
    out.Field("formula", layout.caption);
    FormulasModel::Inputs shown = FormulaInputs(d, term);
    for (const FormulaOption& o : kFormulaOptions) {
        if (layout.*o.shown)
            out.Field(o.option(), FormulaText(shown, o.field));
    }
    out.Field("result", text);
    out.Field("display", d.resultText);
}

// Each input's option: an amount or rate as typed into its edit, the term within its
// limits.
Check FormulaCheck(const FieldSpec<FormulasFigures>& f)
{
    if (f.integer)
        return TermCheck(f);
    return EditCheck(f);
}

void DeclareFormula(CommandOptions& o)
{
    // None is marked as required, since the formula that decides this is not known yet; RunFormula
    // checks it.
    for (const FieldSpec<FormulasFigures>& f : kFormulasFields)
        DeclareFieldOption(o, f, FormulaCheck(f));
    o.Positionals("CODE", "the formula");
}

// Takes a word or else any int32 code without a narrower range check, because codes other than 14
// and 15 count as strip bonds; "7" is therefore accepted.
std::int32_t BondFrequencyArgument(const std::string& text)
{
    if (text == "annual")
        return kBondAnnually;
    if (text == "semi-annual")
        return kBondSemiAnnually;
    if (text == "strip")
        return kBondStrip;
    try {
        return static_cast<std::int32_t>(IntegerArgument(text,
            std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    } catch (const UsageError&) {
        throw UsageError(
            "bad --frequency " + Quoted(text) + ": annual, semi-annual, strip or a code");
    }
}

// Copies the texts from the last display and adds term and years as numbers, which the caller must
// keep in step with those texts.
BondModel::Inputs BondInputs(const BondDisplay& d, std::int32_t term, std::int32_t years)
{
    BondModel::Inputs in;
    in.faceText = d.faceText;
    in.couponText = d.couponText;
    in.termText = d.termText;
    in.term = term;
    in.currentRateText = d.currentRateText;
    in.valueYearsText = d.valueYearsText;
    in.valueYears = years;
    in.costText = d.costText;
    in.valueText = d.valueText;
    return in;
}

// The bond option of the field that holds member ("face" for faceValue).
template <typename T> std::string BondOption(T BondFigures::*member)
{
    return std::string(FieldOptionName(FieldOf<BondFigures>(kBondFields, member)));
}

void WriteBond(const BondModel& m, const BondDisplay& d, Output& out);

void RunBond(const Args& args, Output& out)
{
    const auto edit = [&args](double BondFigures::*member) {
        const std::string option = BondOption(member);
        return EditTextArgument(option, args.Required(option));
    };
    const std::string face = edit(&BondFigures::faceValue);
    const std::string coupon = edit(&BondFigures::couponRate);
    const std::string rate = edit(&BondFigures::currentRate);
    const std::string termText = args.Required(BondOption(&BondFigures::term));
    const std::int32_t term = TermArgument(termText, BondModel::kMinTerm, BondModel::kMaxTerm);
    const std::string yearsText = args.Required(BondOption(&BondFigures::valueYears));
    // Read over the whole int32 range and not against the term: 12 years with a term of 10 pass,
    // and the value is then worked out past maturity.
    const IntegerEditReading yearsRead = ReadIntegerEdit(yearsText,
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (yearsRead.fault != IntegerEditFault::None)
        throw UsageError("bad --years " + Quoted(yearsText) + ": an integer");
    const std::int32_t years = yearsRead.value;

    // The form as the view opens it with the chosen frequency, then each value typed into
    // its edit and the edit left, in reading order.
    BondModel m;
    ViewWorkingCopy work;
    SyncFromDocument(CCorvaleDoc {}, work);
    BondFigures opening = BondFiguresFromWorkingCopy(work);
    // The frequency must be set before Open, as no later step here types it.
    opening.couponFrequency
        = BondFrequencyArgument(args.Required(BondOption(&BondFigures::couponFrequency)));
    BondDisplay d = m.Open(opening);
    // Both start as the opening figures and take the typed values when their own edit is reached,
    // so Face and Coupon are left while the opening term is still in place.
    std::int32_t heldTerm = opening.term;
    std::int32_t heldYears = opening.valueYears;

    // Does one edit: takes the inputs from the last display, lets type overwrite what the user
    // enters, and keeps the display that leaving the edit returns.
    const auto leave = [&](BondField field, auto&& type) {
        BondModel::Inputs in = BondInputs(d, heldTerm, heldYears);
        type(in);
        d = m.LeaveField(field, in);
        // Reads the years back from the model, so that the number sent with the next edit matches
        // what the model holds after this one.
        heldYears = m.Figures().valueYears;
    };
    leave(BondField::Face, [&](BondModel::Inputs& in) { in.faceText = face; });
    leave(BondField::Coupon, [&](BondModel::Inputs& in) { in.couponText = coupon; });
    leave(BondField::Term, [&](BondModel::Inputs& in) {
        heldTerm = term;
        in.term = term;
        in.termText = termText;
    });
    leave(BondField::CurrentRate, [&](BondModel::Inputs& in) { in.currentRateText = rate; });
    leave(BondField::ValueYears, [&](BondModel::Inputs& in) {
        heldYears = years;
        in.valueYears = years;
        in.valueYearsText = yearsText;
    });
    d = m.Calculate(BondInputs(d, heldTerm, heldYears));
    WriteBond(m, d, out);
}

// What the bond form shows after Calculate; a strip bond has no rate and no return.
void WriteBond(const BondModel& m, const BondDisplay& d, Output& out)
{
    // Asks the model and not the typed option, so codes that count as strip bonds are covered as
    // well as the word.
    const bool strip = m.isStripBond();
    if (out.json()) {
        JsonValue& root = out.root();
        root["frequency"] = static_cast<int>(m.Figures().couponFrequency);
        root["cost"] = m.cost();
        root["value"] = m.valueAfter();
        // The member is kept as null for a strip bond, so JSON readers find the same keys for both
        // kinds; the text output drops the line instead.
        if (strip)
            root["return"] = nullptr;
        else
            root["return"] = m.returnPerPeriod();
        JsonValue& texts = root["texts"] = JsonValue::object();
        texts["cost"] = d.costText;
        texts["value"] = d.valueText;
        if (strip)
            texts["return"] = nullptr;
        else
            texts["return"] = d.returnText;
        return;
    }
    out.Field("face", d.faceText);
    out.Field("coupon", d.couponText);
    if (!strip)
        out.Field("rate", d.currentRateText);
    out.Field("term", d.termText);
    out.Field("years", d.valueYearsText);
    out.Field("cost", d.costText);
    out.Field("value", d.valueText);
    if (!strip)
        out.Field("return", d.returnText);
}

// Each bond option with the check of its kind: an amount or rate as typed into its edit,
// the term within its limits, the frequency by word or code; the value years any text
// (RunBond words their message).
Check BondCheck(const FieldSpec<BondFigures>& f)
{
    // The two named fields must be tested before the general integer test, which would otherwise
    // take them and leave their text unchecked. What remains has no integer member and is an
    // amount or rate.
    if (f.integer == &BondFigures::term)
        return TermCheck(f);
    if (f.integer == &BondFigures::couponFrequency)
        return [](const std::string& t) { BondFrequencyArgument(t); };
    if (f.integer)
        return AnyFieldText;
    return EditCheck(f);
}

void DeclareBond(CommandOptions& o)
{
    // All are required, the current rate of a strip bond included, and RunBond fetches them on
    // that footing.
    for (const FieldSpec<BondFigures>& f : kBondFields)
        DeclareFieldOption(o, f, BondCheck(f)).Required();
}

} // namespace

// The names, codes and inputs listed in this help follow kFormulaNames and the layouts, so a
// formula added there needs its lines here too.
extern const Command kFormulaCommand
    = { "formula", "future and present value, annuities, after-tax, dividend and real yields",
          ""
          "Prints what the Tools formulas form shows after Calculate. CODE and the inputs\n"
          "each formula needs:\n"
          "  fv   2000  Future Value                   --amount --rate --term\n"
          "  fva  2001  Future Value of an Annuity     --amount --rate --term\n"
          "  pv   2002  Present Value                  --amount --rate --term\n"
          "  pva  2003  Present Value of an Annuity    --amount --rate --term\n"
          "  after-tax            2004  After Tax Yield: --rate (current yield),\n"
          "                             --second-rate (marginal tax rate)\n"
          "  after-tax-inflation  2005  After Tax and Inflation Yield: --third-rate\n"
          "                             (inflation), --rate, --second-rate\n"
          "  dividend             2006  Dividend Yield: --amount (share price),\n"
          "                             --second-amount (dividend)\n"
          "  real-return          2007  Real Rate of Return: --rate (nominal),\n"
          "                             --second-rate (expected inflation)\n"
          "Amounts and rates (percent) are typed as in the edits (\"1,000\" is allowed) and\n"
          "used as the form shows them; the term is 1 to 10000 years. The inputs a formula\n"
          "does not use keep the form's placeholders. A result below 0.01 shows \"< 0.01\";\n"
          "one of 100,000,000,000.00 or more, or an infinite one, \"Out of Range\".\n"
          "Text output: the caption, the inputs as shown, result (its amount text) and\n"
          "display (what the result edit shows). With --json: formula, caption, result,\n"
          "text, display and inputs.",
          DeclareFormula, RunFormula };

extern const Command kBondCommand = { "bond", "bond cost, value after some years and return",
    ""
    "Prints what the bond form shows after Calculate: the cost today, the value after\n"
    "--years years and, for a coupon bond, the interest paid per period (halved for\n"
    "semi-annual coupons; cost and value always use yearly periods). A strip bond is\n"
    "priced at its coupon rate and has no current rate and no return; any CODE other\n"
    "than 14 (annual) and 15 (semi-annual) is a strip bond. A current rate of 0 prices\n"
    "the bond at par. Amounts and rates (percent) are typed as in the edits; the term\n"
    "is 1 to 100 years. Years beyond the term are taken as typed: the value is then\n"
    "worked out past maturity.\n"
    "With --json: frequency, cost, value, return (null for a strip bond) and texts\n"
    "(cost, value, return).",
    DeclareBond, RunBond };

} // namespace tallymere::cli
