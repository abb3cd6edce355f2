/*
 * Builds the document file's field table at compile time from TM_DOCUMENT_FIELDS, then drives both
 * directions of file access from it. SerializeDocument and DeserializeDocument walk the same
 * kFields in the same order and switch on the same kinds, so a field moved in the list moves in
 * both. Lookups by name and the public span point into that one static table.
 */
#include "core/document/DocumentFile.h"

#include <array>
#include <type_traits>

namespace tallymere {
namespace {

// One entry per line of TM_DOCUMENT_FIELDS that the file holds, with its position.
struct PlacedField
{
    int position; // -1: not in the file
    DocumentField field;
};

// The member's exact C++ type picks the kind and which pointer is set. A type outside the three
// tested lands in the Text branch, where anything but a std::string member fails to compile.
template <typename T> constexpr DocumentField EntryOf(std::string_view name, T CCorvaleDoc::*member)
{
    if constexpr (std::is_same_v<T, std::int32_t>)
        return { name, DocumentFieldKind::Int, member };
    else if constexpr (std::is_same_v<T, double>)
        return { name, DocumentFieldKind::Double, nullptr, member };
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return { name, DocumentFieldKind::Time, nullptr, nullptr, member };
    else
        return { name, DocumentFieldKind::Text, nullptr, nullptr, nullptr, member };
}

#define TM_PLACED(type, member, init, copy, tmd, kind, section, key)                               \
    PlacedField { tmd, EntryOf(#member, &CCorvaleDoc::member) },
constexpr PlacedField kPlaced[] = { TM_DOCUMENT_FIELDS(TM_PLACED) };
#undef TM_PLACED

// The file's entries in file order: every position from 0 to 95 held by exactly one line.
constexpr std::array<DocumentField, kDocumentFieldCount> FileOrder()
{
    std::array<DocumentField, kDocumentFieldCount> fields {};
    std::array<bool, kDocumentFieldCount> held {};
    for (const PlacedField& p : kPlaced) {
        // Must come before the cast: -1 as std::size_t is huge and would trip the range check
        // below.
        if (p.position < 0)
            continue;
        const auto at = static_cast<std::size_t>(p.position);
        // kFields is constexpr, so reaching a throw stops the build. Two lines both at position 5
        // end here, as the second finds held[5] set.
        if (at >= kDocumentFieldCount || held[at])
            throw "each position of the document file is held by one field";
        held[at] = true;
        fields[at] = p.field;
    }
    for (bool h : held) {
        if (!h)
            throw "every position of the document file is held";
    }
    return fields;
}

constexpr auto kFields = FileOrder();

} // namespace

std::span<const DocumentField> DocumentFileFields()
{
    return kFields;
}

const DocumentField* FindDocumentField(std::string_view name)
{
    // By reference, since the address returned must be that of the static entry, not of a loop
    // copy.
    for (const auto& f : kFields) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

Bytes SerializeDocument(const CCorvaleDoc& doc)
{
    ByteWriter w;
    for (const auto& f : kFields) {
        switch (f.kind) {
        case DocumentFieldKind::Int:
            w.WriteInt32(doc.*f.intField);
            break;
        case DocumentFieldKind::Double:
            w.WriteDouble(doc.*f.doubleField);
            break;
        case DocumentFieldKind::Time:
            w.WriteTime(doc.*f.timeField);
            break;
        case DocumentFieldKind::Text:
            w.WriteText(doc.*f.textField);
            break;
        }
    }
    return w.take();
}

std::optional<CCorvaleDoc> DeserializeDocument(const Bytes& bytes, const CCorvaleDoc& base)
{
    // Members without a file position keep base's values.
    CCorvaleDoc doc = base;
    ByteReader r(bytes);
    for (const auto& f : kFields) {
        switch (f.kind) {
        case DocumentFieldKind::Int:
            doc.*f.intField = r.ReadInt32();
            break;
        case DocumentFieldKind::Double:
            doc.*f.doubleField = r.ReadDouble();
            break;
        case DocumentFieldKind::Time:
            doc.*f.timeField = r.ReadTime();
            break;
        case DocumentFieldKind::Text:
            doc.*f.textField = r.ReadText();
            break;
        }
        // Checked after each field, so a failed read discards the partly filled copy; base is
        // untouched.
        if (!r.ok())
            return std::nullopt;
    }
    return doc;
}

} // namespace tallymere
