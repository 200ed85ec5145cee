#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "cli/command_line.h"
#include "support/changed_environment.h"
#include "support/temp_folder.h"
#include "support/user_calls.h"
#include "system/display_check.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

// The reason checkCommandLine gives, or "" when it lets the run start.
std::string refusal(const Options& options, SystemCalls* calls = nullptr) {
  try {
    checkCommandLine(options, calls);
    return "";
  } catch (const UsageError& e) {
    return e.what();
  }
}

// Every host checks the data folder at the start, the same way.
TEST(StartChecks, TheDataFolderMustBeAFolderOnEveryHost) {
  const test::TempFolder scratch;
  const fs::path& folder = scratch.path();
  scratch.put("file", "x");
  for (const char* host : {"headless", "terminal", ""}) {
    SCOPED_TRACE(host);
    Options options;
    options.host = host;
    options.keys = "-";
    options.outDir = (folder / "out").string();
    options.dataDir = (folder / "none").string();
    EXPECT_EQ(refusal(options), "data folder '" + options.dataDir + "' is not a folder");
    options.dataDir = (folder / "file").string();
    EXPECT_EQ(refusal(options), "data folder '" + options.dataDir + "' is not a folder");
    options.dataDir = folder.string();
    EXPECT_EQ(refusal(options), "");
  }
}

// As its owner meets it, root or not.
TEST(StartChecks, TheDataFolderMustBeWritable) {
  test::UserCalls calls;
  const test::TempFolder scratch;
  const fs::path folder = scratch / "read-only";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  Options options;
  options.host = "headless";
  options.keys = "-";
  options.outDir = "out";
  options.dataDir = folder.string();
  EXPECT_EQ(refusal(options, &calls),
            "data folder '" + folder.string() + "' cannot be written: Permission denied");
  fs::permissions(folder, fs::perms::owner_all);
}

// A local socket that accepts connections, standing in for a display server.
class ListeningSocket {
 public:
  explicit ListeningSocket(const fs::path& path) : path_(path) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 4);
  }
  ~ListeningSocket() {
    ::close(fd_);
    fs::remove(path_);
  }

 private:
  fs::path path_;
  int fd_ = -1;
};

// A window is tried only where a display that answers is named; --host sdl refuses at once.
TEST(StartChecks, AWindowNeedsADisplayThatAnswers) {
  test::ChangedEnvironment env;
  env.set("SDL_VIDEODRIVER", nullptr);
  env.set("WAYLAND_DISPLAY", nullptr);
  env.set("DISPLAY", nullptr);
  EXPECT_EQ(whyNoWindow(), "no display is named (DISPLAY is not set)");
  EXPECT_FALSE(displayNamed());
  env.set("DISPLAY", ":65000");  // no server has that number
  EXPECT_EQ(whyNoWindow(), "the display ':65000' cannot be reached");
  EXPECT_TRUE(displayNamed());

  const test::TempFolder scratch;
  Options options;
  options.host = "sdl";
  options.dataDir = options.dumpDir = scratch.string();
  EXPECT_EQ(refusal(options), "cannot open a window: the display ':65000' cannot be reached");

  // A socket's path is short (108 bytes): this one stands in /tmp and goes with the server.
  const fs::path socket = "/tmp/jkcal-wayland-" + std::to_string(::getpid());
  const ListeningSocket server(socket);
  env.set("WAYLAND_DISPLAY", socket.c_str());
  EXPECT_EQ(whyNoWindow(), std::nullopt);
  env.set("SDL_VIDEODRIVER", "offscreen");
  EXPECT_EQ(whyNoWindow(), "SDL_VIDEODRIVER='offscreen' shows no window");
  env.set("SDL_VIDEODRIVER", "offscreen,wayland");
  EXPECT_EQ(whyNoWindow(), std::nullopt);
  EXPECT_FALSE(isRealDisplayDriver("dummy"));
  EXPECT_TRUE(isRealDisplayDriver("x11"));
}

}  // namespace
}  // namespace jk
