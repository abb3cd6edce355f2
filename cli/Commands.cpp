#include "cli/Commands.h"

#include "core/document/Codes.h"
#include "core/mortgage/Amortization.h"
#include "core/support/IntegerText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/support/AmountText.h"

namespace tallymere::cli {
namespace {

bool LooksLikeNegativeNumber(std::string_view arg)
{
    if (arg.size() < 2 || arg[0] != '-')
        return false;
    if ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.')
        return true;
    // "-inf", "-nan", "-infinity": number texts too, whatever a command makes of them.
    std::size_t used = 0;
    ParseCNumber(arg, &used);
    return used == arg.size();
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

Args Args::Parse(std::span<const std::string> args, std::span<const OptionSpec> options)
{
    static constexpr OptionSpec kCommon[] = { { "json", false }, { "help", false } };
    auto find = [&](std::string_view name) -> const OptionSpec* {
        for (const auto& o : kCommon) {
            if (o.name == name)
                return &o;
        }
        for (const auto& o : options) {
            if (o.name == name)
                return &o;
        }
        return nullptr;
    };

    Args parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-' || LooksLikeNegativeNumber(arg)) {
            parsed.values.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h") {
            parsed.given.emplace_back("help", std::nullopt);
            continue;
        }
        if (arg[1] != '-')
            throw UsageError(
                "unknown option " + Quoted(arg) + " (use -- before a value that begins with -)");
        std::string_view body = std::string_view(arg).substr(2);
        std::optional<std::string> inlineValue;
        if (const auto eq = body.find('='); eq != std::string_view::npos) {
            inlineValue = std::string(body.substr(eq + 1));
            body = body.substr(0, eq);
        }
        const OptionSpec* option = find(body);
        if (!option)
            throw UsageError("unknown option " + Quoted("--" + std::string(body)));
        const std::string name(option->name);
        if (!option->takesValue) {
            if (inlineValue)
                throw UsageError("option --" + name + " takes no value");
            parsed.given.emplace_back(name, std::nullopt);
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size())
                throw UsageError("option --" + name + " needs a value");
            inlineValue = args[++i];
        }
        parsed.given.emplace_back(name, std::move(inlineValue));
    }
    return parsed;
}

bool Args::Flag(std::string_view name) const
{
    for (const auto& g : given) {
        if (g.first == name)
            return true;
    }
    return false;
}

std::optional<std::string> Args::Value(std::string_view name) const
{
    for (auto it = given.rbegin(); it != given.rend(); ++it) {
        if (it->first == name)
            return it->second;
    }
    return std::nullopt;
}

std::string Args::Required(std::string_view name) const
{
    auto v = Value(name);
    if (!v)
        throw UsageError("option --" + std::string(name) + " is required");
    return *v;
}

void Output::Line(std::string_view text)
{
    lines.append(text);
    lines.push_back('\n');
}

void Output::Field(std::string_view key, JsonValue value)
{
    if (asJson) {
        object.Set(key, std::move(value));
    } else {
        std::string line(key);
        line += ": ";
        line += value.Text();
        Line(line);
    }
}

void Output::List(std::string_view key, const std::vector<std::string>& texts)
{
    if (asJson) {
        object.Set(key, JsonValue::ArrayOf(texts));
    } else {
        for (const auto& t : texts)
            Line(t);
    }
}

void Output::List(std::string_view key, const std::vector<double>& numbers)
{
    if (asJson) {
        object.Set(key, JsonValue::ArrayOf(numbers));
    } else {
        for (double d : numbers)
            Line(NumberText(d));
    }
}

std::string Output::Render() const
{
    return asJson ? object.Dump() + "\n" : lines;
}

double AnyNumberArgument(std::string_view text)
{
    const std::string_view trimmed = Trimmed(text);
    std::size_t used = 0;
    const double value = ParseCNumber(trimmed, &used);
    if (trimmed.empty() || used != trimmed.size())
        throw UsageError("bad number " + Quoted(text));
    return value;
}

