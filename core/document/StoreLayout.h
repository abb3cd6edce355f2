#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/document/CorvaleDoc.h"
#include "core/document/FieldTable.h"

// The configuration store's layout of the document: every stored field's section, key
// and kind in one table. LoadSettings reads it and SaveSettings writes it, in its
// order, which is the key order stored files already have (kept so a save changes no line
// that did not change). A field's
// default on load is its value in a new document (CCorvaleDoc's initialisers), so each
// default is written once.
namespace tallymere {

enum class StoreKind
{
    Int, // a 32-bit integer
    Amount, // money or a rate: whole hundredths as text (StoreText.h)
    Text, // UTF-8 text, unchanged
    Date, // three integers: four-digit year, month, day of the local calendar date
    FirstRunMark, // Main/first, written 1; read by the view, not by the document
    Real, // a double at full precision as text (StoreText.h); held in amountField
};

struct StoreKey
{
    const char* section;
    const char* key; // the year key of a date
    StoreKind kind;
    std::int32_t CCorvaleDoc::*intField = nullptr;
    double CCorvaleDoc::*amountField = nullptr;
    std::string CCorvaleDoc::*textField = nullptr;
    std::int64_t CCorvaleDoc::*dateField = nullptr;
    const char* monthKey = nullptr; // dates only
    const char* dayKey = nullptr;
};

std::span<const StoreKey> DocumentStoreKeys();

// A field table's line as the document's layout stores it, in section: an Amount as
// whole hundredths, a Number as a Real, an Int or a Flag as an integer, a Text as it is.
template <typename Figures>
constexpr StoreKey StoreKeyOf(const char* section, const FieldSpec<Figures>& f)
{
    switch (f.kind) {
    case FieldKind::Amount:
        return { section, f.storeKey, StoreKind::Amount, nullptr, f.docNumber };
    case FieldKind::Number:
        return { section, f.storeKey, StoreKind::Real, nullptr, f.docNumber };
    case FieldKind::Int:
    case FieldKind::Flag:
        return { section, f.storeKey, StoreKind::Int, f.docInteger };
    case FieldKind::Text:
        break;
    }
    return { section, f.storeKey, StoreKind::Text, nullptr, nullptr, f.docText };
}

// Every line of a table the document keeps, in the table's order. Each line must name
// its store key and document member: a line the store could not write stops the build.
template <typename Figures, std::size_t N>
constexpr std::array<StoreKey, N> StoreKeysOf(
    const char* section, const FieldSpec<Figures> (&table)[N])
{
    std::array<StoreKey, N> keys {};
    for (std::size_t i = 0; i < N; ++i) {
        const FieldSpec<Figures>& f = table[i];
        if (!f.storeKey || !(f.docNumber || f.docInteger || f.docText))
            throw "a stored field needs its key and the document's member";
        keys[i] = StoreKeyOf(section, f);
    }
    return keys;
}

template <std::size_t... N>
constexpr std::array<StoreKey, (N + ...)> JoinStoreKeys(const std::array<StoreKey, N>&... parts)
{
    std::array<StoreKey, (N + ...)> all {};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)),
         at += N),
        ...);
    return all;
}

} // namespace tallymere
