#pragma once

// The program's command numbers: the menu bar, the right-click menu, the toolbar and the
// Tools bar carry them, and the forms refer to them by number.
namespace tallymere {

enum CommandId : int
{
    kCmdTipOfTheDay = 110,
    kCmdInternet = 32772,
    kCmdMortgage = 32775,
    kCmdCalculator = 32777,
    kCmdWizard = 32779,
    kCmdLoan = 32781,
    kCmdSavings = 32784,
    kCmdPreferences = 32785,
    kCmdBonds = 32791,
    kCmdRetirement = 32794,
    kCmdUserProfile = 32795,
    kCmdHelpContents = 32802,
    kCmdGlossary = 32803,
    kCmdViewTools = 32806,
    kCmdViewDarkAppearance = 32807,
    kCmdFutureValue = 32808,
    kCmdFutureValueAnnuity = 32809,
    kCmdPresentValue = 32810,
    kCmdPresentValueAnnuity = 32811,
    kCmdAfterTaxYield = 32812,
    kCmdAfterTaxInflationYield = 32813,
    kCmdDividendYield = 32814,
    kCmdRealRateOfReturn = 32815,
    kCmdTimeValueSolver = 32816,
    kCmdCashFlows = 32820,
    kCmdDebtPayoff = 32830,
    kCmdScenarios = 32840,
    kCmdFileNew = 57600,
    kCmdFileOpen = 57601,
    kCmdFileSave = 57603,
    kCmdFileSaveAs = 57604,
    kCmdFilePrintSetup = 57606,
    kCmdFilePrint = 57607,
    kCmdFilePrintDirect = 57608,
    kCmdFilePrintPreview = 57609,
    kCmdFileRecent1 = 57616, // to kCmdFileRecent1 + 7
    kCmdAppAbout = 57664,
    kCmdAppExit = 57665,
    kCmdViewToolbar = 59392,
    kCmdViewStatusBar = 59393,
};

inline constexpr int kRecentFileCount = 8;

// Context numbers of the help topics the main window opens.
inline constexpr int kHelpGlossary = 1001;

} // namespace tallymere
