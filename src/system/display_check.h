#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace jk {

// Whether a window can be shown here: a display server (X11 or Wayland) that the environment
// names and that answers. Decided without the window's libraries, so that a run that ends up in
// the terminal never starts them. Nothing when a window can be shown, else why not, in words
// for the user ("the display ':7' cannot be reached").
std::optional<std::string> whyNoWindow();

// Why a window's libraries that found no display may simply have had no file descriptor left
// to reach it ("only 2 file descriptors are free ..."); nothing when enough are free.
std::optional<std::string> descriptorShortage();

// The environment names a display at all (DISPLAY or WAYLAND_DISPLAY).
bool displayNamed();

// A video driver that shows a window a user can see (x11, wayland), not an off-screen one.
bool isRealDisplayDriver(std::string_view driver);

}  // namespace jk
