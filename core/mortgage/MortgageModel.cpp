#include "core/mortgage/MortgageModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/mortgage/ChargedRates.h"
#include "core/mortgage/MortgageFile.h"
#include "core/support/AmountText.h"
#include "core/support/SpinPosition.h"

namespace tallymere {

namespace {

constexpr double kMaxPrincipal = 10000000; // while solving for the payment
constexpr double kMaxPayment = 100000; // while solving for the principal

using Field = MortgageModel::Field;
using Rule = MortgageEditRule;

bool IsNeeded(const MortgageEdit& e)
{
    return e.rule == Rule::Solved || e.rule == Rule::Typed;
}

// The number an edit's figure holds (0 for a text).
double NumberOf(const MortgageEdit& e, const MortgageFigures& f)
{
    return e.amount ? f.*e.amount : e.count ? f.*e.count : 0;
}

// The edit being left whose leaving runs a rule; nullopt for a text.
std::optional<Field> Pending(const MortgageModel::Inputs& in)
{
    if (in.editing && MortgageEditOf(*in.editing).rule != Rule::Title)
        return in.editing;
    return std::nullopt;
}

} // namespace

std::string WholeUnitText(double value)
{
    // The negated test also catches NaN, which fails every comparison. 0.49 gives an empty text
    // and 0.5 gives "1".
    if (!(value >= 0.5) || !std::isfinite(value))
        return {};
    // The largest double has 309 digits before the point, so 400 characters hold any finite value.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::round(value));
    return buf;
}

LoanTerms MortgageModel::Terms() const
{
    return LoanTermsOf(figures);
}

MortgageFigures MortgageModel::Figures() const
{
    MortgageFigures f = figures;
    for (const MortgageEdit& e : kMortgageEdits) {
        if (e.title)
            f.*e.title = texts.*e.text;
    }
    return f;
}

// The texts and the term just exchanged. With an empty principal, rate or payment text
// the inputs are incomplete and nothing else changes; otherwise the term is clamped to
// 1..30, the texts are parsed, and a principal above 10,000,000 (solving for the
// payment) or a payment above 100,000 (solving for the principal) is clamped and shown.
void MortgageModel::ReadInputs(const Inputs& in)
{
    for (const MortgageEdit& e : kMortgageEdits) {
        if (e.text)
            texts.*e.text = in.*e.text;
        else
            figures.*e.count = in.*e.integer;
    }
    for (const MortgageEdit& e : kMortgageEdits) {
        if (IsNeeded(e) && (texts.*e.text).empty()) {
            inputsComplete = false;
            return;
        }
    }
    for (const MortgageEdit& e : kMortgageEdits) {
        switch (e.rule) {
        case Rule::Title:
            break;
        case Rule::Solved:
            // A figure the form worked out keeps every digit while its edit still shows it
            // as worked out: the edit holds it to the cent, the document as computed (only
            // the store rounds it, at exit). A typed text is the number it shows.
            if (texts.*e.text != FormatAmount(figures.*e.amount))
                figures.*e.amount = ParseAmount(texts.*e.text);
            break;
        case Rule::Typed:
            figures.*e.amount = ParseAmount(texts.*e.text);
            break;
        case Rule::Years:
            figures.*e.count = ClampTermYears(figures.*e.count);
            break;
        }
    }
    if (!solveForPrincipal && figures.principal > kMaxPrincipal) {
        figures.principal = kMaxPrincipal;
        texts.principalText = FormatAmount(figures.principal);
    }
    if (solveForPrincipal && figures.payment > kMaxPayment) {
        figures.payment = kMaxPayment;
        texts.paymentText = FormatAmount(figures.payment);
    }
    inputsComplete = true;
}

void MortgageModel::RunCalculate(const Inputs& in)
{
    ReadInputs(in);
    resultText.clear();
    if (inputsComplete) {
        if (solveForPrincipal) {
            figures.principal = PrincipalFromPayment(figures.payment, Terms());
            texts.principalText = FormatAmount(figures.principal);
            resultText = texts.principalText;
        } else {
            figures.payment = PaymentFromPrincipal(figures.principal, Terms());
            texts.paymentText = FormatAmount(figures.payment);
            resultText = texts.paymentText;
        }
    }
    // Incomplete inputs still refill the grid, from the last numbers.
    if (table)
        BuildSchedule(*table, figures.principal, figures.payment, Terms(), figures.date);
    ++scheduleVersion;
}

// The inputs as the form would hand them in now, from the model's own texts.
MortgageModel::Inputs MortgageModel::CurrentInputs() const
{
    Inputs in;
    for (const MortgageEdit& e : kMortgageEdits) {
        if (e.text)
            in.*e.text = texts.*e.text;
        else
            in.*e.integer = figures.*e.count;
    }
    return in;
}

void MortgageModel::RunLeaveField(Field field, const Inputs& in)
{
    const MortgageEdit& e = MortgageEditOf(field);
    if (e.rule == Rule::Title)
        return;
    ReadInputs(in);
    double& last = lastChecked[static_cast<std::size_t>(field)];
    if (NumberOf(e, figures) == last)
        return;
    // The edit shows its number as amount text before the calculation, and the number
    // used is the one that text shows: a principal of -5000 shows "0.0" and is used as
    // 0, not as a -5,000 schedule under a "0.0" field.
    switch (e.rule) {
    case Rule::Solved:
        if (inputsComplete) {
            texts.*e.text = ResultAmount(figures.*e.amount);
            figures.*e.amount = ParseAmount(texts.*e.text);
        }
        break;
    case Rule::Typed:
        // Rewritten whether or not the inputs are complete.
        texts.*e.text = FormatAmount(figures.*e.amount);
        figures.*e.amount = ParseAmount(texts.*e.text);
        break;
    case Rule::Years:
    case Rule::Title:
        break;
    }
    last = NumberOf(e, figures);
    RunCalculate(CurrentInputs());
}

bool MortgageModel::Settle(const Inputs& in)
{
    const auto editing = Pending(in);
    if (editing)
        RunLeaveField(*editing, in);
    return editing.has_value();
}

void MortgageModel::TextsOfFigures()
{
    for (const MortgageEdit& e : kMortgageEdits) {
        if (e.title)
            texts.*e.text = figures.*e.title;
    }
}

void MortgageModel::ShowFiguresAndCalculate()
{
    for (const MortgageEdit& e : kMortgageEdits) {
        if (IsNeeded(e))
            texts.*e.text = FormatAmount(figures.*e.amount);
    }
    RunCalculate(CurrentInputs());
    // Figures loaded into the form are what every edit was last checked against, so a
    // value typed before the load and typed again afterwards still counts as a change.
    for (const MortgageEdit& e : kMortgageEdits)
        lastChecked[static_cast<std::size_t>(e.field)] = NumberOf(e, figures);
}

const MortgageModel::Display& MortgageModel::Open(const MortgageFigures& f)
{
    figures = f;
    TextsOfFigures();
    openedWithOtherCode
        = f.frequencyCode != kWeekly && f.frequencyCode != kBiWeekly && f.frequencyCode != kMonthly;
    solveForPrincipal = false;
    ShowFiguresAndCalculate();
    return Show();
}

MortgageFigures MortgageModel::OpenedFigures(const MortgageFigures& f)
{
    MortgageModel m { WithoutGrid {} };
    m.figures = f;
    m.TextsOfFigures();
    m.solveForPrincipal = false;
    m.ShowFiguresAndCalculate();
    return m.Figures();
}

const MortgageModel::Display& MortgageModel::LeaveField(Field field, const Inputs& in)
{
    RunLeaveField(field, in);
    return Show();
}

const MortgageModel::Display& MortgageModel::SpinStep(Field field, const Inputs& in)
{
    Inputs settled = in;
    if (const auto editing = Pending(in); editing && *editing != field) {
        // The spin does not take the focus: the edit being typed in is settled first,
        // and the spin's own field is read as the spin left it.
        RunLeaveField(*editing, in);
        settled = CurrentInputs();
        const MortgageEdit& e = MortgageEditOf(field);
        if (e.text)
            settled.*e.text = in.*e.text;
        else
            settled.*e.integer = in.*e.integer;
    }
    RunLeaveField(field, settled);
    return Show();
}

const MortgageModel::Display& MortgageModel::Calculate(const Inputs& in)
{
    RunCalculate(in);
    return Show();
}

const MortgageModel::Display& MortgageModel::ChooseFrequency(std::int32_t code, const Inputs& in)
{
    // Must precede RunCalculate, because Terms() reads the code from figures. Clearing the flag
    // makes the summary use the ordinary word for the chosen code.
    figures.frequencyCode = code;
    openedWithOtherCode = false;
    RunCalculate(in);
    return Show();
}

const MortgageModel::Display& MortgageModel::ChooseSolveFor(bool principal, const Inputs& in)
{
    // Set first, since it selects both the limit in ReadInputs and the figure to work out. The
    // figure that was the result until now becomes the input, as its text shows it.
    solveForPrincipal = principal;
    RunCalculate(in);
    return Show();
}

const MortgageModel::Display& MortgageModel::Graph(const Inputs& in)
{
    const bool settled = Settle(in);
    RunCalculate(settled ? CurrentInputs() : in);
    return Show();
}

const MortgageModel::Display& MortgageModel::Print(const Inputs& in)
{
    return Graph(in);
}

const MortgageModel::Display& MortgageModel::Save(const Inputs& in)
{
    return Graph(in);
}

Bytes MortgageModel::RecordBytes() const
{
    return WriteMortgageRecord({ figures.frequencyCode, figures.principal, figures.annualRate,
        figures.termYears, figures.payment, figures.date, texts.titleText, figures.isCanada });
}

bool MortgageModel::OpenRecord(const Bytes& bytes)
{
    const auto record = ReadMortgageRecord(bytes);
    if (!record)
        return false;
    figures.frequencyCode = record->frequencyCode;
    figures.principal = record->principal;
    figures.annualRate = record->annualRate;
    figures.termYears = record->termYears;
    figures.payment = record->payment;
    figures.date = record->startDate;
    figures.isCanada = record->isCanada;
    texts.titleText = record->title;
    openedWithOtherCode = false;
    ShowFiguresAndCalculate();
    Show();
    return true;
}

LocalDateTime MortgageModel::StartDateParts() const
{
    return ToLocal(figures.date);
}

const MortgageModel::Display& MortgageModel::SetDate(int year, int month, int day)
{
    figures.date = ChangeStartDate(figures.date, year, month, day);
    openedWithOtherCode = false;
    // No Inputs arrive with this event, so the edits are rewritten from the numbers the model
    // already holds.
    ShowFiguresAndCalculate();
    return Show();
}

const MortgageModel::Display& MortgageModel::Advanced(const Inputs& in)
{
    // Unlike Graph, this forces no calculation; the schedule is rebuilt only if the edit in focus
    // holds a changed number.
    Settle(in);
    return Show();
}

void MortgageModel::TakeAdvancedFigures(const MortgageFigures& advanced)
{
    // Both modes' fields are copied whatever the mode; TakeMortgageFigures later writes back only
    // the set that belongs to it. None of them enters this form's schedule, so nothing is
    // recalculated.
    figures.addCost = advanced.addCost;
    figures.penaltyMonths = advanced.penaltyMonths;
    figures.paymentsMade = advanced.paymentsMade;
    figures.laPrincipal1 = advanced.laPrincipal1;
    figures.laRebate1 = advanced.laRebate1;
    figures.laTerm1 = advanced.laTerm1;
    figures.laInterest1 = advanced.laInterest1;
    figures.laPrincipal2 = advanced.laPrincipal2;
    figures.laRebate2 = advanced.laRebate2;
    figures.laTerm2 = advanced.laTerm2;
    figures.laInterest2 = advanced.laInterest2;
    figures.laMode1 = advanced.laMode1;
    figures.laMode2 = advanced.laMode2;
}

MortgageFigures MortgageModel::Finish(const Inputs& in)
{
    Settle(in);
    // The texts and the years as left; the amounts as the rules last read them.
    for (const MortgageEdit& e : kMortgageEdits) {
        if (e.rule == Rule::Title)
            texts.*e.text = in.*e.text;
        else if (e.rule == Rule::Years)
            figures.*e.count = ClampTermYears(in.*e.integer);
    }
    Show();
    return Figures();
}

std::string MortgageModel::FrequencyText() const
{
    return openedWithOtherCode ? FrequencyWordAtOpening(figures.frequencyCode)
                               : FrequencyWord(figures.frequencyCode);
}

PatternText MortgageModel::SummaryParts() const
{
    // Each line a whole text, the amounts with their "$" as figures, so a language puts
    // the sign where its number form does.
    const bool loan = figures.isLoan;
    const std::string made = std::string("With payments of %1, made ") + FrequencyText() + ".";
    return {
        { loan ? "Tallymere  -  Loan Calculations." : "Tallymere  -  Mortgage Calculations.", {} },
        { "\n\n", {} },
        { loan ? "Based on a loan of %1." : "Based on a mortgage of %1.",
            { "$" + texts.principalText } },
        { "\n", {} },
        { loan ? "At an interest rate of %1%, over a term of %2 year(s)."
               : "At an interest rate of %1%, ammortized over %2 year(s).",
            { texts.rateText, std::to_string(figures.termYears) } },
        { "\n", {} },
        { made, { "$" + texts.paymentText } },
        { "\n", {} },
        { loan ? "Total cost of the loan: %1" : "Total cost of the mortgage: %1",
            { "$" + ResultAmount(table->totalToDate[static_cast<std::size_t>(table->rows)]) } },
        { "\n\n\n", {} },
    };
}

MortgageModel::GraphSeries MortgageModel::GraphData() const
{
    GraphSeries series;
    series.title = figures.isLoan ? "Loan Data" : "Mortgage Data";
    // At least 1, so the division below cannot be by zero. With 300 rows and 12 periods a year
    // there are 25 years, and y * p picks rows 0, 12, up to 300, giving 26 entries.
    const int p = std::max(table->periodsPerYear, 1);
    series.years = table->rows / p;
    for (int y = 0; y <= series.years; ++y) {
        const auto j = static_cast<std::size_t>(y * p);
        series.owedText.push_back(WholeUnitText(table->balance[j]));
        series.paidText.push_back(WholeUnitText(table->totalToDate[j]));
        series.interestText.push_back(WholeUnitText(table->interestToDate[j]));
    }
    return series;
}

const MortgageModel::Display& MortgageModel::Show()
{
    Display& d = shown;
    d.isLoan = figures.isLoan;
    for (const MortgageEdit& e : kMortgageEdits)
        d.*e.shown = e.text ? texts.*e.text : std::to_string(figures.*e.count);
    d.principalReadOnly = solveForPrincipal;
    d.paymentReadOnly = !solveForPrincipal;
    d.frequencyRadio = figures.frequencyCode == kWeekly || figures.frequencyCode == kBiWeekly
        ? figures.frequencyCode
        : kMonthly;
    d.solveForPrincipal = solveForPrincipal;
    for (const auto& spin : kMortgageSpins) {
        const MortgageEdit& e = MortgageEditOf(spin.field);
        d.*spin.position = e.count
            ? figures.*e.count
            : RateSpinPosition(figures.*e.amount, -1, 1000, InfiniteRate::ShowsZero);
    }
    d.resultText = resultText;
    d.startDateText = FormatLocal(figures.date, "%d %b %Y");
    d.grid = table.get();
    d.scheduleVersion = scheduleVersion;
    d.summaryParts = SummaryParts();
    d.summaryText = FilledText(d.summaryParts);
    d.ratesParts = MortgageRateStatementParts(Terms());
    d.ratesText = FilledText(d.ratesParts);
    // The summary's lines, the rates line, the summary's closing blank lines.
    d.printHeaderParts = d.summaryParts;
    d.printHeaderParts.pop_back();
    d.printHeaderParts.push_back({ "\n", {} });
    d.printHeaderParts.insert(d.printHeaderParts.end(), d.ratesParts.begin(), d.ratesParts.end());
    d.printHeaderParts.push_back(d.summaryParts.back());
    d.printHeaderText = FilledText(d.printHeaderParts);
    d.graph = GraphData();
    const std::string& summary = d.summaryText;
    d.graph.heading = summary.substr(0, summary.find('\n'));
    return d;
}

int ClampSetDateYear(int year)
{
    return std::clamp(year, 1970, 2034);
}

std::int64_t ChangeStartDate(std::int64_t runningDate, int year, int month, int day)
{
    const LocalDateTime now = ToLocal(runningDate);
    year = ClampSetDateYear(year);
    month = std::clamp(month, 1, 12);
    day = std::max(day, 1);
    // The year is clamped first because it decides whether 29 February exists. 31 April steps down
    // to 30, and the loop ends by 28, a day every month has.
    while (day > 28 && !IsCalendarDate(year, month, day))
        --day;
    const auto moved = FromLocal(year, month, day, now.hour, now.minute, now.second);
    // If no time can be formed from these parts, the start date stays as it was.
    return moved ? *moved : runningDate;
}

} // namespace tallymere
