#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/document/ConfigStore.h"
#include "core/document/CorvaleDoc.h"
#include "core/document/StoreText.h"

// A form's figures described once: each line names a figure, its kind, the member of
// the form's Figures struct that holds it, its key in the form's settings section, its
// tallymere-calc option and JSON key, a line of help, its accepted range and, for a
// figure the document keeps, the document's member. The form's figures are taken from
// and given back to the document (or the view's working copy) by walking the lines;
// the document's settings layout (StoreLayout.h) takes its lines for the form's section
// from the table; tallymere-calc's option declarations and its JSON walk it too. So
// adding a stored figure is one line here and no copy elsewhere.
namespace tallymere {

enum class FieldKind
{
    Amount, // money: stored as whole cents (StoreText.h), shown as amount text
    Number, // a rate or other real figure: stored as the shortest text that reads back
    Int, // a whole number
    Flag, // on or off: stored as 0 or 1, an option without a value
    Text, // a text as typed into an edit (an amount with its separators), not stored: the
          // figure it gives is; or a text the document keeps (docText), stored as it is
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
    // The document's member, where the document keeps the figure (nullptr: it does not).
    double CCorvaleDoc::*docNumber = nullptr; // Amount and Number
    std::int32_t CCorvaleDoc::*docInteger = nullptr; // Int, and Flag as 0 or 1
    std::string CCorvaleDoc::*docText = nullptr; // Text
};

template <typename Figures> using FieldTable = std::span<const FieldSpec<Figures>>;

// Lines of a figure the document keeps, one maker a kind. A line whose Figures member is
// nullptr is the document's and the store's only: the form reads that member itself
// (the plan's entry lists, for instance).
template <typename Figures>
constexpr FieldSpec<Figures> AmountField(const char* name, const char* storeKey, const char* option,
    const char* help, double low, double high, double Figures::*member, double CCorvaleDoc::*doc,
    const char* valueName = nullptr)
{
    FieldSpec<Figures> f { name, FieldKind::Amount, storeKey, option, help, low, high, member };
    f.valueName = valueName;
    f.docNumber = doc;
    return f;
}

template <typename Figures>
constexpr FieldSpec<Figures> NumberField(const char* name, const char* storeKey, const char* option,
    const char* help, double low, double high, double Figures::*member, double CCorvaleDoc::*doc,
    const char* valueName = nullptr)
{
    FieldSpec<Figures> f
        = AmountField(name, storeKey, option, help, low, high, member, doc, valueName);
    f.kind = FieldKind::Number;
    return f;
}

template <typename Figures>
constexpr FieldSpec<Figures> IntField(const char* name, const char* storeKey, const char* option,
    const char* help, double low, double high, std::int32_t Figures::*member,
    std::int32_t CCorvaleDoc::*doc, const char* valueName = nullptr)
{
    FieldSpec<Figures> f { name, FieldKind::Int, storeKey, option, help, low, high };
    f.integer = member;
    f.valueName = valueName;
    f.docInteger = doc;
    return f;
}

template <typename Figures>
constexpr FieldSpec<Figures> FlagField(const char* name, const char* storeKey, const char* option,
    const char* help, bool Figures::*member, std::int32_t CCorvaleDoc::*doc)
{
    FieldSpec<Figures> f { name, FieldKind::Flag, storeKey, option, help, 0, 1 };
    f.flag = member;
    f.docInteger = doc;
    return f;
}

template <typename Figures>
constexpr FieldSpec<Figures> DocumentTextField(const char* name, const char* storeKey,
    const char* option, const char* help, std::string CCorvaleDoc::*doc,
    const char* valueName = nullptr)
{
    FieldSpec<Figures> f { name, FieldKind::Text, storeKey, option, help, 0, 0 };
    f.valueName = valueName;
    f.docText = doc;
    return f;
}

// A text of the form's figures that the document keeps (a title, for instance).
template <typename Figures>
constexpr FieldSpec<Figures> TextField(const char* name, const char* storeKey, const char* option,
    const char* help, std::string Figures::*member, std::string CCorvaleDoc::*doc)
{
    FieldSpec<Figures> f = DocumentTextField<Figures>(name, storeKey, option, help, doc);
    f.text = member;
    return f;
}

// The record's member for the document's: the document's own. (The view's working copy
// has its overload in WorkingCopy.h.)
template <typename T> const T* RecordField(const CCorvaleDoc& doc, T CCorvaleDoc::*field)
{
    return &(doc.*field);
}
template <typename T> T* RecordField(CCorvaleDoc& doc, T CCorvaleDoc::*field)
{
    return &(doc.*field);
}

// Figures smaller than a string hold none: their text lines are left out, so the
// compiler does not look for a string member such figures cannot have.
template <typename Figures>
inline constexpr bool kMayHoldText = sizeof(Figures) >= sizeof(std::string);

// GCC follows a line's member pointer into figures that have no member of its kind (a
// flag line in figures without a flag) and warns of a read it cannot prove
// initialised; the pointer is null there and never followed.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// The figures the record keeps, by the table; lines the record does not hold keep what
// figures holds.
template <typename Figures, typename Record>
void FiguresFromRecord(const Record& record, FieldTable<Figures> table, Figures& figures)
{
    for (const FieldSpec<Figures>& f : table) {
        if (f.number && f.docNumber) {
            if (const double* v = RecordField(record, f.docNumber))
                figures.*f.number = *v;
        } else if (f.integer && f.docInteger) {
            if (const std::int32_t* v = RecordField(record, f.docInteger))
                figures.*f.integer = *v;
        } else if (f.flag && f.docInteger) {
            if (const std::int32_t* v = RecordField(record, f.docInteger))
                figures.*f.flag = *v != 0;
        } else if constexpr (kMayHoldText<Figures>) {
            if (f.text && f.docText) {
                if (const std::string* v = RecordField(record, f.docText))
                    figures.*f.text = *v;
            }
        }
    }
}

// The figures given back to the record, by the table (a flag as 0 or 1).
template <typename Figures, typename Record>
void FiguresToRecord(const Figures& figures, FieldTable<Figures> table, Record& record)
{
    for (const FieldSpec<Figures>& f : table) {
        if (f.number && f.docNumber) {
            if (double* v = RecordField(record, f.docNumber))
                *v = figures.*f.number;
        } else if (f.integer && f.docInteger) {
            if (std::int32_t* v = RecordField(record, f.docInteger))
                *v = figures.*f.integer;
        } else if (f.flag && f.docInteger) {
            if (std::int32_t* v = RecordField(record, f.docInteger))
                *v = figures.*f.flag ? 1 : 0;
        } else if constexpr (kMayHoldText<Figures>) {
            if (f.text && f.docText) {
                if (std::string* v = RecordField(record, f.docText))
                    *v = figures.*f.text;
            }
        }
    }
}

#pragma GCC diagnostic pop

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

// Takes every key SaveFields writes for the table out of section.
template <typename Figures>
void RemoveFields(ConfigStore& store, std::string_view section, FieldTable<Figures> table)
{
    for (const FieldSpec<Figures>& f : table) {
        if (f.storeKey && f.kind != FieldKind::Text)
            store.Remove(section, f.storeKey);
    }
}

} // namespace tallymere
