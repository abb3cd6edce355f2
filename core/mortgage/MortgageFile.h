#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/support/ByteArchive.h"

// The .mtg and .lon files: one fixed little-endian record, the same layout for both,
// with no header, version or checksum.
//
//   int32 frequencyCode, double principal, double annualRate (percent), int32 termYears,
//   double payment, uint32 startDate (seconds since 1970 UTC), length-prefixed
//   Windows-1252 title, int32 isCanada (1 or 0).
//
// Bytes after the record are ignored.
namespace tallymere {

struct MortgageRecord
{
    std::int32_t frequencyCode = 7; // 5 weekly, 6 bi-weekly, 7 monthly
    double principal = 0; // currency units
    double annualRate = 0; // percent as quoted
    std::int32_t termYears = 25; // 1..30
    double payment = 0; // periodic payment, currency units
    std::int64_t startDate = 0; // seconds since 1970; the file holds 0..2^32-1
    std::string title; // UTF-8
    bool isCanada = false;
    bool operator==(const MortgageRecord&) const = default;
};

inline constexpr std::string_view kUnexpectedFileFormat = "Unexpected file format.";

// The smallest record: the fixed fields and an empty title.
inline constexpr std::size_t kMinMortgageRecordSize = 41;

// The bytes of the record. A frequency code other than 5 and 6 is written as 7 (the
// monthly it means) and the term is clamped to 1..30, so every file this program writes
// opens again; a start date outside the 32-bit unsigned range is clamped.
Bytes WriteMortgageRecord(const MortgageRecord& record);

// The record at the start of bytes, or nullopt (report kUnexpectedFileFormat) when the
// bytes are shorter than a record, the title's length runs past the end, the frequency
// code is not 5, 6 or 7 or the term is not 1..30. A nonzero isCanada reads as Canada.
std::optional<MortgageRecord> ReadMortgageRecord(const std::uint8_t* data, std::size_t size);
std::optional<MortgageRecord> ReadMortgageRecord(const Bytes& bytes);

} // namespace tallymere
