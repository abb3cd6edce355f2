#pragma once

#include <cstdint>

// The codes the document, the store and the files hold for a few choices. The payment
// frequency codes (5, 6, 7) are PaymentFrequency in core/mortgage/Amortization.h.
namespace tallymere {

// `country`: decides whether a quoted mortgage rate is compounded twice a year.
inline constexpr std::int32_t kCanada = 12;
inline constexpr std::int32_t kUnitedStates = 13;

// `gender`.
inline constexpr std::int32_t kMale = 10;
inline constexpr std::int32_t kFemale = 11;

// `bondFrequency`: any other value is a strip bond.
inline constexpr std::int32_t kBondAnnually = 14;
inline constexpr std::int32_t kBondSemiAnnually = 15;

// Only a country of exactly 12 is Canada; any other code is treated as the United States.
constexpr bool IsCanada(std::int32_t country)
{
    return country == kCanada;
}

} // namespace tallymere
