#include "ui/app/FormCommands.h"

#include "ui/app/CommandIds.h"

namespace tallymere {

const FormCommand kFormCommands[] = {
    { 0, nullptr },
};

} // namespace tallymere
