#pragma once

#include "core/document/FieldTable.h"
#include "core/retirement/RetirementModel.h"
#include "core/support/EditTable.h"

// The planner's typed figures, listed once: the edit each is typed into, the text the
// model is given, its tallymere-calc option and help. The form settles the focused one
// of these before it calculates; tallymere-calc declares their options and types them
// into the model in this order, as a user going down the form would.
namespace tallymere {

struct RetirementTypedField
{
    RetirementField field;
    FieldSpec<RetirementInputs> line;
};

namespace detail {
constexpr FieldSpec<RetirementInputs> TypedText(
    const char* name, const char* help, std::string RetirementInputs::*text, const char* valueName)
{
    return { name, FieldKind::Text, nullptr, name, help, 0, 0, nullptr, nullptr, nullptr, text,
        valueName };
}
} // namespace detail

inline constexpr RetirementTypedField kRetirementTypedFields[] = {
    { RetirementField::CurrentIncome,
        detail::TypedText("income", "the current yearly income",
            &RetirementInputs::currentIncomeText, "AMOUNT") },
    { RetirementField::RequiredPercent,
        detail::TypedText("percent", "the part of it needed in retirement",
            &RetirementInputs::requiredPercentText, "PERCENT") },
    { RetirementField::CurrentSaved,
        detail::TypedText(
            "saved", "what is saved today", &RetirementInputs::currentSavedText, "AMOUNT") },
    { RetirementField::Inflation,
        detail::TypedText("inflation", "the yearly inflation in percent",
            &RetirementInputs::inflationText, "RATE") },
    { RetirementField::Return,
        detail::TypedText(
            "return", "the yearly return in percent", &RetirementInputs::returnText, "RATE") },
    { RetirementField::Residual,
        detail::TypedText(
            "residual", "what is left at the end", &RetirementInputs::residualText, "AMOUNT") },
};

// The planner's edits, indexed by RetirementField: the edit's object name in
// RetirementDlg.ui, the Inputs member it is read into and the Display member it shows.
using RetirementEdit = EditLine<RetirementField, RetirementInputs, RetirementDisplay>;

namespace detail {
using RI = RetirementInputs;
using RD = RetirementDisplay;
using RF = RetirementField;
} // namespace detail

inline constexpr RetirementEdit kRetirementEdits[] = {
    { RetirementField::PlanName, "planNameEdit", EditKind::Text, &detail::RI::planName, nullptr,
        &detail::RD::planName },
    RetirementEdit::Amount(RetirementField::CurrentIncome, "currentIncomeEdit",
        &detail::RI::currentIncomeText, &detail::RD::currentIncomeText),
    RetirementEdit::Amount(RetirementField::RequiredPercent, "requiredPercentEdit",
        &detail::RI::requiredPercentText, &detail::RD::requiredPercentText),
    RetirementEdit::Result(
        RetirementField::RequiredIncome, "requiredIncomeEdit", &detail::RD::requiredIncomeText),
    RetirementEdit::Amount(RetirementField::CurrentSaved, "currentSavedEdit",
        &detail::RI::currentSavedText, &detail::RD::currentSavedText),
    RetirementEdit::Amount(RetirementField::Inflation, "inflationEdit", &detail::RI::inflationText,
        &detail::RD::inflationText),
    RetirementEdit::Amount(
        RetirementField::Return, "returnEdit", &detail::RI::returnText, &detail::RD::returnText),
    RetirementEdit::Amount(RetirementField::Residual, "residualEdit", &detail::RI::residualText,
        &detail::RD::residualText),
    RetirementEdit::Int(RetirementField::Years, "yearsEdit", &detail::RI::yearsToRetirement,
        &detail::RD::yearsToRetirement),
    RetirementEdit::Int(RetirementField::ResidualYears, "residualYearsEdit",
        &detail::RI::residualYears, &detail::RD::residualYears),
    RetirementEdit::Result(RetirementField::IncomeAtRetirement, "incomeAtRetirementEdit",
        &detail::RD::incomeAtRetirementText),
    RetirementEdit::Result(RetirementField::AnnualContribution, "annualContributionEdit",
        &detail::RD::annualContributionText),
    RetirementEdit::Result(
        RetirementField::TotalSaved, "totalSavedEdit", &detail::RD::totalSavedText),
};
static_assert(IndexedByField<RetirementEdit>(
    kRetirementEdits, static_cast<std::size_t>(RetirementField::Count)));

namespace detail {
// Each typed figure is typed into its edit's Inputs text.
constexpr bool TypedFieldsAreEdits()
{
    for (const RetirementTypedField& typed : kRetirementTypedFields) {
        const RetirementEdit& edit = kRetirementEdits[static_cast<std::size_t>(typed.field)];
        if (edit.kind != EditKind::Amount || edit.text != typed.line.text)
            return false;
    }
    return true;
}
static_assert(TypedFieldsAreEdits());
} // namespace detail

} // namespace tallymere
