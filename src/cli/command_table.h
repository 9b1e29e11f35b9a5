// The commands of the command line as one table: each command's name, what it does (the first
// lines of its help) and its options in the order its help lists them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_table.h"
#include "cli/request.h"

namespace meridane::cli {

struct CommandEntry {
  std::string_view name;
  Command command;
  std::string description;
  std::vector<OptionEntry> options;
};

// Every command, in the order the program's help lists them.
[[nodiscard]] std::span<const CommandEntry> command_entries();

// The program's own options, before a command: the calculator on the precise engine.
[[nodiscard]] std::span<const OptionEntry> program_options();

// Registers every command and its options on the parser, each option's text kept in `texts`.
void add_commands(CLI::App& app, OptionTexts& texts);

// The command that the parser's subcommand stands for.
[[nodiscard]] Command command_named(std::string_view name);

}  // namespace meridane::cli
