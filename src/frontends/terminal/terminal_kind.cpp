#include "frontends/terminal/terminal_kind.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace jk {

TerminalKind terminalKind() {
  int status = 0;
  // With a place for the status, the database's complaints are not printed.
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return TerminalKind::Unknown;
  const char* cursorAddress = tigetstr("cup");
  const bool placesCursor =
      cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  return placesCursor ? TerminalKind::Usable : TerminalKind::NoCursorMoves;
}

}  // namespace jk
