#pragma once
#include <string>
#include <string_view>

namespace jk {

// Text from outside (an option's value, a path, a file name) made safe to show on one line of a
// terminal or a title: control characters are written as escapes ("\n", "\t", "\x1b", C1 ones as
// "\u009b") and bytes that are not UTF-8 as "\xNN"; everything else, accented letters included,
// stays as it is.
std::string shownText(std::string_view text);

// A value quoted in a message (an operand, a path, a name), cut after its first 80 characters
// with "..." so that a huge one does not make a huge message.
std::string cutValue(std::string_view value);
// A path likewise, cut before its last 200 characters, which name the file (a real path deep in
// the folders stays whole).
std::string cutPath(std::string_view path);

}  // namespace jk
