/*
 * Moves the document's stored fields to and from a ConfigStore by way of one compile-time table,
 * kStoreKeys, whose entries tie a section and key to a pointer to the document member and a kind.
 * The table is joined from the lines of TM_DOCUMENT_FIELDS, the forms' field tables and, last, the
 * dates. LoadSettings and SaveSettings both walk it and switch on the kind, so a field is read
 * from the same key it is written to, and the table's order is the order of writing.
 */
#include "core/document/CorvaleDoc.h"

#include <string_view>
#include <type_traits>

#include "core/debts/DebtFields.h"
#include "core/document/StoreLayout.h"
#include "core/document/StoreText.h"
#include "core/mortgage/PlanFields.h"
#include "core/retirement/SimulationFields.h"
#include "core/support/Dates.h"
#include "core/tools/CashFlowFields.h"
#include "core/tools/TvmFields.h"

namespace tallymere {
namespace {

// A missing key takes the record's default, not the field's current value.
const CCorvaleDoc kDefaults {};

// The default year 99 is not a calendar year, so a date never stored falls back to now.
std::int64_t LoadDate(const ConfigStore& store, const StoreKey& k, std::int64_t now)
{
    // For a date, k.key is the year's key; the month and day have keys of their own.
    const int year = store.GetInt(k.section, k.key, 99);
    const int month = store.GetInt(k.section, k.monthKey, 1);
    const int day = store.GetInt(k.section, k.dayKey, 1);
    const LocalDateTime clock = ToLocal(now);
    return FromLocal(year, month, day, clock.hour, clock.minute, clock.second).value_or(now);
}

void SaveDate(ConfigStore& store, const StoreKey& k, std::int64_t when)
{
    // Goes through local time as LoadDate does, so the calendar date is what survives; the time of
    // day is not kept.
    const LocalDateTime date = ToLocal(when);
    store.WriteInt(k.section, k.key, date.year);
    store.WriteInt(k.section, k.monthKey, date.month);
    store.WriteInt(k.section, k.dayKey, date.day);
}

using D = CCorvaleDoc;

// One store key per line of TM_DOCUMENT_FIELDS of the kind asked for; the other lines
// give an empty key, dropped by OwnKeys.
constexpr StoreKey KeyOf(StoreKind kind, const char* section, const char* key, std::int32_t D::*i,
    double D::*a, std::string D::*t, std::int64_t D::*d, const char* monthKey = nullptr,
    const char* dayKey = nullptr)
{
    // The kind must match the one pointer that is set: the load and save loops pick the pointer by
    // kind and use it without a null check.
    return { section, key, kind, i, a, t, d, monthKey, dayKey };
}
#define TM_STORE_KEY_Int(member, section, key)                                                     \
    KeyOf(StoreKind::Int, section, key, &D::member, nullptr, nullptr, nullptr),
#define TM_STORE_KEY_Amount(member, section, key)                                                  \
    KeyOf(StoreKind::Amount, section, key, nullptr, &D::member, nullptr, nullptr),
#define TM_STORE_KEY_Text(member, section, key)                                                    \
    KeyOf(StoreKind::Text, section, key, nullptr, nullptr, &D::member, nullptr),
// Expands to nothing, so a Date, Form or None line adds no element to kFieldKeys.
#define TM_STORE_KEY_Date(member, section, key)
#define TM_STORE_KEY_Form(member, section, key)
#define TM_STORE_KEY_None(member, section, key)
// Adjacent literals join, so the key must be a string literal: "m" gives "myear", "mmonth" and
// "mday".
#define TM_STORE_DATE_Date(member, section, key)                                                   \
    KeyOf(StoreKind::Date, section, key "year", nullptr, nullptr, nullptr, &D::member,             \
        key "month", key "day"),
#define TM_STORE_DATE_Int(member, section, key)
#define TM_STORE_DATE_Amount(member, section, key)
#define TM_STORE_DATE_Text(member, section, key)
#define TM_STORE_DATE_Form(member, section, key)
#define TM_STORE_DATE_None(member, section, key)
// The kind is pasted into a macro name, Int choosing TM_STORE_KEY_Int. A new kind therefore needs
// a macro in each of the three families (TM_STORE_KEY_, TM_STORE_DATE_, TM_STORED_), or the build
// fails.
#define TM_OWN_KEY(type, member, init, copy, tmd, kind, section, key)                              \
    TM_STORE_KEY_##kind(member, section, key)
#define TM_DATE_KEY(type, member, init, copy, tmd, kind, section, key)                             \
    TM_STORE_DATE_##kind(member, section, key)

constexpr StoreKey kFieldKeys[] = { TM_DOCUMENT_FIELDS(TM_OWN_KEY) };
constexpr StoreKey kDateKeys[] = { TM_DOCUMENT_FIELDS(TM_DATE_KEY) };

// The document's own keys, in the order SaveSettings writes them, with Main/first where
// the program has always written it: after the tools section, before the profile. The
// plans' and the forms' sections (from their field tables) follow, and the dates close
// the layout (kStoreKeys).
constexpr auto OwnKeys()
{
    // One slot more than there are field keys, for the Main/first mark.
    std::array<StoreKey, std::size(kFieldKeys) + 1> keys {};
    std::size_t at = 0;
    bool marked = false;
    for (const StoreKey& k : kFieldKeys) {
        // The mark goes in before the first key outside "tools": the 21 tools keys take slots 0 to
        // 20, the mark 21 and age 22. The flag keeps it to one mark. The string_view makes this a
        // comparison of text, not of addresses.
        if (!marked && std::string_view(k.section) != "tools") {
            keys[at++] = { "Main", "first", StoreKind::FirstRunMark };
            marked = true;
        }
        keys[at++] = k;
    }
    return keys;
}

constexpr auto kStoreKeys
    = JoinStoreKeys(OwnKeys(), StoreKeysOf(kMortgagePlanSection, kPlanFields<false>),
        StoreKeysOf(kLoanPlanSection, kPlanFields<true>), StoreKeysOf(kTvmSection, kTvmFields),
        StoreKeysOf(kSimulationSection, kSimulationFields),
        StoreKeysOf(kCashFlowSection, kCashFlowFields), StoreKeysOf(kDebtsSection, kDebtFields),
        std::to_array(kDateKeys));

// Whether the layout stores the member: a Form line whose form's table has no line for it
// would be a figure the store silently never keeps.
template <typename T> constexpr bool Stored(T D::*member)
{
    // Member pointers of different types cannot be compared, so if constexpr compiles just the
    // branch for T. Entries of other kinds hold null there and cannot match.
    for (const StoreKey& k : kStoreKeys) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            if (k.intField == member)
                return true;
        } else if constexpr (std::is_same_v<T, double>) {
            if (k.amountField == member)
                return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (k.textField == member)
                return true;
        } else {
            if (k.dateField == member)
                return true;
        }
    }
    return false;
}
#define TM_STORED_Form(member) static_assert(Stored(&D::member), #member " has no store line");
// Int, Amount, Text and Date lines make their own entry above, and None is meant to have none, so
// Form alone needs the check.
#define TM_STORED_Int(member)
#define TM_STORED_Amount(member)
#define TM_STORED_Text(member)
#define TM_STORED_Date(member)
#define TM_STORED_None(member)
#define TM_CHECK_STORED(type, member, init, copy, tmd, kind, section, key) TM_STORED_##kind(member)
TM_DOCUMENT_FIELDS(TM_CHECK_STORED)

} // namespace

