#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "core/document/FieldTable.h"

// tallymere-calc's side of a form's field table (core/document/FieldTable.h): an option
// declared for each field that names one, in the table's order, its value checked as the
// field's kind and range take it and put into the form's figures, and the figures
// written as JSON members under the fields' names.
namespace tallymere::cli {

// The option as CommandOptions names it: the table's "--volatility" without its dashes.
template <typename Figures> std::string_view FieldOptionName(const FieldSpec<Figures>& f)
{
    std::string_view name = f.option;
    while (name.starts_with('-'))
        name.remove_prefix(1);
    return name;
}

// What --help shows for the value: the field's own name for it, else one by kind.
template <typename Figures> std::string_view FieldValueName(const FieldSpec<Figures>& f)
{
    if (f.valueName)
        return f.valueName;
    switch (f.kind) {
    case FieldKind::Amount:
        return "AMOUNT";
    case FieldKind::Number:
        return "NUMBER";
    case FieldKind::Int:
        return "N";
    case FieldKind::Text:
        return "TEXT";
    case FieldKind::Flag:
        break;
    }
    return "";
}

// The number a value gives, as the field's kind reads it (an amount with its
// separators, a number, a decimal integer) and inside the field's range; UsageError
// otherwise (the option's name goes before its message). Not for Flag and Text fields.
template <typename Figures> double FieldNumber(const FieldSpec<Figures>& f, const std::string& text)
{
    const double value = f.kind == FieldKind::Amount ? AmountArgument(text)
        : f.kind == FieldKind::Int
        ? static_cast<double>(IntegerArgument(text, INT32_MIN, INT32_MAX))
        : NumberArgument(text);
    if (!InFieldRange(f, value))
        throw UsageError(NumberText(f.low) + " to " + NumberText(f.high) + ", not " + Quoted(text));
    return value;
}

// The check for fields whose values the command's own reading checks (its messages
// name the option as it words them): any text passes here.
inline void AnyFieldText(const std::string&) { }

// Declares the field's option; its value is checked by check when one is given, else
// by FieldNumber (a Text field takes any text).
template <typename Figures>
OptionRef DeclareFieldOption(CommandOptions& o, const FieldSpec<Figures>& f, Check check = {})
{
    if (f.kind == FieldKind::Flag)
        return o.Flag(FieldOptionName(f), f.help);
    if (!check && f.kind != FieldKind::Text)
        check = [&f](const std::string& text) { FieldNumber(f, text); };
    return o.Value(FieldOptionName(f), FieldValueName(f), f.help, std::move(check));
}

// Every field of the table that has an option, in the table's order; each is given to
// then (to say it needs another option, for instance) when one is given.
template <typename Figures>
void DeclareFieldOptions(CommandOptions& o, FieldTable<Figures> table, const Check& check = {},
    const std::function<void(OptionRef&)>& then = {})
{
    for (const FieldSpec<Figures>& f : table) {
        if (!f.option)
            continue;
        OptionRef option = DeclareFieldOption(o, f, check);
        if (then)
            then(option);
    }
}

// The line of the table that holds member; the table must have one.
template <typename Figures, typename T>
const FieldSpec<Figures>& FieldOf(FieldTable<Figures> table, T Figures::*member)
{
    for (const FieldSpec<Figures>& f : table) {
        if constexpr (std::is_same_v<T, double>) {
            if (f.number == member)
                return f;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            if (f.integer == member)
                return f;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (f.flag == member)
                return f;
        } else {
            if (f.text == member)
                return f;
        }
    }
    throw std::logic_error("no field holds the member");
}

// The text given for the option of the field that holds member, nullopt when absent.
template <typename Figures, typename T>
std::optional<std::string> FieldOptionText(
    const Args& args, FieldTable<Figures> table, T Figures::*member)
{
    return args.Value(FieldOptionName(FieldOf(table, member)));
}

// Puts the option's value into figures when it was given (a flag given sets it); true
// then. A field the command line does not name keeps its value.
template <typename Figures>
bool ReadFieldOption(const Args& args, const FieldSpec<Figures>& f, Figures& figures)
{
    if (!f.option)
        return false;
    const std::string_view name = FieldOptionName(f);
    if (f.kind == FieldKind::Flag) {
        if (args.Flag(name))
            figures.*f.flag = true;
        return args.Flag(name);
    }
    const auto text = args.Value(name);
    if (!text)
        return false;
    switch (f.kind) {
    case FieldKind::Text:
        // (Figures too small for a string have no text line: kMayHoldText.)
        if constexpr (kMayHoldText<Figures>)
            figures.*f.text = *text;
        break;
    case FieldKind::Int:
        figures.*f.integer = static_cast<std::int32_t>(FieldNumber(f, *text));
        break;
    default:
        figures.*f.number = FieldNumber(f, *text);
        break;
    }
    return true;
}

// ReadFieldOption for every field of the table, in its order.
template <typename Figures>
void ReadFieldOptions(const Args& args, FieldTable<Figures> table, Figures& figures)
{
    for (const FieldSpec<Figures>& f : table)
        ReadFieldOption(args, f, figures);
}

// Every field of the table as a member of object, named as the field.
template <typename Figures>
void WriteFieldJson(JsonValue& object, FieldTable<Figures> table, const Figures& figures)
{
    for (const FieldSpec<Figures>& f : table) {
        switch (f.kind) {
        case FieldKind::Amount:
        case FieldKind::Number:
            object[f.name] = figures.*f.number;
            break;
        case FieldKind::Int:
            object[f.name] = figures.*f.integer;
            break;
        case FieldKind::Flag:
            object[f.name] = figures.*f.flag;
            break;
        case FieldKind::Text:
            object[f.name] = figures.*f.text;
            break;
        }
    }
}

// A line of a command's result table: a member the command gives, in the result's order,
// and its value from the result; nullopt leaves the member out (a part the command was
// not asked for, a figure not solved).
template <typename Result> struct ResultField
{
    const char* name; // the JSON key, and the name before ": " in the text output
    std::optional<JsonValue> (*value)(const Result&);
};

template <typename Result> using ResultTable = std::span<const ResultField<Result>>;

// The result's members, as the table orders them, into object.
template <typename Result>
void WriteResultJson(JsonValue& object, ResultTable<Result> table, const Result& result)
{
    for (const ResultField<Result>& f : table) {
        if (auto value = f.value(result))
            object[f.name] = std::move(*value);
    }
}

// The result's members as one JSON object (a nested part: the texts, the rates).
template <typename Result> JsonValue ResultObject(ResultTable<Result> table, const Result& result)
{
    JsonValue object = JsonValue::object();
    WriteResultJson(object, table, result);
    return object;
}

// The result's members as Output::Field puts them: JSON members, or "name: value"
// lines; in text an array is its items' texts joined by commas.
template <typename Result>
void WriteResultFields(Output& out, ResultTable<Result> table, const Result& result)
{
    for (const ResultField<Result>& f : table) {
        auto value = f.value(result);
        if (!value)
            continue;
        if (out.json() || !value->is_array()) {
            out.Field(f.name, std::move(*value));
            continue;
        }
        std::string joined;
        for (const JsonValue& item : *value)
            joined += (joined.empty() ? "" : ",") + ScalarText(item);
        out.Field(f.name, joined);
    }
}

// The names of the table's lines, in its order.
template <typename Result> std::vector<std::string> ResultNames(ResultTable<Result> table)
{
    std::vector<std::string> names;
    for (const ResultField<Result>& f : table)
        names.emplace_back(f.name);
    return names;
}

} // namespace tallymere::cli
