#pragma once
#include "platform/platform.h"

namespace jk {

// The cursor's text cell on the page.
struct PageCursor {
  int row = 7;
  int column = 3;
  bool operator==(const PageCursor&) const = default;
};

struct PageEditor {
  PageCursor cursor;
  int returnColumn = 3;  // where Down from the title rows comes back to on row 6
  Key lastKey;
};

// Acts on the last key with the first page rule that applies; some rules keep the key (so an
// Enter they handle ends the editing), the others empty it.
void applyPageRules(Platform& platform, PageEditor& editor);

}  // namespace jk
