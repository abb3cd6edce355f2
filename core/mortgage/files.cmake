list(APPEND TM_CORE_SOURCES
  core/mortgage/Amortization.cpp
  core/mortgage/MortgageFigures.cpp
  core/mortgage/MortgageFile.cpp
  core/mortgage/MortgageModel.cpp
)
