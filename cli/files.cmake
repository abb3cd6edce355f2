set(TM_CLI_SOURCES
  cli/Cli.cpp
)
