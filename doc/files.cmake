list(APPEND TM_CORE_SOURCES
  doc/ConfigStore.cpp
  doc/Dates.cpp
)
list(APPEND TM_UI_SOURCES
)
