#include "core/document/ConfigStore.h"
#include "core/profile/PreferencesModel.h"
#include "ui/profile/PasswordDlg.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace tallymere;

namespace {

constexpr char kPassword[] = "correct horse battery staple";

MemoryConfigStore& Store()
{
    static MemoryConfigStore store = [] {
        MemoryConfigStore s;
        StoreNewPassword(s, kPassword);
        return s;
    }();
    return store;
}

// The gate's OK with the right password: the form reads the edit, checks it under the
// wait cursor, wipes what it read and closes.
void GateOk(CPasswordDlg& form)
{
    form.passwordEdit()->setText(QString::fromLatin1(kPassword));
    form.accept();
}

// libsodium alone on the same stored string (its own limits: Argon2id, interactive).
void BareVerify(const std::string& stored)
{
    benchmark::DoNotOptimize(
        crypto_pwhash_str_verify(stored.c_str(), kPassword, sizeof kPassword - 1));
}

void BM_GateVerify(benchmark::State& state)
{
    CPasswordDlg form(Store());
    form.show();
    for (auto _ : state) {
        GateOk(form);
        state.PauseTiming();
        form.show();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GateVerify)->Unit(benchmark::kMillisecond);

void BM_BareVerify(benchmark::State& state)
{
    const std::string stored = Store().GetText(kPasswordSection, kPasswordKey, "");
    for (auto _ : state)
        BareVerify(stored);
}
BENCHMARK(BM_BareVerify)->Unit(benchmark::kMillisecond);

// Both measured in turn inside one run; gate_over_bare is the goal figure (at most 1.05:
// the form adds nothing to the hash's own cost).
void BM_GateOverBare(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string stored = Store().GetText(kPasswordSection, kPasswordKey, "");
    CPasswordDlg form(Store());
    form.show();
    double gateNs = 0;
    double bareNs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        GateOk(form);
        const auto t1 = Clock::now();
        BareVerify(stored);
        const auto t2 = Clock::now();
        form.show();
        gateNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["gate_ms"] = gateNs / runs / 1e6;
    state.counters["bare_ms"] = bareNs / runs / 1e6;
    state.counters["gate_over_bare"] = gateNs / bareNs;
}
BENCHMARK(BM_GateOverBare)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (sodium_init() < 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
