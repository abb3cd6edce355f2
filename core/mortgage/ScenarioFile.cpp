/*
 * Turns JSON text into a set of scenarios and back, led both ways by the table kScenarioFields, so
 * a line of an existing kind added there is read, written and recognised as known together.
 * Reading passes the size and depth caps, then the parser, then ScenarioOf and ReadLine for each
 * scenario; the typed getters throw Refused at the first bad member, and ReadScenarioSet turns
 * that into the error text. Writing goes through PartJson, which emits the table's lines and then
 * copies what the remembered source text holds beyond them. The table's order matters to reading
 * and sets the order of the output.
 */
#include "core/mortgage/ScenarioFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/mortgage/ScenarioFields.h"

namespace tallymere {

namespace {

using Json = nlohmann::ordered_json;

// A refusal, naming the member: caught by ReadScenarioSet.
struct Refused
{
    std::string text;
};

// Never returns, so the getters can use a value straight after its check without an else branch.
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
            // Raised before it is compared: with a cap of 16, the sixteenth open level passes and
            // the seventeenth ends the scan.
            if (++depth > kMaxScenarioFileDepth)
                return true;
        } else if (c == ']' || c == '}') {
            // A stray closing bracket can take the count below zero; the parser then turns such
            // text down as not JSON.
            --depth;
        }
    }
    return false;
}

// The pointer leads into object and lives no longer than it. A member present as JSON null still
// gives a pointer, so the getters refuse it for its type instead of treating it as left out.
const Json* Member(const Json& object, const char* key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The fallback is returned as it is, without the range check. Here where is a prefix that already
// ends in its dot, or is empty at the root, so where + key is the full path of the member.
double Number(const Json& object, const std::string& where, const char* key, double low,
    double high, double fallback)
{
    const Json* v = Member(object, key);
    if (!v)
        return fallback;
    if (!v->is_number())
        Refuse(where + key, "a number is expected");
    const double value = v->get<double>();
    // NaN would pass both comparisons, hence the separate finite test. The limits are printed
    // through Json, which gives a short form such as 0.5 where std::to_string would give 0.500000.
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
    // Judged by how the number is written: 30 passes, 30.0 is parsed as a floating-point number
    // and is refused.
    if (!v->is_number_integer())
        Refuse(where + key, "a whole number is expected");
    // Compared in 64 bits before narrowing: 4294967297 is refused as too large, where a 32-bit
    // value would already have wrapped to 1.
    const auto value = v->get<std::int64_t>();
    if (value < low || value > high)
        Refuse(where + key,
            "a whole number from " + std::to_string(low) + " to " + std::to_string(high)
                + " is expected");
    return static_cast<std::int32_t>(value);
}

// Takes no fallback: a missing switch reads as false. The numbers 0 and 1 are refused, as only
// JSON booleans count.
bool Flag(const Json& object, const std::string& where, const char* key)
{
    const Json* v = Member(object, key);
    if (!v)
        return false;
    if (!v->is_boolean())
        Refuse(where + key, "true or false is expected");
    return v->get<bool>();
}

// A missing member and an empty text look the same to the caller, which has to decide what empty
// means.
std::string Text(const Json& object, const std::string& where, const char* key)
{
    const Json* v = Member(object, key);
    if (!v)
        return {};
    if (!v->is_string())
        Refuse(where + key, "a text is expected");
    return v->get<std::string>();
}

// Hands back the reference it was given, so it serves both as a bare check and inside an
// initialisation.
const Json& ObjectAt(const Json& v, const std::string& where)
{
    if (!v.is_object())
        Refuse(where, "an object is expected");
    return v;
}

// A null result means the list was left out, which callers may allow; an empty list gives a
// pointer. Exactly most elements are still accepted, and the size is tested before any element is
// read.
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

// A date of the years low to high.
CalendarDate DateText(
    const std::string& text, const std::string& where, double low = 1900, double high = 9999)
{
    // Unlike the getters, where is here the whole path of the member, with no key to be added.
    const auto date = ParseIsoDate(text);
    if (!date || date->year < low || date->year > high)
        Refuse(where, "a date YYYY-MM-DD is expected");
    return *date;
}

// Each entry has its value and exactly one of payment and date. Any bad entry refuses the whole
// file, so no shortened list comes back.
std::vector<PlanEntry> Entries(const Json& plan, const std::string& where, const char* key,
    const char* valueKey, double low, double high)
{
    std::vector<PlanEntry> entries;
    const Json* list = ArrayMember(plan, where, key, kMaxPlanEntries);
    if (!list)
        return entries;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Ends in a dot, ready for a member's name, as in "scenarios[0].plan.once[2]."; messages
        // about the entry itself cut that dot off again.
        const std::string at = where + key + "[" + std::to_string(i) + "].";
        const Json& e = ObjectAt((*list)[i], at.substr(0, at.size() - 1));
        PlanEntry entry;
        // Tested first because Number would quietly return its fallback of 0 for a missing value.
        if (!Member(e, valueKey))
            Refuse(at + valueKey, "is missing");
        entry.value = Number(e, at, valueKey, low, high, 0);
        const bool byPayment = Member(e, "payment") != nullptr;
        const bool byDate = Member(e, "date") != nullptr;
        // Equal means both or neither: an entry with two positions is as ambiguous as one with
        // none.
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

std::vector<double> Fees(
    const Json& costs, const std::string& where, const char* key, double low, double high)
{
    std::vector<double> fees;
    const Json* list = ArrayMember(costs, where, key, 100);
    if (!list)
        return fees;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& v = (*list)[i];
        const std::string at = where + key + "[" + std::to_string(i) + "]";
        // The type test has to come first: get<double> throws on a value that is not a number, and
        // the member's path would be lost from the message.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < low
            || v.get<double>() > high)
            Refuse(at, "an amount of 0 or more is expected"); // the lists' low is 0
        fees.push_back(v.get<double>());
    }
    return fees;
}

