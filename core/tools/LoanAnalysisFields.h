#pragma once

#include <climits>
#include <cstddef>
#include <limits>

#include "core/document/FieldTable.h"
#include "core/mortgage/AdvancedRecord.h"
#include "core/tools/LoanAnalysis.h"

// The loan comparison's figures, one table an offer (I is 0 or 1): kept by the document
// (laPrincipal1 ... laMode1, and the same with 2, stored by the document's own layout),
// passed through the loan form's figures, and the options of `tallymere-calc
// loan-compare` in this order, each named with the offer's number. The mode's option
// takes a word (payment|principal), which the command reads.
namespace tallymere {

namespace detail {
using LoanOptionF = LoanOptionFigures;
using LoanOptionD = CCorvaleDoc;

inline constexpr const char* kLoanOptionNames[2][5] = {
    { "--mode1", "--principal1", "--rebate1", "--term1", "--rate1" },
    { "--mode2", "--principal2", "--rebate2", "--term2", "--rate2" },
};

template <std::size_t I> constexpr auto LoanOptionDoc(auto first, auto second)
{
    static_assert(I < 2);
    return I == 0 ? first : second;
}
} // namespace detail

template <std::size_t I>
inline constexpr FieldSpec<LoanOptionFigures> kLoanOptionFields[] = {
    IntField("mode", nullptr, detail::kLoanOptionNames[I][0], "what the option works out",
        kCalculatePayment, kCalculatePrincipal, &detail::LoanOptionF::mode,
        detail::LoanOptionDoc<I>(&detail::LoanOptionD::laMode1, &detail::LoanOptionD::laMode2),
        "payment|principal"),
    AmountField("principal", nullptr, detail::kLoanOptionNames[I][1],
        "the principal, or the monthly payment in principal mode",
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
        &detail::LoanOptionF::principal,
        detail::LoanOptionDoc<I>(
            &detail::LoanOptionD::laPrincipal1, &detail::LoanOptionD::laPrincipal2)),
    AmountField("rebate", nullptr, detail::kLoanOptionNames[I][2], "the rebate",
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
        &detail::LoanOptionF::rebate,
        detail::LoanOptionDoc<I>(&detail::LoanOptionD::laRebate1, &detail::LoanOptionD::laRebate2)),
    IntField("term", nullptr, detail::kLoanOptionNames[I][3], "the term, limited to 1..120",
        INT32_MIN, INT32_MAX, &detail::LoanOptionF::term,
        detail::LoanOptionDoc<I>(&detail::LoanOptionD::laTerm1, &detail::LoanOptionD::laTerm2),
        "MONTHS"),
    AmountField("rate", nullptr, detail::kLoanOptionNames[I][4], "the yearly rate in percent",
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
        &detail::LoanOptionF::rate,
        detail::LoanOptionDoc<I>(
            &detail::LoanOptionD::laInterest1, &detail::LoanOptionD::laInterest2),
        "RATE"),
};

// The offer's table by its index, 0 or 1.
inline FieldTable<LoanOptionFigures> LoanOptionFields(std::size_t i)
{
    return i == 0 ? FieldTable<LoanOptionFigures>(kLoanOptionFields<0>)
                  : FieldTable<LoanOptionFigures>(kLoanOptionFields<1>);
}

// The ten figures of a record that names them as the document does (CCorvaleDoc, the
// view's working copy, the loan form's figures), and back.
template <typename Record> LoanAnalysisFigures LoanAnalysisFiguresOf(const Record& r)
{
    LoanAnalysisFigures f;
    for (std::size_t i = 0; i < f.options.size(); ++i)
        FiguresFromRecord(r, LoanOptionFields(i), f.options[i]);
    return f;
}

template <typename Record> void StoreLoanAnalysisFigures(const LoanAnalysisFigures& f, Record& r)
{
    for (std::size_t i = 0; i < f.options.size(); ++i)
        FiguresToRecord(f.options[i], LoanOptionFields(i), r);
}

} // namespace tallymere
