#pragma once

#include <cstdint>
#include <string>

#include "core/mortgage/Amortization.h"

// The figures of the mortgage and loan form: what the view hands the form, what it takes
// back on "&Finished", and (in part) what a .mtg or .lon file holds; with the one
// mapping between them and the document's fields.
namespace tallymere {

struct CCorvaleDoc;
struct ViewWorkingCopy;

struct MortgageFigures
{
    bool isLoan = false;
    std::string title; // mortgagename or loanname
    double principal = 0; // currency units
    double annualRate = 0; // percent as quoted
    std::int32_t termYears = 25;
    std::int32_t frequencyCode = kMonthly; // the one `frequency` both modes share
    double payment = 2.0; // a placeholder the opening Calculate replaces
    bool isCanada = false; // country 12, and a mortgage
    // The preference: a Canadian rate compounded exactly twice a year at every payment
    // frequency (LoanTerms::canadianExact). Not a document field: the form's command sets
    // it from the settings store, tallymere-calc from --canadian-exact.
    bool canadianExact = false;
    std::int64_t date = 0; // mortgageDate or loanDate: the running date in, the start date out

    // Mortgage mode: the refinance inputs, passed through the form to the refinance model.
    double addCost = 0;
    std::int32_t penaltyMonths = 0;
    std::int32_t paymentsMade = 0;

    // Loan mode: the loan comparison fields, passed through to the comparison form.
    double laPrincipal1 = 0;
    double laRebate1 = 0;
    std::int32_t laTerm1 = 0;
    double laInterest1 = 0;
    double laPrincipal2 = 0;
    double laRebate2 = 0;
    std::int32_t laTerm2 = 0;
    double laInterest2 = 0;
    std::int32_t laMode1 = 3;
    std::int32_t laMode2 = 3;

    bool operator==(const MortgageFigures&) const = default;
};

// The terms the payment formulas take from the figures.
LoanTerms LoanTermsOf(const MortgageFigures& figures);

// The Mortgage (isLoan false) or Loan command's figures from the document or the view's
// working copy (both name the fields alike). A loan is never Canadian: the conversion of
// a quoted rate applies to mortgages only. payment is the 2.0 placeholder.
MortgageFigures MortgageFiguresFrom(const CCorvaleDoc& doc, bool isLoan);
MortgageFigures MortgageFiguresFrom(const ViewWorkingCopy& work, bool isLoan);

// The figures taken back on "&Finished", into the mode's fields. The loan command leaves
// `frequency` alone, so a frequency chosen for a loan lasts only while the form is open;
// neither mode writes `country`.
void TakeMortgageFigures(const MortgageFigures& figures, CCorvaleDoc& doc);
void TakeMortgageFigures(const MortgageFigures& figures, ViewWorkingCopy& work);

} // namespace tallymere