// "a, b or c".
std::string Choices(const std::vector<std::string>& words)
{
    // Each word brings its own separator: none before the first, " or " before the last, a comma
    // between. Two words give "us or canada", a single one stands alone.
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return text;
}

// The position in the result is the code less f.low; ReadLine relies on this to turn a word back
// into its code.
std::vector<std::string> FrequencyWords(const ScenarioField& f)
{
    std::vector<std::string> words;
    for (auto code = static_cast<std::int32_t>(f.low); code <= f.high; ++code)
        words.emplace_back(FrequencyWord(code));
    return words;
}

// The index is the country flag: 0 for false, 1 for true. Reading and LineJson both depend on this
// order.
const std::vector<std::string> kCountryWords = { "us", "canada" };

// The line's figure from the object of its part (the scenario's, its plan's or its
// costs'); a member left out keeps the new scenario's value.
void ReadLine(const Json& object, const std::string& at, const ScenarioField& f, Scenario& s)
{
    const char* key = f.fileKey;
    switch (f.value) {
    case ScenarioValue::Name:
        s.name = Text(object, at, key);
        break;
    case ScenarioValue::Amount:
    case ScenarioValue::Number: {
        // Bound to the scenario's own field, so its present value serves as the fallback and is
        // overwritten only once the new one has passed.
        double& n = *ScenarioNumber(s, f);
        n = Number(object, at, key, f.low, f.high, n);
        break;
    }
    case ScenarioValue::Int: {
        std::int32_t& n = *ScenarioInteger(s, f);
        n = Whole(object, at, key, static_cast<std::int32_t>(f.low),
            static_cast<std::int32_t>(f.high), n);
        break;
    }
    case ScenarioValue::Flag:
        *ScenarioFlag(s, f) = Flag(object, at, key);
        break;
    case ScenarioValue::Frequency: {
        const std::string word = Text(object, at, key);
        // Left out or empty, the frequency keeps its value. The country below has no such exit, so
        // an empty word is refused there.
        if (word.empty())
            break;
        std::int32_t& code = *ScenarioInteger(s, f);
        const auto words = FrequencyWords(f);
        const auto it = std::find(words.begin(), words.end(), word);
        if (it == words.end())
            Refuse(at + key, Choices(words) + " is expected");
        // The third word found, at index 2, gives the code f.low + 2.
        code = static_cast<std::int32_t>(f.low) + static_cast<std::int32_t>(it - words.begin());
        break;
    }
    case ScenarioValue::Country: {
        const std::string word = Text(object, at, key);
        if (word != kCountryWords[0] && word != kCountryWords[1])
            Refuse(at + key, Choices(kCountryWords) + " is expected");
        *ScenarioFlag(s, f) = word == kCountryWords[1];
        break;
    }
    case ScenarioValue::Date:
        // Two steps can fail under one message: the text may not be a date in the allowed years,
        // or StartScenarioOn may turn the date down.
        if (!StartScenarioOn(s, DateText(Text(object, at, key), at + key, f.low, f.high)))
            Refuse(at + key, "a date YYYY-MM-DD is expected");
        break;
    case ScenarioValue::Given:
        break; // the part's object: ScenarioOf
    case ScenarioValue::Entries:
        // A missing list assigns an empty one, so nothing of an earlier list stays.
        s.plan.*f.planEntries = Entries(object, at, key, f.entryValueKey, f.low, f.high);
        break;
    case ScenarioValue::Fees:
        s.charges.*f.costList = Fees(object, at, key, f.low, f.high);
        break;
    }
}

