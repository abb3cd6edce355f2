#pragma once

#include <limits>

#include "core/document/FieldTable.h"
#include "core/tools/FormulasModel.h"

// The formulas form's six inputs, one line each, and the options of `tallymere-calc
// formula` in the order --help lists them (the command checks the values as typed into
// the edits, with its own messages). Each formula keeps its inputs in its own document
// fields, so the document's member is given per formula: FormulaDocumentFields holds,
// for each, the lines of the inputs it uses with the member that keeps them. An input a
// formula does not use is not in its lines and keeps its placeholder.
namespace tallymere {

namespace detail {
using FormF = FormulasFigures;
using FormD = CCorvaleDoc;
inline constexpr double kFormLowest = std::numeric_limits<double>::lowest();
inline constexpr double kFormHighest = std::numeric_limits<double>::max();
} // namespace detail

// Each input once; the per-formula lines below are these with a document member.
inline constexpr FieldSpec<FormulasFigures> kFormulaAmount
    = AmountField("amount", nullptr, "--amount", "the amount (share price for dividend)",
        detail::kFormLowest, detail::kFormHighest, &detail::FormF::amount, nullptr);
inline constexpr FieldSpec<FormulasFigures> kFormulaRate
    = NumberField("rate", nullptr, "--rate", "the rate in percent", detail::kFormLowest,
        detail::kFormHighest, &detail::FormF::rate, nullptr, "RATE");
inline constexpr FieldSpec<FormulasFigures> kFormulaTerm
    = IntField("term", nullptr, "--term", "the term, 1 to 10000 years", FormulasModel::kMinTerm,
        FormulasModel::kMaxTerm, &detail::FormF::term, nullptr, "YEARS");
inline constexpr FieldSpec<FormulasFigures> kFormulaSecondAmount
    = AmountField("second-amount", nullptr, "--second-amount", "the dividend", detail::kFormLowest,
        detail::kFormHighest, &detail::FormF::secondAmount, nullptr);
inline constexpr FieldSpec<FormulasFigures> kFormulaSecondRate = NumberField("second-rate", nullptr,
    "--second-rate", "the tax rate or the inflation in percent", detail::kFormLowest,
    detail::kFormHighest, &detail::FormF::secondRate, nullptr, "RATE");
inline constexpr FieldSpec<FormulasFigures> kFormulaThirdRate
    = NumberField("third-rate", nullptr, "--third-rate", "the inflation in percent",
        detail::kFormLowest, detail::kFormHighest, &detail::FormF::thirdRate, nullptr, "RATE");

namespace detail {

// The line kept by the document's member.
constexpr FieldSpec<FormulasFigures> KeptIn(FieldSpec<FormulasFigures> f, double FormD::*doc)
{
    f.docNumber = doc;
    return f;
}
constexpr FieldSpec<FormulasFigures> KeptIn(FieldSpec<FormulasFigures> f, std::int32_t FormD::*doc)
{
    f.docInteger = doc;
    return f;
}

inline constexpr FieldSpec<FormulasFigures> kFutureValueFields[] = {
    KeptIn(kFormulaAmount, &FormD::fvifAmount),
    KeptIn(kFormulaRate, &FormD::fvifInterest),
    KeptIn(kFormulaTerm, &FormD::fvifTerm),
};
inline constexpr FieldSpec<FormulasFigures> kFutureValueOfAnnuityFields[] = {
    KeptIn(kFormulaAmount, &FormD::fvifaAmount),
    KeptIn(kFormulaRate, &FormD::fvifaInterest),
    KeptIn(kFormulaTerm, &FormD::fvifaTerm),
};
inline constexpr FieldSpec<FormulasFigures> kPresentValueFields[] = {
    KeptIn(kFormulaAmount, &FormD::pvifAmount),
    KeptIn(kFormulaRate, &FormD::pvifInterest),
    KeptIn(kFormulaTerm, &FormD::pvifTerm),
};
inline constexpr FieldSpec<FormulasFigures> kPresentValueOfAnnuityFields[] = {
    KeptIn(kFormulaAmount, &FormD::pvifaAmount),
    KeptIn(kFormulaRate, &FormD::pvifaInterest),
    KeptIn(kFormulaTerm, &FormD::pvifaTerm),
};
inline constexpr FieldSpec<FormulasFigures> kAfterTaxYieldFields[] = {
    KeptIn(kFormulaRate, &FormD::aftertaxInterest),
    KeptIn(kFormulaSecondRate, &FormD::aftertaxRate),
};
inline constexpr FieldSpec<FormulasFigures> kAfterTaxInflationYieldFields[] = {
    KeptIn(kFormulaRate, &FormD::aftertaxinInterest),
    KeptIn(kFormulaSecondRate, &FormD::aftertaxinRate),
    KeptIn(kFormulaThirdRate, &FormD::aftertaxinInflation),
};
inline constexpr FieldSpec<FormulasFigures> kDividendYieldFields[] = {
    KeptIn(kFormulaAmount, &FormD::sharePrice),
    KeptIn(kFormulaSecondAmount, &FormD::dividend2),
};
inline constexpr FieldSpec<FormulasFigures> kRealRateOfReturnFields[] = {
    KeptIn(kFormulaRate, &FormD::ratereturnNominal),
    KeptIn(kFormulaSecondRate, &FormD::ratereturnInflation),
};
} // namespace detail

inline constexpr FieldSpec<FormulasFigures> kFormulasFields[] = {
    kFormulaAmount,
    kFormulaRate,
    kFormulaTerm,
    kFormulaSecondAmount,
    kFormulaSecondRate,
    kFormulaThirdRate,
};

// The inputs the formula keeps in the document, each with its document member.
constexpr FieldTable<FormulasFigures> FormulaDocumentFields(ToolsFormula formula)
{
    switch (formula) {
    case ToolsFormula::FutureValue:
        return detail::kFutureValueFields;
    case ToolsFormula::FutureValueOfAnnuity:
        return detail::kFutureValueOfAnnuityFields;
    case ToolsFormula::PresentValue:
        return detail::kPresentValueFields;
    case ToolsFormula::PresentValueOfAnnuity:
        return detail::kPresentValueOfAnnuityFields;
    case ToolsFormula::AfterTaxYield:
        return detail::kAfterTaxYieldFields;
    case ToolsFormula::AfterTaxInflationYield:
        return detail::kAfterTaxInflationYieldFields;
    case ToolsFormula::DividendYield:
        return detail::kDividendYieldFields;
    case ToolsFormula::RealRateOfReturn:
        return detail::kRealRateOfReturnFields;
    }
    return {};
}

} // namespace tallymere
