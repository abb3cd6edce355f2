list(APPEND TM_UI_SOURCES
  ui/tools/BondDlg.cpp
  ui/tools/BondDlg.h
  ui/tools/BondDlg.ui
  ui/tools/ToolsDlg.cpp
  ui/tools/ToolsDlg.h
  ui/tools/ToolsDlg.ui
  ui/tools/EffectiveRateDlg.cpp
  ui/tools/EffectiveRateDlg.h
  ui/tools/EffectiveRateDlg.ui
  ui/tools/SavingsDlg.cpp
  ui/tools/SavingsDlg.h
  ui/tools/SavingsDlg.ui
  ui/tools/SavingsOptionDlg.cpp
  ui/tools/SavingsOptionDlg.h
  ui/tools/SavingsOptionDlg.ui
)
