list(APPEND TM_CORE_SOURCES
  support/AmountText.cpp
  support/ByteArchive.cpp
)
list(APPEND TM_UI_SOURCES
)
list(APPEND TM_UI_SOURCES
  support/DataExchange.h
  support/DataExchange.cpp
)
