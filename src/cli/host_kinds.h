#pragma once
#include <span>
#include <string>
#include <string_view>

#include "app/run_program.h"
#include "cli/command_line.h"

namespace jk {

// A front end a user can choose with --host. Adding a host is adding a row to the table.
struct HostKind {
  std::string_view name;  // as --host names it
  RunEnd (*run)(const Options& options);
};

// Every host kind, in the order --help lists them.
std::span<const HostKind> hostKinds();
// The names as a sentence: "sdl, terminal, headless or web".
std::string hostKindNames();
// The row of that name, or nullptr.
const HostKind* findHostKind(std::string_view name);
// Runs the program on the host the options name (with none named: a window where a display
// exists, otherwise the terminal).
RunEnd runOnChosenHost(const Options& options);

}  // namespace jk