std::span<const StoreKey> DocumentStoreKeys()
{
    // The span views a constant that lives as long as the program, so callers may keep it.
    return kStoreKeys;
}

// Members without an entry in the table, such as today and retireNote, keep the value doc came
// with.
void LoadSettings(CCorvaleDoc& doc, const ConfigStore& store, std::int64_t now)
{
    for (const StoreKey& k : kStoreKeys) {
        switch (k.kind) {
        case StoreKind::Int:
            doc.*k.intField = store.GetInt(k.section, k.key, kDefaults.*k.intField);
            break;
        case StoreKind::Amount:
            doc.*k.amountField = LoadMoney(store, k.section, k.key, kDefaults.*k.amountField);
            break;
        case StoreKind::Text:
            doc.*k.textField = store.GetText(k.section, k.key, kDefaults.*k.textField);
            break;
        case StoreKind::Date:
            doc.*k.dateField = LoadDate(store, k, now);
            break;
        case StoreKind::Real:
            // A Real shares amountField with Amount but is kept as text, so the kind alone tells
            // which form to read.
            doc.*k.amountField = ReadStoreRealText(
                store.GetText(k.section, k.key, kStoreNoValue), kDefaults.*k.amountField);
            break;
        // The mark belongs to no member, so there is nothing to load.
        case StoreKind::FirstRunMark:
            break;
        }
    }
}

// Hands the values to the store and stops there; putting them on disk takes a separate call of the
// store's Sync.
void SaveSettings(const CCorvaleDoc& doc, ConfigStore& store)
{
    for (const StoreKey& k : kStoreKeys) {
        switch (k.kind) {
        case StoreKind::Int:
            store.WriteInt(k.section, k.key, doc.*k.intField);
            break;
        case StoreKind::Amount:
            SaveMoney(store, k.section, k.key, doc.*k.amountField);
            break;
        case StoreKind::Text:
            store.WriteText(k.section, k.key, doc.*k.textField);
            break;
        case StoreKind::Date:
            SaveDate(store, k, doc.*k.dateField);
            break;
        case StoreKind::Real:
            store.WriteText(k.section, k.key, StoreRealText(doc.*k.amountField));
            break;
        case StoreKind::FirstRunMark:
            // Written at each save, whatever the store held before.
            store.WriteInt(k.section, k.key, 1);
            break;
        }
    }
}

} // namespace tallymere
