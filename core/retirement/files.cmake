# The simulation's figures for a seed are the same on every machine: no multiply and add
# is fused on one and not on another.
set_source_files_properties(core/retirement/ReturnSimulation.cpp core/retirement/YearBands.cpp
  PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
