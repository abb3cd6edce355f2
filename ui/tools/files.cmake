list(APPEND TM_UI_SOURCES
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
