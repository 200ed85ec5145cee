#pragma once

namespace jk {

// What the terminal that TERM names can do, from the system's terminal database, asked without
// writing anything to the terminal.
enum class TerminalKind {
  Usable,
  Unknown,        // the database has no such terminal
  NoCursorMoves,  // it cannot place the cursor (TERM=dumb, a printing terminal)
};

TerminalKind terminalKind();

}  // namespace jk
