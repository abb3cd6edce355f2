list(APPEND TM_CORE_SOURCES
  app/AboutInfo.cpp
  app/TipReader.cpp
)
list(APPEND TM_UI_SOURCES
)
