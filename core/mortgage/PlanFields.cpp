/*
 * Converts a prepayment plan between PlanFigures and the fields of a record, which is either the
 * document or a view's working copy. The isLoan flag picks the loan's or the mortgage's fields in
 * both directions, so reading and writing back must use the same value.
 */
#include "core/mortgage/PlanFields.h"

#include "core/document/WorkingCopy.h"

namespace tallymere {

namespace {

// Record is CCorvaleDoc or ViewWorkingCopy: both hold every line of the plan's table.
template <typename Record> PlanFigures From(const Record& r, bool isLoan)
{
    PlanFigures plan;
    FiguresFromRecord(r, PlanFieldTable(isLoan), plan);
    // The table's lines for the two entry lists name no PlanFigures member, so these vectors are
    // parsed from the record's text separately.
    plan.onceExtras = ReadPlanEntries(*RecordField(r, PlanOnceField(isLoan)));
    plan.rateChanges = ReadPlanEntries(*RecordField(r, PlanRatesField(isLoan)));
    return plan;
}

template <typename Record> void Take(const PlanFigures& plan, bool isLoan, Record& r)
{
    FiguresToRecord(plan, PlanFieldTable(isLoan), r);
    *RecordField(r, PlanOnceField(isLoan)) = PlanEntriesText(plan.onceExtras);
    *RecordField(r, PlanRatesField(isLoan)) = PlanEntriesText(plan.rateChanges);
}

} // namespace

PlanFigures PlanFiguresFrom(const CCorvaleDoc& doc, bool isLoan)
{
    return From(doc, isLoan);
}

PlanFigures PlanFiguresFrom(const ViewWorkingCopy& work, bool isLoan)
{
    return From(work, isLoan);
}

void TakePlanFigures(const PlanFigures& plan, bool isLoan, CCorvaleDoc& doc)
{
    Take(plan, isLoan, doc);
}

void TakePlanFigures(const PlanFigures& plan, bool isLoan, ViewWorkingCopy& work)
{
    Take(plan, isLoan, work);
}

} // namespace tallymere
