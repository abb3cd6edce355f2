#include "ui/app/FormCommands.h"

#include "ui/app/CommandIds.h"
#include "ui/tools/SavingsOptionDlg.h"

namespace tallymere {

const FormCommand kFormCommands[] = {
    { kCmdSavings, &RunSavingsCommand },
    { 0, nullptr },
};

} // namespace tallymere
