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

} // namespace

std::string WholeUnitText(double value)
{
    if (!(value >= 0.5) || !std::isfinite(value))
        return {};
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
    f.title = titleText;
    return f;
}

// The texts and the term just exchanged. With an empty principal, rate or payment text
// the inputs are incomplete and nothing else changes; otherwise the term is clamped to
// 1..30, the texts are parsed, and a principal above 10,000,000 (solving for the
// payment) or a payment above 100,000 (solving for the principal) is clamped and shown.
void MortgageModel::ReadInputs(const Inputs& in)
{
    titleText = in.titleText;
    principalText = in.principalText;
    rateText = in.rateText;
    paymentText = in.paymentText;
    figures.termYears = in.termYears;
    if (rateText.empty() || principalText.empty() || paymentText.empty()) {
        inputsComplete = false;
        return;
    }
    figures.termYears = ClampTermYears(figures.termYears);
    // A figure the form worked out keeps every digit while its edit still shows it as
    // worked out: the edit holds it to the cent, the document as computed (only the
    // store rounds it, at exit). A typed text is the number it shows.
    if (principalText != FormatAmount(figures.principal))
        figures.principal = ParseAmount(principalText);
    if (paymentText != FormatAmount(figures.payment))
        figures.payment = ParseAmount(paymentText);
    figures.annualRate = ParseAmount(rateText);
    if (!solveForPrincipal && figures.principal > kMaxPrincipal) {
        figures.principal = kMaxPrincipal;
        principalText = FormatAmount(figures.principal);
    }
    if (solveForPrincipal && figures.payment > kMaxPayment) {
        figures.payment = kMaxPayment;
        paymentText = FormatAmount(figures.payment);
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
            principalText = FormatAmount(figures.principal);
            resultText = principalText;
        } else {
            figures.payment = PaymentFromPrincipal(figures.principal, Terms());
            paymentText = FormatAmount(figures.payment);
            resultText = paymentText;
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
    in.titleText = titleText;
    in.principalText = principalText;
    in.rateText = rateText;
    in.paymentText = paymentText;
    in.termYears = figures.termYears;
    return in;
}

void MortgageModel::RunLeaveField(Field field, const Inputs& in)
{
    ReadInputs(in);
    // The edit shows its number as amount text before the calculation, and the number
    // used is the one that text shows: a principal of -5000 shows "0.0" and is used as
    // 0, not as a -5,000 schedule under a "0.0" field.
    switch (field) {
    case Field::Principal:
        if (figures.principal == lastPrincipal)
            return;
        if (inputsComplete) {
            principalText = ResultAmount(figures.principal);
            figures.principal = ParseAmount(principalText);
        }
        lastPrincipal = figures.principal;
        break;
    case Field::Payment:
        if (figures.payment == lastPayment)
            return;
        if (inputsComplete) {
            paymentText = ResultAmount(figures.payment);
            figures.payment = ParseAmount(paymentText);
        }
        lastPayment = figures.payment;
        break;
    case Field::Rate:
        if (figures.annualRate == lastRate)
            return;
        // Rewritten whether or not the inputs are complete.
        rateText = FormatAmount(figures.annualRate);
        figures.annualRate = ParseAmount(rateText);
        lastRate = figures.annualRate;
        break;
    case Field::Term:
        if (figures.termYears == lastTerm)
            return;
        lastTerm = figures.termYears;
        break;
    }
    RunCalculate(CurrentInputs());
}

void MortgageModel::Settle(const Inputs& in)
{
    if (in.editing)
        RunLeaveField(*in.editing, in);
}

void MortgageModel::ShowFiguresAndCalculate()
{
    principalText = FormatAmount(figures.principal);
    paymentText = FormatAmount(figures.payment);
    rateText = FormatAmount(figures.annualRate);
    RunCalculate(CurrentInputs());
    // Figures loaded into the form are what every edit was last checked against, so a
    // value typed before the load and typed again afterwards still counts as a change.
    lastPrincipal = figures.principal;
    lastRate = figures.annualRate;
    lastTerm = figures.termYears;
    lastPayment = figures.payment;
}

const MortgageModel::Display& MortgageModel::Open(const MortgageFigures& f)
{
    figures = f;
    titleText = f.title;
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
    m.titleText = f.title;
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
    if (in.editing && *in.editing != field) {
        // The spin does not take the focus: the edit being typed in is settled first,
        // and the spin's own field is read as the spin left it.
        RunLeaveField(*in.editing, in);
        settled = CurrentInputs();
        switch (field) {
        case Field::Rate:
            settled.rateText = in.rateText;
            break;
        case Field::Term:
            settled.termYears = in.termYears;
            break;
        case Field::Principal:
            settled.principalText = in.principalText;
            break;
        case Field::Payment:
            settled.paymentText = in.paymentText;
            break;
        }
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
    figures.frequencyCode = code;
    openedWithOtherCode = false;
    RunCalculate(in);
    return Show();
}

const MortgageModel::Display& MortgageModel::ChooseSolveFor(bool principal, const Inputs& in)
{
    solveForPrincipal = principal;
    RunCalculate(in);
    return Show();
}

const MortgageModel::Display& MortgageModel::Graph(const Inputs& in)
{
    Settle(in);
    RunCalculate(in.editing ? CurrentInputs() : in);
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
        figures.termYears, figures.payment, figures.date, titleText, figures.isCanada });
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
    titleText = record->title;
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
    ShowFiguresAndCalculate();
    return Show();
}

const MortgageModel::Display& MortgageModel::Advanced(const Inputs& in)
{
    Settle(in);
    return Show();
}

void MortgageModel::TakeAdvancedFigures(const MortgageFigures& advanced)
{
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
    titleText = in.titleText;
    figures.termYears = ClampTermYears(in.termYears);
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
        { loan ? "Based on a loan of %1." : "Based on a mortgage of %1.", { "$" + principalText } },
        { "\n", {} },
        { loan ? "At an interest rate of %1%, over a term of %2 year(s)."
               : "At an interest rate of %1%, ammortized over %2 year(s).",
            { rateText, std::to_string(figures.termYears) } },
        { "\n", {} },
        { made, { "$" + paymentText } },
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
    d.titleText = titleText;
    d.principalText = principalText;
    d.rateText = rateText;
    d.termText = std::to_string(figures.termYears);
    d.paymentText = paymentText;
    d.principalReadOnly = solveForPrincipal;
    d.paymentReadOnly = !solveForPrincipal;
    d.frequencyRadio = figures.frequencyCode == kWeekly || figures.frequencyCode == kBiWeekly
        ? figures.frequencyCode
        : kMonthly;
    d.solveForPrincipal = solveForPrincipal;
    d.rateSpin = RateSpinPosition(figures.annualRate, -1, 1000, InfiniteRate::ShowsZero);
    d.termSpin = figures.termYears;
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
    while (day > 28 && !IsCalendarDate(year, month, day))
        --day;
    const auto moved = FromLocal(year, month, day, now.hour, now.minute, now.second);
    return moved ? *moved : runningDate;
}

} // namespace tallymere
