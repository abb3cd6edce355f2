/*
 * Runs a question-and-answer wizard that works out a mortgage or loan payment from its principal,
 * or the principal from its payment, or passes the user on to another calculator. RunWizard
 * repeats rounds from the welcome page, and RunWizardStep shows one page through the host and
 * returns the next step number, which NextWizardStep looks up in the kSteps table. Pages share the
 * ViewWorkingCopy: input pages write their term, amount and rate there, and the result pages read
 * them back for ComputeWizardResult. The host copies the document into the working copy before
 * each round's welcome page and back when the round ends.
 */
#include "core/wizard/Wizard.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/document/Codes.h"
#include "core/mortgage/Amortization.h"
#include "core/support/AmountText.h"
#include "core/support/IntegerText.h"
#include "core/support/SpinPosition.h"

namespace tallymere {

namespace {

// A code missing from this list takes the Task row's own next step, 102, which starts the loan
// pages.
constexpr WizardChoice kTaskChoices[] = {
    { kWizardTaskSavings, 402 },
    { kWizardTaskBond, 202 },
    { kWizardTaskRetirement, 302 },
    { kWizardTaskMortgage, 2 },
};
// Solving for the payment leads to step 3 and so to the page asking for the principal; any other
// code takes the row's next step, 13, towards the page asking for the payment. The loan list below
// works alike with 103 and 113.
constexpr WizardChoice kMortgageSolveFor[] = { { kWizardSolvePayment, 3 } };
constexpr WizardChoice kLoanSolveFor[] = { { kWizardSolvePayment, 103 } };

// A result page's Next (only Enter in its edit gives one) leads to the step after it,
// which the table does not have, so the wizard starts again: kWizardRestart says so.
constexpr WizardStep kSteps[] = {
    { 1, WizardForm::Task, kWizardRestart, 102, kTaskChoices, std::size(kTaskChoices) },
    { 2, WizardForm::SolveFor, 1, 13, kMortgageSolveFor, std::size(kMortgageSolveFor) },
    { 3, WizardForm::Frequency, 2, 4 },
    { 4, WizardForm::MortgagePrincipalInput, 3, 5 },
    { 5, WizardForm::MortgagePaymentResult, 4, kWizardRestart },
    { 13, WizardForm::Frequency, 2, 14 },
    { 14, WizardForm::MortgagePaymentInput, 13, 15 },
    { 15, WizardForm::MortgagePrincipalResult, 14, kWizardRestart },
    { 102, WizardForm::SolveFor, 1, 113, kLoanSolveFor, std::size(kLoanSolveFor) },
    { 103, WizardForm::LoanPrincipalInput, 102, 104 },
    { 104, WizardForm::LoanPaymentResult, 103, kWizardRestart },
    { 113, WizardForm::LoanPaymentInput, 102, 114 },
    { 114, WizardForm::LoanPrincipalResult, 113, kWizardRestart },
    { 202, WizardForm::Bonds, kWizardEnd, kWizardEnd },
    { 302, WizardForm::Retirement, kWizardEnd, kWizardEnd },
    { 402, WizardForm::Savings, kWizardEnd, kWizardEnd },
};

// These forms have no page in the wizard: RunWizardStep runs a command for them and ends, and
// NextWizardStep ends whatever the outcome.
bool IsHandOver(WizardForm form)
{
    return form == WizardForm::Bonds || form == WizardForm::Retirement
        || form == WizardForm::Savings;
}

// Takes 64 bits so that a parsed integer can be limited before it is narrowed: 0 and negative
// terms become 1, and terms above kMaxTermYears become that maximum.
std::int32_t LimitTerm(std::int64_t term)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(term, 1, kMaxTermYears));
}

