list(APPEND TM_CORE_SOURCES
  mortgage/Amortization.cpp
  mortgage/MortgageFile.cpp
  mortgage/MortgageModel.cpp
)
list(APPEND TM_UI_SOURCES
)
list(APPEND TM_UI_SOURCES
  mortgage/MortgageDlg.h
  mortgage/MortgageDlg.cpp
  mortgage/MortgageDlg.ui
  mortgage/GraphDlg.h
  mortgage/GraphDlg.cpp
  mortgage/GraphDlg.ui
  mortgage/SetDateDlg.h
  mortgage/SetDateDlg.cpp
  mortgage/SetDateDlg.ui
)
