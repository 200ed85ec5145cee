#include "system/zlib_stream.h"

#include <dlfcn.h>
#include <zlib.h>

#include "platform/failure.h"

namespace jk {

namespace {

// Only zlib's types come from its header: its two calls are looked up when first needed.
struct Zlib {
  decltype(&::compressBound) bound = nullptr;
  decltype(&::compress2) compress = nullptr;
};

const Zlib& zlib() {
  static const Zlib loaded = [] {
    Zlib calls;
    // Never unloaded: the next picture uses it again.
    void* library = ::dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return calls;
    calls.bound = reinterpret_cast<decltype(calls.bound)>(::dlsym(library, "compressBound"));
    calls.compress = reinterpret_cast<decltype(calls.compress)>(::dlsym(library, "compress2"));
    return calls;
  }();
  if (!loaded.bound || !loaded.compress) {
    throw PlatformFailure("cannot pack a picture: zlib (libz.so.1, the package zlib1g) is missing");
  }
  return loaded;
}

}  // namespace

std::string zlibStream(std::string_view bytes, int level) {
  const Zlib& z = zlib();
  uLongf size = z.bound(static_cast<uLong>(bytes.size()));
  std::string packed(size, '\0');
  if (z.compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                 reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                 level) != Z_OK) {
    throw PlatformFailure("cannot pack a picture: out of memory");
  }
  packed.resize(size);
  return packed;
}

}  // namespace jk