// Walks the table once, with part as the object the current lines are read from. A Given line
// switches it to its own object and nothing switches it back, so the scenario's own lines must
// stand before the first Given line, and each part's lines right after theirs.
Scenario ScenarioOf(const Json& object, const std::string& where)
{
    Scenario s;
    const std::string at = where + ".";
    // The part's object, where its Given line names one.
    const Json* part = &object;
    std::string partAt = at;
    bool neededChecked = false;
    for (const ScenarioField& f : kScenarioFields) {
        // Runs once, at the first needed line. All needed members are looked up in the scenario's
        // own object, so a missing one is reported before a bad value in another needed line.
        if (f.needed && !neededChecked) {
            // Before the first of them is read: a file without them is not a scenario.
            for (const ScenarioField& needed : kScenarioFields) {
                if (needed.needed && !Member(object, needed.fileKey))
                    Refuse(at + needed.fileKey, "is missing");
            }
            neededChecked = true;
        }
        if (f.value == ScenarioValue::Given) {
            // Null when the part is left out: its lines are then skipped and keep the values of a
            // new scenario, and the given flag below becomes false.
            part = Member(object, f.fileKey);
            if (part) {
                ObjectAt(*part, at + f.fileKey);
                partAt = at + f.fileKey + ".";
            }
            s.*f.given = part != nullptr;
        } else if (part) {
            ReadLine(*part, partAt, f, s);
        }
    }
    s.loan.payment = 2.0;
    return s;
}

constexpr const char* kFileKeys[] = { "tallymereScenarios", "scenarios" };

// The file keys of a part's object: the part's lines, and in the scenario's own object
// the keys of the other parts' objects.
std::vector<std::string> KnownKeys(ScenarioPart part)
{
    std::vector<std::string> keys;
    for (const ScenarioField& f : kScenarioFields) {
        const bool inObject
            = f.value == ScenarioValue::Given ? part == ScenarioPart::Loan : f.part == part;
        if (inObject)
            keys.emplace_back(f.fileKey);
    }
    return keys;
}

// The members of source whose keys are not among known, after the members of out.
template <typename Keys> void KeepUnknown(Json& out, const Json& source, const Keys& known)
{
    // Also covers a discarded parse result, which is not an object: there is then nothing to carry
    // over.
    if (!source.is_object())
        return;
    for (const auto& [key, value] : source.items()) {
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            out[key] = value;
    }
}

Json EntriesJson(const std::vector<PlanEntry>& entries, const char* valueKey)
{
    Json list = Json::array();
    for (const PlanEntry& e : entries) {
        Json item = Json::object();
        item[valueKey] = e.value;
        // Writes one position per entry, the date if there is one, which is what Entries demands
        // when the file is read again.
        if (e.date)
            item["date"] = IsoDateText(*e.date);
        else
            item["payment"] = e.payment;
        list.push_back(std::move(item));
    }
    return list;
}

