#include <cctype>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/MortgageOptions.h"
#include "core/document/Codes.h"
#include "core/mortgage/LumpSum.h"
#include "core/mortgage/MortgageModel.h"
#include "core/mortgage/Refinance.h"
#include "core/support/AmountText.h"
#include "core/tools/LoanAnalysis.h"

// refinance, lump-sum and loan-compare: the mortgage form's Advanced models and the loan
// form's comparison, driven through the same model events as the forms.
namespace tallymere::cli {
namespace {

std::int32_t CountOption(const std::string& text)
{
    return static_cast<std::int32_t>(IntegerArgument(text, INT32_MIN, INT32_MAX));
}

// The mortgage form as `mortgage` opens it, handed over as its Advanced button hands it.
CurrentMortgage MortgageFromOptions(const Args& args)
{
    MortgageModel m;
    const MortgageModel::Display& d = OpenMortgageForm(args, false, m);
    const MortgageFigures f = m.Figures();
    return MakeCurrentMortgage(
        d.paymentText, d.rateText, f.payment, f.annualRate, f.isCanada, m.schedule());
}

#define TM_MORTGAGE_USAGE                                                                          \
    "MORTGAGE-OPTIONS are those of `mortgage` without --loan: --principal P --rate R\n"            \
    "--years Y [--frequency weekly|bi-weekly|monthly|CODE] [--country canada|us|CODE]\n"           \
    "[--solve payment|principal] [--payment X] [--start YYYY-MM-DD]; the mortgage is the\n"        \
    "one the mortgage form shows after Calculate.\n"

void Closed(Output& out, const std::string& message)
{
    out.Field("closed", true);
    if (!message.empty())
        out.Field("message", message);
}

void Count(JsonValue& root, std::string_view key, const std::optional<int>& value)
{
    if (value)
        root.Set(key, *value);
    else
        root.Set(key, nullptr);
}

void RunRefinance(const Args& args, Output& out)
{
    CurrentMortgage mortgage = MortgageFromOptions(args);
    // The document's first-run figures, as the form would open with them.
    RefinanceFigures figures;
    if (const auto v = args.Value("payments-made"))
        figures.paymentsMade = CountOption(*v);
    if (const auto v = args.Value("penalty-months"))
        figures.penaltyMonths = CountOption(*v);
    if (const auto v = args.Value("add-cost"))
        figures.addCost = AmountArgument(*v);
    const std::optional<double> newRate = args.Value("new-rate")
        ? std::optional(AmountArgument(*args.Value("new-rate")))
        : std::nullopt;

    RefinanceModel m(std::move(mortgage), figures);
    RefinanceDisplay d = m.Open();
    if (d.closed) {
        Closed(out, d.message);
        return;
    }
    if (newRate) {
        // Typed into "New Interest:" as its amount text, then the field is left.
        d = m.LeaveNewRate(
            { d.addCostText, FormatAmount(*newRate), m.paymentsMade(), m.penaltyMonths() });
    }

    if (out.json()) {
        JsonValue& root = out.root();
        root.Set("closed", false);
        root.Set("currentBalance", m.currentBalance());
        root.Set("penaltyTotal", m.penaltyTotal());
        root.Set("newBalance", m.newBalance());
        root.Set("newPayment", m.newPayment());
        root.Set("remaining", m.remaining());
        root.Set("totalSavings", m.totalSavings());
        if (m.maxRate())
            root.Set("maxRate", *m.maxRate());
        else
            root.Set("maxRate", nullptr);
        root.Set("paymentsMade", static_cast<int>(m.paymentsMade()));
        JsonValue& texts = root.Set("texts", JsonValue::Object());
        texts.Set("currentPayment", d.currentPaymentText);
        texts.Set("currentRate", d.currentRateText);
        texts.Set("currentBalance", d.currentBalanceText);
        texts.Set("addCost", d.addCostText);
        texts.Set("penaltyTotal", d.penaltyTotalText);
        texts.Set("newRate", d.newRateText);
        texts.Set("newPayment", d.newPaymentText);
        texts.Set("newBalance", d.newBalanceText);
        texts.Set("totalSavings", d.totalSavingsText);
        texts.Set("maxRate", d.maxRateText);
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

void RunLumpSum(const Args& args, Output& out)
{
    CurrentMortgage mortgage = MortgageFromOptions(args);
    const std::int32_t made = args.Value("payments-made")
        ? CountOption(*args.Value("payments-made"))
        : RefinanceFigures {}.paymentsMade;
    const std::optional<double> lumpSum = args.Value("lump-sum")
        ? std::optional(AmountArgument(*args.Value("lump-sum")))
        : std::nullopt;

    LumpSumModel m(std::move(mortgage), made);
    LumpSumDisplay d = m.Open();
    if (d.closed) {
        Closed(out, "");
        return;
    }
    if (lumpSum)
        d = m.LeaveLumpSum({ FormatAmount(*lumpSum), m.paymentsMade() });

    if (out.json()) {
        JsonValue& root = out.root();
        root.Set("closed", false);
        root.Set("currentBalance", m.currentBalance());
        root.Set("newBalance", m.newBalance());
        Count(root, "paymentsLeft", m.paymentsLeft());
        Count(root, "paymentsSaved", m.paymentsSaved());
        if (m.totalSavings())
            root.Set("totalSavings", *m.totalSavings());
        else
            root.Set("totalSavings", nullptr);
        root.Set("paymentsMade", static_cast<int>(m.paymentsMade()));
        JsonValue& texts = root.Set("texts", JsonValue::Object());
        texts.Set("lumpSum", d.lumpSumText);
        texts.Set("currentBalance", d.currentBalanceText);
        texts.Set("newBalance", d.newBalanceText);
        texts.Set("paymentsLeft", d.paymentsLeftText);
        texts.Set("paymentsSaved", d.paymentsSavedText);
        texts.Set("totalSavings", d.totalSavingsText);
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
    if (!key.empty())
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    return key;
}

void RunLoanCompare(const Args& args, Output& out)
{
    LoanAnalysisFigures figures = DefaultLoanAnalysisFigures();
    for (int i = 0; i < 2; ++i) {
        LoanOptionFigures& f = figures.options[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i + 1);
        if (const auto v = args.Value("mode" + n))
            f.mode = ModeOption(*v);
        if (const auto v = args.Value("principal" + n))
            f.principal = AmountArgument(*v);
        if (const auto v = args.Value("rebate" + n))
            f.rebate = AmountArgument(*v);
        if (const auto v = args.Value("term" + n))
            f.term = CountOption(*v);
        if (const auto v = args.Value("rate" + n))
            f.rate = AmountArgument(*v);
    }
    LoanAnalysisModel m(figures);
    const LoanAnalysisDisplay d = m.Open();

    if (out.json()) {
        JsonValue& list = out.root().Set("options", JsonValue::Array());
        for (int i = 0; i < 2; ++i) {
            const LoanOptionDisplay& o = d.options[static_cast<std::size_t>(i)];
            JsonValue option = JsonValue::Object();
            option.Set("mode", o.principalMode ? "principal" : "payment");
            option.Set("term", static_cast<int>(m.Option(i).term));
            option.Set("first", m.First(i));
            option.Set("second", m.Second(i));
            JsonValue& labels = option.Set("labels", JsonValue::Object());
            labels.Set("first", o.firstLabel);
            labels.Set("second", o.secondLabel);
            JsonValue& texts = option.Set("texts", JsonValue::Object());
            texts.Set("principal", o.principalText);
            texts.Set("rebate", o.rebateText);
            texts.Set("rate", o.rateText);
            texts.Set("first", o.firstText);
            texts.Set("second", o.secondText);
            list.Push(std::move(option));
        }
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const LoanOptionDisplay& o = d.options[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i + 1);
        out.Field("mode" + n, o.principalMode ? "principal" : "payment");
        out.Field("principal" + n, o.principalText);
        if (o.rebateVisible)
            out.Field("rebate" + n, o.rebateText);
        out.Field("term" + n, std::to_string(m.Option(i).term));
        out.Field("rate" + n, o.rateText);
        // The result's own label names its line: "payment1", "totalCost1", ...
        out.Field(LabelKey(o.firstLabel) + n, o.firstText);
        out.Field(LabelKey(o.secondLabel) + n, o.secondText);
    }
}

constexpr OptionSpec kRefinanceOptions[] = {
    TM_MORTGAGE_FORM_OPTIONS,
    { "payments-made", true },
    { "penalty-months", true },
    { "add-cost", true },
    { "new-rate", true },
};

constexpr OptionSpec kLumpSumOptions[] = {
    TM_MORTGAGE_FORM_OPTIONS,
    { "payments-made", true },
    { "lump-sum", true },
};

constexpr OptionSpec kLoanCompareOptions[] = {
    { "mode1", true },
    { "principal1", true },
    { "rebate1", true },
    { "term1", true },
    { "rate1", true },
    { "mode2", true },
    { "principal2", true },
    { "rebate2", true },
    { "term2", true },
    { "rate2", true },
};

} // namespace

extern const Command kRefinanceCommand = { "refinance", "refinance decision model of a mortgage",
    "usage: tallymere-calc refinance MORTGAGE-OPTIONS [--payments-made K]\n"
    "         [--penalty-months M] [--add-cost C] [--new-rate R] [--json]\n\n"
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
    kRefinanceOptions, RunRefinance };

extern const Command kLumpSumCommand = { "lump-sum", "lump-sum payment off a mortgage",
    "usage: tallymere-calc lump-sum MORTGAGE-OPTIONS [--payments-made K] [--lump-sum L]\n"
    "         [--json]\n\n"
    "Prints what the lump-sum form shows: the balance after K payments, the balance after\n"
    "the lump sum L (\"- \" and the excess when L is more than owed), the payments left at\n"
    "the same payment, the payments saved and the money saved.\n" TM_MORTGAGE_USAGE
    "Defaults: 24 payments made (limited to 0..the mortgage's payments), a lump sum of\n"
    "10,000. A mortgage whose rate shows \"0.0\" closes the form: closed is true.\n"
    "With --json: closed, currentBalance, newBalance (below zero when L is more than\n"
    "owed), paymentsLeft, paymentsSaved, totalSavings (the three null for a mortgage with\n"
    "no payment, where the fields stay empty), paymentsMade and texts (lumpSum,\n"
    "currentBalance, newBalance, paymentsLeft, paymentsSaved, totalSavings).",
    kLumpSumOptions, RunLumpSum };

extern const Command kLoanCompareCommand = { "loan-compare", "two loan offers side by side",
    "usage: tallymere-calc loan-compare [--mode1 payment|principal] [--principal1 P]\n"
    "         [--rebate1 R] [--term1 N] [--rate1 I] [--mode2 ...] [--principal2 ...]\n"
    "         [--rebate2 ...] [--term2 ...] [--rate2 ...] [--json]\n\n"
    "Prints what the Loan Analysis form shows for its two options. In payment mode: the\n"
    "monthly payment of P less the rebate R over N months at I % a year, and the total\n"
    "cost. In principal mode P is the monthly payment (as the form's field is): the total\n"
    "paid and the equivalent loan. Terms are limited to 1..120 months. An option not\n"
    "given takes the first-run offer (16,500 over 20 months at 24 %; 14,400 over 24\n"
    "months at 36 %; no rebate, payment mode).\n"
    "With --json: options, two objects of mode, term, first and second (the numbers of\n"
    "the two result edits), labels (first, second) and texts (principal, rebate, rate,\n"
    "first, second).",
    kLoanCompareOptions, RunLoanCompare };

} // namespace tallymere::cli
