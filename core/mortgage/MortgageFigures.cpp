#include "core/mortgage/MortgageFigures.h"

#include "core/document/Codes.h"
#include "core/document/CorvaleDoc.h"
#include "core/document/WorkingCopy.h"
#include "core/mortgage/MortgageFields.h"

namespace tallymere {

namespace {

// Record is CCorvaleDoc or ViewWorkingCopy: the same field names, one mapping.
template <typename Record> MortgageFigures FiguresFrom(const Record& r, bool isLoan)
{
    MortgageFigures f;
    f.isLoan = isLoan;
    FiguresFromRecord(r, MortgageTermTable(isLoan), f);
    // Both modes carry both sets through, so the form's figures are one whole record.
    FiguresFromRecord<MortgageFigures>(r, kMortgageOnlyFields, f);
    FiguresFromRecord<MortgageFigures>(r, kLoanOnlyFields, f);
    // The payment is written back only: the form opens on its placeholder.
    f.payment = MortgageFigures {}.payment;
    // A loan is never Canadian, whatever the country.
    f.isCanada = !isLoan && IsCanada(r.country);
    // The dates are times, a kind the tables do not hold.
    f.date = isLoan ? r.loanDate : r.mortgageDate;
    return f;
}

template <typename Record> void Take(const MortgageFigures& f, Record& r)
{
    FiguresToRecord(f, MortgageTermTable(f.isLoan), r);
    // Each mode writes back its own set only; a loan leaves the frequency alone.
    const FieldTable<MortgageFigures> own
        = f.isLoan ? FieldTable<MortgageFigures>(kLoanOnlyFields) : kMortgageOnlyFields;
    FiguresToRecord(f, own, r);
    (f.isLoan ? r.loanDate : r.mortgageDate) = f.date;
}

} // namespace

LoanTerms LoanTermsOf(const MortgageFigures& f)
{
    return { f.annualRate, f.termYears, f.frequencyCode, f.isCanada, f.isLoan, f.canadianExact };
}

MortgageFigures MortgageFiguresFrom(const CCorvaleDoc& doc, bool isLoan)
{
    return FiguresFrom(doc, isLoan);
}

MortgageFigures MortgageFiguresFrom(const ViewWorkingCopy& work, bool isLoan)
{
    return FiguresFrom(work, isLoan);
}

void TakeMortgageFigures(const MortgageFigures& figures, CCorvaleDoc& doc)
{
    Take(figures, doc);
}

void TakeMortgageFigures(const MortgageFigures& figures, ViewWorkingCopy& work)
{
    Take(figures, work);
}

} // namespace tallymere
