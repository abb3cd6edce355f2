#pragma once

#include "core/mortgage/Amortization.h"
#include "core/mortgage/Refinance.h"
#include "core/support/AmountText.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdlib>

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

// The first step of the Tab key that does not follow the reading order of a laid-out
// form (the next widget is on the same row to the right, or on a lower row), as
// "from -> to"; empty when every step does.
inline QString OutOfReadingOrder(QWidget* form)
{
    QWidgetList chain;
    for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form) && w->isEnabled())
            chain << w;
    }
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect a(chain[i - 1]->mapTo(form, QPoint()), chain[i - 1]->size());
        const QRect b(chain[i]->mapTo(form, QPoint()), chain[i]->size());
        const bool sameRow = std::abs(a.center().y() - b.center().y()) <= a.height() / 2;
        if (sameRow ? b.left() <= a.left() : b.top() <= a.center().y())
            return chain[i - 1]->objectName() + QStringLiteral(" -> ") + chain[i]->objectName();
    }
    return {};
}

// The left edge of a widget in its form.
inline int LeftIn(QWidget* form, const QWidget* w)
{
    return w->mapTo(form, QPoint()).x();
}
