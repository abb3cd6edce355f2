list(APPEND TM_CORE_SOURCES
  doc/ConfigStore.cpp
  doc/CorvaleDoc.cpp
  doc/Dates.cpp
  doc/DocumentFile.cpp
  doc/StoreText.cpp
)
list(APPEND TM_UI_SOURCES
)
