list(APPEND TM_CORE_SOURCES
  app/AboutInfo.cpp
  app/TipReader.cpp
)
list(APPEND TM_UI_SOURCES
  app/AboutDlg.h
  app/AboutDlg.cpp
  app/AboutDlg.ui
  app/TipDlg.h
  app/TipDlg.cpp
  app/TipDlg.ui
)
