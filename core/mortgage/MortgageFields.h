#pragma once

#include <limits>

#include "core/document/FieldTable.h"
#include "core/mortgage/MortgageFigures.h"

// The mortgage and loan form's figures, one line each, and the document's member of each.
// The document's own section keeps them (StoreLayout.h), so no line has a store key.
// Three tables: the terms, one document member a mode (Loan false: main*, mortgagename;
// Loan true: loan*, loanname), with the `mortgage` command's options; and the two sets
// the form passes through, which both modes read and only their own mode writes back.
// The rules that are not a plain copy sit in MortgageFigures.cpp beside the calls.
namespace tallymere {

namespace detail {
using MtgF = MortgageFigures;
using MtgD = CCorvaleDoc;
inline constexpr double kMtgLowest = std::numeric_limits<double>::lowest();
inline constexpr double kMtgHighest = std::numeric_limits<double>::max();
inline constexpr double kMtgIntLowest = std::numeric_limits<std::int32_t>::min();
inline constexpr double kMtgIntHighest = std::numeric_limits<std::int32_t>::max();
} // namespace detail

// payment is written back only: the form opens on the 2.0 placeholder.
template <bool Loan>
inline constexpr FieldSpec<MortgageFigures> kMortgageTermFields[] = {
    TextField<MortgageFigures>("title", nullptr, nullptr, "the form's title", &detail::MtgF::title,
        Loan ? &detail::MtgD::loanname : &detail::MtgD::mortgagename),
    AmountField("principal", nullptr, "--principal",
        "the amount borrowed, as typed in the edit (\"150,000\")", detail::kMtgLowest,
        detail::kMtgHighest, &detail::MtgF::principal,
        Loan ? &detail::MtgD::loanPrincipal : &detail::MtgD::mainPrincipal),
    NumberField("rate", nullptr, "--rate", "the yearly rate in percent", detail::kMtgLowest,
        detail::kMtgHighest, &detail::MtgF::annualRate,
        Loan ? &detail::MtgD::loanInterest : &detail::MtgD::mainInterest, "RATE"),
    IntField("years", nullptr, "--years", "the term, clamped to 1..30", detail::kMtgIntLowest,
        detail::kMtgIntHighest, &detail::MtgF::termYears,
        Loan ? &detail::MtgD::loanTerm : &detail::MtgD::mainTerm, "YEARS"),
    AmountField("payment", nullptr, "--payment", "the payment, to solve for the principal",
        detail::kMtgLowest, detail::kMtgHighest, &detail::MtgF::payment,
        Loan ? &detail::MtgD::loanPayment : &detail::MtgD::mainPayment),
};

// Written back by a mortgage only: the frequency (the loan's lasts while the form is open)
// and the refinance inputs.
inline constexpr FieldSpec<MortgageFigures> kMortgageOnlyFields[] = {
    IntField("frequency", nullptr, "--frequency", "how often a payment is made",
        detail::kMtgIntLowest, detail::kMtgIntHighest, &detail::MtgF::frequencyCode,
        &detail::MtgD::frequency, "weekly|bi-weekly|monthly|CODE"),
    AmountField<MortgageFigures>("addCost", nullptr, nullptr, "the refinance's added cost",
        detail::kMtgLowest, detail::kMtgHighest, &detail::MtgF::addCost, &detail::MtgD::addCost),
    IntField<MortgageFigures>("penaltyMonths", nullptr, nullptr, "the refinance's penalty months",
        detail::kMtgIntLowest, detail::kMtgIntHighest, &detail::MtgF::penaltyMonths,
        &detail::MtgD::penaltyMonths),
    IntField<MortgageFigures>("paymentsMade", nullptr, nullptr, "payments made before refinancing",
        detail::kMtgIntLowest, detail::kMtgIntHighest, &detail::MtgF::paymentsMade,
        &detail::MtgD::paymentsMade),
};

// Written back by a loan only: the loan comparison's two loans.
inline constexpr FieldSpec<MortgageFigures> kLoanOnlyFields[] = {
    AmountField<MortgageFigures>("laPrincipal1", nullptr, nullptr, "loan 1's principal",
        detail::kMtgLowest, detail::kMtgHighest, &detail::MtgF::laPrincipal1,
        &detail::MtgD::laPrincipal1),
    AmountField<MortgageFigures>("laRebate1", nullptr, nullptr, "loan 1's rebate",
        detail::kMtgLowest, detail::kMtgHighest, &detail::MtgF::laRebate1,
        &detail::MtgD::laRebate1),
    IntField<MortgageFigures>("laTerm1", nullptr, nullptr, "loan 1's term", detail::kMtgIntLowest,
        detail::kMtgIntHighest, &detail::MtgF::laTerm1, &detail::MtgD::laTerm1),
    AmountField<MortgageFigures>("laInterest1", nullptr, nullptr, "loan 1's interest",
        detail::kMtgLowest, detail::kMtgHighest, &detail::MtgF::laInterest1,
        &detail::MtgD::laInterest1),
    AmountField<MortgageFigures>("laPrincipal2", nullptr, nullptr, "loan 2's principal",
        detail::kMtgLowest, detail::kMtgHighest, &detail::MtgF::laPrincipal2,
        &detail::MtgD::laPrincipal2),
    AmountField<MortgageFigures>("laRebate2", nullptr, nullptr, "loan 2's rebate",
        detail::kMtgLowest, detail::kMtgHighest, &detail::MtgF::laRebate2,
        &detail::MtgD::laRebate2),
    IntField<MortgageFigures>("laTerm2", nullptr, nullptr, "loan 2's term", detail::kMtgIntLowest,
        detail::kMtgIntHighest, &detail::MtgF::laTerm2, &detail::MtgD::laTerm2),
    AmountField<MortgageFigures>("laInterest2", nullptr, nullptr, "loan 2's interest",
        detail::kMtgLowest, detail::kMtgHighest, &detail::MtgF::laInterest2,
        &detail::MtgD::laInterest2),
    IntField<MortgageFigures>("laMode1", nullptr, nullptr, "loan 1's mode", detail::kMtgIntLowest,
        detail::kMtgIntHighest, &detail::MtgF::laMode1, &detail::MtgD::laMode1),
    IntField<MortgageFigures>("laMode2", nullptr, nullptr, "loan 2's mode", detail::kMtgIntLowest,
        detail::kMtgIntHighest, &detail::MtgF::laMode2, &detail::MtgD::laMode2),
};

inline FieldTable<MortgageFigures> MortgageTermTable(bool isLoan)
{
    if (isLoan)
        return kMortgageTermFields<true>;
    return kMortgageTermFields<false>;
}

} // namespace tallymere
