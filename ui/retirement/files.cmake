list(APPEND TM_UI_SOURCES
  ui/retirement/FanChart.cpp
  ui/retirement/FanChart.h
  ui/retirement/ReportPrinting.cpp
  ui/retirement/ReportPrinting.h
  ui/retirement/RetirementCommands.cpp
  ui/retirement/RetirementCommands.h
  ui/retirement/RetirementDlg.cpp
  ui/retirement/RetirementDlg.h
  ui/retirement/RetirementDlg.ui
  ui/retirement/SimulationDlg.cpp
  ui/retirement/SimulationDlg.h
  ui/retirement/SimulationDlg.ui
)
