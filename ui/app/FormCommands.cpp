#include "ui/app/FormCommands.h"

#include "ui/app/CommandIds.h"
#include "ui/retirement/RetirementCommands.h"

namespace tallymere {

const FormCommand kFormCommands[] = {
    { kCmdRetirement, &RunRetirementCommand },
    { 0, nullptr },
};

} // namespace tallymere
