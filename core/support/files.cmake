list(APPEND TM_CORE_SOURCES
  core/support/AmountText.cpp
  core/support/ByteArchive.cpp
  core/support/Dates.cpp
  core/support/IntegerText.cpp
  core/support/NumberText.cpp
)
