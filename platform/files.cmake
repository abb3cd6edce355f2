list(APPEND TM_CORE_SOURCES
)
list(APPEND TM_UI_SOURCES
  platform/ShellServices.h
  platform/ShellServices.cpp
)
