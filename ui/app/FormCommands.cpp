#include "ui/app/FormCommands.h"

#include "ui/app/CommandIds.h"
#include "ui/profile/ProfileCommands.h"

namespace tallymere {

const FormCommand kFormCommands[] = {
    { kCmdPreferences, &RunPreferencesCommand },
    { kCmdUserProfile, &RunUserProfileCommand },
    { 0, nullptr },
};

} // namespace tallymere
