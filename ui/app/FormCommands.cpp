#include "ui/app/FormCommands.h"

#include "ui/app/CommandIds.h"
#include "ui/profile/ProfileCommands.h"
#include "ui/retirement/RetirementCommands.h"
#include "ui/tools/SavingsOptionDlg.h"
#include "ui/wizard/WizardCommand.h"

namespace tallymere {

const FormCommand kFormCommands[] = {
    { kCmdPreferences, &RunPreferencesCommand },
    { kCmdUserProfile, &RunUserProfileCommand },
    { kCmdRetirement, &RunRetirementCommand },
    { kCmdWizard, &RunWizardCommand },
    { kCmdSavings, &RunSavingsCommand },
    { 0, nullptr },
};

} // namespace tallymere
