#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/document/ConfigStore.h"
#include "core/document/StoreText.h"

// A form's figures described once: each line names a figure, its kind, the member of
// the form's Figures struct that holds it, its key in the form's settings section, its
// tallymere-calc option and JSON key, a line of help and its accepted range. The store
// load and save below, tallymere-calc's option declarations and its JSON all walk the
// same table, so adding a stored figure is one line here and no copy elsewhere.
namespace tallymere {

enum class FieldKind
{
    Amount, // money: stored as whole cents (StoreText.h), shown as amount text
    Number, // a rate or other real figure: stored as the shortest text that reads back
    Int, // a whole number
    Flag, // on or off: stored as 0 or 1, an option without a value
    Text, // a text as typed into an edit (an amount with its separators); not stored: the
          // figure it gives is
};

template <typename Figures> struct FieldSpec
{
    const char* name; // the JSON key; also the name in messages
    FieldKind kind;
    const char* storeKey; // key in the form's section; nullptr: not stored
    const char* option; // tallymere-calc option ("--volatility"); nullptr: none
    const char* help; // one line for --help and the manual page
    double low; // accepted range, both ends included (not used for flags)
    double high;
    double Figures::*number = nullptr; // Amount and Number
    std::int32_t Figures::*integer = nullptr; // Int
    bool Figures::*flag = nullptr; // Flag
    std::string Figures::*text = nullptr; // Text
    const char* valueName = nullptr; // what --help shows for the value; nullptr: by kind
};

template <typename Figures> using FieldTable = std::span<const FieldSpec<Figures>>;

// The text a Number field is stored as: the shortest decimal that reads back as the
// same double, so a rate survives a restart bit for bit.
inline std::string StoreNumberText(double value)
{
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return std::string(buf, end);
}

// A field's value as the range allows: inside it, or nothing (NaN, infinite or outside).
template <typename Figures> bool InFieldRange(const FieldSpec<Figures>& f, double value)
{
    return std::isfinite(value) && value >= f.low && value <= f.high;
}

// Reads every stored field of the table from section; a missing key, a text that is
// not a number, or a value outside the field's range keeps what figures holds (the
// form's default), so a damaged store never gives a form a figure it would refuse.
template <typename Figures>
void LoadFields(
    const ConfigStore& store, std::string_view section, FieldTable<Figures> table, Figures& figures)
{
    for (const FieldSpec<Figures>& f : table) {
        if (!f.storeKey)
            continue;
        switch (f.kind) {
        case FieldKind::Amount: {
            const double v = LoadMoney(store, section, f.storeKey, figures.*f.number);
            if (InFieldRange(f, v))
                figures.*f.number = v;
            break;
        }
        case FieldKind::Number:
            if (const auto text = store.ReadText(section, f.storeKey)) {
                // from_chars, not strtod: the reading must not follow the user's locale.
                double v = 0;
                const char* end = text->data() + text->size();
                const auto [ptr, ec] = std::from_chars(text->data(), end, v);
                if (ec == std::errc() && ptr == end && InFieldRange(f, v))
                    figures.*f.number = v;
            }
            break;
        case FieldKind::Int:
            if (const auto v = store.ReadInt(section, f.storeKey); v && InFieldRange(f, *v))
                figures.*f.integer = *v;
            break;
        case FieldKind::Flag:
            if (const auto v = store.ReadInt(section, f.storeKey))
                figures.*f.flag = *v != 0;
            break;
        case FieldKind::Text: // never stored
            break;
        }
    }
}

// Writes every stored field of the table to section, in the table's order.
template <typename Figures>
void SaveFields(
    ConfigStore& store, std::string_view section, FieldTable<Figures> table, const Figures& figures)
{
    for (const FieldSpec<Figures>& f : table) {
        if (!f.storeKey)
            continue;
        switch (f.kind) {
        case FieldKind::Amount:
            SaveMoney(store, section, f.storeKey, figures.*f.number);
            break;
        case FieldKind::Number:
            store.WriteText(section, f.storeKey, StoreNumberText(figures.*f.number));
            break;
        case FieldKind::Int:
            store.WriteInt(section, f.storeKey, figures.*f.integer);
            break;
        case FieldKind::Flag:
            store.WriteInt(section, f.storeKey, figures.*f.flag ? 1 : 0);
            break;
        case FieldKind::Text: // never stored
            break;
        }
    }
}

} // namespace tallymere
