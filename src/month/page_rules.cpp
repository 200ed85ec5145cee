/*
 * Turns one key into one action on the month page, depending on the cell the cursor stands in.
 * applyPageRules walks a table of conditions from the top, and the first match moves the cursor,
 * beeps or writes the character. Narrow cases therefore have to stand above the general ones, and
 * the last rule matches anything. PageEditor carries the cursor, the saved column and the key
 * between the rules and the loop in editMonthPage.
 */
#include "month/page_rules.h"

#include <algorithm>
#include <array>

#include "month/day_numbers.h"

namespace jk {

namespace {

// This matters for Enter: editMonthPage stops when lastKey is still Enter after the rules have
// run, so an Enter refused on row 24 has to be Dropped or the editing would end.
enum class KeyFate { Dropped, Kept };

// Plain function pointers let the table be constexpr. Lambdas convert to them as long as they
// capture nothing, so a condition sees just the key and the cursor.
struct PageRule {
  bool (*applies)(const Key& key, PageCursor at);
  void (*act)(Platform& platform, PageEditor& editor);
  KeyFate fate;
};

bool up(const Key& key) {
  return key.isExtended(keys::Up);
}
bool down(const Key& key) {
  return key.isExtended(keys::Down);
}
bool right(const Key& key) {
  return key.isExtended(keys::Right);
}
// Backspace is a movement key here: the rules step the cursor left and leave the character it
// passes on the page.
bool leftward(const Key& key) {
  return key.isExtended(keys::Left) || key.isCharacter(keys::Backspace);
}
bool titleRow(PageCursor at) {
  return at.row == 1 || at.row == 2;
}

// The first writing column of every box but Sunday's, and the columns from which the cursor
// jumps over a grid line to the right.
bool boxStart(int column) {
  // The search skips Sunday's entry because no box lies to its left; there Left takes the ordinary
  // step of one column.
  return std::find(weekColumnStart.begin() + 1, weekColumnStart.end(), column) !=
         weekColumnStart.end();
}
bool beforeGridLine(int column) {
  // Below row 5 the jump is not tied to Right: an Enter at column 22 moves the cursor to 25 and,
  // being Kept, still ends the editing.
  return column == 11 || column == 22 || column == 33 || column == 44 || column == 45 ||
         column == 56 || column == 67;
}

void refuse(Platform& platform, PageEditor&) {
  platform.beep();
}
void ignore(Platform&, PageEditor&) {}

// The step is a template argument because a PageRule pointer has no room for data. Nothing is
// clamped here; the condition beside each use has to keep the cursor on the page.
template <int Rows, int Columns>
void moveBy(Platform&, PageEditor& editor) {
  editor.cursor.row += Rows;
  editor.cursor.column += Columns;
}
template <int Column>
void toColumn(Platform&, PageEditor& editor) {
  editor.cursor.column = Column;
}
template <int Row>
void toRow(Platform&, PageEditor& editor) {
  editor.cursor.row = Row;
}

// Up from row 6 skips rows 3 to 5. From column 25 it saves 25 and goes to row 1, column 58; Down
// twice then leads through row 2 back to row 6, column 25.
void intoTitleRows(Platform&, PageEditor& editor) {
  editor.returnColumn = editor.cursor.column;
  editor.cursor = {1, 58};
}
void backFromTitleRows(Platform&, PageEditor& editor) {
  editor.cursor = {6, editor.returnColumn};
}

// Column 78 is never kept: whatever stood in column 77 is blanked and the cursor goes back.
void pullBackFromEdge(Platform& platform, PageEditor& editor) {
  // The cursor gets to column 78 by Right from 77 below the title rows. The rule asks for no
  // particular key, so it also acts on a pass without one.
  platform.beep();
  platform.screen().putCell(editor.cursor.row, 77, ' ');
  editor.cursor.column = 77;
}

// Only printable characters and Enter go onto the page; other extended keys and control
// characters would leave a NUL or a stray code character in a box.
bool writable(const Key& key) {
  if (!key.isCharacter()) return false;
  const std::uint8_t c = key.code();
  return c == keys::Enter || (c >= 32 && c != 127);
}

void writeKey(Platform& platform, PageEditor& editor) {
  // The last rule also receives extended keys that no other rule took, such as Home on the title
  // rows; they end here without a beep.
  if (!writable(editor.lastKey)) return;
  Screen& screen = platform.screen();
  screen.locate(editor.cursor.row, editor.cursor.column);
  screen.writeChar(editor.lastKey.code());
  // The position is read back from the screen, since writing may move its cursor by more than one
  // column, as Enter does.
  editor.cursor = {screen.cursorRow(), screen.cursorColumn()};
}

using enum KeyFate;

// Tried in this order; the first that applies acts.
constexpr std::array<PageRule, 26> PageRules = {{
    {[](const Key& k, PageCursor at) { return up(k) && at.row == 1; }, refuse, Dropped},
    {[](const Key& k, PageCursor at) { return up(k) && at.row == 2; }, moveBy<-1, 0>, Dropped},
    {[](const Key& k, PageCursor at) { return down(k) && at.row == 1; }, moveBy<1, 0>, Dropped},
    {[](const Key& k, PageCursor at) { return down(k) && at.row == 2; }, backFromTitleRows,
     Dropped},
    {[](const Key& k, PageCursor at) { return leftward(k) && titleRow(at) && at.column == 58; },
     refuse, Dropped},
    {[](const Key& k, PageCursor at) {
       return leftward(k) && titleRow(at) && at.column >= 59 && at.column <= 77;
     },
     moveBy<0, -1>, Dropped},
    {[](const Key& k, PageCursor at) { return right(k) && titleRow(at) && at.column == 77; },
     refuse, Dropped},
    {[](const Key& k, PageCursor at) {
       return right(k) && titleRow(at) && at.column >= 58 && at.column <= 76;
     },
     moveBy<0, 1>, Dropped},
    {[](const Key& k, PageCursor at) { return up(k) && at.row == 6; }, intoTitleRows, Dropped},
    {[](const Key& k, PageCursor) { return up(k); }, moveBy<-1, 0>, Dropped},
    {[](const Key& k, PageCursor at) { return down(k) && at.row < 24; }, moveBy<1, 0>, Dropped},
    {[](const Key& k, PageCursor at) { return down(k) && at.row == 24; }, refuse, Dropped},
    {[](const Key& k, PageCursor at) { return leftward(k) && boxStart(at.column); }, moveBy<0, -3>,
     Kept},
    {[](const Key& k, PageCursor at) { return leftward(k) && at.column > 2; }, moveBy<0, -1>,
     Dropped},
    {[](const Key& k, PageCursor at) { return leftward(k) && at.column == 2; }, refuse, Dropped},
    {[](const Key& k, PageCursor at) {
       return !k.isNone() && at.row > 5 && beforeGridLine(at.column);
     },
     moveBy<0, 3>, Kept},
    {[](const Key& k, PageCursor at) { return right(k) && at.column < 78; }, moveBy<0, 1>, Dropped},
    {[](const Key& k, PageCursor at) { return right(k) && at.column == 78; }, refuse, Dropped},
    {[](const Key& k, PageCursor at) { return k.isExtended(keys::Home) && at.row > 2; },
     toColumn<2>, Dropped},
    {[](const Key& k, PageCursor at) { return k.isExtended(keys::End) && at.row > 2; },
     toColumn<77>, Dropped},
    {[](const Key& k, PageCursor) { return k.isExtended(keys::Del) || k.isExtended(keys::Ins); },
     ignore, Dropped},
    {[](const Key& k, PageCursor at) { return k.isExtended(keys::PgUp) && at.row >= 6; }, toRow<6>,
     Dropped},
    {[](const Key& k, PageCursor at) { return k.isExtended(keys::PgDn) && at.row <= 24; },
     toRow<24>, Dropped},
    {[](const Key&, PageCursor at) { return at.column == 78; }, pullBackFromEdge, Dropped},
    {[](const Key& k, PageCursor at) { return k.isCharacter(keys::Enter) && at.row == 24; }, refuse,
     Dropped},
    {[](const Key&, PageCursor) { return true; }, writeKey, Kept},
}};

}  // namespace

void applyPageRules(Platform& platform, PageEditor& editor) {
  for (const PageRule& rule : PageRules) {
    if (!rule.applies(editor.lastKey, editor.cursor)) continue;
    rule.act(platform, editor);
    if (rule.fate == Dropped) editor.lastKey = Key::none();
    // One rule per call: the action may have moved the cursor, and a later rule would judge the
    // same key by the new cell.
    return;
  }
}

}  // namespace jk
