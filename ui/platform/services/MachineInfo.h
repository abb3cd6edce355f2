#pragma once

#include "core/app/AboutInfo.h"

// This machine's facts for the About box: processor and architecture, installed memory,
// and the free space of the file system that holds the current folder.
namespace tallymere::MachineInfo {

MachineFacts Read();

} // namespace tallymere::MachineInfo
