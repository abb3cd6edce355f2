list(APPEND TM_UI_SOURCES
  ui/tools/BondDlg.cpp
  ui/tools/BondDlg.h
  ui/tools/BondDlg.ui
  ui/tools/ToolsDlg.cpp
  ui/tools/ToolsDlg.h
  ui/tools/ToolsDlg.ui
)
