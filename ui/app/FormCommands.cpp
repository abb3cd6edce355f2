/*
 * Holds two constant tables and hands them out as read-only spans: the calculator commands, and
 * the numbers of those that get a button on the floating Tools bar. A command row joins a number
 * to its texts, icon name, menu place, run function and first focus control, so a caller walks the
 * rows and needs no knowledge of the forms behind them. The bar's table carries numbers only, and
 * CMainFrame::CreateBars turns each into the view's action through CCorvaleView::Action. The
 * view's actions therefore have to exist before the bars are made.
 */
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

#include <QtGlobal>

namespace tallymere {

namespace {

// The menu texts are the view's (CCorvaleView translates them), so the translations
// keep their context wherever a row stands. The Tools menu shows its rows in this order.
// clang-format off
constexpr FormCommand kFormCommands[] = {
    { kCmdWizard, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Wizard"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Wizard"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Wizard"), "wizard", ToolsMenu::No, &RunWizardCommand, "nextButton" },
    { kCmdSavings, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Savings"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Savings"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Savings"), "savings", ToolsMenu::No, &RunSavingsCommand, "finishedButton" },
    { kCmdBonds, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Bonds"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Bond Analysis"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Bond Analysis"), "bonds", ToolsMenu::No, &RunBondsCommand, "faceEdit" },
    { kCmdRetirement, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Retirement"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Retirement Planning"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Retirement"), "retirement", ToolsMenu::No, &RunRetirementCommand, "planNameEdit" },
    { kCmdPreferences, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Preferences"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Set User Preference Information"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Set Preferences"), nullptr, ToolsMenu::No, &RunPreferencesCommand, "qt_tabwidget_tabbar" },
    { kCmdUserProfile, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&User Profile"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Set User Profile"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "User Profile"), "profile", ToolsMenu::No, &RunUserProfileCommand, "nameEdit" },
    { kCmdFutureValue, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Future Value"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Future Value"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Future Value"), "futurevalue", ToolsMenu::Formulas, &RunFormulaCommand<ToolsFormula::FutureValue>, "amountEdit" },
    { kCmdFutureValueAnnuity, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Future Value of an &Annuity"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Future Value of an Annuity"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Future Value of an Annuity"), "futurevalueannuity", ToolsMenu::Formulas, &RunFormulaCommand<ToolsFormula::FutureValueOfAnnuity>, "amountEdit" },
    { kCmdPresentValue, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Present Value"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Present Value"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Present Value"), "presentvalue", ToolsMenu::Formulas, &RunFormulaCommand<ToolsFormula::PresentValue>, "amountEdit" },
    { kCmdPresentValueAnnuity, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Present &Value of an Annuity"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Present Value of an Annuity"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Present Value of an Annuity"), "presentvalueannuity", ToolsMenu::Formulas, &RunFormulaCommand<ToolsFormula::PresentValueOfAnnuity>, "amountEdit" },
    { kCmdAfterTaxYield, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "After Tax &Yield"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "After Tax Yield"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "After Tax Yield"), "aftertax", ToolsMenu::Formulas, &RunFormulaCommand<ToolsFormula::AfterTaxYield>, "rateEdit" },
    { kCmdAfterTaxInflationYield, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "After &Tax and Inflation Yield "), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "After Tax  and Inflation Yield"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "After Tax and Inflation Yield"), "aftertaxinflation", ToolsMenu::Formulas, &RunFormulaCommand<ToolsFormula::AfterTaxInflationYield>, "thirdRateEdit" },
    { kCmdDividendYield, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Dividend Yield"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Dividend Yield"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Dividend Yield"), "dividend", ToolsMenu::Formulas, &RunFormulaCommand<ToolsFormula::DividendYield>, "amountEdit" },
    { kCmdRealRateOfReturn, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Real Rate of Return"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Real Rate of Return"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Real Rate of Return"), "realrate", ToolsMenu::Formulas, &RunFormulaCommand<ToolsFormula::RealRateOfReturn>, "rateEdit" },
    { kCmdTimeValueSolver, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Time Value &Solver..."), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Solve for any one of N, I/YR, PV, PMT and FV"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Time Value Solver"), nullptr, ToolsMenu::Tools, &RunTvmCommand, "nEdit" },
    { kCmdCashFlows, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Cas&h Flows..."), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "NPV, IRR, MIRR and payback of uneven flows; XNPV and XIRR of dated flows"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Cash Flows"), "cashflow", ToolsMenu::Tools, &RunCashFlowCommand, "byPeriodRadio" },
    { kCmdDebtPayoff, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "De&bt Payoff..."), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Pay off several debts: snowball, avalanche or your own order, side by side"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Debt Payoff"), "debts", ToolsMenu::Tools, &RunDebtPayoffCommand, "debtsTable" },
    { kCmdScenarios, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Sce&narios..."), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Compare variants of the document's mortgage side by side"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Scenarios"), "scenarios", ToolsMenu::Tools, &RunScenariosCommand, "addButton" },
};
// clang-format on

// The Tools bar, in order; two columns make rows of two, the worksheets last.
constexpr int kToolsPalette[] = { kCmdFutureValue, kCmdPresentValue, kCmdFutureValueAnnuity,
    kCmdPresentValueAnnuity, kCmdAfterTaxYield, kCmdAfterTaxInflationYield, kCmdDividendYield,
    kCmdRealRateOfReturn, kCmdCashFlows, kCmdDebtPayoff, kCmdScenarios };

} // namespace

// The rows are filled by position, and text, prompt and tip share one type, so swapping two of
// them still compiles and only shows on screen. The texts come back untranslated:
// QT_TRANSLATE_NOOP merely marks them for extraction, and the lookup at run time must use the same
// context, tallymere::CCorvaleView, or the source text appears. The eight formula rows share one
// template, RunFormulaCommand, and differ in the ToolsFormula value it is instantiated with, which
// gives each a plain function pointer without captured state.
std::span<const FormCommand> FormCommands()
{
    // The span takes its length from the array, so a new row needs no count kept elsewhere. It
    // copies nothing and points at constexpr data with static storage, so callers may keep it, and
    // the char pointers in its rows, for the life of the program. Being constant-initialized, the
    // table is also ready for code that runs during static initialization.
    return kFormCommands;
}

// The order here is independent of the Tools menu: the menu lists Future Value, its annuity form,
// then Present Value, while the bar sets Future Value beside Present Value and puts both annuity
// forms in the row below. A row's ToolsMenu place does not bring it onto the bar either; the Time
// Value Solver is in the menu but has no button.
std::span<const int> ToolsPaletteCommands()
{
    // With the two columns CMainFrame sets, the eleven numbers make five full rows and a sixth
    // holding Scenarios alone. Inserting a number in the middle shifts all later buttons by one
    // place and so breaks up the pairs after it.
    return kToolsPalette;
}

} // namespace tallymere
