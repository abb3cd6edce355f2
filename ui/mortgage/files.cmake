list(APPEND TM_UI_SOURCES
  ui/mortgage/GraphDlg.cpp
  ui/mortgage/GraphDlg.h
  ui/mortgage/GraphDlg.ui
  ui/mortgage/MortgageDlg.cpp
  ui/mortgage/MortgageDlg.h
  ui/mortgage/MortgageDlg.ui
  ui/mortgage/SetDateDlg.cpp
  ui/mortgage/SetDateDlg.h
  ui/mortgage/SetDateDlg.ui
)
