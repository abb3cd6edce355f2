/*
 * Computes a wizard result page from command-line texts. The texts are fed to a WizardInputModel,
 * the values it accepted go to ComputeWizardResult, and the result is written either as JSON or as
 * labelled lines. The page chosen decides whether the amount is a principal or a payment. The
 * page, frequency and country converters serve twice: as option checks, where only their throwing
 * matters, and again in the run for their value.
 */
#include <climits>
#include <cstdint>
#include <string>

#include "cli/Commands.h"
#include "core/document/Codes.h"
#include "core/mortgage/Amortization.h"
#include "core/wizard/Wizard.h"

namespace tallymere::cli {
namespace {

// The page is named after the figure worked out, so mortgage-payment expects a principal as its
// amount. An unknown name throws, which lets DeclareWizard use this as a check; a new page needs
// adding here, in the message and in the option's help.
WizardForm PageArgument(const std::string& text)
{
    if (text == "mortgage-payment")
        return WizardForm::MortgagePaymentResult;
    if (text == "mortgage-principal")
        return WizardForm::MortgagePrincipalResult;
    if (text == "loan-payment")
        return WizardForm::LoanPaymentResult;
    if (text == "loan-principal")
        return WizardForm::LoanPrincipalResult;
    throw UsageError("bad page " + Quoted(text)
        + ": mortgage-payment, mortgage-principal, loan-payment or loan-principal");
}

void DeclareWizard(CommandOptions& o)
{
    o.Value("page", "PAGE", "mortgage-payment, mortgage-principal, loan-payment or loan-principal",
         [](const std::string& t) { PageArgument(t); })
        .Required();
    o.Value("amount", "AMOUNT", "the principal (payment pages) or the payment", CheckAmount)
        .Required();
    o.Value("rate", "RATE", "the yearly rate in percent, 0.1 to 100", CheckAmount).Required();
    // The years have no check of their own here; a bad text is refused when RunWizardPage hands it
    // to the input model.
    o.Value("years", "YEARS", "the term in years, brought into 1..30").Required();
    o.Value("frequency", "weekly|bi-weekly|monthly|CODE", "how often a payment is made",
        [](const std::string& t) { FrequencyArgument(t); });
    o.Value("country", "canada|us|CODE", "canada compounds a mortgage rate twice a year",
        [](const std::string& t) { CountryArgument(t); });
}

void RunWizardPage(const Args& args, Output& out)
{
    const WizardForm page = PageArgument(args.Required("page"));
    // Value is empty when the option was not given, so it is tested before being dereferenced.
    const std::int32_t frequency
        = args.Value("frequency") ? FrequencyArgument(*args.Value("frequency")) : kMonthly;
    const std::int32_t country
        = args.Value("country") ? CountryArgument(*args.Value("country")) : kCanada;

    // The values go through the input page as the user would type them there.
    const std::string amountText = args.Required("amount");
    const std::string rateText = args.Required("rate");
    const std::string yearsText = args.Required("years");
    // Both results are dropped; the calls are there to throw on a bad text. They must come before
    // Accept, because any refusal other than a rate out of range is reported below as bad years.
    AmountArgument(amountText);
    AmountArgument(rateText);
    WizardInputModel input;
    input.Open(0, 1, 0);
    // The order is rate, years, amount, unlike the order of the options. All three are strings, so
    // a swap would still compile. A returned value means refusal.
    if (const auto refused = input.Accept({ rateText, yearsText, amountText })) {
        if (refused->refusal == WizardInputModel::Refusal::RateOutOfRange)
            throw UsageError("bad rate " + Quoted(rateText) + ": a number between "
                + kWizardMinRateText + " and " + kWizardMaxRateText);
        throw UsageError("bad years " + Quoted(yearsText) + ": a whole number");
    }
    // A zero amount is stopped here, after Accept, so that the computation does not start from it.
    if (input.givenAmount() == 0)
        throw UsageError("bad amount " + Quoted(amountText) + ": 0.10 or more");

    // The figures are read back from the model instead of being parsed again from the texts, so
    // the result rests on what the input page kept.
    const WizardResult r = ComputeWizardResult(page, frequency, input.termYears(),
        input.givenAmount(), input.annualRate(), IsCanada(country));
    if (out.json()) {
        JsonValue& root = out.root();
        root["result"] = r.computedResult;
        // Binding by reference matters: a plain copy would take the texts below and leave the
        // object inside root empty.
        JsonValue& texts = root["texts"] = JsonValue::object();
        texts["result"] = r.resultText;
        texts["given"] = r.givenText;
        texts["rate"] = r.rateText;
        texts["term"] = r.termText;
        // The period key stays present as null on principal pages, so the set of keys is the same
        // for every page.
        texts["period"] = r.periodText ? JsonValue(*r.periodText) : JsonValue(nullptr);
        return;
    }
    // A period text marks a payment page, and the labels swap on it: loan-payment prints
    // principal, rate, term, payment, period, while loan-principal prints payment, rate, term,
    // principal.
    const bool paymentPage = r.periodText.has_value();
    out.Field(paymentPage ? "principal" : "payment", r.givenText);
    out.Field("rate", r.rateText);
    out.Field("term", r.termText);
    out.Field(paymentPage ? "payment" : "principal", r.resultText);
    if (paymentPage)
        out.Field("period", *r.periodText);
}

} // namespace

extern const Command kWizardCommand
    = { "wizard", "the wizard's result page: a payment or a principal from three figures",
          "Shows the wizard's result page as it opens after its input page took these\n"
          "values. PAGE is mortgage-payment or loan-payment (A is the principal, the payment\n"
          "is worked out) or mortgage-principal or loan-principal (A is the payment). The\n"
          "rate must lie between 0.1 and 100 percent and the amount be at least 0.10; the\n"
          "years are brought into 1..30. Mortgage pages treat a Canadian rate (the default\n"
          "country) as compounded twice a year; loan pages never do. The frequency defaults\n"
          "to monthly.\n"
          "\n"
          "JSON: result, texts {result, given, rate, term, period} (period null on the\n"
          "principal pages).",
          DeclareWizard, RunWizardPage };

} // namespace tallymere::cli
