#include "core/mortgage/ScenarioFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>

namespace tallymere {

namespace {

using Json = nlohmann::ordered_json;

// A refusal, naming the member: caught by ReadScenarioSet.
struct Refused
{
    std::string text;
};

[[noreturn]] void Refuse(const std::string& where, const std::string& why)
{
    throw Refused { where + ": " + why };
}

// Arrays and objects nested deeper than the cap, outside strings.
bool NestedTooDeep(std::string_view bytes)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxScenarioFileDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

const Json* Member(const Json& object, const char* key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

double Number(const Json& object, const std::string& where, const char* key, double low,
    double high, double fallback)
{
    const Json* v = Member(object, key);
    if (!v)
        return fallback;
    if (!v->is_number())
        Refuse(where + key, "a number is expected");
    const double value = v->get<double>();
    if (!std::isfinite(value) || value < low || value > high)
        Refuse(where + key,
            "a number from " + Json(low).dump() + " to " + Json(high).dump() + " is expected");
    return value;
}

std::int32_t Whole(const Json& object, const std::string& where, const char* key, std::int32_t low,
    std::int32_t high, std::int32_t fallback)
{
    const Json* v = Member(object, key);
    if (!v)
        return fallback;
    if (!v->is_number_integer())
        Refuse(where + key, "a whole number is expected");
    const auto value = v->get<std::int64_t>();
    if (value < low || value > high)
        Refuse(where + key,
            "a whole number from " + std::to_string(low) + " to " + std::to_string(high)
                + " is expected");
    return static_cast<std::int32_t>(value);
}

bool Flag(const Json& object, const std::string& where, const char* key)
{
    const Json* v = Member(object, key);
    if (!v)
        return false;
    if (!v->is_boolean())
        Refuse(where + key, "true or false is expected");
    return v->get<bool>();
}

std::string Text(const Json& object, const std::string& where, const char* key)
{
    const Json* v = Member(object, key);
    if (!v)
        return {};
    if (!v->is_string())
        Refuse(where + key, "a text is expected");
    return v->get<std::string>();
}

const Json& ObjectAt(const Json& v, const std::string& where)
{
    if (!v.is_object())
        Refuse(where, "an object is expected");
    return v;
}

const Json* ArrayMember(
    const Json& object, const std::string& where, const char* key, std::size_t most)
{
    const Json* v = Member(object, key);
    if (!v)
        return nullptr;
    if (!v->is_array())
        Refuse(where + key, "a list is expected");
    if (v->size() > most)
        Refuse(where + key, "at most " + std::to_string(most) + " are allowed");
    return v;
}

CalendarDate DateText(const std::string& text, const std::string& where)
{
    const auto date = ParseIsoDate(text);
    if (!date || date->year < 1900 || date->year > 9999)
        Refuse(where, "a date YYYY-MM-DD is expected");
    return *date;
}

std::vector<PlanEntry> Entries(
    const Json& plan, const std::string& where, const char* key, const char* valueKey)
{
    std::vector<PlanEntry> entries;
    const Json* list = ArrayMember(plan, where, key, kMaxPlanEntries);
    if (!list)
        return entries;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = where + key + "[" + std::to_string(i) + "].";
        const Json& e = ObjectAt((*list)[i], at.substr(0, at.size() - 1));
        PlanEntry entry;
        if (!Member(e, valueKey))
            Refuse(at + valueKey, "is missing");
        entry.value = Number(e, at, valueKey, 0, 1e15, 0);
        const bool byPayment = Member(e, "payment") != nullptr;
        const bool byDate = Member(e, "date") != nullptr;
        if (byPayment == byDate)
            Refuse(at.substr(0, at.size() - 1), "a payment or a date is expected");
        if (byPayment)
            entry.payment = Whole(e, at, "payment", 1, kMaxPayments, 1);
        else
            entry.date = DateText(Text(e, at, "date"), at + "date");
        entries.push_back(entry);
    }
    return entries;
}

std::vector<double> Fees(const Json& costs, const std::string& where, const char* key)
{
    std::vector<double> fees;
    const Json* list = ArrayMember(costs, where, key, 100);
    if (!list)
        return fees;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& v = (*list)[i];
        const std::string at = where + key + "[" + std::to_string(i) + "]";
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
            Refuse(at, "an amount of 0 or more is expected");
        fees.push_back(v.get<double>());
    }
    return fees;
}

Scenario ScenarioOf(const Json& object, const std::string& where)
{
    Scenario s;
    const std::string at = where + ".";
    s.name = Text(object, at, "name");
    for (const char* needed : { "principal", "rate", "years" }) {
        if (!Member(object, needed))
            Refuse(at + needed, "is missing");
    }
    s.loan.principal = Number(object, at, "principal", 0, 1e9, 0);
    s.loan.annualRate = Number(object, at, "rate", 0, 100, 0);
    s.loan.termYears = Whole(object, at, "years", kMinTermYears, kMaxTermYears, 25);
    const std::string frequency = Text(object, at, "frequency");
    if (frequency.empty() || frequency == "monthly")
        s.loan.frequencyCode = kMonthly;
    else if (frequency == "bi-weekly")
        s.loan.frequencyCode = kBiWeekly;
    else if (frequency == "weekly")
        s.loan.frequencyCode = kWeekly;
    else
        Refuse(at + "frequency", "weekly, bi-weekly or monthly is expected");
    const std::string country = Text(object, at, "country");
    if (country != "us" && country != "canada")
        Refuse(at + "country", "us or canada is expected");
    s.loan.isCanada = country == "canada";
    s.loan.isLoan = Flag(object, at, "loan");
    s.loan.canadianExact = Flag(object, at, "canadianExact");
    const CalendarDate start = DateText(Text(object, at, "start"), at + "start");
    const auto seconds = FromLocal(start.year, start.month, start.day, 12, 0, 0);
    if (!seconds)
        Refuse(at + "start", "a date YYYY-MM-DD is expected");
    s.loan.date = *seconds;
    s.loan.payment = 2.0;

    if (const Json* p = Member(object, "plan")) {
        const std::string pat = at + "plan.";
        const Json& plan = ObjectAt(*p, at + "plan");
        s.withPlan = true;
        s.plan.regularExtra = Number(plan, pat, "extra", 0, 1e15, 0);
        s.plan.regularFrom = Whole(plan, pat, "extraFrom", 1, kMaxPayments, 1);
        s.plan.yearlyExtra = Number(plan, pat, "yearly", 0, 1e15, 0);
        s.plan.yearlyPayment = Whole(plan, pat, "yearlyPayment", 1, 52, 1);
        s.plan.onceExtras = Entries(plan, pat, "once", "amount");
        s.plan.rateChanges = Entries(plan, pat, "rateChanges", "rate");
        s.plan.recast = Flag(plan, pat, "recast");
        s.plan.cents = Flag(plan, pat, "cents");
        s.plan.accelerated = Flag(plan, pat, "accelerated");
    }
    if (const Json* c = Member(object, "costs")) {
        const std::string cat = at + "costs.";
        const Json& costs = ObjectAt(*c, at + "costs");
        s.withCosts = true;
        s.charges.pointsPercent = Number(costs, cat, "points", 0, 100, 0);
        s.charges.prepaidFees = Fees(costs, cat, "fees");
        s.charges.financedFees = Fees(costs, cat, "financedFees");
    }
    return s;
}

constexpr const char* kFileKeys[] = { "tallymereScenarios", "scenarios" };
constexpr const char* kScenarioKeys[] = { "name", "principal", "rate", "years", "frequency",
    "country", "loan", "canadianExact", "start", "plan", "costs" };
constexpr const char* kPlanKeys[] = { "extra", "extraFrom", "yearly", "yearlyPayment", "once",
    "rateChanges", "recast", "cents", "accelerated" };
constexpr const char* kCostKeys[] = { "points", "fees", "financedFees" };

// The members of source whose keys are not among known, after the members of out.
template <std::size_t N>
void KeepUnknown(Json& out, const Json& source, const char* const (&known)[N])
{
    if (!source.is_object())
        return;
    for (const auto& [key, value] : source.items()) {
        bool isKnown = false;
        for (const char* k : known)
            isKnown = isKnown || key == k;
        if (!isKnown)
            out[key] = value;
    }
}

Json EntriesJson(const std::vector<PlanEntry>& entries, const char* valueKey)
{
    Json list = Json::array();
    for (const PlanEntry& e : entries) {
        Json item = Json::object();
        item[valueKey] = e.value;
        if (e.date)
            item["date"] = IsoDateText(*e.date);
        else
            item["payment"] = e.payment;
        list.push_back(std::move(item));
    }
    return list;
}

Json ScenarioJson(const Scenario& s, const Json& source)
{
    Json o = Json::object();
    o["name"] = s.name;
    o["principal"] = s.loan.principal;
    o["rate"] = s.loan.annualRate;
    o["years"] = s.loan.termYears;
    o["frequency"] = FrequencyWord(s.loan.frequencyCode);
    o["country"] = s.loan.isCanada ? "canada" : "us";
    o["loan"] = s.loan.isLoan;
    o["canadianExact"] = s.loan.canadianExact;
    o["start"] = IsoDateText(PlanStartDate(s.loan));
    const Json none = Json::object();
    if (s.withPlan) {
        Json p = Json::object();
        p["extra"] = s.plan.regularExtra;
        p["extraFrom"] = s.plan.regularFrom;
        p["yearly"] = s.plan.yearlyExtra;
        p["yearlyPayment"] = s.plan.yearlyPayment;
        p["once"] = EntriesJson(s.plan.onceExtras, "amount");
        p["rateChanges"] = EntriesJson(s.plan.rateChanges, "rate");
        p["recast"] = s.plan.recast;
        p["cents"] = s.plan.cents;
        p["accelerated"] = s.plan.accelerated;
        KeepUnknown(
            p, source.is_object() && source.contains("plan") ? source["plan"] : none, kPlanKeys);
        o["plan"] = std::move(p);
    }
    if (s.withCosts) {
        Json c = Json::object();
        c["points"] = s.charges.pointsPercent;
        c["fees"] = s.charges.prepaidFees;
        c["financedFees"] = s.charges.financedFees;
        KeepUnknown(
            c, source.is_object() && source.contains("costs") ? source["costs"] : none, kCostKeys);
        o["costs"] = std::move(c);
    }
    KeepUnknown(o, source, kScenarioKeys);
    return o;
}

} // namespace

