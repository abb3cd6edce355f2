list(APPEND TM_CORE_SOURCES
  core/app/AboutInfo.cpp
  core/app/Background.cpp
  core/app/CommandLine.cpp
  core/app/FrameGeometry.cpp
  core/app/ShellRequest.cpp
  core/app/StatusTexts.cpp
  core/app/TipReader.cpp
)
