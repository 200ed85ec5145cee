#include "system/memory_room.h"

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace jk {

namespace {

// A "NAME:  N kB" line of the process's status, in bytes.
std::optional<std::size_t> statusBytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(name + ":", 0) != 0) continue;
    try {
      return static_cast<std::size_t>(std::stoull(line.substr(name.size() + 1))) * 1024;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// The room a limit leaves beside what the process holds of it.
std::optional<std::size_t> room(int resource, const std::string& held) {
  rlimit limit{};
  if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  const auto used = statusBytes(held);
  if (!used) return std::nullopt;
  const auto most = static_cast<std::size_t>(limit.rlim_cur);
  return most > *used ? most - *used : 0;
}

}  // namespace

std::optional<std::size_t> memoryRoom() {
  const auto space = room(RLIMIT_AS, "VmSize");
  const auto data = room(RLIMIT_DATA, "VmData");
  if (space && data) return std::min(*space, *data);
  return space ? space : data;
}

}  // namespace jk
