#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

#include "core/support/ByteArchive.h"

// An .xlsx workbook with typed cells: numbers stay numbers (with a two-decimal or whole
// number format), texts stay texts. Written by libxlsxwriter, which is loaded only when a
// workbook is made, so the program's start does not pay for it.
namespace tallymere {

struct SheetCell
{
    std::variant<std::monostate, QString, double> value;
    int decimals = 2; // of a number
    bool heading = false; // shown bold
};

struct Sheet
{
    QString name; // at most 31 characters, no []:*?/\ (the ones given are cut to that)
    std::vector<std::vector<SheetCell>> rows;
    std::vector<double> columnWidths; // in characters; empty: the library's
};

// The workbook's bytes, or nullopt with *error set (no library, a folder or file that
// could not be made, the library's own error). The library writes to a file name only:
// it writes into a folder of this user's own (0700) made for it and removed after.
std::optional<Bytes> WorkbookBytes(const std::vector<Sheet>& sheets, QString* error);

} // namespace tallymere
