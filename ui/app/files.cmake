list(APPEND TM_UI_SOURCES
  ui/app/AboutDlg.cpp
  ui/app/AboutDlg.h
  ui/app/AboutDlg.ui
  ui/app/CommandIds.h
  ui/app/CorvaleApp.cpp
  ui/app/CorvaleApp.h
  ui/app/CorvaleView.cpp
  ui/app/CorvaleView.h
  ui/app/MainFrame.cpp
  ui/app/MainFrame.h
  ui/app/TipDlg.cpp
  ui/app/TipDlg.h
  ui/app/TipDlg.ui
  ui/app/ToolsBar.cpp
  ui/app/ToolsBar.h
)
