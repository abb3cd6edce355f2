/*
 * Tests the calculator wizard from its parts up to whole runs. Result texts, the input page's
 * parsing and limits, and the step table are checked by direct calls with no host. The last tests
 * drive RunWizard with a scripted host, which answers each page from a queue, copies figures
 * between a document and the working copy, and logs every callback. Those tests then judge a run
 * by the document's figures, the order of the log and the final step.
 */
#include "core/wizard/Wizard.h"
#include "core/support/NumberText.h"

#include <deque>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace tallymere;

namespace {

// One result page and its expected texts. The rows also fix some edge cases: a rate of 0.5 shows
// as ".50", a term of 40 gives the 30-year payment of 877.57, and a loan ignores the Canadian
// flag. Inverting 908.70 gives 99,999.92, not 100,000, because the payment was already rounded to
// the cent.
struct ResultCase
{
    const char* name;
    WizardForm form;
    std::int32_t frequency;
    std::int32_t years;
    // The principal on the payment forms, the payment on the principal forms.
    double given;
    double rate;
    bool canada;
    const char* result;
    const char* rateText;
    // Empty optional and empty string differ: a principal result has no period text at all, while
    // a payment with an unknown frequency code has one that is blank.
    std::optional<std::string> period;
};

// 908.70 and 894.49 are the standard 25-year monthly payments on 100,000 at 10 %, the
// second with the rate compounded twice a year; the principal pages invert them.
const ResultCase kResults[] = {
    { "MortgagePaymentUnitedStates", WizardForm::MortgagePaymentResult, 7, 25, 100000, 10, false,
        "908.70", "10.00", "per month." },
    { "MortgagePaymentCanada", WizardForm::MortgagePaymentResult, 7, 25, 100000, 10, true, "894.49",
        "10.00", "per month." },
    { "MortgagePrincipalUnitedStates", WizardForm::MortgagePrincipalResult, 7, 25, 908.70, 10,
        false, "99,999.92", "10.00", std::nullopt },
    { "LoanNeverConverts", WizardForm::LoanPaymentResult, 7, 25, 100000, 10, true, "908.70",
        "10.00", "per month." },
    { "LoanBiWeekly", WizardForm::LoanPaymentResult, 6, 5, 10000, 10, false, "97.89", "10.00",
        "bi-weekly." },
    { "WeeklyHalfPercent", WizardForm::LoanPaymentResult, 5, 1, 5200, 0.5, false, "100.26", ".50",
        "per week." },
    { "UnknownFrequencyIsMonthlyWithNoWord", WizardForm::LoanPaymentResult, 9, 25, 100000, 10,
        false, "908.70", "10.00", "" },
    { "TermAboveThirtyTakenAsThirty", WizardForm::MortgagePaymentResult, 7, 40, 100000, 10, false,
        "877.57", "10.00", "per month." },
};

class WizardResultPage : public testing::TestWithParam<ResultCase>
{
};

TEST_P(WizardResultPage, Texts)
{
    const ResultCase& c = GetParam();
    const WizardResult r
        = ComputeWizardResult(c.form, c.frequency, c.years, c.given, c.rate, c.canada);
    EXPECT_EQ(r.resultText, c.result);
    EXPECT_EQ(r.rateText, c.rateText);
    EXPECT_EQ(r.periodText, c.period);
}

// GoogleTest builds the test names from these strings, so each row's name must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, WizardResultPage, testing::ValuesIn(kResults),
    [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// A term of 0 would mean no payments and a division by zero in the annuity formula. It is raised
// to 1 year instead: 1,200 at 10 % over 12 months is 105.50 a month.
TEST(WizardResultPage, TermBelowOneNeverReachesTheGrowth)
{
    const WizardResult r
        = ComputeWizardResult(WizardForm::LoanPaymentResult, 7, 0, 1200, 10, false);
    EXPECT_EQ(r.termText, "1");
    EXPECT_EQ(r.resultText, "105.50");
}

WizardInputModel::Inputs Typed(
    const std::string& rate, const std::string& term, const std::string& amount)
{
    return { rate, term, amount };
}

// Opening already changes the figures: the rate loses its fraction (10.5 to 10) and the term is
// held to 30 (from 45). Only the amount is kept whole.
TEST(WizardInputModel, OpensWithTheSpinPositions)
{
    WizardInputModel page;
    page.Open(10.5, 45, 150000);
    EXPECT_EQ(page.display().rateText, "10");
    EXPECT_EQ(page.display().termText, "30");
    EXPECT_EQ(page.display().amountText, "150,000.00");

    // Passed on as shown: 10, not the 10.5 it was given.
    const WizardInputModel::Display d = page.display();
    // Accept returns a refusal or nothing, so false here means the page was accepted.
    ASSERT_FALSE(page.Accept(Typed(d.rateText, d.termText, d.amountText)));
    EXPECT_EQ(page.annualRate(), 10);
    EXPECT_EQ(page.termYears(), 30);
    EXPECT_EQ(page.givenAmount(), 150000);
}

// Leaving the field with an empty, negative, tiny or non-numeric text is no error: the text and
// the stored amount both fall back to the last good value. A good amount may contain commas and is
// shown again with two decimals.
TEST(WizardInputModel, AmountsBelowTenCentsKeepThePreviousText)
{
    for (const char* typed : { "", "0.05", "-500", "abc" }) {
        WizardInputModel page;
        page.Open(10, 25, 100000);
        page.LeaveAmount(Typed("10", "25", typed));
        EXPECT_EQ(page.display().amountText, "100,000.00") << typed;
        EXPECT_EQ(page.givenAmount(), 100000) << typed;
    }
    WizardInputModel page;
    page.Open(10, 25, 100000);
    page.LeaveAmount(Typed("10", "25", "1,234.5"));
    EXPECT_EQ(page.display().amountText, "1,234.50");
    EXPECT_EQ(page.givenAmount(), 1234.5);
}

// A whole number outside 1 to 30 is moved to the nearer bound without a refusal, and surrounding
// spaces are ignored.
TEST(WizardInputModel, TermIsBroughtIntoRangeOnLeaving)
{
    const std::pair<const char*, const char*> cases[]
        = { { "45", "30" }, { "0", "1" }, { "-3", "1" }, { " 12 ", "12" } };
    for (const auto& [typed, shown] : cases) {
        WizardInputModel page;
        page.Open(10, 25, 1000);
        EXPECT_FALSE(page.LeaveTerm(Typed("10", typed, "1,000.00")));
        EXPECT_EQ(page.display().termText, shown) << typed;
    }
}

// Unlike the term, a rate out of range is not moved to a bound but refused, with the same reason
// as a text that is no number. The term is refused only when it is not a whole number; 2.5 is not
// rounded.
TEST(WizardInputModel, RefusesARateOutOfRangeAndATermThatIsNotAWholeNumber)
{
    struct Case
    {
        const char* rate;
        const char* term;
        WizardInputModel::Refusal refusal;
    };
    const Case cases[] = {
        { "0.05", "25", WizardInputModel::Refusal::RateOutOfRange },
        { "100.5", "25", WizardInputModel::Refusal::RateOutOfRange },
        { "ten", "25", WizardInputModel::Refusal::RateOutOfRange },
        { "", "25", WizardInputModel::Refusal::RateOutOfRange },
        { "10", "2.5", WizardInputModel::Refusal::TermNotInteger },
        { "10", "", WizardInputModel::Refusal::TermNotInteger },
    };
    for (const Case& c : cases) {
        WizardInputModel page;
        page.Open(10, 25, 1000);
        const auto refused = page.Accept(Typed(c.rate, c.term, "1,000.00"));
        // Must stop the test on failure, since the next line dereferences the optional.
        ASSERT_TRUE(refused) << c.rate << " " << c.term;
        EXPECT_EQ(refused->refusal, c.refusal) << c.rate << " " << c.term;
    }
    WizardInputModel page;
    page.Open(10, 25, 1000);
    EXPECT_FALSE(page.Accept(Typed("0.1", "7", "1,000.00")));
    EXPECT_DOUBLE_EQ(page.annualRate(), 0.1);
    // The refusal names the bounds the page takes, each itself taken.
    for (const char* bound : { kWizardMinRateText, kWizardMaxRateText }) {
        EXPECT_FALSE(page.Accept(Typed(bound, "7", "1,000.00"))) << bound;
    }
    // The bounds exist both as text and as numbers. Parsing one and comparing it with the other
    // keeps the message and the check from drifting apart.
    EXPECT_EQ(ParseNumberText(kWizardMinRateText), kWizardMinRate);
    EXPECT_EQ(ParseNumberText(kWizardMaxRateText), kWizardMaxRate);
}

// Enter can accept the page before the fields are left, so Accept has to do that work itself: it
// takes the new amount and brings the term from 80 down to 30.
TEST(WizardInputModel, EnterTakesTheAmountJustTyped)
{
    WizardInputModel page;
    page.Open(10, 25, 100000);
    ASSERT_FALSE(page.Accept(Typed("10", "80", "250000")));
    EXPECT_EQ(page.givenAmount(), 250000);
    EXPECT_EQ(page.termYears(), 30);
}

// One row of the step table: on the given step, this outcome and code must lead to the next step.
struct Transition
{
    const char* name;
    int step;
    WizardOutcome outcome;
    // The selection on a choice page. It picks the branch on Next, as in 1 to 2 for a mortgage or
    // 1 to 202 for bonds; the input and result rows pass 0.
    std::int32_t code;
    int next;
};

// Mortgage steps run 2, 3, 4, 5 when solving for the payment and 2, 13, 14, 15 for the principal.
// The loan branch has no frequency page, so it is one step shorter: 102, 103, 104 or 102, 113,
// 114. On a result page the Finish button arrives as Cancel and ends the wizard, while Next
// restarts it. Unknown codes on the task page count as a loan, and an unknown step restarts.
const Transition kTransitions[] = {
    { "TaskCancel", 1, WizardOutcome::Cancel, 1, kWizardEnd },
    { "TaskBack", 1, WizardOutcome::Back, 1, kWizardRestart },
    { "TaskMortgage", 1, WizardOutcome::Next, kWizardTaskMortgage, 2 },
    { "TaskLoan", 1, WizardOutcome::Next, kWizardTaskLoan, 102 },
    { "TaskOtherCodeIsLoan", 1, WizardOutcome::Next, 99, 102 },
    { "TaskBonds", 1, WizardOutcome::Next, kWizardTaskBond, 202 },
    { "TaskRetirement", 1, WizardOutcome::Next, kWizardTaskRetirement, 302 },
    { "TaskSavings", 1, WizardOutcome::Next, kWizardTaskSavings, 402 },
    { "MortgageSolveForPayment", 2, WizardOutcome::Next, kWizardSolvePayment, 3 },
    { "MortgageSolveForPrincipal", 2, WizardOutcome::Next, kWizardSolvePrincipal, 13 },
    { "MortgageSolveForBack", 2, WizardOutcome::Back, 3, 1 },
    { "MortgageSolveForCancel", 2, WizardOutcome::Cancel, 3, kWizardEnd },
    { "FrequencyForPayment", 3, WizardOutcome::Next, 7, 4 },
    { "FrequencyForPaymentBack", 3, WizardOutcome::Back, 7, 2 },
    { "PrincipalInputNext", 4, WizardOutcome::Next, 0, 5 },
    { "PrincipalInputBack", 4, WizardOutcome::Back, 0, 3 },
    { "PrincipalInputCancel", 4, WizardOutcome::Cancel, 0, kWizardEnd },
    { "PaymentResultFinish", 5, WizardOutcome::Cancel, 0, kWizardEnd },
    { "PaymentResultBack", 5, WizardOutcome::Back, 0, 4 },
    { "PaymentResultMortgage", 5, WizardOutcome::OpenForm, 0, kWizardEnd },
    { "PaymentResultEnterRestarts", 5, WizardOutcome::Next, 0, kWizardRestart },
    { "FrequencyForPrincipal", 13, WizardOutcome::Next, 7, 14 },
    { "FrequencyForPrincipalBack", 13, WizardOutcome::Back, 7, 2 },
    { "PaymentInputNext", 14, WizardOutcome::Next, 0, 15 },
    { "PaymentInputBack", 14, WizardOutcome::Back, 0, 13 },
    { "PrincipalResultBack", 15, WizardOutcome::Back, 0, 14 },
    { "PrincipalResultEnterRestarts", 15, WizardOutcome::Next, 0, kWizardRestart },
    { "LoanSolveForPayment", 102, WizardOutcome::Next, kWizardSolvePayment, 103 },
    { "LoanSolveForPrincipal", 102, WizardOutcome::Next, kWizardSolvePrincipal, 113 },
    { "LoanSolveForBack", 102, WizardOutcome::Back, 3, 1 },
    { "LoanPrincipalInputNext", 103, WizardOutcome::Next, 0, 104 },
    { "LoanPrincipalInputBack", 103, WizardOutcome::Back, 0, 102 },
    { "LoanPaymentResultBack", 104, WizardOutcome::Back, 0, 103 },
    { "LoanPaymentResultLoan", 104, WizardOutcome::OpenForm, 0, kWizardEnd },
    { "LoanPaymentInputNext", 113, WizardOutcome::Next, 0, 114 },
    { "LoanPaymentInputBack", 113, WizardOutcome::Back, 0, 102 },
    { "LoanPrincipalResultBack", 114, WizardOutcome::Back, 0, 113 },
    { "LoanPrincipalResultEnterRestarts", 114, WizardOutcome::Next, 0, kWizardRestart },
    { "Bonds", 202, WizardOutcome::Next, 0, kWizardEnd },
    { "Retirement", 302, WizardOutcome::Next, 0, kWizardEnd },
    { "Savings", 402, WizardOutcome::Next, 0, kWizardEnd },
    { "UnknownStepRestarts", 6, WizardOutcome::Next, 0, kWizardRestart },
};

class WizardTransition : public testing::TestWithParam<Transition>
{
};

TEST_P(WizardTransition, NextStep)
{
    const Transition& t = GetParam();
    EXPECT_EQ(NextWizardStep(t.step, t.outcome, t.code), t.next);
}

INSTANTIATE_TEST_SUITE_P(Table, WizardTransition, testing::ValuesIn(kTransitions),
    [](const testing::TestParamInfo<Transition>& info) { return std::string(info.param.name); });

// Answers each page from a script and records what the run did.
class ScriptedHost : public WizardHost
{
public:
    // Holds a reference, so the working copy must outlive the host and be the same one that is
    // passed to RunWizard.
    explicit ScriptedHost(ViewWorkingCopy& work)
        : work(work)
    { }

    struct Answer
    {
        WizardOutcome outcome = WizardOutcome::Next;
        std::int32_t code = 0; // choice pages; 0 keeps the page's selection
        std::function<void(WizardInputModel&)> input; // input pages, before the outcome
    };

    // One entry for each showing of the welcome page; false leaves the wizard. Like the answers,
    // the queue must be long enough, because taking from an empty deque is undefined.
    std::deque<bool> welcome;
    // Shared by the choice, input and result pages and used up in the order the pages appear.
    std::deque<Answer> answers;
    std::vector<std::string> log;
    CCorvaleDoc doc;

    void SyncFromDocument() override
    {
        // The namespace is needed: inside the class the bare name would find this member instead
        // of the free function.
        tallymere::SyncFromDocument(doc, work);
        log.push_back("from");
    }
    void SyncToDocument() override
    {
        tallymere::SyncToDocument(work, doc);
        log.push_back("to");
    }
    bool RunWelcome() override
    {
        log.push_back("welcome");
        const bool next = welcome.front();
        welcome.pop_front();
        return next;
    }
    // The code comes in as the page's current selection and goes out as the chosen one.
    WizardOutcome RunChoice(WizardForm, std::int32_t& code) override
    {
        log.push_back("choice");
        const Answer a = Next();
        if (a.code)
            code = a.code;
        return a.outcome;
    }
    WizardOutcome RunInput(WizardForm, WizardInputModel& page) override
    {
        log.push_back("input");
        const Answer a = Next();
        // The callback works on the live page model, as a user's typing would. Without one, the
        // page keeps the figures it opened with.
        if (a.input)
            a.input(page);
        return a.outcome;
    }
    WizardOutcome RunResult(WizardForm, const WizardResult& result) override
    {
        log.push_back("result " + result.resultText);
        return Next().outcome;
    }
    void RunCommand(WizardCommand command) override
    {
        log.push_back("command " + std::to_string(static_cast<int>(command)));
        // Taken at the moment of the command, because a sync later in the run could fill in the
        // document and hide a wrong order.
        commandSawPrincipal = doc.loanPrincipal;
    }

    double commandSawPrincipal = 0;

private:
    Answer Next()
    {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    ViewWorkingCopy& work;
};

// The four answers are the task, solve-for, input and result pages. Finish arrives as Cancel, yet
// the computed principal must still reach the document. Rate and term are not set here, so the
// expected 10,000 depends on the document's defaults.
TEST(RunWizard, FinishOnTheLoanPrincipalPageStoresThePrincipal)
{
    ViewWorkingCopy work;
    ScriptedHost host(work);
    host.doc.frequency = 7;
    host.doc.loanPayment = 212.47; // 5 years at 10 % repays about 10,000
    host.welcome = { true };
    host.answers = {
        { WizardOutcome::Next, kWizardTaskLoan, {} },
        { WizardOutcome::Next, kWizardSolvePrincipal, {} }, { WizardOutcome::Next, 0, {} },
        { WizardOutcome::Cancel, 0, {} }, // "&Finish"
    };
    int step = 0;
    RunWizard(host, work, step);
    EXPECT_EQ(step, kWizardEnd);
    EXPECT_NEAR(host.doc.loanPrincipal, 10000, 1);
    EXPECT_EQ(host.log.back(), "to");
}

// A restart is a full round: the working copy is written to the document and read back before the
// welcome page shows again. Leaving from there still ends with a write.
TEST(RunWizard, BackFromTheTaskPageShowsTheWelcomePageAgain)
{
    ViewWorkingCopy work;
    ScriptedHost host(work);
    host.welcome = { true, false };
    host.answers = { { WizardOutcome::Back, 0, {} } };
    int step = 0;
    RunWizard(host, work, step);
    const std::vector<std::string> expected
        = { "from", "welcome", "choice", "to", "from", "welcome", "to" };
    EXPECT_EQ(host.log, expected);
}

// Figures are confirmed when the input page returns Next. Going back to that page and cancelling
// does not undo them, so 20,000 at 12 % over 4 years is stored.
TEST(RunWizard, CancelLaterStillStoresWhatAnInputPageConfirmed)
{
    ViewWorkingCopy work;
    ScriptedHost host(work);
    host.welcome = { true };
    host.answers = {
        { WizardOutcome::Next, kWizardTaskLoan, {} },
        { WizardOutcome::Next, kWizardSolvePayment, {} },
        { WizardOutcome::Next, 0,
            [](WizardInputModel& page) {
                // ASSERT_FALSE returns only from this lambda; a failure is recorded, but the run
                // goes on.
                ASSERT_FALSE(page.Accept({ "12", "4", "20,000" }));
            } },
        { WizardOutcome::Back, 0, {} }, // result page back to the input page
        { WizardOutcome::Cancel, 0, {} }, // input page cancelled
    };
    int step = 0;
    RunWizard(host, work, step);
    EXPECT_EQ(host.doc.loanPrincipal, 20000);
    EXPECT_EQ(host.doc.loanInterest, 12);
    EXPECT_EQ(host.doc.loanTerm, 4);
}

// Five answers lead through steps 1, 2, 3, 4 and 5. Next on the last restarts the wizard, and the
// second welcome entry ends it. The frequency code 5 chosen on step 3 must survive the restart.
TEST(RunWizard, EnterOnAResultPageRestartsAtTheWelcomePage)
{
    ViewWorkingCopy work;
    ScriptedHost host(work);
    host.welcome = { true, false };
    host.answers = {
        { WizardOutcome::Next, kWizardTaskMortgage, {} },
        { WizardOutcome::Next, kWizardSolvePayment, {} }, { WizardOutcome::Next, 5, {} },
        { WizardOutcome::Next, 0, {} }, { WizardOutcome::Next, 0, {} }, // Enter in the result edit
    };
    int step = 0;
    RunWizard(host, work, step);
    EXPECT_EQ(host.doc.frequency, 5);
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "welcome"), 2);
}

TEST(RunWizard, TheLoanButtonStoresThePrincipalBeforeTheLoanFormRuns)
{
    ViewWorkingCopy work;
    ScriptedHost host(work);
    host.doc.loanPayment = 212.47;
    host.welcome = { true };
    host.answers = {
        { WizardOutcome::Next, kWizardTaskLoan, {} },
        { WizardOutcome::Next, kWizardSolvePrincipal, {} },
        { WizardOutcome::Next, 0, {} },
        { WizardOutcome::OpenForm, 0, {} },
    };
    int step = 0;
    RunWizard(host, work, step);
    EXPECT_NEAR(host.commandSawPrincipal, 10000, 1);
    // The command is the last entry but one, as a further callback is logged after it.
    EXPECT_EQ(host.log[host.log.size() - 2], "command 1");
}

// One answer is enough: after the task page these branches run a command and show no page, so
// nothing more is taken from the script.
TEST(RunWizard, HandsOverToTheOtherCalculators)
{
    const std::pair<std::int32_t, WizardCommand> cases[] = {
        { kWizardTaskBond, WizardCommand::Bonds },
        { kWizardTaskRetirement, WizardCommand::Retirement },
        { kWizardTaskSavings, WizardCommand::Savings },
    };
    for (const auto& [task, command] : cases) {
        ViewWorkingCopy work;
        ScriptedHost host(work);
        host.welcome = { true };
        host.answers = { { WizardOutcome::Next, task, {} } };
        int step = 0;
        RunWizard(host, work, step);
        EXPECT_EQ(
            host.log[host.log.size() - 2], "command " + std::to_string(static_cast<int>(command)));
        EXPECT_EQ(step, kWizardEnd);
    }
}

} // namespace
