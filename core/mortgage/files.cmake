list(APPEND TM_CORE_SOURCES
  core/mortgage/Amortization.cpp
  core/mortgage/LoanCostModel.cpp
  core/mortgage/LoanCosts.cpp
  core/mortgage/LumpSum.cpp
  core/mortgage/MortgageFigures.cpp
  core/mortgage/MortgageFile.cpp
  core/mortgage/MortgageModel.cpp
  core/mortgage/PlanLimits.cpp
  core/mortgage/PlanSummary.cpp
  core/mortgage/PrepaymentPlan.cpp
  core/mortgage/PrepaymentPlanFigures.cpp
  core/mortgage/PrepaymentPlanModel.cpp
  core/mortgage/Refinance.cpp
  core/mortgage/ScenarioFile.cpp
  core/mortgage/Scenarios.cpp
  core/mortgage/ChargedRates.cpp
)
