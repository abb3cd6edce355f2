#pragma once

#include <type_traits>

#include "core/document/CorvaleDoc.h"
#include "core/mortgage/MortgageFigures.h"

// The mortgage form's figures name the Advanced forms' figures as the document does
// (addCost, laPrincipal1, ...): the member of MortgageFigures for the document's, so a
// field table that names the document's member maps the mortgage form's figures too.
namespace tallymere {

#define TM_ADVANCED_RECORD_FIELDS(X)                                                               \
    X(addCost)                                                                                     \
    X(penaltyMonths)                                                                               \
    X(paymentsMade)                                                                                \
    X(laPrincipal1)                                                                                \
    X(laRebate1)                                                                                   \
    X(laTerm1)                                                                                     \
    X(laInterest1)                                                                                 \
    X(laMode1)                                                                                     \
    X(laPrincipal2)                                                                                \
    X(laRebate2)                                                                                   \
    X(laTerm2)                                                                                     \
    X(laInterest2)                                                                                 \
    X(laMode2)

// nullptr for a member the mortgage form's figures do not pass through.
template <typename T> T* RecordField(MortgageFigures& figures, T CCorvaleDoc::*field)
{
#define TM_ADVANCED_RECORD_FIND(name)                                                              \
    if constexpr (std::is_same_v<decltype(CCorvaleDoc::name), T>) {                                \
        if (field == &CCorvaleDoc::name)                                                           \
            return &figures.name;                                                                  \
    }
    TM_ADVANCED_RECORD_FIELDS(TM_ADVANCED_RECORD_FIND)
#undef TM_ADVANCED_RECORD_FIND
    return nullptr;
}
template <typename T> const T* RecordField(const MortgageFigures& figures, T CCorvaleDoc::*field)
{
    return RecordField(const_cast<MortgageFigures&>(figures), field);
}

#undef TM_ADVANCED_RECORD_FIELDS

} // namespace tallymere
