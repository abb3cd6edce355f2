list(APPEND TM_CORE_SOURCES
  core/debts/DebtModel.cpp
  core/debts/DebtPlan.cpp
)
