list(APPEND TM_CORE_SOURCES
  mortgage/Amortization.cpp
  mortgage/MortgageFile.cpp
  mortgage/MortgageModel.cpp
)
list(APPEND TM_UI_SOURCES
)
