/*
 * Binds each planner figure to its document member, store key, option and accepted range, so code
 * that stores a plan or reads options can work from one list. kPlanFields is written once and
 * instantiated twice; both tables have the same keys and ranges and differ in the document members
 * they point to. PlanFieldTable turns the run-time mode into one of them. The ranges limit a
 * figure on its own; whether it fits the term is decided when the plan is built.
 */
#pragma once

#include <cstdint>
#include <limits>

#include "core/document/FieldTable.h"
#include "core/mortgage/PrepaymentPlan.h"

// The prepayment planner's figures, one line each, for the mortgage's plan (Loan false,
// section "mortgagePlan") and the loan's (section "loanPlan"): the document's members,
// the store keys in this order, and the options of `tallymere-calc plan`. The two entry
// lists are kept by the document as text (PlanEntriesText) and read by the plan itself;
// their lines carry the store key and the repeatable option.
namespace tallymere {

inline constexpr const char* kMortgagePlanSection = "mortgagePlan";
inline constexpr const char* kLoanPlanSection = "loanPlan";

// The document's members of the two entry lists.
constexpr std::string CCorvaleDoc::*PlanOnceField(bool isLoan)
{
    // A pointer to member, not a text: the caller applies it to a document. It is constexpr
    // because kPlanFields calls it in a constant initializer.
    return isLoan ? &CCorvaleDoc::loanPlanOnce : &CCorvaleDoc::mortgagePlanOnce;
}
constexpr std::string CCorvaleDoc::*PlanRatesField(bool isLoan)
{
    return isLoan ? &CCorvaleDoc::loanPlanRates : &CCorvaleDoc::mortgagePlanRates;
}

namespace detail {
using PlanF = PlanFigures;
using PlanD = CCorvaleDoc;
// The largest finite double, so an amount has no upper bound here except that infinity is outside.
inline constexpr double kPlanMost = std::numeric_limits<double>::max();
// The figures it bounds are 32-bit integers; a double holds this value exactly, so the bound is
// not rounded past what they can store.
inline constexpr double kPlanLastPayment = std::numeric_limits<std::int32_t>::max();
} // namespace detail

// A line with nullptr for its option has none of its own: extraFrom and yearlyPayment are the part
// after the @ in the line before. With 12 payments a year, a yearly extra at K = 3 falls on
// payments 3, 15, 27 and so on. A K of 13 is within the range here, but the plan then pays no
// yearly extra. When accelerated applies, the plan ignores recast.
template <bool Loan>
inline constexpr FieldSpec<PlanFigures> kPlanFields[] = {
    AmountField("extra", "extra", "--extra", "added to every payment from payment FROM on (1)", 0,
        detail::kPlanMost, &detail::PlanF::regularExtra,
        Loan ? &detail::PlanD::loanPlanExtra : &detail::PlanD::mortgagePlanExtra, "AMOUNT[@FROM]"),
    IntField<PlanFigures>("extraFrom", "extraFrom", nullptr, "the first payment with the extra", 1,
        detail::kPlanLastPayment, &detail::PlanF::regularFrom,
        Loan ? &detail::PlanD::loanPlanExtraFrom : &detail::PlanD::mortgagePlanExtraFrom),
    AmountField("yearly", "yearly", "--extra-yearly",
        "added to the K-th payment of every plan year", 0, detail::kPlanMost,
        &detail::PlanF::yearlyExtra,
        Loan ? &detail::PlanD::loanPlanYearly : &detail::PlanD::mortgagePlanYearly, "AMOUNT@K"),
    IntField<PlanFigures>("yearlyPayment", "yearlyPayment", nullptr,
        "the payment of the plan year with the yearly extra", 1, detail::kPlanLastPayment,
        &detail::PlanF::yearlyPayment,
        Loan ? &detail::PlanD::loanPlanYearlyPayment : &detail::PlanD::mortgagePlanYearlyPayment),
    DocumentTextField<PlanFigures>("once", "once", "--extra-once",
        "a one-time extra on payment N or the first payment on or after the date",
        PlanOnceField(Loan), "AMOUNT@N|AMOUNT@YYYY-MM-DD"),
    DocumentTextField<PlanFigures>("rates", "rates", "--rate-change",
        "the yearly rate from payment N (or the date) on; the payment kept unless --recast",
        PlanRatesField(Loan), "RATE@N|RATE@YYYY-MM-DD"),
    FlagField<PlanFigures>("recast", "recast", "--recast",
        "keep the term and lower the payment after an extra", &detail::PlanF::recast,
        Loan ? &detail::PlanD::loanPlanRecast : &detail::PlanD::mortgagePlanRecast),
    FlagField<PlanFigures>("cents", "cents", "--cents",
        "balances, payments and interest to the cent", &detail::PlanF::cents,
        Loan ? &detail::PlanD::loanPlanCents : &detail::PlanD::mortgagePlanCents),
    FlagField<PlanFigures>("accelerated", "accelerated", "--accelerated",
        "weekly or bi-weekly: a quarter or half of the monthly payment",
        &detail::PlanF::accelerated,
        Loan ? &detail::PlanD::loanPlanAccelerated : &detail::PlanD::mortgagePlanAccelerated),
    IntField<PlanFigures>("madeForFrequency", "frequency", nullptr,
        "the payment frequency the plan was made for (0: not known)", 0, 7,
        &detail::PlanF::madeForFrequency,
        Loan ? &detail::PlanD::loanPlanFrequency : &detail::PlanD::mortgagePlanFrequency),
    IntField<PlanFigures>("madeForStart", "start", nullptr,
        "the first payment's date the plan was made for, YYYYMMDD (0: not known)", 0, 99991231,
        &detail::PlanF::madeForStart,
        Loan ? &detail::PlanD::loanPlanStart : &detail::PlanD::mortgagePlanStart),
};

inline FieldTable<PlanFigures> PlanFieldTable(bool isLoan)
{
    // Loan must be a compile-time constant, so the flag cannot be passed on as the template
    // argument and each value needs its own branch.
    if (isLoan)
        return kPlanFields<true>;
    return kPlanFields<false>;
}

} // namespace tallymere
