#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/support/ByteArchive.h"
#include "core/tools/CashFlow.h"

// The cash-flow worksheet form without its widgets: the table of flows as typed, the
// choice by period or by date, the three rates, and every figure of the flows.
namespace tallymere {

// What the form keeps in the settings store (section "cashflow"), one line each in
// kCashFlowFields (CashFlowFields.h): the flows as FlowStoreText (each row's amount,
// repeat and date, so a switch between by period and by date loses neither), the
// choice, and the rates in percent.
struct CashFlowFigures
{
    bool byDate = false;
    std::string flows = "-10000 3000 4200 6800";
    double rate = 10;
    double financeRate = 10;
    double reinvestRate = 10;
    bool operator==(const CashFlowFigures&) const = default;
};

class CashFlowModel
{
public:
    // A row of the table as typed: by period the amount and the repeat (blank: 1), by
    // date the date and the amount.
    struct Row
    {
        std::string dateText;
        std::string amountText;
        std::string repeatText;
        bool operator==(const Row&) const = default;
    };

    struct Inputs
    {
        bool byDate = false;
        std::vector<Row> rows;
        std::string rateText;
        std::string financeRateText;
        std::string reinvestRateText;
    };

    enum class RowState
    {
        InFlows,
        Blank, // nothing typed: left out
        Invalid, // left out; note says why
    };

    struct RowInfo
    {
        std::string periodText; // by period: "0", "1", "2-4"; by date empty
        RowState state = RowState::InFlows;
        std::string note;
    };

    struct Display
    {
        bool byDate = false;
        std::vector<Row> rows;
        std::vector<RowInfo> rowInfo; // one per row
        std::string rateText;
        std::string financeRateText;
        std::string reinvestRateText;
        // The results as the read-only edits show them; empty where there is none.
        std::string npvText;
        std::string nfvText;
        std::string irrText; // the one rate, or every rate joined by "; "
        std::string mirrText;
        std::string paybackText;
        std::string discountedPaybackText;
        std::string message; // the rates of return's message, or why nothing is worked out
        // The chart: a bar a period (by date a bar a date), several periods added up to
        // one bar when there are more than kMaxChartBars, and the cumulative flow at each.
        std::vector<std::string> barLabels;
        std::vector<double> bars;
        std::vector<double> cumulative;
    };

    static constexpr std::size_t kMaxChartBars = 240;

    Display Open(const CashFlowFigures& figures);
    // Any change: the rows read, every figure worked out again.
    Display Calculate(const Inputs& inputs);
    // Finished: the figures for the store: each row whose amount reads, with its date
    // and repeat where they read (so a row kept for the other mode is not lost); a rate
    // that is no number keeps the one held.
    CashFlowFigures Finish(const Inputs& inputs);

    // The flows of the last calculation as the CSV file of the mode shown.
    Bytes SaveCsv() const;
    // A CSV file read into the table, the mode its header names; the message (with the
    // line's number) when it is refused, and the table left as it was.
    std::string OpenCsv(const Bytes& bytes);

    const Display& display() const { return shown; }
    const CashFlowResults& results() const { return worked; }
    const std::vector<CashFlow>& flows() const { return taken; }
    const FlowSeries& series() const { return held; }

private:
    void TakeInputs(const Inputs& inputs);
    void WorkOut();
    void FillChart();

    CashFlowFigures figures;
    std::vector<CashFlow> taken; // the rows that are flows, in order
    // Each row's flow as the store keeps it (the amount, repeat and date that read).
    std::vector<CashFlow> kept;
    std::optional<double> rate;
    std::optional<double> financeRate;
    std::optional<double> reinvestRate;
    FlowSeries held;
    CashFlowResults worked;
    Display shown;
};

// "-1,188.44": two decimals, "," between thousands, the sign kept; the rates without " %".
std::string CashFlowNumberText(double ratePercent);

} // namespace tallymere
