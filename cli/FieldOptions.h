#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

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

// Declares the field's option; its value is checked by check when one is given, else
// by FieldNumber (a Text field takes any text).
template <typename Figures>
void DeclareFieldOption(CommandOptions& o, const FieldSpec<Figures>& f, Check check = {})
{
    if (f.kind == FieldKind::Flag) {
        o.Flag(FieldOptionName(f), f.help);
        return;
    }
    if (!check && f.kind != FieldKind::Text)
        check = [&f](const std::string& text) { FieldNumber(f, text); };
    o.Value(FieldOptionName(f), FieldValueName(f), f.help, std::move(check));
}

// Every field of the table that has an option, in the table's order.
template <typename Figures>
void DeclareFieldOptions(CommandOptions& o, FieldTable<Figures> table, const Check& check = {})
{
    for (const FieldSpec<Figures>& f : table) {
        if (f.option)
            DeclareFieldOption(o, f, check);
    }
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

} // namespace tallymere::cli
