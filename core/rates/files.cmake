list(APPEND TM_CORE_SOURCES
  core/rates/RateConversion.cpp
)
