list(APPEND TM_CORE_SOURCES
  doc/ConfigStore.cpp
)
list(APPEND TM_UI_SOURCES
)
