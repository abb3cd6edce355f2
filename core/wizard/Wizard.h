#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/document/WorkingCopy.h"

// The guided mortgage and loan questions: a chain of small pages, each run for one step,
// with every value travelling through the view's working copy. The step table, the rules
// of the input pages and the result computation live here; the pages themselves are the
// UI's, reached through WizardHost.
namespace tallymere {

// wizardStep values that end the chain of pages: start again at the welcome page, or end.
inline constexpr int kWizardRestart = 0;
inline constexpr int kWizardEnd = -1;

enum class WizardForm
{
    Task,
    SolveFor,
    Frequency,
    MortgagePrincipalInput, // principal given, the payment worked out
    MortgagePaymentInput, // payment given, the principal worked out
    LoanPrincipalInput,
    LoanPaymentInput,
    MortgagePaymentResult,
    MortgagePrincipalResult,
    LoanPaymentResult,
    LoanPrincipalResult,
    Bonds, // the steps that hand over to a calculator's own form
    Retirement,
    Savings,
};

// How a page ended. Next is an OK without Back or the open-form button ("&Next>", or
// Enter); on a result page "&Finish", Escape and the close box are all Cancel.
enum class WizardOutcome
{
    Cancel,
    Back,
    Next,
    OpenForm,
};

// The task page's codes.
enum WizardTask : std::int32_t
{
    kWizardTaskMortgage = 1,
    kWizardTaskLoan = 2,
    kWizardTaskBond = 8,
    kWizardTaskRetirement = 9,
    kWizardTaskSavings = 17,
};

// The solve-for page's codes.
enum WizardSolveFor : std::int32_t
{
    kWizardSolvePayment = 3,
    kWizardSolvePrincipal = 4,
};

// The calculator commands the wizard hands over to.
enum class WizardCommand
{
    Mortgage,
    Loan,
    Bonds,
    Retirement,
    Savings,
};

// One row of the step table. A choice page's next step comes from its choices (the
// first entry whose code matches, else `next`).
struct WizardChoice
{
    std::int32_t code;
    int step;
};

struct WizardStep
{
    int step;
    WizardForm form;
    int back; // the step Back leads to
    int next; // the step Next leads to when no choice matches
    const WizardChoice* choices = nullptr;
    int choiceCount = 0;
};

// The row of a step; nullptr for a step the table does not have (the wizard restarts).
const WizardStep* FindWizardStep(int step);

// The step after `step` ended with outcome; choiceCode is the choice page's selection.
// Cancel always ends; a step not in the table restarts.
int NextWizardStep(int step, WizardOutcome outcome, std::int32_t choiceCode = 0);

// True for the four input pages, and for the four result pages.
bool IsWizardInputPage(WizardForm form);
bool IsWizardResultPage(WizardForm form);
// Mortgage pages (the Canadian conversion applies) against loan pages.
bool IsWizardMortgagePage(WizardForm form);

// The rate an input page accepts, in percent. The bound is the decimal 0.1: against its
// single-precision form (0.10000000149...) a typed "0.1" would be refused with a message
// that names 0.1 as allowed.
inline constexpr double kWizardMinRate = 0.1;
inline constexpr double kWizardMaxRate = 100;
// The two bounds as the page's refusal and tallymere-calc's write them.
inline constexpr const char* kWizardMinRateText = "0.1";
inline constexpr const char* kWizardMaxRateText = "100";

// An input page: the rate, the term and the one given amount (principal or payment).
class WizardInputModel
{
public:
    enum class Field
    {
        Rate,
        Term,
        Amount,
    };

    // The edits' texts as the user left them.
    struct Inputs
    {
        std::string rateText;
        std::string termText;
        std::string amountText;
    };

    // What the edits show.
    struct Display
    {
        std::string rateText;
        std::string termText;
        std::string amountText;
    };

    // Why an OK was refused, and which edit gets the focus back.
    enum class Refusal
    {
        RateOutOfRange, // "Please enter a number between %1 and %2."
        TermNotInteger, // "Please enter an integer."
    };
    struct Refused
    {
        Refusal refusal;
        Field field;
    };

    // The spins write their whole-number positions into the rate and term edits as the
    // page opens, so the rate shows only its whole part (10.5 shows as 10) and the term
    // its value within 1..30.
    void Open(double annualRate, std::int32_t termYears, double givenAmount);

    // Leaving the term: a whole number is brought into 1..30 and written back; anything
    // else is refused.
    std::optional<Refused> LeaveTerm(const Inputs& inputs);
    // Leaving the amount: an empty text reads as 0.001; a value below 0.10 (negative
    // ones too) is refused silently and the previous text shows again.
    void LeaveAmount(const Inputs& inputs);

    // "&Next>", "<&Back" and Enter: the amount and the term are settled as when their
    // edits are left, then the rate and the term are checked. On success rate(),
    // termYears() and givenAmount() are what the page passes on.
    std::optional<Refused> Accept(const Inputs& inputs);

    const Display& display() const { return shown; }
    double annualRate() const { return rate; }
    std::int32_t termYears() const { return term; }
    double givenAmount() const { return amount; }

private:
    Display shown;
    double rate = 0;
    std::int32_t term = 1;
    double amount = 0;
};

// A result page as it opens.
struct WizardResult
{
    double computedResult = 0;
    std::string resultText; // FormatAmountOrBlank of the result
    std::string givenText; // the given principal or payment
    std::string rateText; // two decimals, no separators: "10.00", ".50"
    std::string termText;
    std::optional<std::string> periodText; // payment pages only: "per month." ...
};

// principal -> payment on the payment pages, payment -> principal on the principal
// pages; n payments a year (52, 26, 12), the Canadian conversion on mortgage pages when
// isCanada (by the rule canadianExact names, as MortgageNominalPercent), the growth
// (1 + f/n)^N formed by repeated multiplication. termYears below 1 or above 30 is taken
// as 1 or 30.
WizardResult ComputeWizardResult(WizardForm form, std::int32_t frequencyCode,
    std::int32_t termYears, double givenAmount, double annualRate, bool isCanada,
    bool canadianExact = false);

// The rate with exactly two decimals and no separators.
std::string WizardRateText(double annualRate);

// What the pages are to the run: the UI shows them, tests answer them.
class WizardHost
{
public:
    virtual ~WizardHost() = default;
    virtual void SyncFromDocument() = 0;
    virtual void SyncToDocument() = 0;
    // True for "&Next>", false for Cancel.
    virtual bool RunWelcome() = 0;
    // Task, solve-for and frequency pages: code holds the selection on entry and on exit.
    virtual WizardOutcome RunChoice(WizardForm form, std::int32_t& code) = 0;
    // An input page; on an OK, page holds what it passes on.
    virtual WizardOutcome RunInput(WizardForm form, WizardInputModel& page) = 0;
    virtual WizardOutcome RunResult(WizardForm form, const WizardResult& result) = 0;
    virtual void RunCommand(WizardCommand command) = 0;
    // The preference: Canadian rates compounded exactly twice a year.
    virtual bool CanadianExact() const { return false; }
};

// The whole wizard: welcome page, steps until the end, the working copy stored into the
// document at every end, and a restart at the welcome page at step 0. wizardStep is the
// view's member, left at the last step (0 or -1).
void RunWizard(WizardHost& host, ViewWorkingCopy& work, int& wizardStep);

// One step: shows its page, moves values between the page and the working copy, and
// returns the next step.
int RunWizardStep(WizardHost& host, ViewWorkingCopy& work, int step);

} // namespace tallymere
