#include "core/mortgage/MortgageFigures.h"

#include "core/document/Codes.h"
#include "core/document/CorvaleDoc.h"
#include "core/document/WorkingCopy.h"

namespace tallymere {

namespace {

// Record is CCorvaleDoc or ViewWorkingCopy: the same field names, one mapping.
template <typename Record> MortgageFigures FiguresFrom(const Record& r, bool isLoan)
{
    MortgageFigures f;
    f.isLoan = isLoan;
    f.frequencyCode = r.frequency;
    if (isLoan) {
        f.title = r.loanname;
        f.principal = r.loanPrincipal;
        f.annualRate = r.loanInterest;
        f.termYears = r.loanTerm;
        f.isCanada = false;
        f.date = r.loanDate;
    } else {
        f.title = r.mortgagename;
        f.principal = r.mainPrincipal;
        f.annualRate = r.mainInterest;
        f.termYears = r.mainTerm;
        f.isCanada = IsCanada(r.country);
        f.date = r.mortgageDate;
    }
    // Both modes carry both sets through, so the form's figures are one whole record.
    f.addCost = r.addCost;
    f.penaltyMonths = r.penaltyMonths;
    f.paymentsMade = r.paymentsMade;
    f.laPrincipal1 = r.laPrincipal1;
    f.laRebate1 = r.laRebate1;
    f.laTerm1 = r.laTerm1;
    f.laInterest1 = r.laInterest1;
    f.laPrincipal2 = r.laPrincipal2;
    f.laRebate2 = r.laRebate2;
    f.laTerm2 = r.laTerm2;
    f.laInterest2 = r.laInterest2;
    f.laMode1 = r.laMode1;
    f.laMode2 = r.laMode2;
    return f;
}

template <typename Record> void Take(const MortgageFigures& f, Record& r)
{
    if (f.isLoan) {
        r.loanDate = f.date;
        r.loanname = f.title;
        r.loanPrincipal = f.principal;
        r.loanInterest = f.annualRate;
        r.loanPayment = f.payment;
        r.loanTerm = f.termYears;
        r.laPrincipal1 = f.laPrincipal1;
        r.laRebate1 = f.laRebate1;
        r.laTerm1 = f.laTerm1;
        r.laInterest1 = f.laInterest1;
        r.laPrincipal2 = f.laPrincipal2;
        r.laRebate2 = f.laRebate2;
        r.laTerm2 = f.laTerm2;
        r.laInterest2 = f.laInterest2;
        r.laMode1 = f.laMode1;
        r.laMode2 = f.laMode2;
        return;
    }
    r.mortgageDate = f.date;
    r.mortgagename = f.title;
    r.addCost = f.addCost;
    r.penaltyMonths = f.penaltyMonths;
    r.paymentsMade = f.paymentsMade;
    r.mainPrincipal = f.principal;
    r.mainInterest = f.annualRate;
    r.mainPayment = f.payment;
    r.frequency = f.frequencyCode;
    r.mainTerm = f.termYears;
}

} // namespace

LoanTerms LoanTermsOf(const MortgageFigures& f)
{
    return { f.annualRate, f.termYears, f.frequencyCode, f.isCanada, f.isLoan };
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
