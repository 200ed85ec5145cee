#pragma once
#include <string>

namespace jk {

// The command line's two tables as the bash functions the completion script reads
// (data/jkcal.bash-completion): the commands, each run's options, what completes each option's
// value and each command's operands. The build puts them before the script.
std::string bashCompletionTables();

}  // namespace jk
