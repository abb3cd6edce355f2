list(APPEND TM_CORE_SOURCES
  app/AboutInfo.cpp
  app/TipReader.cpp
  app/StatusTexts.cpp
  app/FrameGeometry.cpp
  app/Background.cpp
)
list(APPEND TM_UI_SOURCES
  app/AboutDlg.h
  app/AboutDlg.cpp
  app/AboutDlg.ui
  app/TipDlg.h
  app/TipDlg.cpp
  app/TipDlg.ui
  app/CorvaleApp.h
  app/CorvaleApp.cpp
  app/MainFrame.h
  app/MainFrame.cpp
  app/ToolsBar.h
  app/ToolsBar.cpp
  app/CorvaleView.h
  app/CorvaleView.cpp
)
