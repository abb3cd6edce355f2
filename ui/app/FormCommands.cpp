#include "ui/app/FormCommands.h"

#include "ui/app/CommandIds.h"
#include "ui/wizard/WizardCommand.h"

namespace tallymere {

const FormCommand kFormCommands[] = {
    { kCmdWizard, &RunWizardCommand },
    { 0, nullptr },
};

} // namespace tallymere
