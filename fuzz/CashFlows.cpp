#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/tools/CashFlow.h"

using namespace tallymere;

// The flows' CSV file as a user may hand it over, and the same bytes as the store's
// text of the flows. Flows that read come back the same through their own writer, and
// every figure worked out of them is a number or nothing, the rates in ascending order.
namespace {

void WorkOut(const std::vector<CashFlow>& flows, bool byDate)
{
    const FlowSeries s = byDate ? DatedSeries(flows) : PeriodSeries(flows);
    const CashFlowResults r = WorkOutCashFlows(s, { 10, 8, 12 });
    for (std::size_t i = 1; i < r.rates.size(); ++i)
        if (!(r.rates[i - 1] < r.rates[i]))
            std::abort();
    if (static_cast<int>(r.rates.size()) > s.signChanges)
        std::abort();
    for (const auto& v : { r.npv, r.nfv, r.mirr, r.payback, r.discountedPayback })
        if (v && !std::isfinite(*v))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes bytes(data, data + size);
    const FlowFile file = ReadFlowsCsv(bytes);
    if (file.error.empty()) {
        if (file.flows.empty() || file.flows.size() > static_cast<std::size_t>(kMaxCashFlows))
            std::abort();
        const FlowFile again = ReadFlowsCsv(FlowsCsv(file.flows, file.byDate));
        if (!again.error.empty() || again.flows != file.flows || again.byDate != file.byDate)
            std::abort();
        WorkOut(file.flows, file.byDate);
    } else if (file.errorLine < 1 || !file.flows.empty()) {
        std::abort();
    }

    const std::vector<CashFlow> kept
        = FlowsOfStoreText(std::string(reinterpret_cast<const char*>(data), size));
    if (FlowsOfStoreText(FlowStoreText(kept)) != kept)
        std::abort();
    WorkOut(kept, false);
    return 0;
}
