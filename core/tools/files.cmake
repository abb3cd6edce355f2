list(APPEND TM_CORE_SOURCES
  core/tools/TimeValue.cpp
)
