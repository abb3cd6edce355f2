#pragma once

#include <type_traits>

#include "core/document/CorvaleDoc.h"

namespace tallymere {

// The fields of the document the mortgage, loan, bond, loan-comparison, refinance,
// retirement and wizard commands work on, in the view's own copy. The table is the one
// place they are named: the struct's members and both copies come from it, so a field
// cannot be declared here and forgotten on the way back.
//
// WORKING_COPY_BOTH fields go in and come back; WORKING_COPY_IN fields (name, age and
// gender) go in only: the profile sheet changes them in the document itself, and a copy
// taken before it ran must not undo that.
#define TM_WORKING_COPY_FIELDS(WORKING_COPY_BOTH, WORKING_COPY_IN)                                 \
    WORKING_COPY_BOTH(loanname)                                                                    \
    WORKING_COPY_BOTH(retirename)                                                                  \
    WORKING_COPY_BOTH(mortgagename)                                                                \
    WORKING_COPY_IN(name)                                                                          \
    WORKING_COPY_IN(age)                                                                           \
    WORKING_COPY_IN(gender)                                                                        \
    WORKING_COPY_BOTH(frequency)                                                                   \
    WORKING_COPY_BOTH(mainTerm)                                                                    \
    WORKING_COPY_BOTH(mainPrincipal)                                                               \
    WORKING_COPY_BOTH(mainInterest)                                                                \
    WORKING_COPY_BOTH(mainPayment)                                                                 \
    WORKING_COPY_BOTH(loanPayment)                                                                 \
    WORKING_COPY_BOTH(loanPrincipal)                                                               \
    WORKING_COPY_BOTH(loanInterest)                                                                \
    WORKING_COPY_BOTH(loanTerm)                                                                    \
    WORKING_COPY_BOTH(country)                                                                     \
    WORKING_COPY_BOTH(bondInterest)                                                                \
    WORKING_COPY_BOTH(bondCoupon)                                                                  \
    WORKING_COPY_BOTH(bondFace)                                                                    \
    WORKING_COPY_BOTH(bondFrequency)                                                               \
    WORKING_COPY_BOTH(bondTerm)                                                                    \
    WORKING_COPY_BOTH(bondYears)                                                                   \
    WORKING_COPY_BOTH(laPrincipal1)                                                                \
    WORKING_COPY_BOTH(laRebate1)                                                                   \
    WORKING_COPY_BOTH(laTerm1)                                                                     \
    WORKING_COPY_BOTH(laInterest1)                                                                 \
    WORKING_COPY_BOTH(laPrincipal2)                                                                \
    WORKING_COPY_BOTH(laRebate2)                                                                   \
    WORKING_COPY_BOTH(laTerm2)                                                                     \
    WORKING_COPY_BOTH(laInterest2)                                                                 \
    WORKING_COPY_BOTH(laMode1)                                                                     \
    WORKING_COPY_BOTH(laMode2)                                                                     \
    WORKING_COPY_BOTH(addCost)                                                                     \
    WORKING_COPY_BOTH(penaltyMonths)                                                               \
    WORKING_COPY_BOTH(paymentsMade)                                                                \
    WORKING_COPY_BOTH(Current)                                                                     \
    WORKING_COPY_BOTH(Saved)                                                                       \
    WORKING_COPY_BOTH(ResYears)                                                                    \
    WORKING_COPY_BOTH(Residual)                                                                    \
    WORKING_COPY_BOTH(Years)                                                                       \
    WORKING_COPY_BOTH(Inflation)                                                                   \
    WORKING_COPY_BOTH(Return)                                                                      \
    WORKING_COPY_BOTH(Required)                                                                    \
    WORKING_COPY_BOTH(Totalrequired)                                                               \
    WORKING_COPY_BOTH(retireNote)                                                                  \
    WORKING_COPY_BOTH(mortgageDate)                                                                \
    WORKING_COPY_BOTH(loanDate)                                                                    \
    WORKING_COPY_BOTH(mortgagePlanExtra)                                                           \
    WORKING_COPY_BOTH(mortgagePlanExtraFrom)                                                       \
    WORKING_COPY_BOTH(mortgagePlanYearly)                                                          \
    WORKING_COPY_BOTH(mortgagePlanYearlyPayment)                                                   \
    WORKING_COPY_BOTH(mortgagePlanOnce)                                                            \
    WORKING_COPY_BOTH(mortgagePlanRates)                                                           \
    WORKING_COPY_BOTH(mortgagePlanRecast)                                                          \
    WORKING_COPY_BOTH(mortgagePlanCents)                                                           \
    WORKING_COPY_BOTH(mortgagePlanAccelerated)                                                     \
    WORKING_COPY_BOTH(loanPlanExtra)                                                               \
    WORKING_COPY_BOTH(loanPlanExtraFrom)                                                           \
    WORKING_COPY_BOTH(loanPlanYearly)                                                              \
    WORKING_COPY_BOTH(loanPlanYearlyPayment)                                                       \
    WORKING_COPY_BOTH(loanPlanOnce)                                                                \
    WORKING_COPY_BOTH(loanPlanRates)                                                               \
    WORKING_COPY_BOTH(loanPlanRecast)                                                              \
    WORKING_COPY_BOTH(loanPlanCents)                                                               \
    WORKING_COPY_BOTH(loanPlanAccelerated)

// Members have the document's types and names, so a command reads work.mainPrincipal as
// it would read doc.mainPrincipal.
struct ViewWorkingCopy
{
#define TM_WORKING_COPY_MEMBER(field) decltype(CCorvaleDoc::field) field {};
    TM_WORKING_COPY_FIELDS(TM_WORKING_COPY_MEMBER, TM_WORKING_COPY_MEMBER)
#undef TM_WORKING_COPY_MEMBER
};

// The working copy's member for the document's field, nullptr for a field the copy does
// not hold: a field table's lines map the working copy as they map the document.
template <typename T> T* RecordField(ViewWorkingCopy& work, T CCorvaleDoc::*field)
{
#define TM_WORKING_COPY_FIND(name)                                                                 \
    if constexpr (std::is_same_v<decltype(CCorvaleDoc::name), T>) {                                \
        if (field == &CCorvaleDoc::name)                                                           \
            return &work.name;                                                                     \
    }
    TM_WORKING_COPY_FIELDS(TM_WORKING_COPY_FIND, TM_WORKING_COPY_FIND)
#undef TM_WORKING_COPY_FIND
    return nullptr;
}
template <typename T> const T* RecordField(const ViewWorkingCopy& work, T CCorvaleDoc::*field)
{
    return RecordField(const_cast<ViewWorkingCopy&>(work), field);
}

// Document to working copy: every field of the table.
void SyncFromDocument(const CCorvaleDoc& doc, ViewWorkingCopy& work);
// Working copy to document: every field but name, age and gender.
void SyncToDocument(const ViewWorkingCopy& work, CCorvaleDoc& doc);

} // namespace tallymere
