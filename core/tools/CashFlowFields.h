#pragma once

#include "core/document/FieldTable.h"
#include "core/tools/CashFlowModel.h"

// The cash-flow worksheet's figures, one line each: kept by the document, stored in the
// section "cashflow" in this order. The three rates are also the options of
// `tallymere-calc cashflow` (whose values the command checks with its own messages); the
// flows come from its --flow and --file.
namespace tallymere {

inline constexpr const char* kCashFlowSection = "cashflow";

namespace detail {
using CashF = CashFlowFigures;
using CashD = CCorvaleDoc;
} // namespace detail

namespace detail {
// A rate must be above -100 %: the lowest taken is the number just above it.
inline constexpr double kAboveMinus100 = -0x1.8ffffffffffffp+6;
} // namespace detail

inline constexpr FieldSpec<CashFlowFigures> kCashFlowFields[] = {
    FlagField<CashFlowFigures>("byDate", "byDate", nullptr, "the flows are dated",
        &detail::CashF::byDate, &detail::CashD::cashByDate),
    TextField<CashFlowFigures>("flows", "flows", nullptr, "the flows as the table holds them",
        &detail::CashF::flows, &detail::CashD::cashFlows),
    NumberField("rate", "rate", "--rate",
        "the rate per period of the flows in percent (per year for dated flows)",
        detail::kAboveMinus100, 1e300, &detail::CashF::rate, &detail::CashD::cashRate, "PCT"),
    NumberField("financeRate", "financeRate", "--finance-rate",
        "the MIRR's finance rate per period in percent", detail::kAboveMinus100, 1e300,
        &detail::CashF::financeRate, &detail::CashD::cashFinanceRate, "PCT"),
    NumberField("reinvestRate", "reinvestRate", "--reinvest-rate",
        "the MIRR's reinvestment rate per period in percent", detail::kAboveMinus100, 1e300,
        &detail::CashF::reinvestRate, &detail::CashD::cashReinvestRate, "PCT"),
};

template <typename Record> CashFlowFigures CashFlowFiguresOf(const Record& r)
{
    CashFlowFigures f;
    FiguresFromRecord<CashFlowFigures>(r, kCashFlowFields, f);
    return f;
}

template <typename Record> void StoreCashFlowFigures(const CashFlowFigures& f, Record& r)
{
    FiguresToRecord<CashFlowFigures>(f, kCashFlowFields, r);
}

} // namespace tallymere
