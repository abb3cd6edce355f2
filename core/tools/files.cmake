list(APPEND TM_CORE_SOURCES
  core/tools/LoanAnalysis.cpp
  core/tools/TimeValue.cpp
)
