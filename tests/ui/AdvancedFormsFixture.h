#pragma once

#include "core/mortgage/Amortization.h"
#include "core/mortgage/Refinance.h"
#include "core/support/AmountText.h"

// The mortgage the advanced forms are tried on, handed over as the mortgage form hands
// it: 150,000 at the given rate over 25 years, monthly, United States.
inline tallymere::CurrentMortgage Mortgage150k(double rate = 10)
{
    using namespace tallymere;
    const LoanTerms terms { rate, 25, kMonthly, false, false };
    const double payment = PaymentFromPrincipal(150000, terms);
    AmortizationSchedule schedule;
    BuildSchedule(schedule, 150000, payment, terms, 1705311000);
    return MakeCurrentMortgage(
        FormatAmount(payment), FormatAmount(rate), payment, rate, false, schedule);
}
