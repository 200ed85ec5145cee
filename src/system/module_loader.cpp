#include "system/module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <string_view>
#include <vector>

namespace jk {

namespace {

namespace fs = std::filesystem;

// Where the modules are looked for, from the running program's own folder.
std::vector<fs::path> moduleFolders() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const fs::path here = program.parent_path();
  return {here, here / ".." / "lib" / "jkcal"};
}

// dlerror's text, which names the library that is missing.
std::string loadError() {
  const char* error = ::dlerror();
  return error ? error : "unknown error";
}

// The Debian package that brings each module's library, so that a failed load says what to
// install. A new module adds its row.
struct ModulePackage {
  std::string_view module;
  std::string_view package;
};

constexpr ModulePackage ModulePackages[] = {
    {"jkcal-window", "libsdl2-2.0-0"},
    {"jkcal-terminal", "libncursesw6"},
    {"jkcal-pdf", "libcairo2"},
    {"jkcal-ical", "libical3"},
};

std::string installHint(std::string_view module) {
  for (const ModulePackage& row : ModulePackages) {
    if (row.module == module) return " (install the package " + std::string(row.package) + ")";
  }
  return "";
}

}  // namespace

void* loadModuleFactory(const std::string& module, const char* factory) {
  const std::string file = module + ".so";
  for (const fs::path& folder : moduleFolders()) {
    const fs::path path = folder / file;
    std::error_code ec;
    if (!fs::exists(path, ec)) continue;
    // Never unloaded: the module's code runs until the program ends.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      throw ModuleMissing(file + " cannot be loaded: " + loadError() + installHint(module));
    }
    void* entry = ::dlsym(handle, factory);
    if (!entry) throw ModuleMissing(file + " is not a module of this program: " + loadError());
    return entry;
  }
  throw ModuleMissing(file + " is not installed beside the program");
}

}  // namespace jk
