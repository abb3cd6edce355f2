list(APPEND TM_CORE_SOURCES
  core/document/ConfigStore.cpp
  core/document/CorvaleDoc.cpp
  core/document/DocumentFile.cpp
  core/document/StoreText.cpp
  core/document/WorkingCopy.cpp
)