// The whole text as a decimal number.
std::optional<double> WholeDecimal(std::string_view text)
{
    // Spaces and tabs may follow the number, but nothing else: "7.5 " gives 7.5, while "7.5x"
    // leaves "x" over and gives nullopt, as does text where no number was read.
    std::size_t used = 0;
    const double value = ParseCNumber(text, &used);
    std::string_view rest = text.substr(used);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    if (used == 0 || !rest.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string IntegerText(std::int64_t value)
{
    return std::to_string(value);
}

} // namespace

const WizardStep* FindWizardStep(int step)
{
    for (const WizardStep& row : kSteps) {
        if (row.step == step)
            return &row;
    }
    return nullptr;
}

// An unknown step restarts the wizard. Otherwise the outcome decides first, and only Next looks at
// the choice code: at step 2 kWizardSolvePayment gives 3 and another code gives 13, from where
// Back returns to 2.
int NextWizardStep(int step, WizardOutcome outcome, std::int32_t choiceCode)
{
    const WizardStep* row = FindWizardStep(step);
    if (!row)
        return kWizardRestart;
    if (IsHandOver(row->form))
        return kWizardEnd;
    switch (outcome) {
    case WizardOutcome::Cancel:
    case WizardOutcome::OpenForm:
        return kWizardEnd;
    case WizardOutcome::Back:
        return row->back;
    case WizardOutcome::Next:
        break;
    }
    // Rows without choices skip this loop, so the frequency picked at step 3 or 13 does not affect
    // where the wizard goes.
    for (int i = 0; i < row->choiceCount; ++i) {
        if (row->choices[i].code == choiceCode)
            return row->choices[i].step;
    }
    return row->next;
}

// RunWizardStep takes a page that its switch does not handle and that is not listed here for a
// result page, so a new input form must be added here and in InputFieldsOf, whose default is the
// loan payment page.
bool IsWizardInputPage(WizardForm form)
{
    return form == WizardForm::MortgagePrincipalInput || form == WizardForm::MortgagePaymentInput
        || form == WizardForm::LoanPrincipalInput || form == WizardForm::LoanPaymentInput;
}

bool IsWizardResultPage(WizardForm form)
{
    return form == WizardForm::MortgagePaymentResult || form == WizardForm::MortgagePrincipalResult
        || form == WizardForm::LoanPaymentResult || form == WizardForm::LoanPrincipalResult;
}

bool IsWizardMortgagePage(WizardForm form)
{
    return form == WizardForm::MortgagePrincipalInput || form == WizardForm::MortgagePaymentInput
        || form == WizardForm::MortgagePaymentResult || form == WizardForm::MortgagePrincipalResult;
}

// The members keep the values as given while the edits show limited ones, so the two can differ
// until the edits are left or accepted: a term of 0 stays 0 in the member but shows as 1.
void WizardInputModel::Open(double annualRate, std::int32_t termYears, double givenAmount)
{
    rate = annualRate;
    term = termYears;
    amount = givenAmount;
    // The spin positions: the whole part of the rate within 1..100, the term within 1..30.
    // A rate that is not finite stands at the lowest position.
    shown.rateText
        = IntegerText(std::max(1, RateSpinPosition(annualRate, 1, 100, InfiniteRate::ShowsZero)));
    shown.termText = IntegerText(LimitTerm(termYears));
    shown.amountText = FormatAmountOrBlank(givenAmount);
}

// A whole number outside the allowed terms is not refused but moved to the nearest limit, and the
// edit then shows the limited value. On a refusal both the term and its shown text stay as they
// were.
std::optional<WizardInputModel::Refused> WizardInputModel::LeaveTerm(const Inputs& inputs)
{
    const auto value = ParseIntegerText(inputs.termText, INT32_MIN, INT32_MAX);
    if (!value)
        return Refused { Refusal::TermNotInteger, Field::Term };
    term = LimitTerm(*value);
    shown.termText = IntegerText(term);
    return std::nullopt;
}

void WizardInputModel::LeaveAmount(const Inputs& inputs)
{
    // An empty edit is read as 0.001 rather than as no input.
    const std::string typed = inputs.amountText.empty() ? std::string("0.001") : inputs.amountText;
    const std::string text = FormatAmountOrBlank(ParseAmount(typed));
    // A single space is the formatter's blank; the previous amount and its shown text are then
    // kept.
    if (text == " ")
        return;
    shown.amountText = text;
    // Parsing the formatted text again, not the typed one, makes the stored amount equal to what
    // the edit shows.
    amount = ParseAmount(text);
}

std::optional<WizardInputModel::Refused> WizardInputModel::Accept(const Inputs& inputs)
{
    // What the page passes on is what its edits show: the amount and the term are
    // settled first, also when the page ends by Enter without leaving the edit.
    LeaveAmount(inputs);
    // The rate is checked before the term is settled, so a bad rate leaves the term untouched. The
    // amount has already been taken by then and stays changed even when the page is refused.
    const auto parsedRate = WholeDecimal(inputs.rateText);
    if (!parsedRate || *parsedRate < kWizardMinRate || *parsedRate > kWizardMaxRate)
        return Refused { Refusal::RateOutOfRange, Field::Rate };
    if (auto refused = LeaveTerm(inputs))
        return refused;
    // Stored last, so a refusal of either field leaves the earlier rate in place.
    rate = *parsedRate;
    return std::nullopt;
}

// Puts the point before the last two digits, with no zero ahead of it: digits "725" give "7.25",
// and a lone "5" is padded to "05" and gives ".05". A negative rate whose digits come to ".00"
// loses its minus sign.
std::string WizardRateText(double annualRate)
{
    std::string digits = HundredthsDigits(annualRate);
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    digits.insert(digits.size() - 2, ".");
    return (annualRate < 0 && digits != ".00" ? "-" : "") + digits;
}

// Solves the level-payment annuity for the payment on the two payment pages and for the principal
// on the others. computedResult is left unrounded, and that is the number RunWizardStep stores;
// the texts are for display.
WizardResult ComputeWizardResult(WizardForm form, std::int32_t frequencyCode,
    std::int32_t termYears, double givenAmount, double annualRate, bool isCanada,
    bool canadianExact)
{
    const bool paymentPage
        = form == WizardForm::MortgagePaymentResult || form == WizardForm::LoanPaymentResult;
    const int n = PeriodsPerYear(frequencyCode);
    const std::int32_t years = LimitTerm(termYears);
    // The country counts on mortgage pages only; a loan page passes false here even when isCanada
    // is set.
    const double j = MortgageNominalPercent(
        annualRate, n, IsWizardMortgagePage(form) && isCanada, canadianExact);
    const double f = j * 0.01;
    const int count = n * years;
    // (1 + f/n)^N by repeated multiplication, as the pages always worked it out.
    const double step = 1 + f / n;
    // g starts at one factor, so the loop multiplies count - 1 times: 12 periods over 25 years
    // give 300 periods and 299 multiplications.
    double g = step;
    for (int i = 1; i < count; ++i)
        g *= step;

    // f is a rate per year, so (1 - 1/g) / f is the annuity factor divided by n, and n makes up
    // for it. With f = 0.12, n = 12 and one year, g is about 1.1268 and the quotient about 0.9379,
    // so 1000 borrowed costs about 88.85 a month.
    WizardResult result;
    if (paymentPage)
        result.computedResult = givenAmount / ((1 - 1 / g) / f) / n;
    else
        result.computedResult = n * (givenAmount * ((1 - 1 / g) / f));
    result.resultText = ResultAmountOrBlank(result.computedResult);
    result.givenText = FormatAmountOrBlank(givenAmount);
    result.rateText = WizardRateText(annualRate);
    result.termText = IntegerText(years);
    if (paymentPage) {
        switch (frequencyCode) {
        case kWeekly:
            result.periodText = "per week.";
            break;
        case kBiWeekly:
            result.periodText = "bi-weekly.";
            break;
        case kMonthly:
            result.periodText = "per month.";
            break;
        default:
            result.periodText = "";
            break;
        }
    }
    return result;
}

namespace {

// Points into the working copy, so RunWizardStep can open a page from these fields and write its
// answers back to the same place.
struct InputFields
{
    std::int32_t* term;
    double* amount;
    double* rate;
    bool storeAtOnce; // the mortgage input pages store the working copy when they end
};

InputFields InputFieldsOf(WizardForm form, ViewWorkingCopy& work)
{
    switch (form) {
    case WizardForm::MortgagePrincipalInput:
        return { &work.mainTerm, &work.mainPrincipal, &work.mainInterest, true };
    case WizardForm::MortgagePaymentInput:
        return { &work.mainTerm, &work.mainPayment, &work.mainInterest, true };
    case WizardForm::LoanPrincipalInput:
        return { &work.loanTerm, &work.loanPrincipal, &work.loanInterest, false };
    default:
        return { &work.loanTerm, &work.loanPayment, &work.loanInterest, false };
    }
}

// The inputs are copies, while stored points at the working copy's counterpart of the given
// amount: the payment when the principal was given, and the reverse.
struct ResultFields
{
    std::int32_t term;
    double given;
    double rate;
    double* stored; // what "&Finish" keeps the result as
    bool storedWhenOpening; // a worked-out principal also goes into the full form
    WizardCommand command;
};

ResultFields ResultFieldsOf(WizardForm form, ViewWorkingCopy& work)
{
    switch (form) {
    case WizardForm::MortgagePaymentResult:
        return { work.mainTerm, work.mainPrincipal, work.mainInterest, &work.mainPayment, false,
            WizardCommand::Mortgage };
    case WizardForm::MortgagePrincipalResult:
        return { work.mainTerm, work.mainPayment, work.mainInterest, &work.mainPrincipal, true,
            WizardCommand::Mortgage };
    case WizardForm::LoanPaymentResult:
        return { work.loanTerm, work.loanPrincipal, work.loanInterest, &work.loanPayment, false,
            WizardCommand::Loan };
    default:
        return { work.loanTerm, work.loanPayment, work.loanInterest, &work.loanPrincipal, true,
            WizardCommand::Loan };
    }
}

// Only the frequency is remembered between visits; the task and solve-for pages open at the same
// choice each time, also after Back. A stored frequency that is neither weekly nor bi-weekly opens
// as monthly.
std::int32_t ChoiceAtOpening(WizardForm form, const ViewWorkingCopy& work)
{
    switch (form) {
    case WizardForm::Task:
        return kWizardTaskMortgage;
    case WizardForm::SolveFor:
        return kWizardSolvePayment;
    default:
        return work.frequency == kWeekly || work.frequency == kBiWeekly ? work.frequency : kMonthly;
    }
}

} // namespace

int RunWizardStep(WizardHost& host, ViewWorkingCopy& work, int step)
{
    const WizardStep* row = FindWizardStep(step);
    if (!row)
        return kWizardRestart;

    switch (row->form) {
    case WizardForm::Bonds:
        host.RunCommand(WizardCommand::Bonds);
        return kWizardEnd;
    case WizardForm::Retirement:
        host.RunCommand(WizardCommand::Retirement);
        return kWizardEnd;
    case WizardForm::Savings:
        host.RunCommand(WizardCommand::Savings);
        return kWizardEnd;
    case WizardForm::Task:
    case WizardForm::SolveFor:
    case WizardForm::Frequency: {
        std::int32_t code = ChoiceAtOpening(row->form, work);
        const WizardOutcome outcome = host.RunChoice(row->form, code);
        // Back keeps the picked frequency too; only Cancel drops it. The loan pages have no
        // frequency step and calculate with whatever work.frequency already holds.
        if (row->form == WizardForm::Frequency && outcome != WizardOutcome::Cancel)
            work.frequency = code;
        return NextWizardStep(step, outcome, code);
    }
    default:
        break;
    }

    if (IsWizardInputPage(row->form)) {
        const InputFields fields = InputFieldsOf(row->form, work);
        WizardInputModel page;
        page.Open(*fields.rate, *fields.term, *fields.amount);
        const WizardOutcome outcome = host.RunInput(row->form, page);
        // Back stores the page's values just as Next does, so they are there when the user
        // returns; Cancel leaves the working copy as it was.
        if (outcome != WizardOutcome::Cancel) {
            *fields.term = page.termYears();
            *fields.amount = page.givenAmount();
            *fields.rate = page.annualRate();
            if (fields.storeAtOnce)
                host.SyncToDocument();
        }
        return NextWizardStep(step, outcome);
    }

    const ResultFields fields = ResultFieldsOf(row->form, work);
    const WizardResult result = ComputeWizardResult(row->form, work.frequency, fields.term,
        fields.given, fields.rate, IsCanada(work.country), host.CanadianExact());
    const WizardOutcome outcome = host.RunResult(row->form, result);
    // Cancel has the opposite effect here to that on an input page: it ends the wizard and keeps
    // the result in the working copy, while Next and Back drop it.
    if (outcome == WizardOutcome::Cancel)
        *fields.stored = result.computedResult;
    if (outcome == WizardOutcome::OpenForm) {
        if (fields.storedWhenOpening)
            *fields.stored = result.computedResult;
        // The document must be brought up to date before the command runs. A worked-out payment is
        // not part of that update, as storedWhenOpening is false for it.
        host.SyncToDocument();
        host.RunCommand(fields.command);
    }
    return NextWizardStep(step, outcome);
}

// wizardStep belongs to the caller and follows the current step throughout the run. Declining the
// welcome page returns without changing it.
void RunWizard(WizardHost& host, ViewWorkingCopy& work, int& wizardStep)
{
    for (;;) {
        host.SyncFromDocument();
        if (!host.RunWelcome()) {
            host.SyncToDocument();
            return;
        }
        wizardStep = 1;
        // Back from step 1 and Next from a result page both give kWizardRestart, which saves the
        // working copy and shows the welcome page again; kWizardEnd saves and returns.
        while (wizardStep != kWizardRestart && wizardStep != kWizardEnd)
            wizardStep = RunWizardStep(host, work, wizardStep);
        host.SyncToDocument();
        if (wizardStep == kWizardEnd)
            return;
    }
}

} // namespace tallymere
