/*
 * Runs a keyboard-driven pointer over the screen until Enter, asking the box's `move` where each
 * key leads; moveInColumn is a ready-made step for vertical lists.
 */
#include "platform/pointer_box.h"

namespace jk {

PointerCell runPointerBox(Platform& platform, const PointerBox& box) {
  Screen& screen = platform.screen();
  PointerCell cell = box.start;
  Key last = Key::none();
  for (;;) {
    if (last.isCharacter(keys::Enter)) return cell;
    last = platform.readKey();
    screen.putCell(cell.row, cell.column, PointerCharacter);
    platform.pause(box.pauseSeconds);
    if (last.isNone()) continue;
    const auto next = box.move(last, cell);
    if (!next) continue;
    // The new cell gets its pointer on the next pass, over anything `moved` drew there.
    screen.putCell(cell.row, cell.column, ' ');
    cell = *next;
    if (box.moved) box.moved(cell);
  }
}

// With rows 5..9, Up on 5 gives 9 and Down on 9 gives 5.
std::optional<PointerCell> moveInColumn(const Key& key, PointerCell cell, int first, int last) {
  if (key.isExtended(keys::Up))
    return PointerCell{cell.row == first ? last : cell.row - 1, cell.column};
  if (key.isExtended(keys::Down))
    return PointerCell{cell.row == last ? first : cell.row + 1, cell.column};
  return std::nullopt;
}

}  // namespace jk
