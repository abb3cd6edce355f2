#include "core/mortgage/ScenarioStore.h"

#include "core/document/FieldTable.h"
#include "core/document/StoreText.h"
#include "core/mortgage/ScenarioFields.h"

namespace tallymere {

namespace {

std::string Section(std::size_t i)
{
    return "scenario" + std::to_string(i + 1);
}

// Fees as the planner's entry text, each on payment 1.
std::string FeesText(const std::vector<double>& fees)
{
    std::vector<PlanEntry> entries;
    for (double fee : fees)
        entries.push_back({ fee, 1, std::nullopt });
    return PlanEntriesText(entries);
}

std::vector<double> ReadFees(std::string_view text)
{
    std::vector<double> fees;
    for (const PlanEntry& e : ReadPlanEntries(text))
        fees.push_back(e.value);
    return fees;
}

// A line that is a single figure (a number, a whole number or a switch: the frequency's
// code, the country as the flag "canada") as a line of its part's figures, so the store
// reads and writes it as it does every form's figure (LoadFields and SaveFields): run
// gets the one-line table and the part's figures in s. False for the other lines.
template <typename S, typename Run> bool AsFormLine(const ScenarioField& f, S& s, Run run)
{
    FieldKind kind = FieldKind::Flag;
    switch (f.value) {
    case ScenarioValue::Amount:
        kind = FieldKind::Amount;
        break;
    case ScenarioValue::Number:
        kind = FieldKind::Number;
        break;
    case ScenarioValue::Int:
    case ScenarioValue::Frequency:
        kind = FieldKind::Int;
        break;
    case ScenarioValue::Flag:
    case ScenarioValue::Country:
    case ScenarioValue::Given:
        break;
    default:
        return false;
    }
    const auto line = [&](auto* figures, auto number, auto integer, auto flag) {
        using Figures = std::remove_cvref_t<decltype(*figures)>;
        FieldSpec<Figures> oneLine { f.fileKey, kind, f.storeKey, nullptr, f.help, f.low, f.high };
        oneLine.number = number;
        oneLine.integer = integer;
        oneLine.flag = flag;
        run(FieldTable<Figures>(&oneLine, 1), *figures);
    };
    if (f.given)
        line(&s, nullptr, nullptr, f.given);
    else if (f.part == ScenarioPart::Loan)
        line(&s.loan, f.loanNumber, f.loanInteger, f.loanFlag);
    else if (f.part == ScenarioPart::Plan)
        line(&s.plan, f.planNumber, f.planInteger, f.planFlag);
    else
        line(&s.charges, f.costNumber, nullptr, nullptr);
    return true;
}

} // namespace

void SaveScenarioSet(ConfigStore& store, const std::vector<Scenario>& scenarios)
{
    store.WriteInt(kScenariosSection, "count", static_cast<std::int32_t>(scenarios.size()));
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const Scenario& s = scenarios[i];
        const std::string section = Section(i);
        for (const ScenarioField& f : kScenarioFields) {
            if (AsFormLine(f, s, [&](auto table, const auto& figures) {
                    SaveFields(store, section, table, figures);
                }))
                continue;
            std::string text;
            if (f.value == ScenarioValue::Name)
                text = s.name;
            else if (f.value == ScenarioValue::Date)
                text = IsoDateText(ScenarioStart(s));
            else if (f.value == ScenarioValue::Entries)
                text = PlanEntriesText(s.plan.*f.planEntries);
            else
                text = FeesText(s.charges.*f.costList);
            store.WriteText(section, f.storeKey, text);
        }
    }
    // A scenario no longer in the set leaves the store: its section would only be read
    // again by mistake, and the file would keep it for good.
    for (std::size_t i = scenarios.size(); i < kMaxScenarios; ++i) {
        const std::string section = Section(i);
        for (const ScenarioField& f : kScenarioFields)
            store.Remove(section, f.storeKey);
    }
}

std::vector<Scenario> LoadScenarioSet(const ConfigStore& store)
{
    std::vector<Scenario> scenarios;
    const std::int32_t count = store.GetInt(kScenariosSection, "count", 0);
    for (std::size_t i = 0; i < kMaxScenarios && static_cast<std::int32_t>(i) < count; ++i) {
        const std::string section = Section(i);
        Scenario s;
        for (const ScenarioField& f : kScenarioFields) {
            if (AsFormLine(f, s,
                    [&](auto table, auto& figures) { LoadFields(store, section, table, figures); }))
                continue;
            const std::string text = store.GetText(section, f.storeKey, "");
            if (f.value == ScenarioValue::Name) {
                s.name = store.GetText(section, f.storeKey, "Scenario " + std::to_string(i + 1));
            } else if (f.value == ScenarioValue::Date) {
                s.loan.date = IsoDateAtNoon(text).value_or(Now());
            } else if (f.value == ScenarioValue::Entries) {
                s.plan.*f.planEntries = ReadPlanEntries(text);
            } else {
                s.charges.*f.costList = ReadFees(text);
            }
        }
        scenarios.push_back(std::move(s));
    }
    return scenarios;
}

} // namespace tallymere
