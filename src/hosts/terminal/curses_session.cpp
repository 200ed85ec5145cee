/*
 * Takes over the terminal through curses and checks first that it can be used and is large enough.
 */
#include "hosts/terminal/curses_session.h"

#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace jk {

namespace {

constexpr int EscapeDelayMs = 25;

std::string sizeText(int columns, int rows) {
  return std::to_string(columns) + " x " + std::to_string(rows);
}

}  // namespace

CursesSession::CursesSession() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("the terminal front end needs a terminal (or use --headless)");
  }
  // Curses takes the character encoding from the locale, so this comes before newterm.
  std::setlocale(LC_ALL, "");
  if (!newterm(nullptr, stdout, stdin)) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal type '") + (term ? term : "") +
                             "'");
  }
  if (!bigEnough()) {
    const std::string size = sizeText(COLS, LINES);
    // A constructor that throws gets no destructor call, so the terminal is given back here.
    endwin();
    throw std::runtime_error("the terminal is " + size + "; J&K Calendar needs at least " +
                             sizeText(NeededColumns, NeededRows));
  }
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  // Reading a key returns ERR at once when none is waiting.
  nodelay(stdscr, TRUE);
  // A lone Escape is told from the start of a key sequence by this short wait.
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

}  // namespace jk
