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
// install, and the build target that makes the module, for a build from source. A new module
// adds its row.
struct ModulePackage {
  std::string_view module;
  std::string_view package;
  std::string_view target;
};

constexpr ModulePackage ModulePackages[] = {
    {"jkcal-window", "libsdl2-2.0-0", "jkcal_window_module"},
    {"jkcal-terminal", "libncursesw6", "jkcal_terminal_module"},
    {"jkcal-pdf", "libcairo2", "jkcal_pdf_module"},
    {"jkcal-ical", "libical3", "jkcal_ical_module"},
};

const ModulePackage* findModule(std::string_view module) {
  for (const ModulePackage& row : ModulePackages) {
    if (row.module == module) return &row;
  }
  return nullptr;
}

std::string installHint(std::string_view module) {
  const ModulePackage* row = findModule(module);
  return row ? " (install the package " + std::string(row->package) + ")" : "";
}

// A module file that is not there: the program's own package lacks a part.
std::string missingHint(std::string_view module) {
  const ModulePackage* row = findModule(module);
  const std::string build = row ? "; from source: build " + std::string(row->target) : "";
  return ": the package jkcal is incomplete, reinstall it" + build;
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
  throw ModuleMissing(file + " is missing" + missingHint(module));
}

}  // namespace jk
