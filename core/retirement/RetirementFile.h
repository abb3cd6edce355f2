#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/support/ByteArchive.h"

// The .ret plan file: the planner's members as one little-endian stream with no header,
// version or checksum, in this order:
//
//   int32 yearsToRetirement, int32 residualYears, seven length-prefixed Windows-1252
//   texts (currentIncomeText, currentSavedText, inflationText, returnText,
//   requiredPercentText, requiredIncomeText, residualText), int32 indexed, int32
//   inputsComplete, seven doubles (inflation, averageReturn, requiredPercent,
//   currentIncome, currentSaved, requiredIncome, residual), text planName.
//
// Bytes after the record are ignored.
namespace tallymere {

struct RetirementPlan
{
    std::int32_t yearsToRetirement = 35; // 1..65
    std::int32_t residualYears = 25;
    std::string currentIncomeText; // UTF-8 here, Windows-1252 in the file
    std::string currentSavedText;
    std::string inflationText;
    std::string returnText;
    std::string requiredPercentText;
    std::string requiredIncomeText;
    std::string residualText;
    std::int32_t indexed = 0; // 1: the income is indexed for inflation
    std::int32_t inputsComplete = 0;
    double inflation = 0; // percent
    double averageReturn = 0; // percent
    double requiredPercent = 0; // percent
    double currentIncome = 0; // currency units
    double currentSaved = 0;
    double requiredIncome = 0;
    double residual = 0;
    std::string planName;

    bool operator==(const RetirementPlan&) const;
};

// The smallest record: the fixed fields and eight empty texts.
inline constexpr std::size_t kMinRetirementPlanSize = 80;

Bytes WriteRetirementPlan(const RetirementPlan& plan);

// The record at the start of bytes, or nullopt (report "Unexpected file format.") when
// the bytes end before the record does, a text's length runs past the end, or the years
// to retirement are not 1..65. Nothing is allocated from a length before it is checked.
std::optional<RetirementPlan> ReadRetirementPlan(const std::uint8_t* data, std::size_t size);
std::optional<RetirementPlan> ReadRetirementPlan(const Bytes& bytes);

} // namespace tallymere
