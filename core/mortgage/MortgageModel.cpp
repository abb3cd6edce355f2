#include "core/mortgage/MortgageModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/support/AmountText.h"
#include "core/support/Dates.h"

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
    return { annualRate, termYears, frequencyCode, isCanada, isLoan };
}

EditRewrites MortgageModel::ReadInputs()
{
    EditRewrites rewrites;
    if (rateText.empty() || principalText.empty() || paymentText.empty()) {
        inputsComplete = false;
        return rewrites;
    }
    termYears = ClampTermYears(termYears);
    rewrites.termText = std::to_string(termYears);
    principal = ParseAmount(principalText);
    payment = ParseAmount(paymentText);
    annualRate = ParseAmount(rateText);
    if (!solveForPrincipal && principal > kMaxPrincipal) {
        principal = kMaxPrincipal;
        principalText = FormatAmount(principal);
        rewrites.principalText = principalText;
    }
    if (solveForPrincipal && payment > kMaxPayment) {
        payment = kMaxPayment;
        paymentText = FormatAmount(payment);
        rewrites.paymentText = paymentText;
    }
    inputsComplete = true;
    return rewrites;
}

CalculateResult MortgageModel::Calculate()
{
    CalculateResult result;
    result.rewrites = ReadInputs();
    if (inputsComplete) {
        if (solveForPrincipal) {
            principal = PrincipalFromPayment(payment, Terms());
            principalText = FormatAmount(principal);
            result.resultText = principalText;
            result.rewrites.principalText = principalText;
        } else {
            payment = PaymentFromPrincipal(principal, Terms());
            paymentText = FormatAmount(payment);
            result.resultText = paymentText;
            result.rewrites.paymentText = paymentText;
        }
    }
    // Incomplete inputs still refill the grid, from the last numbers.
    BuildSchedule(table, principal, payment, Terms(), startDate);
    result.inputsComplete = inputsComplete;
    return result;
}

CalculateResult MortgageModel::ShowFiguresAndCalculate(const char* word)
{
    periodsPerYear = PeriodsPerYear(frequencyCode);
    frequencyWord = word;
    principalText = FormatAmount(principal);
    paymentText = FormatAmount(payment);
    rateText = FormatAmount(annualRate);
    inputsComplete = true;
    CalculateResult result = Calculate();
    EditRewrites& r = result.rewrites;
    if (!r.termText)
        r.termText = std::to_string(termYears);
    r.principalText = principalText;
    r.paymentText = paymentText;
    r.rateText = rateText;
    r.titleText = titleText;
    return result;
}

CalculateResult MortgageModel::Open()
{
    solveForPrincipal = false;
    return ShowFiguresAndCalculate(FrequencyWordAtOpening(frequencyCode));
}

CalculateResult MortgageModel::Refresh()
{
    return ShowFiguresAndCalculate(FrequencyWord(frequencyCode));
}

CalculateResult MortgageModel::SetFrequency(std::int32_t code)
{
    frequencyCode = code;
    periodsPerYear = PeriodsPerYear(code);
    frequencyWord = FrequencyWord(code);
    return Calculate();
}

CalculateResult MortgageModel::SetSolveForPrincipal(bool solve)
{
    solveForPrincipal = solve;
    return Calculate();
}

GraphSeries MortgageModel::Graph()
{
    ReadInputs();
    if (inputsComplete)
        payment = PaymentFromPrincipal(principal, Terms());
    return GraphData();
}

GraphSeries MortgageModel::GraphData() const
{
    GraphSeries series;
    series.title = isLoan ? "Loan Data" : "Mortgage Data";
    const std::string summary = SummaryText();
    series.heading = summary.substr(0, summary.find('\n'));
    const int p = std::max(table.periodsPerYear, 1);
    series.years = table.rows / p;
    for (int y = 0; y <= series.years; ++y) {
        const int j = y * p;
        series.owedText.push_back(WholeUnitText(table.balance[j]));
        series.paidText.push_back(WholeUnitText(table.totalToDate[j]));
        series.interestText.push_back(WholeUnitText(table.interestToDate[j]));
    }
    return series;
}

std::string MortgageModel::SummaryText() const
{
    std::string s = "Tallymere  -  ";
    s += isLoan ? "Loan Calculations.\n\nBased on a loan of $"
                : "Mortgage Calculations.\n\nBased on a mortgage of $";
    s += principalText;
    s += ".\nAt an interest rate of ";
    s += rateText;
    s += isLoan ? "%, over a term of " : "%, ammortized over ";
    s += std::to_string(termYears);
    s += " year(s).";
    s += "\nWith payments of $";
    s += paymentText;
    s += ", made ";
    s += frequencyWord;
    s += isLoan ? ".\nTotal cost of the loan: $" : ".\nTotal cost of the mortgage: $";
    s += FormatAmount(table.totalToDate[table.rows]);
    s += "\n\n\n";
    return s;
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
