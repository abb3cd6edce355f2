list(APPEND TM_CORE_SOURCES
  core/retirement/RetirementFile.cpp
  core/retirement/RetirementModel.cpp
  core/retirement/RetirementReport.cpp
  core/retirement/ReturnSimulation.cpp
  core/retirement/SimulationModel.cpp
  core/retirement/YearBands.cpp
)
