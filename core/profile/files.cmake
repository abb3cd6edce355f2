list(APPEND TM_CORE_SOURCES
  core/profile/Password.cpp
  core/profile/PreferencesModel.cpp
  core/profile/ProfileModel.cpp
)
