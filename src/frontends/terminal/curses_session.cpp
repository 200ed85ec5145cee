/*
 * Starts curses on the standard streams, sets how keys are read and hides the cursor, then undoes
 * this when the object goes. Construction comes first, because the size checks read LINES and
 * COLS, which curses fills in. Both failures throw before curses has taken over the terminal, and
 * no destructor runs for them.
 */
#include "frontends/terminal/curses_session.h"

#include <curses.h>
#include <unistd.h>

#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace jk {

namespace {

// How long curses waits after an Escape byte for the rest of a key sequence before it reports the
// Escape key alone.
constexpr int EscapeDelayMs = 25;

std::string sizeText(int columns, int rows) {
  return std::to_string(columns) + " x " + std::to_string(rows);
}

}  // namespace

CursesSession::CursesSession() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("the terminal front end needs a terminal (or use --headless)");
  }
  // Has to precede newterm and nl_langinfo, which both go by the locale set here.
  std::setlocale(LC_ALL, "");
  if (!newterm(nullptr, stdout, stdin)) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal type '") + (term ? term : "") +
                             "'");
  }
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(EscapeDelayMs);
  curs_set(0);
  erase();
  refresh();
}

CursesSession::~CursesSession() {
  curs_set(1);
  endwin();
}

bool CursesSession::bigEnough() const {
  return LINES >= NeededRows && COLS >= NeededColumns;
}

std::string CursesSession::sizeNotice() const {
  return "Please make the terminal at least " + sizeText(NeededColumns, NeededRows) + " (it is " +
         sizeText(COLS, LINES) + ").";
}

void CursesSession::askToGrow() const {
  // The window-size control sequence of xterm, which many emulators honour; the others ignore it.
  // Only what is too small grows.
  const int rows = LINES > NeededRows ? LINES : NeededRows;
  const int columns = COLS > NeededColumns ? COLS : NeededColumns;
  // Rows come before columns: a terminal of 100 x 20 is asked for 25 rows and 100 columns.
  std::fprintf(stdout, "\033[8;%d;%dt", rows, columns);
  std::fflush(stdout);
}

}  // namespace jk
