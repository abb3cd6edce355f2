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
  platform/QSettingsStore.h
  platform/QSettingsStore.cpp
)
list(APPEND TM_UI_SOURCES
  platform/SpinButton.h
  platform/SpinButton.cpp
  platform/Printing.h
  platform/Printing.cpp
  platform/VCF1.h
  platform/VCF1.cpp
  platform/VtChart.h
  platform/VtChart.cpp
  platform/Msacal70.h
  platform/Msacal70.cpp
  platform/CornerButtons.h
  platform/CornerButtons.cpp
)
