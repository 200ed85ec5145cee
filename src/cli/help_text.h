#pragma once
#include <string>

#include "cli/commands/commands.h"

namespace jk {

// Every line of both fits 80 columns, whatever the current folder.
// jkcal --help: the commands and every option, each with the runs that take it.
std::string usageText();
// jkcal COMMAND --help: its usage line and exactly the options it takes.
std::string commandHelpText(const Command& command);

}  // namespace jk
