/*
 * Formats local times through FormatLocal, choosing the half-day suffix from ToLocal's hour.
 */
#include "core/app/StatusTexts.h"

#include "core/support/Dates.h"

namespace tallymere {

std::string DateText(std::int64_t now)
{
    return FormatLocal(now, "%A, %B %d, %y ");
}

std::string TimeText(std::int64_t now)
{
    return FormatLocal(now, "%I:%M  ") + (ToLocal(now).hour < 12 ? "AM " : "PM ");
}

} // namespace tallymere
