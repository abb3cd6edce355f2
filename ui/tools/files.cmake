list(APPEND TM_UI_SOURCES
  ui/tools/LoanAnalysisDlg.cpp
  ui/tools/LoanAnalysisDlg.h
  ui/tools/LoanAnalysisDlg.ui
)
