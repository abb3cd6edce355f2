#pragma once

#include "core/document/FieldTable.h"
#include "core/retirement/RetirementModel.h"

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

} // namespace tallymere
