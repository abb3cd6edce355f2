#include "ui/app/FormCommands.h"

#include "ui/app/CommandIds.h"
#include "ui/mortgage/MortgageCommands.h"
#include "ui/profile/ProfileCommands.h"
#include "ui/retirement/RetirementCommands.h"
#include "ui/tools/BondDlg.h"
#include "ui/tools/CashFlowDlg.h"
#include "ui/tools/DebtPayoffDlg.h"
#include "ui/tools/SavingsOptionDlg.h"
#include "ui/tools/ToolsDlg.h"
#include "ui/tools/TvmDlg.h"
#include "ui/wizard/WizardCommand.h"

namespace tallymere {

const FormCommand kFormCommands[] = {
    { kCmdPreferences, &RunPreferencesCommand },
    { kCmdUserProfile, &RunUserProfileCommand },
    { kCmdRetirement, &RunRetirementCommand },
    { kCmdWizard, &RunWizardCommand },
    { kCmdBonds, &RunBondsCommand },
    { kCmdFutureValue, &RunFormulaCommand<ToolsFormula::FutureValue> },
    { kCmdFutureValueAnnuity, &RunFormulaCommand<ToolsFormula::FutureValueOfAnnuity> },
    { kCmdPresentValue, &RunFormulaCommand<ToolsFormula::PresentValue> },
    { kCmdPresentValueAnnuity, &RunFormulaCommand<ToolsFormula::PresentValueOfAnnuity> },
    { kCmdAfterTaxYield, &RunFormulaCommand<ToolsFormula::AfterTaxYield> },
    { kCmdAfterTaxInflationYield, &RunFormulaCommand<ToolsFormula::AfterTaxInflationYield> },
    { kCmdDividendYield, &RunFormulaCommand<ToolsFormula::DividendYield> },
    { kCmdRealRateOfReturn, &RunFormulaCommand<ToolsFormula::RealRateOfReturn> },
    { kCmdSavings, &RunSavingsCommand },
    { kCmdTimeValueSolver, &RunTvmCommand },
    { kCmdCashFlows, &RunCashFlowCommand },
    { kCmdDebtPayoff, &RunDebtPayoffCommand },
    { kCmdScenarios, &RunScenariosCommand },
    { 0, nullptr },
};

} // namespace tallymere
