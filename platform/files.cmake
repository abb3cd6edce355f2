list(APPEND TM_CORE_SOURCES
)
list(APPEND TM_UI_SOURCES
  platform/ShellServices.h
  platform/ShellServices.cpp
  platform/HelpViewer.h
  platform/HelpViewer.cpp
  platform/Sound.h
  platform/Sound.cpp
  platform/MachineInfo.h
  platform/MachineInfo.cpp
)
