#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/document/CorvaleDoc.h"

// The entries of the document file in file order, for the reader, the writer and
// tallymere-calc's tmd command. SerializeDocument and DeserializeDocument are declared
// with the record (CorvaleDoc.h).
namespace tallymere {

enum class DocumentFieldKind
{
    Int,
    Double,
    Time,
    Text
};

struct DocumentField
{
    std::string_view name; // the record's field name
    DocumentFieldKind kind;
    std::int32_t CCorvaleDoc::*intField = nullptr;
    double CCorvaleDoc::*doubleField = nullptr;
    std::int64_t CCorvaleDoc::*timeField = nullptr; // 32-bit in the file
    std::string CCorvaleDoc::*textField = nullptr; // Windows-1252 in the file
};

inline constexpr std::size_t kDocumentFieldCount = 96;

std::span<const DocumentField> DocumentFileFields();

// The entry of that name, or nullptr.
const DocumentField* FindDocumentField(std::string_view name);

} // namespace tallymere
