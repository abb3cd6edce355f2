#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/document/CorvaleDoc.h"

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

} // namespace tallymere
