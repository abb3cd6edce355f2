#pragma once

#include <cstdint>
#include <string>

// The texts of the status bar's date and time panes, in English whatever the locale.
namespace tallymere {

// "%A, %B %d, %y " of the local time: "Thursday, July 17, 97 " (the trailing blank is
// part of the text).
std::string DateText(std::int64_t now);

// "%I:%M  " of the local time followed by "AM " before noon and "PM " from noon on:
// "09:05  AM ", "01:07  PM ", "12:30  AM ".
std::string TimeText(std::int64_t now);

} // namespace tallymere
