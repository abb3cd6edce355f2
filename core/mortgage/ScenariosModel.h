#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/mortgage/Scenarios.h"

namespace tallymere {

// The Scenarios form without its widgets (the form pattern of MortgageModel): the
// scenarios as columns, the comparison's rows, the cells that differ from the first
// scenario (the base) and the best of each row.
class ScenariosModel
{
public:
    // The comparison's rows, in the order shown; their headings are kScenarioRowHeadings.
    enum Row
    {
        kPaymentRow,
        kPaymentsRow,
        kPayoffRow,
        kInterestRow,
        kPaidRow,
        kAprRow,
        kPaymentsSavedRow,
        kInterestSavedRow,
        kRowCount,
    };

    struct Cell
    {
        std::string text;
        bool differs = false; // from the base's cell in that row
        std::string difference; // this cell less the base's, as text ("+120", "-3,210.55")
        bool best = false; // the best value of the row (the lowest cost, the most saved)
    };

    struct Display
    {
        std::vector<std::string> names; // a column each
        std::vector<std::array<Cell, kRowCount>> columns;
        // A column each: the figures the cells show (the payoff date's cell text is the
        // core's, "01 Dec 2049", for the screen to show in the user's form) and the balance
        // over time the chart draws, both from the schedule the column's figures come from.
        std::vector<ScenarioFigures> figures;
        std::vector<ScenarioBalances> balances;
        int current = -1; // the column chosen, -1 for none
        std::string nameText; // the chosen scenario's name
        bool canAdd = true; // fewer than 12
        bool canChange = false; // a scenario is chosen
        bool canMoveLeft = false;
        bool canMoveRight = false;
        std::string message; // why the scenarios cannot be compared; "" otherwise

        // Paid off by: the date as typed, and for the chosen scenario what it takes.
        std::string payoffByText;
        enum class Payoff
        {
            None, // no date, or no scenario chosen
            BadDate, // not a date YYYY-MM-DD
            Found, // payoffExtraText more from payment 1 does it, by payoffDateText
            AlreadyPaidOff,
            NoExtra,
        };
        Payoff payoff = Payoff::None;
        std::string payoffExtraText;
        std::string payoffDateText;
        CalendarDate payoffDate; // of payoffDateText

        // Variants of the chosen scenario: terms (rows) by rates (columns), each cell's
        // payment and total interest.
        std::string variantYearsText;
        std::string variantRatesText;
        std::vector<int> variantYears;
        std::vector<double> variantRates;
        std::vector<std::string> variantRateTexts; // the columns' headings, "9.50"
        std::vector<std::vector<ScenarioVariant>> variants; // [term][rate]
        std::vector<std::vector<std::string>> variantTexts; // "908.70 (172,610.22)"
    };

    // Opening on the kept set (the store's).
    const Display& Open(std::vector<Scenario> scenarios);
    // A scenario made from the mortgage form's loan, after the others; it is chosen.
    const Display& Add(Scenario scenario);
    // A copy of the chosen one beside it, named "... (copy)"; the copy is chosen.
    const Display& Duplicate();
    const Display& Remove();
    // The chosen one one place left (-1) or right (+1).
    const Display& Move(int step);
    const Display& Rename(const std::string& name);
    const Display& Choose(int column);
    // The terms (whole years 1..30) and rates (percent) typed for the variants, each list
    // separated by spaces or ";"; a part that is not one is left out.
    const Display& Vary(const std::string& yearsText, const std::string& ratesText);
    // The smallest extra from payment 1 that pays the chosen scenario off by the date.
    const Display& PaidOffBy(const std::string& dateText);

    const Display& display() const { return shown; }
    const std::vector<Scenario>& scenarios() const { return held; }

    // The comparison as CSV: a column per scenario under its name, a row per figure under
    // its heading, numbers in the C form to the cent ("1074.61"), dates YYYY-MM-DD, a
    // blank APR where none is worked out; "" when the scenarios cannot be compared.
    std::string CsvText() const;

private:
    const Display& Show();

    std::vector<Scenario> held;
    int current = -1;
    std::string payoffBy;
    std::string variantYears = "10 15 20 25 30";
    std::string variantRates; // "" until Vary: the chosen scenario's rate and 0.5 steps
    Display shown;
};

inline constexpr const char* kScenarioRowHeadings[ScenariosModel::kRowCount]
    = { "Payment", "Payments", "Payoff date", "Total interest", "Total paid", "APR",
          "Payments saved", "Interest saved" };

} // namespace tallymere
