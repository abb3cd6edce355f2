/*
 * Builds the input figures of a form from command-line options, opens the form's model on them and
 * prints the result, either as one JSON object or as text lines. The two mortgage-based commands
 * first open the mortgage form on the same arguments and hand its outcome to their own model,
 * whose display may say that the form closed at once. An option that stands for typing into an
 * open form is applied after Open through the model's Leave call, and the display this returns
 * replaces the first. The Command objects at the end tie each command name to its help text,
 * declare function and run function.
 */
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "cli/MortgageOptions.h"
#include "core/document/Codes.h"
#include "core/mortgage/LumpSumFields.h"
#include "core/mortgage/MortgageModel.h"
#include "core/mortgage/RefinanceFields.h"
#include "core/support/AmountText.h"
#include "core/tools/LoanAnalysisFields.h"

// refinance, lump-sum and loan-compare: the mortgage form's Advanced models and the loan
// form's comparison, driven through the same model events as the forms.
namespace tallymere::cli {
namespace {

// The mortgage form as `mortgage` opens it, handed over as its Advanced button hands it.
CurrentMortgage MortgageFromOptions(const Args& args)
{
    MortgageModel m;
    // m goes in fresh and is read back below through Figures() and schedule(), so the form must be
    // opened before either of them is asked.
    const MortgageModel::Display& d = OpenMortgageForm(args, false, m);
    const MortgageFigures f = m.Figures();
    CurrentMortgage mortgage = MakeCurrentMortgage(
        d.paymentText, d.rateText, f.payment, f.annualRate, f.isCanada, m.schedule());
    // The flag is not among the arguments of MakeCurrentMortgage, so it is carried over by hand;
    // without this line the Advanced model would not learn what the mortgage form worked with.
    mortgage.canadianExact = f.canadianExact;
    return mortgage;
}

// An Advanced form's own figures: the document's first-run ones, as the form would open
// with them, each option given replacing one.
template <typename Figures> Figures FormFigures(const Args& args, FieldTable<Figures> table)
{
    // The defaults are the ones the Figures type gives itself when default-constructed, so a
    // default changed there changes the command with it.
    Figures figures;
    ReadFieldOptions<Figures>(args, table, figures);
    return figures;
}

// The mortgage form's options, then the Advanced form's own.
template <typename Figures, const auto& Table> void DeclareAdvancedForm(CommandOptions& o)
{
    // Both sets of options land on the same subcommand, so an Advanced field must not reuse the
    // option name of a mortgage field.
    DeclareMortgageForm(o);
    DeclareFieldOptions<Figures>(o, Table);
}

// A macro rather than a constant, because adjacent string literals can be joined into one help
// text only when they are literals at compile time.
#define TM_MORTGAGE_USAGE                                                                          \
    "The mortgage is the one the mortgage form shows after Calculate with the options of\n"        \
    "`mortgage` (without --loan).\n"

// Prints the whole result of a form that closed at once; the callers return straight after it. An
// empty message leaves its field out, which is how the lump-sum form reports.
void Closed(Output& out, const std::string& message)
{
    out.Field("closed", true);
    if (!message.empty())
        out.Field("message", message);
}

// An empty count is stored as JSON null instead of being left out, so the key is there either way
// and a script can tell "no value" from a misspelt name.
void Count(JsonValue& root, std::string_view key, const std::optional<int>& value)
{
    if (value)
        root[std::string(key)] = *value;
    else
        root[std::string(key)] = nullptr;
}

// Takes the form's figures from the field table, but reads new-rate by hand, as DeclareRefinance
// declares it by hand. The model is opened first and the rate then entered as an edit, so without
// the option the rate the model opened with stays in force.
void RunRefinance(const Args& args, Output& out)
{
    const RefinanceFigures figures = FormFigures<RefinanceFigures>(args, kRefinanceFields);
    // An empty optional means that the option was not given; a given 0 is still a value and goes
    // on to LeaveNewRate.
    const std::optional<double> newRate = args.Value("new-rate")
        ? std::optional(AmountArgument(*args.Value("new-rate")))
        : std::nullopt;

    RefinanceModel m(MortgageFromOptions(args), figures);
    RefinanceDisplay d = m.Open();
    // This test comes before the rate is entered and before figures are read, since a closed form
    // has only its message to give.
    if (d.closed) {
        Closed(out, d.message);
        return;
    }
    // The event carries the state of four edits, so the cost, the payments made and the penalty
    // months are passed back as opened and only the rate differs. The number travels as amount
    // text of two decimals: a rate of 7.126 reaches the model as "7.13".
    if (newRate) {
        // Typed into "New Interest:" as its amount text, then the field is left.
        d = m.LeaveNewRate(
            { d.addCostText, FormatAmount(*newRate), m.paymentsMade(), m.penaltyMonths() });
    }

    // The numbers come from the model and the texts from d. Both are read after LeaveNewRate, so
    // they describe the same state of the form.
    if (out.json()) {
        JsonValue& root = out.root();
        root["closed"] = false;
        root["currentBalance"] = m.currentBalance();
        root["penaltyTotal"] = m.penaltyTotal();
        root["newBalance"] = m.newBalance();
        root["newPayment"] = m.newPayment();
        root["remaining"] = m.remaining();
        root["totalSavings"] = m.totalSavings();
        if (m.maxRate())
            root["maxRate"] = *m.maxRate();
        else
            root["maxRate"] = nullptr;
        // Read back from the model and not from figures, since K is limited to the mortgage's
        // payments: 400 given for a mortgage of 360 payments comes out as 360.
        root["paymentsMade"] = static_cast<int>(m.paymentsMade());
        JsonValue& texts = root["texts"] = JsonValue::object();
        texts["currentPayment"] = d.currentPaymentText;
        texts["currentRate"] = d.currentRateText;
        texts["currentBalance"] = d.currentBalanceText;
        texts["addCost"] = d.addCostText;
        texts["penaltyTotal"] = d.penaltyTotalText;
        texts["newRate"] = d.newRateText;
        texts["newPayment"] = d.newPaymentText;
        texts["newBalance"] = d.newBalanceText;
        texts["totalSavings"] = d.totalSavingsText;
        texts["maxRate"] = d.maxRateText;
        return;
    }
    out.Field("currentPayment", d.currentPaymentText);
    out.Field("currentRate", d.currentRateText);
    out.Field("currentBalance", d.currentBalanceText);
    out.Field("addCost", d.addCostText);
    out.Field("paymentsMade", std::to_string(m.paymentsMade()));
    out.Field("penaltyMonths", std::to_string(m.penaltyMonths()));
    out.Field("penaltyTotal", d.penaltyTotalText);
    out.Field("maxRate", d.maxRateText);
    out.Field("newRate", d.newRateText);
    out.Field("newPayment", d.newPaymentText);
    out.Field("newBalance", d.newBalanceText);
    out.Field("remaining", std::to_string(m.remaining()));
    out.Field("totalSavings", d.totalSavingsText);
}

// Only paymentsMade is given to the model's constructor. The lump sum follows as typed text once
// the form is open, and just when its option was given; otherwise the amount the model opened with
// stands.
void RunLumpSum(const Args& args, Output& out)
{
    // figures.lumpSum holds a default when the option is absent, so the number alone cannot tell
    // whether the user gave one. That is why the option's text is looked up again further down.
    const LumpSumFigures figures = FormFigures<LumpSumFigures>(args, kLumpSumFields);
    LumpSumModel m(MortgageFromOptions(args), figures.paymentsMade);
    LumpSumDisplay d = m.Open();
    if (d.closed) {
        Closed(out, "");
        return;
    }
    // Typed into "Lump Sum:" as its amount text, then the field is left.
    if (FieldOptionText<LumpSumFigures>(args, kLumpSumFields, &LumpSumFigures::lumpSum))
        d = m.LeaveLumpSum({ FormatAmount(figures.lumpSum), m.paymentsMade() });

    if (out.json()) {
        JsonValue& root = out.root();
        root["closed"] = false;
        root["currentBalance"] = m.currentBalance();
        // A lump sum above the debt makes this number negative: 10,000 paid off a balance of 9,000
        // gives -1000, while the text for the same state is "- " followed by the excess.
        root["newBalance"] = m.newBalance();
        Count(root, "paymentsLeft", m.paymentsLeft());
        Count(root, "paymentsSaved", m.paymentsSaved());
        if (m.totalSavings())
            root["totalSavings"] = *m.totalSavings();
        else
            root["totalSavings"] = nullptr;
        root["paymentsMade"] = static_cast<int>(m.paymentsMade());
        JsonValue& texts = root["texts"] = JsonValue::object();
        texts["lumpSum"] = d.lumpSumText;
        texts["currentBalance"] = d.currentBalanceText;
        texts["newBalance"] = d.newBalanceText;
        texts["paymentsLeft"] = d.paymentsLeftText;
        texts["paymentsSaved"] = d.paymentsSavedText;
        texts["totalSavings"] = d.totalSavingsText;
        return;
    }
    out.Field("currentPayment", d.currentPaymentText);
    out.Field("currentRate", d.currentRateText);
    out.Field("currentBalance", d.currentBalanceText);
    out.Field("paymentsMade", std::to_string(m.paymentsMade()));
    out.Field("lumpSum", d.lumpSumText);
    out.Field("newBalance", d.newBalanceText);
    out.Field("paymentsLeft", d.paymentsLeftText);
    out.Field("paymentsSaved", d.paymentsSavedText);
    out.Field("totalSavings", d.totalSavingsText);
}

// Compares the exact lower-case words, so "Payment" is refused. It serves twice:
// DeclareLoanCompare uses it as a check for its exception alone, and RunLoanCompare uses the value
// it returns.
LoanAnalysisMode ModeOption(const std::string& text)
{
    if (text == "payment")
        return kCalculatePayment;
    if (text == "principal")
        return kCalculatePrincipal;
    throw UsageError("bad mode " + Quoted(text) + ": payment or principal");
}

// "Equivalent Loan:" as the key "equivalentLoan".
std::string LabelKey(const std::string& label)
{
    std::string key;
    for (const char c : label) {
        if (c != ' ' && c != ':')
            key += c;
    }
    // The guard keeps key[0] valid when a label holds nothing but spaces and colons. The cast to
    // unsigned char is needed because std::tolower is undefined for a negative char.
    if (!key.empty())
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    return key;
}

// Both offers start from their default figures and each given option replaces one. The mode is a
// word on the command line but an integer in the figures, so the loop passes it by and ModeOption
// translates it afterwards.
void RunLoanCompare(const Args& args, Output& out)
{
    LoanAnalysisFigures figures = DefaultLoanAnalysisFigures();
    for (std::size_t i = 0; i < figures.options.size(); ++i) {
        LoanOptionFigures& f = figures.options[i];
        // The table is asked for by index because both offers' options live on one command and
        // need names of their own, while the members they fill are the same.
        const FieldTable<LoanOptionFigures> table = LoanOptionFields(i);
        for (const FieldSpec<LoanOptionFigures>& field : table) {
            if (field.integer != &LoanOptionFigures::mode)
                ReadFieldOption(args, field, f);
        }
        if (const auto v = FieldOptionText(args, table, &LoanOptionFigures::mode))
            f.mode = ModeOption(*v);
    }
    LoanAnalysisModel m(figures);
    const LoanAnalysisDisplay d = m.Open();

    if (out.json()) {
        JsonValue& list = out.root()["options"] = JsonValue::array();
        for (int i = 0; i < 2; ++i) {
            const LoanOptionDisplay& o = d.options[static_cast<std::size_t>(i)];
            JsonValue option = JsonValue::object();
            option["mode"] = o.principalMode ? "principal" : "payment";
            // The term is read back from the model, as terms are limited to 1..120 months: 200
            // given comes out as 120.
            option["term"] = static_cast<int>(m.Option(i).term);
            option["first"] = m.First(i);
            option["second"] = m.Second(i);
            JsonValue& labels = option["labels"] = JsonValue::object();
            labels["first"] = o.firstLabel;
            labels["second"] = o.secondLabel;
            JsonValue& texts = option["texts"] = JsonValue::object();
            texts["principal"] = o.principalText;
            texts["rebate"] = o.rebateText;
            texts["rate"] = o.rateText;
            texts["first"] = o.firstText;
            texts["second"] = o.secondText;
            // labels and texts refer into option, so it is moved into the list only after both
            // have been filled.
            list.push_back(std::move(option));
        }
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const LoanOptionDisplay& o = d.options[static_cast<std::size_t>(i)];
        // Offers are counted from 0 in the model and the display but from 1 in the output, so
        // index 1 prints principal2, term2 and so on.
        const std::string n = std::to_string(i + 1);
        out.Field("mode" + n, o.principalMode ? "principal" : "payment");
        out.Field("principal" + n, o.principalText);
        // The text output follows the form and drops the rebate line where the edit is hidden; the
        // JSON output gives the rebate text in either case.
        if (o.rebateVisible)
            out.Field("rebate" + n, o.rebateText);
        out.Field("term" + n, std::to_string(m.Option(i).term));
        out.Field("rate" + n, o.rateText);
        // The result's own label names its line: "payment1", "totalCost1", ...
        out.Field(LabelKey(o.firstLabel) + n, o.firstText);
        out.Field(LabelKey(o.secondLabel) + n, o.secondText);
    }
}

void DeclareRefinance(CommandOptions& o)
{
    DeclareAdvancedForm<RefinanceFigures, kRefinanceFields>(o);
    o.Value("new-rate", "RATE", "the new yearly rate in percent", CheckAmount);
}

// Has to treat the mode field the way RunLoanCompare does: both pick it out by comparing the
// member pointer and leave the other fields to the generic table code. The lambda drops the value
// ModeOption returns, as a check only needs it to throw.
void DeclareLoanCompare(CommandOptions& o)
{
    // The Loan Analysis form's two options, the same edits each.
    for (std::size_t i = 0; i < 2; ++i) {
        for (const FieldSpec<LoanOptionFigures>& f : LoanOptionFields(i)) {
            if (f.integer == &LoanOptionFigures::mode)
                DeclareFieldOption(o, f, [](const std::string& t) { ModeOption(t); });
            else
                DeclareFieldOption(o, f);
        }
    }
}

} // namespace

// extern is required here: a const object at namespace scope otherwise has internal linkage, and
// the command table in Cli.cpp could not link to it.
extern const Command kRefinanceCommand = { "refinance", "refinance decision model of a mortgage",
    ""
    "Prints what the refinance form shows: the balance after K payments, the penalty\n"
    "(M months of interest at a twelfth of the rate, plus the costs C), the new balance,\n"
    "the payment at the new rate R over the payments left, the total savings (\"-\" for a\n"
    "loss) and the highest rate at which refinancing does not raise the "
    "payment.\n" TM_MORTGAGE_USAGE
    "Defaults: 24 payments made, 6 penalty months, 500 costs, a new rate one below the\n"
    "mortgage's. K is limited to 0..the mortgage's payments. A mortgage whose rate shows\n"
    "\"0.0\" closes the form at once: closed is true and the message is all.\n"
    "With --json: closed, currentBalance, penaltyTotal, newBalance, newPayment, remaining,\n"
    "totalSavings, maxRate (null when no rate from 0 up keeps the payment), paymentsMade\n"
    "and texts (currentPayment, currentRate, currentBalance, addCost, penaltyTotal,\n"
    "newRate, newPayment, newBalance, totalSavings, maxRate) as the edits show them.",
    DeclareRefinance, RunRefinance };

// The declare function is the template instance itself, since this command has no option beyond
// the two field tables.
extern const Command kLumpSumCommand = { "lump-sum", "lump-sum payment off a mortgage",
    ""
    "Prints what the lump-sum form shows: the balance after K payments, the balance after\n"
    "the lump sum L (\"- \" and the excess when L is more than owed), the payments left at\n"
    "the same payment, the payments saved and the money saved.\n" TM_MORTGAGE_USAGE
    "Defaults: 24 payments made (limited to 0..the mortgage's payments), a lump sum of\n"
    "10,000. A mortgage whose rate shows \"0.0\" closes the form: closed is true.\n"
    "With --json: closed, currentBalance, newBalance (below zero when L is more than\n"
    "owed), paymentsLeft, paymentsSaved, totalSavings (the three null for a mortgage with\n"
    "no payment, where the fields stay empty), paymentsMade and texts (lumpSum,\n"
    "currentBalance, newBalance, paymentsLeft, paymentsSaved, totalSavings).",
    DeclareAdvancedForm<LumpSumFigures, kLumpSumFields>, RunLumpSum };

// The offers quoted in this text are typed in, not built from DefaultLoanAnalysisFigures, so a
// change to those figures has to be carried over by hand.
extern const Command kLoanCompareCommand = { "loan-compare", "two loan offers side by side",
    ""
    "Prints what the Loan Analysis form shows for its two options. In payment mode: the\n"
    "monthly payment of P less the rebate R over N months at I % a year, and the total\n"
    "cost. In principal mode P is the monthly payment (as the form's field is): the total\n"
    "paid and the equivalent loan. Terms are limited to 1..120 months. An option not\n"
    "given takes the first-run offer (16,500 over 20 months at 24 %; 14,400 over 24\n"
    "months at 36 %; no rebate, payment mode).\n"
    "With --json: options, two objects of mode, term, first and second (the numbers of\n"
    "the two result edits), labels (first, second) and texts (principal, rebate, rate,\n"
    "first, second).",
    DeclareLoanCompare, RunLoanCompare };

} // namespace tallymere::cli
