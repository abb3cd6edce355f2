list(APPEND TM_CORE_SOURCES
  core/wizard/Wizard.cpp
)
