#include "hosts/interactive_hosts.h"

#include <iostream>

namespace jk {

int runInteractive(const Options&) {
  std::cerr << "jkcal: the window and terminal front ends are not built yet; use --headless\n";
  return 2;
}

}  // namespace jk
