#include "core/document/WorkingCopy.h"

#include "core/mortgage/LumpSumFields.h"
#include "core/mortgage/MortgageFields.h"
#include "core/mortgage/PlanFields.h"
#include "core/mortgage/RefinanceFields.h"
#include "core/tools/BondFields.h"
#include "core/tools/LoanAnalysisFields.h"

namespace tallymere {

// The tables of the forms that run on the working copy (the view's mortgage, loan, bond,
// loan-comparison, refinance, lump-sum and plan commands): a line naming a document field
// the copy does not hold stops the build.
template <typename Figures, std::size_t N>
constexpr bool AllInWorkingCopy(const FieldSpec<Figures> (&table)[N])
{
    return TableInWorkingCopy(std::span<const FieldSpec<Figures>>(table));
}
static_assert(AllInWorkingCopy(kMortgageTermFields<false>));
static_assert(AllInWorkingCopy(kMortgageTermFields<true>));
static_assert(AllInWorkingCopy(kMortgageOnlyFields));
static_assert(AllInWorkingCopy(kLoanOnlyFields));
static_assert(AllInWorkingCopy(kRefinanceFields));
static_assert(AllInWorkingCopy(kLumpSumFields));
static_assert(AllInWorkingCopy(kBondFields));
static_assert(AllInWorkingCopy(kLoanOptionFields<0>));
static_assert(AllInWorkingCopy(kLoanOptionFields<1>));
static_assert(AllInWorkingCopy(kPlanFields<false>));
static_assert(AllInWorkingCopy(kPlanFields<true>));

void SyncFromDocument(const CCorvaleDoc& doc, ViewWorkingCopy& work)
{
#define TM_COPY_IN(field) work.field = doc.field;
#define TM_COPY_LINE(type, member, init, copy, tmd, kind, section, key)                            \
    TM_WORKING_COPY_PICK_##copy(TM_COPY_IN, TM_COPY_IN)(member)
    TM_DOCUMENT_FIELDS(TM_COPY_LINE)
#undef TM_COPY_LINE
#undef TM_COPY_IN
}

void SyncToDocument(const ViewWorkingCopy& work, CCorvaleDoc& doc)
{
#define TM_COPY_BACK(field) doc.field = work.field;
#define TM_KEEP_DOCUMENTS(field)
#define TM_COPY_LINE(type, member, init, copy, tmd, kind, section, key)                            \
    TM_WORKING_COPY_PICK_##copy(TM_COPY_BACK, TM_KEEP_DOCUMENTS)(member)
    TM_DOCUMENT_FIELDS(TM_COPY_LINE)
#undef TM_COPY_LINE
#undef TM_KEEP_DOCUMENTS
#undef TM_COPY_BACK
}

} // namespace tallymere