// The reverse of ReadLine for one line; both switches need a case for each kind of value in the
// table.
Json LineJson(const Scenario& s, const ScenarioField& f)
{
    switch (f.value) {
    case ScenarioValue::Name:
        return s.name;
    case ScenarioValue::Amount:
    case ScenarioValue::Number:
        return *ScenarioNumber(s, f);
    case ScenarioValue::Int:
        return *ScenarioInteger(s, f);
    case ScenarioValue::Flag:
    case ScenarioValue::Given:
        return *ScenarioFlag(s, f);
    case ScenarioValue::Frequency:
        return FrequencyWord(*ScenarioInteger(s, f));
    case ScenarioValue::Country:
        return kCountryWords[*ScenarioFlag(s, f) ? 1 : 0];
    case ScenarioValue::Date:
        return IsoDateText(ScenarioStart(s));
    case ScenarioValue::Entries:
        return EntriesJson(s.plan.*f.planEntries, f.entryValueKey);
    case ScenarioValue::Fees:
        return s.charges.*f.costList;
    }
    return nullptr;
}

// The lines of the part, in the table's order, then the members of source (the part's
// object as it was read) this version does not know.
Json PartJson(const Scenario& s, ScenarioPart part, const Json& source)
{
    Json o = Json::object();
    for (const ScenarioField& f : kScenarioFields) {
        if (f.value == ScenarioValue::Given) {
            // Only the scenario's own object holds parts, so the recursion goes one level down. A
            // part no longer given is left out whole, its unknown members too, because its key
            // counts as known in KnownKeys.
            if (part == ScenarioPart::Loan && ScenarioPartGiven(s, f.part))
                o[f.fileKey] = PartJson(s, f.part,
                    source.is_object() && source.contains(f.fileKey) ? source[f.fileKey]
                                                                     : Json::object());
        } else if (f.part == part) {
            o[f.fileKey] = LineJson(s, f);
        }
    }
    // Comes after the known lines and skips their keys, so an old value in source cannot overwrite
    // a changed figure.
    KeepUnknown(o, source, KnownKeys(part));
    return o;
}

Json ScenarioJson(const Scenario& s, const Json& source)
{
    return PartJson(s, ScenarioPart::Loan, source);
}

} // namespace

ScenarioSetReading ReadScenarioSet(std::string_view bytes)
{
    // Ends with either set or error filled: every early return and both handlers set error alone.
    ScenarioSetReading out;
    if (bytes.size() > kMaxScenarioFileBytes) {
        out.error = "the file is larger than 1 MB";
        return out;
    }
    if (NestedTooDeep(bytes)) {
        out.error = "the file is nested too deep";
        return out;
    }
    // With exceptions switched off, bad text comes back as a discarded value instead of a throw.
    const Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded()) {
        out.error = "the file is not JSON";
        return out;
    }
    try {
        if (!root.is_object())
            Refuse("the file", "an object is expected");
        const Json* version = Member(root, "tallymereScenarios");
        // The integer test guards the get, and means 1.0 or "1" is refused as a version.
        if (!version || !version->is_number_integer()
            || version->get<std::int64_t>() != kScenarioFileVersion)
            Refuse("tallymereScenarios", "1 is expected");
        const Json* list = ArrayMember(root, "", "scenarios", kMaxScenarios);
        if (!list)
            Refuse("scenarios", "is missing");
        // Built aside and moved into out at the end, so a refusal at the third scenario does not
        // leave a set holding the first two.
        ScenarioSet set;
        Json unknown = Json::object();
        KeepUnknown(unknown, root, kFileKeys);
        set.unknownMembers = unknown.dump(-1, ' ', false, Json::error_handler_t::replace);
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string where = "scenarios[" + std::to_string(i) + "]";
            const Json& object = ObjectAt((*list)[i], where);
            set.scenarios.push_back(ScenarioOf(object, where));
            // Pushed in step with scenarios: the two lists pair up by index.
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
        // Paired by index, so whoever removes or reorders scenarios must do the same to
        // scenarioSources, or unknown members end up on the wrong scenario. A scenario beyond the
        // end of that list has nothing to carry over.
        const Json source = i < set.scenarioSources.size()
            ? Json::parse(set.scenarioSources[i], nullptr, false)
            : Json::object();
        list.push_back(ScenarioJson(set.scenarios[i], source));
    }
    root["scenarios"] = std::move(list);
    // Added last, so the file's unknown members follow the scenarios; text that does not parse
    // adds nothing.
    KeepUnknown(root, Json::parse(set.unknownMembers, nullptr, false), kFileKeys);
    // A name that is not UTF-8 is written with U+FFFD, never refused.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace tallymere
