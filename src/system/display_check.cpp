#include "system/display_check.h"
#include "system/shown_text.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace jk {

namespace {

constexpr int TcpPort = 6000;  // an X display's port is this plus its number
constexpr int ConnectTimeoutMs = 1000;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Waits at most the timeout for a connection begun without blocking.
bool connected(int fd, const sockaddr* address, socklen_t length) {
  if (::connect(fd, address, length) == 0) return true;
  if (errno != EINPROGRESS) return false;
  pollfd wait{fd, POLLOUT, 0};
  if (::poll(&wait, 1, ConnectTimeoutMs) != 1) return false;
  int error = 0;
  socklen_t size = sizeof error;
  return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// A local socket answers; `abstract` for a name in Linux's abstract namespace.
bool localAnswers(const std::string& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  if (path.empty() || path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
  const bool ok = connected(fd, reinterpret_cast<const sockaddr*>(&address), length);
  ::close(fd);
  return ok;
}

bool tcpAnswers(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool ok = false;
  for (addrinfo* a = found; a && !ok; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) continue;
    ok = connected(fd, a->ai_addr, a->ai_addrlen);
    ::close(fd);
  }
  ::freeaddrinfo(found);
  return ok;
}

// DISPLAY is [host]:number[.screen]; no host (or "unix") is the local socket of that number.
bool x11Answers(const std::string& display) {
  if (!display.empty() && display.front() == '/') return localAnswers(display, false);
  const auto colon = display.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = display.substr(0, colon);
  char* end = nullptr;
  const long number = std::strtol(display.c_str() + colon + 1, &end, 10);
  if (end == display.c_str() + colon + 1 || number < 0 || number > 65535 - TcpPort) return false;
  if (host.empty() || host == "unix") {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    return localAnswers(path, true) || localAnswers(path, false);
  }
  return tcpAnswers(host, TcpPort + static_cast<int>(number));
}

// WAYLAND_DISPLAY is a socket in the runtime folder, or a path of its own.
bool waylandAnswers(const std::string& name) {
  if (!name.empty() && name.front() == '/') return localAnswers(name, false);
  const std::string folder = environment("XDG_RUNTIME_DIR");
  return !folder.empty() && localAnswers(folder + "/" + name, false);
}

// SDL_VIDEODRIVER may list several drivers, tried in turn.
bool driverChoiceAllowsWindow(const std::string& drivers) {
  std::size_t start = 0;
  while (start <= drivers.size()) {
    const std::size_t comma = std::min(drivers.find(',', start), drivers.size());
    if (isRealDisplayDriver(drivers.substr(start, comma - start))) return true;
    start = comma + 1;
  }
  return false;
}

}  // namespace

bool isRealDisplayDriver(std::string_view driver) {
  return driver == "x11" || driver == "wayland";
}

std::optional<std::string> descriptorShortage() {
  // A window takes a few descriptors of its own (the connection, its events, its sound).
  constexpr int Enough = 16;
  int taken[Enough];
  int free = 0;
  while (free < Enough && (taken[free] = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) >= 0) ++free;
  const int error = errno;
  for (int i = 0; i < free; ++i) ::close(taken[i]);
  if (free == Enough || (error != EMFILE && error != ENFILE)) return std::nullopt;
  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  return "only " + std::to_string(free) + " file descriptor" + (free == 1 ? " is" : "s are") +
         " free (the limit is " + std::to_string(limit.rlim_cur) + ", ulimit -n)";
}

bool displayNamed() {
  return !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty();
}

std::optional<std::string> whyNoWindow() {
  const std::string drivers = environment("SDL_VIDEODRIVER");
  if (!drivers.empty() && !driverChoiceAllowsWindow(drivers)) {
    return "SDL_VIDEODRIVER='" + cutValue(drivers) + "' shows no window";
  }
  const std::string x11 = environment("DISPLAY");
  const std::string wayland = environment("WAYLAND_DISPLAY");
  if (x11.empty() && wayland.empty()) return "no display is named (DISPLAY is not set)";
  // A display that does not answer leaves errno as the last step that failed, which tells a
  // process that has no descriptor left for the connection from a display that is not there.
  errno = 0;
  if (!x11.empty() && x11Answers(x11)) return std::nullopt;
  int error = errno;
  if (!wayland.empty()) {
    errno = 0;
    if (waylandAnswers(wayland)) return std::nullopt;
    if (error != EMFILE && error != ENFILE) error = errno;
  }
  if (error == EMFILE || error == ENFILE) {
    return std::string("no file descriptor is free to reach the display (") + std::strerror(error) +
           ")";
  }
  return "the display '" + cutValue(x11.empty() ? wayland : x11) + "' cannot be reached";
}

}  // namespace jk
