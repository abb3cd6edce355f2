list(APPEND TM_UI_SOURCES
  ui/wizard/WizardCommand.cpp
  ui/wizard/WizardCommand.h
  ui/wizard/WizardChoicePage.ui
  ui/wizard/WizardInputPage.ui
  ui/wizard/WizardPages.cpp
  ui/wizard/WizardPages.h
  ui/wizard/WizardResultPage.ui
  ui/wizard/WizardWelcomePage.ui
)
