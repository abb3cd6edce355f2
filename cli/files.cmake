set(TM_CLI_SOURCES
  cli/AmountCommands.cpp
  cli/Cli.cpp
  cli/Commands.cpp
  cli/FileIo.cpp
  cli/Json.cpp
)