ScenarioSetReading ReadScenarioSet(std::string_view bytes)
{
    ScenarioSetReading out;
    if (bytes.size() > kMaxScenarioFileBytes) {
        out.error = "the file is larger than 1 MB";
        return out;
    }
    if (NestedTooDeep(bytes)) {
        out.error = "the file is nested too deep";
        return out;
    }
    const Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded()) {
        out.error = "the file is not JSON";
        return out;
    }
    try {
        if (!root.is_object())
            Refuse("the file", "an object is expected");
        const Json* version = Member(root, "tallymereScenarios");
        if (!version || !version->is_number_integer()
            || version->get<std::int64_t>() != kScenarioFileVersion)
            Refuse("tallymereScenarios", "1 is expected");
        const Json* list = ArrayMember(root, "", "scenarios", kMaxScenarios);
        if (!list)
            Refuse("scenarios", "is missing");
        ScenarioSet set;
        Json unknown = Json::object();
        KeepUnknown(unknown, root, kFileKeys);
        set.unknownMembers = unknown.dump(-1, ' ', false, Json::error_handler_t::replace);
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string where = "scenarios[" + std::to_string(i) + "]";
            const Json& object = ObjectAt((*list)[i], where);
            set.scenarios.push_back(ScenarioOf(object, where));
            set.scenarioSources.push_back(
                object.dump(-1, ' ', false, Json::error_handler_t::replace));
        }
        out.set = std::move(set);
    } catch (const Refused& refused) {
        out.error = refused.text;
    } catch (const nlohmann::json::exception&) {
        out.error = "the file is not a set of scenarios";
    }
    return out;
}

std::string WriteScenarioSet(const ScenarioSet& set)
{
    Json root = Json::object();
    root["tallymereScenarios"] = kScenarioFileVersion;
    Json list = Json::array();
    for (std::size_t i = 0; i < set.scenarios.size(); ++i) {
        const Json source = i < set.scenarioSources.size()
            ? Json::parse(set.scenarioSources[i], nullptr, false)
            : Json::object();
        list.push_back(ScenarioJson(set.scenarios[i], source));
    }
    root["scenarios"] = std::move(list);
    KeepUnknown(root, Json::parse(set.unknownMembers, nullptr, false), kFileKeys);
    // A name that is not UTF-8 is written with U+FFFD, never refused.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace tallymere
