#include "system/standard_error.h"

#include <cstdio>
#include <string>

namespace jk {

void sayOnStandardError(std::string_view line) {
  std::string text = "jkcal: ";
  text += line;
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);  // unbuffered: it goes out at once
}

}  // namespace jk
