/*
 * Checks that the parser, the help texts and the run lookup agree on the names in one command
 * table, by walking that table and then trying a name it lacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/command_line.h"
#include "cli/commands/commands.h"
#include "cli/help_text.h"

namespace jk {
namespace {

// The command line, --help and the runs take the names from the one table.
TEST(CommandTable, EveryNameTheCommandLineTakesIsOneTheRunsKnow) {
  const std::string help = usageText();
  for (const Command& command : commands()) {
    SCOPED_TRACE(std::string(command.name));
    EXPECT_EQ(parseCommandLine({std::string(command.name)}).command, command.name);
    EXPECT_EQ(findCommand(command.name), &command);
    EXPECT_NE(help.find("\n  " + std::string(command.name) + " "), std::string::npos);
    EXPECT_EQ(commandHelpText(command).rfind("Usage: " + usageLine(command), 0), 0u);
  }
  EXPECT_EQ(commandNames(), "year, month, calendar, sheet, designs, import or export");
}

TEST(CommandTable, ANameOutsideTheTableRunsNothing) {
  Options options;
  // Set by hand, the name skips the parser, so the first throw below comes from runCommand itself.
  options.command = "week";
  EXPECT_THROW(runCommand(options), UsageError);
  EXPECT_THROW(parseCommandLine({"week"}), UsageError);
}

}  // namespace
}  // namespace jk
