#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/debts/DebtPlan.h"

using namespace tallymere;

// Any stored list of debts: read, written and read back to the same debts; and debts the
// plan takes are planned by every method without a balance going below zero or a total
// that does not add up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto debts = ParseDebtListText(text);
    if (!debts)
        return 0;
    if (ParseDebtListText(DebtListText(*debts)) != debts)
        std::abort();
    const std::int64_t budget = MinimumsTotal(*debts) + 100;
    if (DebtPlanFault(*debts, budget))
        return 0;
    for (const DebtMethod m : kDebtMethods) {
        const DebtOutcome o = PayOffDebts(*debts, budget, m, DebtDetail::Rows);
        std::int64_t interest = 0;
        for (const DebtResult& r : o.debts)
            interest += r.interest;
        if (interest != o.interest || o.interest < 0 || o.paid < 0)
            std::abort();
        for (const std::int64_t b : o.balances)
            if (b < 0)
                std::abort();
        if (o.months && o.balances.back() != 0)
            std::abort();
    }
    return 0;
}
