list(APPEND TM_CORE_SOURCES
  core/tools/BondModel.cpp
  core/tools/CashFlow.cpp
  core/tools/CashFlowModel.cpp
  core/tools/FormulasModel.cpp
  core/tools/EffectiveRateModel.cpp
  core/tools/LoanAnalysis.cpp
  core/tools/SavingsModel.cpp
  core/tools/TimeValue.cpp
  core/tools/StatedRates.cpp
  core/tools/TvmFigures.cpp
  core/tools/TvmModel.cpp
  core/tools/TvmSolver.cpp
)
