#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/support/EditTable.h"

// The loan comparison behind CLoanAnalysisDlg and `tallymere-calc loan-compare`: two loan
// offers side by side. For each option either the monthly payment and total cost of a
// principal less a rebate (mode 3, "Payment"), or the total paid and the equivalent loan
// of a monthly payment (mode 4, "Principal"). Terms in months, annual rates in percent
// applied monthly.
namespace tallymere {

enum LoanAnalysisMode : std::int32_t
{
    kCalculatePayment = 3,
    kCalculatePrincipal = 4,
};

inline constexpr int kMinLoanAnalysisTerm = 1;
inline constexpr int kMaxLoanAnalysisTerm = 120;

// 4 stays 4; any other stored value opens as 3.
LoanAnalysisMode LoanAnalysisModeFromCode(std::int32_t code);

// One option as the document holds it (laPrincipal1, laRebate1, laTerm1, laInterest1,
// laMode1, and the same with 2). In mode 4 the principal is the monthly payment.
struct LoanOptionFigures
{
    double principal = 0;
    double rebate = 0;
    std::int32_t term = 12; // months
    double rate = 0; // annual percent
    std::int32_t mode = kCalculatePayment;
};

// The two offers' figures; their tables are LoanAnalysisFields.h.
struct LoanAnalysisFigures
{
    std::array<LoanOptionFigures, 2> options;
};

// The document's first-run offers.
LoanAnalysisFigures DefaultLoanAnalysisFigures();

// One option's edits as the user left them; the term has been through the form's
// integer exchange.
struct LoanOptionInputs
{
    std::string principalText;
    std::string rebateText;
    std::string rateText;
    std::string firstText; // first result edit (read back, as the form always has)
    std::int32_t term = 0;
};

struct LoanAnalysisInputs
{
    std::array<LoanOptionInputs, 2> options;
};

struct LoanOptionDisplay
{
    std::string principalText;
    std::string rebateText;
    std::string rateText;
    std::optional<std::string> termText; // only when the model changed the term
    std::string firstText;
    std::string secondText;

    // Labels of the mode: principal edit, rebate, its "$", first and second result.
    std::string principalLabel;
    std::string rebateLabel;
    std::string rebateDollarLabel;
    std::string firstLabel;
    std::string secondLabel;
    bool rebateVisible = true;
    bool principalMode = false; // the "Principal" radio is checked

    int rateSpinPosition = 0;
};

struct LoanAnalysisDisplay
{
    std::array<LoanOptionDisplay, 2> options;
};

// One offer's edits, in the order the form reads them (the amounts, then the term).
enum class LoanOptionField
{
    Principal, // the payment in mode 4
    Rebate,
    Rate,
    First, // the first result, read back
    Term,
    Second, // the second result, shown only
    Count, // not a field: the number of them
};

using LoanOptionEdit = EditLine<LoanOptionField, LoanOptionInputs, LoanOptionDisplay>;
inline constexpr std::size_t kLoanOptionFieldCount
    = static_cast<std::size_t>(LoanOptionField::Count);

// Each offer's edits, indexed by LoanOptionField: the object names in LoanAnalysisDlg.ui
// end in the offer's number.
#define TM_LOAN_OPTION_EDITS(n)                                                                    \
    {                                                                                              \
        { LoanOptionField::Principal, "principalEdit" #n, EditKind::Amount,                        \
            &LoanOptionInputs::principalText, nullptr, &LoanOptionDisplay::principalText },        \
            { LoanOptionField::Rebate, "rebateEdit" #n, EditKind::Amount,                          \
                &LoanOptionInputs::rebateText, nullptr, &LoanOptionDisplay::rebateText },          \
            { LoanOptionField::Rate, "rateEdit" #n, EditKind::Amount, &LoanOptionInputs::rateText, \
                nullptr, &LoanOptionDisplay::rateText },                                           \
            { LoanOptionField::First, "firstResultEdit" #n, EditKind::Result,                      \
                &LoanOptionInputs::firstText, nullptr, &LoanOptionDisplay::firstText },            \
            { LoanOptionField::Term, "termEdit" #n, EditKind::Int, nullptr,                        \
                &LoanOptionInputs::term, nullptr, nullptr, &LoanOptionDisplay::termText },         \
            { LoanOptionField::Second, "secondResultEdit" #n, EditKind::Result, nullptr, nullptr,  \
                &LoanOptionDisplay::secondText },                                                  \
    }
inline constexpr LoanOptionEdit kLoanOptionEdits[2][kLoanOptionFieldCount]
    = { TM_LOAN_OPTION_EDITS(1), TM_LOAN_OPTION_EDITS(2) };
#undef TM_LOAN_OPTION_EDITS
static_assert(IndexedByField<LoanOptionEdit>(kLoanOptionEdits[0], kLoanOptionFieldCount)
    && IndexedByField<LoanOptionEdit>(kLoanOptionEdits[1], kLoanOptionFieldCount));

class LoanAnalysisModel
{
public:
    explicit LoanAnalysisModel(const LoanAnalysisFigures& figures);

    // The opening: modes and labels, the texts, then Calculate (terms limited).
    LoanAnalysisDisplay Open();
    // Calculate: the button, the loss of focus of a term or result edit.
    LoanAnalysisDisplay Calculate(const LoanAnalysisInputs& inputs);
    // A keystroke in a term or rate edit: Calculate while the inputs were complete.
    LoanAnalysisDisplay TextChanged(const LoanAnalysisInputs& inputs);
    // Leaving the principal, rebate or rate edit of an option (0 or 1): Calculate, then
    // that edit's text rebuilt from its number (a rebate of 0 as "0").
    LoanAnalysisDisplay LeavePrincipal(int option, const LoanAnalysisInputs& inputs);
    LoanAnalysisDisplay LeaveRebate(int option, const LoanAnalysisInputs& inputs);
    LoanAnalysisDisplay LeaveRate(int option, const LoanAnalysisInputs& inputs);
    // A "Calculate:" radio: the mode and its labels; the results change only at the next
    // calculation.
    LoanAnalysisDisplay ChooseMode(int option, LoanAnalysisMode mode);
    // OK: the inputs once more (terms limited), then the ten figures to hand back.
    LoanAnalysisFigures Finish(const LoanAnalysisInputs& inputs);

    // The inputs of the last exchange: what a calculation uses when a term is not a whole
    // number and the exchange stopped.
    const LoanAnalysisInputs& LastInputs() const { return last; }
    bool inputsComplete() const { return complete; }
    LoanAnalysisDisplay Shown() const { return display; }
    // The numbers behind the two result edits of an option at the last calculation.
    double First(int option) const { return first[static_cast<std::size_t>(option)]; }
    double Second(int option) const { return second[static_cast<std::size_t>(option)]; }
    const LoanOptionFigures& Option(int option) const
    {
        return figures.options[static_cast<std::size_t>(option)];
    }

private:
    void ReadInputs(const LoanAnalysisInputs& inputs);
    void ApplyLabels(int option);
    void ClearRewrites();

    LoanAnalysisFigures figures;
    LoanAnalysisInputs last;
    LoanAnalysisDisplay display;
    std::array<double, 2> payment {}; // parsed from the first result edit
    std::array<double, 2> first {};
    std::array<double, 2> second {};
    bool complete = false;
};

} // namespace tallymere