double NumberArgument(std::string_view text)
{
    const double value = AnyNumberArgument(text);
    if (!std::isfinite(value))
        throw UsageError("bad value " + Quoted(text) + ": not a finite number");
    return value;
}

double AmountArgument(std::string_view text)
{
    const std::string plain = WithoutInnerCommas(text);
    const std::string_view trimmed = Trimmed(plain);
    if (trimmed.empty() || DecimalNumberLength(trimmed) != trimmed.size())
        throw UsageError("bad amount " + Quoted(text));
    const double value = ParseAmount(trimmed);
    if (!std::isfinite(value))
        throw UsageError("bad value " + Quoted(text) + ": not a finite number");
    return value;
}

std::int64_t IntegerArgument(std::string_view text, std::int64_t min, std::int64_t max)
{
    const auto parsed = ParseIntegerText(text);
    if (!parsed)
        throw UsageError("bad integer " + Quoted(text));
    const std::int64_t value = *parsed;
    if (value < min || value > max) {
        throw UsageError("integer " + Quoted(text) + " out of range " + std::to_string(min) + " to "
            + std::to_string(max));
    }
    return value;
}

std::string Quoted(std::string_view text)
{
    constexpr std::size_t kMaxShown = 60;
    std::string out = "'";
    std::size_t shown = 0;
    while (!text.empty() && shown < kMaxShown) {
        const auto b = static_cast<unsigned char>(text[0]);
        const std::size_t len = Utf8SequenceLength(text);
        if (len == 0 || b < 0x20 || b == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", b);
            out += buf;
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, len));
            text.remove_prefix(len);
        }
        ++shown;
    }
    if (!text.empty())
        out += "...";
    out += "'";
    return out;
}

std::int32_t FrequencyArgument(std::string_view text, std::int64_t minCode, std::int64_t maxCode)
{
    if (const auto code = FrequencyFromWord(text))
        return *code;
    const bool anyCode = minCode == INT32_MIN && maxCode == INT32_MAX;
    try {
        return static_cast<std::int32_t>(IntegerArgument(text, minCode, maxCode));
    } catch (const UsageError&) {
        throw UsageError("bad frequency " + Quoted(text)
            + (anyCode ? ": weekly, bi-weekly, monthly or a code"
                       : ": weekly, bi-weekly, monthly, 5, 6 or 7"));
    }
}

RecordFileAction ParseRecordFileAction(const Args& args)
{
    const auto& pos = args.positionals();
    if (pos.empty())
        throw UsageError("no sub-command given: show or write");
    if (pos[0] != "show" && pos[0] != "write")
        throw UsageError("unknown sub-command " + Quoted(pos[0]) + ": show or write");
    if (pos.size() < 2)
        throw UsageError("no FILE given");
    RecordFileAction action;
    action.show = pos[0] == "show";
    action.path = pos[1];
    if (action.show && pos.size() > 2)
        throw UsageError("show takes one FILE");
    for (std::size_t i = 2; i < pos.size(); ++i) {
        const auto eq = pos[i].find('=');
        if (eq == std::string::npos)
            throw UsageError("expected field=value, got " + Quoted(pos[i]));
        action.assignments.emplace_back(pos[i].substr(0, eq), pos[i].substr(eq + 1));
    }
    return action;
}

void ReportWrittenFile(const std::string& path, std::size_t bytes, Output& out)
{
    out.Field("file", path);
    out.Field("bytes", static_cast<std::int64_t>(bytes));
}

std::int32_t CountryArgument(std::string_view text)
{
    if (text == "canada")
        return kCanada;
    if (text == "us")
        return kUnitedStates;
    try {
        return static_cast<std::int32_t>(IntegerArgument(text, INT32_MIN, INT32_MAX));
    } catch (const UsageError&) {
        throw UsageError("bad country " + Quoted(text) + ": canada, us or a code");
    }
}

} // namespace tallymere::cli
