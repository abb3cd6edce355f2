/*
 * Keeps an ordered list of scenarios with one of them chosen, and turns it into the texts and
 * marks a comparison table needs. The editing methods change held, current or the typed texts and
 * then return through Show, which rebuilds the whole display from them and stores it in shown.
 * Cells are compared by the rounded numbers of ValueOf but worded by TextOf, so the two must cover
 * the same rows. current is -1 exactly when held is empty, and the indexing relies on that.
 * CsvText works from held afresh and does not depend on the last display.
 */
#include "core/mortgage/ScenariosModel.h"

#include "core/support/AmountText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tallymere {

namespace {

using Row = ScenariosModel::Row;

// A row's value of a scenario's figures, as compared: money in cents, dates as day
// numbers; nullopt for a blank cell (no APR).
std::optional<double> ValueOf(const ScenarioFigures& f, int row)
{
    // Rounding to whole cents keeps smaller differences from marking a cell: 1074.612 and 1074.608
    // both become 107461 and count as equal.
    switch (row) {
    case Row::kPaymentRow:
        return std::round(f.payment * 100);
    case Row::kPaymentsRow:
        return f.payments;
    case Row::kPayoffRow:
        return static_cast<double>(DayNumber(f.payoffDate));
    case Row::kInterestRow:
        return std::round(f.totalInterest * 100);
    case Row::kPaidRow:
        return std::round(f.totalPaid * 100);
    case Row::kAprRow:
        if (!f.apr)
            return std::nullopt;
        // Thousandths of a percent match the three decimals TextOf shows: 6.1254 becomes 6125.
        return std::round(*f.apr * 1000);
    case Row::kPaymentsSavedRow:
        return f.paymentsSaved;
    case Row::kInterestSavedRow:
        return std::round(f.interestSaved * 100);
    default:
        return std::nullopt;
    }
}

// Saved payments and interest are best high, every other row low.
bool HigherIsBetter(int row)
{
    return row == Row::kPaymentsSavedRow || row == Row::kInterestSavedRow;
}

// to_chars ignores the locale, so the decimal mark is a point, and it writes no terminator, so
// r.ptr gives the end of the text.
std::string Fixed(double value, int decimals)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

std::string DateText(const CalendarDate& date)
{
    // Noon stays clear of the night hours that a daylight saving change can skip. If no local time
    // comes back, the ISO form is used.
    if (auto seconds = FromLocal(date.year, date.month, date.day, 12, 0, 0))
        return FormatLocal(*seconds, "%d %b %Y");
    return IsoDateText(date);
}

std::string TextOf(const ScenarioFigures& f, int row)
{
    switch (row) {
    case Row::kPaymentRow:
        return ResultAmount(f.payment);
    case Row::kPaymentsRow:
        return std::to_string(f.payments);
    case Row::kPayoffRow:
        return DateText(f.payoffDate);
    case Row::kInterestRow:
        return ResultAmount(f.totalInterest);
    case Row::kPaidRow:
        return ResultAmount(f.totalPaid);
    case Row::kAprRow:
        return f.apr ? Fixed(*f.apr, 3) + " %" : "";
    case Row::kPaymentsSavedRow:
        return std::to_string(f.paymentsSaved);
    case Row::kInterestSavedRow:
        // Dearer than the base: the amount text has no minus (it shows "0.0" below 0.10).
        if (std::round(f.interestSaved * 100) < 0)
            return "-" + ResultAmount(-f.interestSaved);
        return ResultAmount(f.interestSaved);
    default:
        return "";
    }
}

// The difference of two compared values as the row shows it: money with its sign and
// separators, a count, days, or an APR in points of percent.
std::string DifferenceText(double difference, int row)
{
    // The sign is split off and the size formatted on its own: -321055 cents in a money row gives
    // "-3,210.55".
    const std::string sign = difference > 0 ? "+" : difference < 0 ? "-" : "";
    const double size = std::fabs(difference);
    switch (row) {
    case Row::kPaymentsRow:
    case Row::kPaymentsSavedRow:
        return sign + Fixed(size, 0);
    case Row::kPayoffRow:
        return sign + Fixed(size, 0) + " days";
    case Row::kAprRow:
        // Undoes the factor of 1000 in ValueOf, so 125 reads "+0.125 %".
        return sign + Fixed(size / 1000, 3) + " %";
    default:
        return sign + FormatAmount(size / 100);
    }
}

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote inside a quoted field is doubled, so the name A "B" is written as "A ""B""".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Unlike in TextOf, money has no thousands separators, so the values hold no comma and CsvText can
// add them without CsvField.
std::string CsvValue(const ScenarioFigures& f, int row)
{
    switch (row) {
    case Row::kPaymentRow:
        return Fixed(f.payment, 2);
    case Row::kPaymentsRow:
        return std::to_string(f.payments);
    case Row::kPayoffRow:
        return IsoDateText(f.payoffDate);
    case Row::kInterestRow:
        return Fixed(f.totalInterest, 2);
    case Row::kPaidRow:
        return Fixed(f.totalPaid, 2);
    case Row::kAprRow:
        return f.apr ? Fixed(*f.apr, 3) : "";
    case Row::kPaymentsSavedRow:
        return std::to_string(f.paymentsSaved);
    case Row::kInterestSavedRow:
        return Fixed(f.interestSaved, 2);
    default:
        return "";
    }
}

// The parts of a list typed with spaces or ";" between them.
std::vector<std::string> ListParts(const std::string& text)
{
    std::vector<std::string> parts;
    std::string part;
    // The added space ends the last part, which would otherwise not be pushed. Runs of separators
    // give no empty parts: "10;; 15" yields "10" and "15".
    for (const char c : text + " ") {
        if (c == ' ' || c == ';' || c == '\t') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    return parts;
}

} // namespace

std::string ScenariosModel::CsvText() const
{
    if (held.empty() || !ScenariosProblem(held).empty())
        return "";
    const std::vector<ScenarioFigures> figures = CompareScenarios(held);
    std::string out = "Scenario";
    for (const ScenarioFigures& f : figures)
        out += "," + CsvField(f.name);
    out += "\n";
    // Headings are looked up by the Row value, so kScenarioRowHeadings must keep the order of the
    // enum.
    for (int row = 0; row < kRowCount; ++row) {
        out += kScenarioRowHeadings[row];
        for (const ScenarioFigures& f : figures)
            out += "," + CsvValue(f, row);
        out += "\n";
    }
    return out;
}

// Builds the display in a local and moves it into shown at the end. The returned reference is to
// shown, so the next editing call overwrites what a caller sees through it.
const ScenariosModel::Display& ScenariosModel::Show()
{
    Display d;
    d.current = current;
    d.canAdd = held.size() < kMaxScenarios;
    d.canChange = current >= 0;
    d.canMoveLeft = current > 0;
    d.canMoveRight = current >= 0 && current + 1 < static_cast<int>(held.size());
    if (current >= 0)
        d.nameText = held[static_cast<std::size_t>(current)].name;
    for (const Scenario& s : held)
        d.names.push_back(s.name);
    // ScenariosProblem also gives a reason for an empty set, but here that is an ordinary state
    // and shows no message.
    d.message = held.empty() ? "" : ScenariosProblem(held);
    d.payoffByText = payoffBy;
    d.variantYearsText = variantYears;
    d.variantRatesText = variantRates;
    if (current >= 0 && d.message.empty()) {
        const Scenario& s = held[static_cast<std::size_t>(current)];
        // With no rates typed, up to five are made around the loan's own rate, and only those
        // above zero are kept: 0.75 gives "0.25 0.75 1.25 1.75". variantRates itself stays empty,
        // so the defaults follow the chosen scenario. The text is parsed back below, which holds
        // these rates to two decimals.
        if (variantRates.empty()) {
            const double r = ScenarioLoan(s).annualRate;
            for (double step : { -1.0, -0.5, 0.0, 0.5, 1.0 }) {
                if (r + step > 0)
                    d.variantRatesText
                        += (d.variantRatesText.empty() ? "" : " ") + Fixed(r + step, 2);
            }
        }
        for (const std::string& part : ListParts(d.variantYearsText)) {
            const double y = ParseAmount(part);
            // The floor test turns away a value such as 12.5, so the cast to int loses nothing.
            if (y >= kMinTermYears && y <= kMaxTermYears && y == std::floor(y))
                d.variantYears.push_back(static_cast<int>(y));
        }
        for (const std::string& part : ListParts(d.variantRatesText)) {
            const double r = ParseAmount(part);
            if (r > 0 && r <= 100) {
                d.variantRates.push_back(r);
                d.variantRateTexts.push_back(FormatAmount(r));
            }
        }
        // At most ten terms by ten rates are worked out, 100 cells; the typed texts are still
        // shown uncut.
        if (d.variantYears.size() > 10)
            d.variantYears.resize(10);
        if (d.variantRates.size() > 10) {
            // Both lists are cut together so that each heading stays with its own rate.
            d.variantRates.resize(10);
            d.variantRateTexts.resize(10);
        }
        const std::vector<ScenarioVariant> cells
            = ScenarioVariants(s, d.variantYears, d.variantRates);
        for (std::size_t y = 0; y < d.variantYears.size(); ++y) {
            d.variants.emplace_back();
            d.variantTexts.emplace_back();
            for (std::size_t r = 0; r < d.variantRates.size(); ++r) {
                // cells is one flat list, row by row: with five rates, the cell at y = 2 and r = 3
                // is number 2 * 5 + 3 = 13.
                const ScenarioVariant& v = cells[y * d.variantRates.size() + r];
                d.variants.back().push_back(v);
                d.variantTexts.back().push_back(
                    ResultAmount(v.payment) + " (" + ResultAmount(v.totalInterest) + ")");
            }
        }
    }
    // While the set has a problem, payoff stays None whatever date is typed.
    if (current >= 0 && d.message.empty() && !payoffBy.empty()) {
        const auto by = ParseIsoDate(payoffBy);
        if (!by) {
            d.payoff = Display::Payoff::BadDate;
        } else {
            const Scenario& s = held[static_cast<std::size_t>(current)];
            // A scenario may hold plan figures with withPlan off; the search then starts from a
            // default plan instead of those.
            const PayoffSearch found
                = ExtraForPayoffBy(ScenarioLoan(s), s.withPlan ? s.plan : PlanFigures {}, *by);
            using O = PayoffSearch::Outcome;
            d.payoff = found.outcome == O::Found     ? Display::Payoff::Found
                : found.outcome == O::AlreadyPaidOff ? Display::Payoff::AlreadyPaidOff
                                                     : Display::Payoff::NoExtra;
            // The texts and the date are filled for every outcome of the search, so payoff must be
            // read first to know whether they apply.
            d.payoffExtraText = ResultAmount(found.extra);
            d.payoffDateText = DateText(found.payoffDate);
            d.payoffDate = found.payoffDate;
        }
    }
    // Names, message and the can... flags still go out, while figures, balances and columns stay
    // empty. Leaving here for an empty set is also what allows figures.front() below.
    if (held.empty() || !d.message.empty()) {
        shown = std::move(d);
        return shown;
    }
    d.figures = CompareScenarios(held, &d.balances);
    const std::vector<ScenarioFigures>& figures = d.figures;
    d.columns.resize(figures.size());
    for (int row = 0; row < kRowCount; ++row) {
        // The first column is the base. With 360, 300 and 300 payments, base is 360 and best is
        // 300, so the second and third cells both show "-60" and both are marked best.
        const std::optional<double> base = ValueOf(figures.front(), row);
        std::optional<double> best;
        bool allSame = true; // a row where every scenario is alike has no best
        for (const ScenarioFigures& f : figures) {
            const auto v = ValueOf(f, row);
            allSame = allSame && v == base;
            // A blank value is passed over, so a scenario without an APR cannot be the best of
            // that row.
            if (v && (!best || (HigherIsBetter(row) ? *v > *best : *v < *best)))
                best = v;
        }
        for (std::size_t c = 0; c < figures.size(); ++c) {
            Cell& cell = d.columns[c][static_cast<std::size_t>(row)];
            const auto v = ValueOf(figures[c], row);
            cell.text = TextOf(figures[c], row);
            cell.differs = c > 0 && v != base;
            // A blank cell against a filled one differs, but there is nothing to subtract, so it
            // gets no difference text.
            if (cell.differs && v && base)
                cell.difference = DifferenceText(*v - *base, row);
            cell.best = !allSame && v && best && *v == *best;
        }
    }
    shown = std::move(d);
    return shown;
}

// Scenarios past the limit are dropped from the end. The typed date, terms and rates are kept from
// before.
const ScenariosModel::Display& ScenariosModel::Open(std::vector<Scenario> scenarios)
{
    if (scenarios.size() > kMaxScenarios)
        scenarios.resize(kMaxScenarios);
    held = std::move(scenarios);
    current = held.empty() ? -1 : 0;
    return Show();
}

const ScenariosModel::Display& ScenariosModel::Add(Scenario scenario)
{
    if (held.size() >= kMaxScenarios)
        return Show();
    // The number is the new column's position, not a unique id, so a name can come up again after
    // a removal.
    if (scenario.name.empty())
        scenario.name = "Scenario " + std::to_string(held.size() + 1);
    held.push_back(std::move(scenario));
    current = static_cast<int>(held.size()) - 1;
    return Show();
}

const ScenariosModel::Display& ScenariosModel::Duplicate()
{
    if (current < 0 || held.size() >= kMaxScenarios)
        return Show();
    // The copy is taken before the insert, which can move the elements of held.
    Scenario copy = held[static_cast<std::size_t>(current)];
    copy.name += " (copy)";
    held.insert(held.begin() + current + 1, std::move(copy));
    ++current;
    return Show();
}

const ScenariosModel::Display& ScenariosModel::Remove()
{
    if (current < 0)
        return Show();
    held.erase(held.begin() + current);
    // The index stays, so the scenario to the right becomes the chosen one. Removing the last of
    // three gives min(2, 1) = 1, and removing the only one gives -1.
    current = std::min(current, static_cast<int>(held.size()) - 1);
    return Show();
}

const ScenariosModel::Display& ScenariosModel::Move(int step)
{
    const int to = current + step;
    if (current < 0 || to < 0 || to >= static_cast<int>(held.size()))
        return Show();
    // A swap that involves position 0 changes the base, so the differences and savings of all
    // columns are worked out anew.
    std::swap(held[static_cast<std::size_t>(current)], held[static_cast<std::size_t>(to)]);
    current = to;
    return Show();
}

const ScenariosModel::Display& ScenariosModel::Rename(const std::string& name)
{
    // An empty name is ignored and the old one stays.
    if (current >= 0 && !name.empty())
        held[static_cast<std::size_t>(current)].name = name;
    return Show();
}

const ScenariosModel::Display& ScenariosModel::Vary(
    const std::string& yearsText, const std::string& ratesText)
{
    // The texts are kept as typed and filtered in Show. Passing empty rates brings back the ones
    // made from the chosen scenario.
    variantYears = yearsText;
    variantRates = ratesText;
    return Show();
}

const ScenariosModel::Display& ScenariosModel::PaidOffBy(const std::string& dateText)
{
    // An empty text ends the search and returns payoff to None.
    payoffBy = dateText;
    return Show();
}

const ScenariosModel::Display& ScenariosModel::Choose(int column)
{
    // A column out of range leaves the choice as it was.
    if (column >= 0 && column < static_cast<int>(held.size()))
        current = column;
    return Show();
}

} // namespace tallymere
