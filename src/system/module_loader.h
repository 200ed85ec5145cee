#pragma once
#include <stdexcept>
#include <string>

namespace jk {

// A part of the program kept in a module of its own (the window, the PDF writer), so that only
// the runs that use it load its libraries. Modules lie beside the program in the build tree and
// in ../lib/jkcal from it when installed.
//
// Loads the module (a second load of the same one costs nothing) and gives the address of its
// one factory function. Throws ModuleMissing naming what could not be loaded.
void* loadModuleFactory(const std::string& module, const char* factory);

class ModuleMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace jk
