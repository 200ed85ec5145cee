#pragma once
#include <functional>
#include <optional>

#include "platform/platform.h"

namespace jk {

struct PointerCell {
  int row = 0;
  int column = 0;
  bool operator==(const PointerCell&) const = default;
};

inline constexpr std::uint8_t PointerCharacter = 16;  // right-pointing triangle

// The pointer loop that the menu, the month picker, the set-up boxes and the picture list share.
// Each pass: if the key read on the previous pass was Enter, stop on the pointer's cell; else read
// one key without waiting, write the pointer, pause, and let `move` act on the key. `move` gives
// the pointer's new cell for a key that moves it; the old cell is then blanked and `moved` runs.
struct PointerBox {
  PointerCell start;
  double pauseSeconds = 0.02;
  std::function<std::optional<PointerCell>(const Key&, PointerCell)> move;
  std::function<void(PointerCell)> moved;
};

PointerCell runPointerBox(Platform& platform, const PointerBox& box);

// Up and Down over the rows first..last of one column, wrapping at both ends.
std::optional<PointerCell> moveInColumn(const Key& key, PointerCell cell, int first, int last);

}  // namespace jk
