list(APPEND TM_CORE_SOURCES
  core/support/AmountText.cpp
  core/support/ByteArchive.cpp
  core/support/Dates.cpp
  core/support/FileAccess.cpp
  core/support/IntegerText.cpp
  core/support/LocaleAmount.cpp
  core/support/NumberText.cpp
  core/support/PagePlan.cpp
  core/support/PatternText.cpp
  core/support/SpinPosition.cpp
)
