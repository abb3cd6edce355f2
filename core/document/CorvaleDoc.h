#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/document/ConfigStore.h"
#include "core/document/DocumentFields.h"
#include "core/support/ByteArchive.h"

// The one document of the program: every input and last result of every calculator,
// the profile and the start dates, one member a line of TM_DOCUMENT_FIELDS
// (DocumentFields.h, which gives the units). Members are initialised to the store's
// defaults; LoadSettings replaces them with what the store holds.
namespace tallymere {

struct CCorvaleDoc
{
#define TM_DOCUMENT_MEMBER(type, member, init, copy, tmd, kind, section, key) type member = init;
    TM_DOCUMENT_FIELDS(TM_DOCUMENT_MEMBER)
#undef TM_DOCUMENT_MEMBER

    bool operator==(const CCorvaleDoc&) const = default;
};

// Fills every stored field from the store, a missing key giving its default. now is the
// current time: the stored dates take its time of day, and a stored date that is not a
// calendar date falls back to now.
void LoadSettings(CCorvaleDoc& doc, const ConfigStore& store, std::int64_t now);

// Writes every stored field, and Main/first = 1, in the designed order.
void SaveSettings(const CCorvaleDoc& doc, ConfigStore& store);

// The document file: 96 entries, little-endian, no header.
Bytes SerializeDocument(const CCorvaleDoc& doc);

// Reads a document file into a fresh copy of base; only a complete read is returned.
// Bytes after the 96th entry are ignored.
std::optional<CCorvaleDoc> DeserializeDocument(const Bytes& bytes, const CCorvaleDoc& base);

} // namespace tallymere
