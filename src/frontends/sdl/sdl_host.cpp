#include "frontends/sdl/sdl_host.h"

#include <poll.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "frontends/common/app_icon.h"
#include "frontends/common/host_cursor.h"
#include "frontends/sdl/sdl_key_map.h"
#include "frontends/sdl/x11_window_icons.h"
#include "system/display_check.h"

namespace jk {

namespace {

// The largest 4:3 window of 640 x 480, 960 x 720 or 1280 x 960 that fits the desktop.
SDL_Point startingSize() {
  SDL_Rect bounds{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(0, &bounds);
  for (int width : {1280, 960}) {
    if (width + 16 <= bounds.w && width * 3 / 4 + 48 <= bounds.h) return {width, width * 3 / 4};
  }
  return {640, 480};
}

constexpr const char* WindowTitle = "J&K Calendar";

// The program's icon, on a transparent ground, for the title bar and the task switcher: one
// size through SDL, for every display, and under X11 every size.
void setWindowIcon(SDL_Window* window) {
  const GreyAlphaImage icon = appIcon(64);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;  // the window goes on with the desktop's own
  for (int y = 0; y < icon.height; ++y) {
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < icon.width; ++x) {
      const auto i = static_cast<std::size_t>(y * icon.width + x);
      std::uint8_t* pixel = row + 4 * x;
      pixel[0] = pixel[1] = pixel[2] = icon.grey[i];
      pixel[3] = icon.alpha[i];
    }
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
  setX11WindowIcons(window);
}

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error("cannot open a window: " + what + ": " + SDL_GetError());
}

}  // namespace

SdlHost::SdlHost(std::unique_ptr<PrinterDevice> printer, std::unique_ptr<ScreenDumper> dumper,
                 MessageLog& log)
    : InteractiveHost(std::move(printer), std::move(dumper), log) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window's own framebuffer: changed rectangles go straight to the display, where a
  // texture framebuffer would redraw the whole window through the 3D driver for a blinking mark.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A calendar left open lets the screen saver come: keeping it away would also mean waking
  // every 30 seconds to tell the display so.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  X11WindowWatch::tolerateMissingWindows();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("SDL");
  // Without a display SDL may settle for a driver that draws off screen: a window nobody sees.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || !isRealDisplayDriver(driver)) {
    SDL_Quit();
    if (const auto shortage = descriptorShortage()) {
      throw std::runtime_error("cannot open a window: " + *shortage);
    }
    throw std::runtime_error(std::string("cannot open a window: no display (only the '") +
                             (driver ? driver : "") + "' video driver)");
  }
  const SDL_Point size = startingSize();
  window_ = SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) fail("window");
  setWindowIcon(window_);
  SDL_SetWindowMinimumSize(window_, 320, 240);
  picture_ = std::make_unique<WindowPicture>(window_);
  watch_ = std::make_unique<X11WindowWatch>(window_);
  SDL_StartTextInput();
  beeper_ = std::make_unique<SdlBeeper>();
  picture_->redraw();
}

SdlHost::~SdlHost() {
  beeper_.reset();
  picture_.reset();
  // With the display gone, shutting the video down would talk to it on a second connection
  // whose loss Xlib takes as fatal; the process is ending, so the system takes the rest back.
  if (displayLost()) return;
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool SdlHost::displayLost() const {
  return watch_ && watch_->displayLost();
}

void SdlHost::show(const Frame& frame) {
  if (displayLost()) return;
  picture_->update(windowPixels(frame));
}

void SdlHost::showMessage(const std::string& text) {
  if (displayLost()) return;
  const std::string title = text.empty() ? WindowTitle : std::string(WindowTitle) + " - " + text;
  SDL_SetWindowTitle(window_, title.c_str());
}

void SdlHost::pumpEvents(int timeoutMs) {
  SDL_Event event;
  bool handled = false;
  while (SDL_PollEvent(&event)) {
    handle(event);
    handled = true;
  }
  if (!handled && timeoutMs != 0 && !closeRequested()) {
    waitForInput(timeoutMs);
    while (SDL_PollEvent(&event)) handle(event);
  }
  beeper_->closeWhenDone();
  if (signals_.arrived()) requestCloseBySignal();
  if (displayLost() && !lostReported_) {
    lostReported_ = true;
    report("lost the connection to the display; the program ends as QUIT PROGRAM does");
    requestClose();
  }
}

// Sleeps until the display or a signal has something, or the time is up. Under X11 that is a
// wait on both at once; elsewhere the library's own wait, looking at the signals at least once a
// second.
void SdlHost::waitForInput(int timeoutMs) {
  const int fd = watch_->connectionFd();
  if (fd < 0 || displayLost()) {
    constexpr int SignalLookMilliseconds = 1000;
    const int wait =
        timeoutMs < 0 || timeoutMs > SignalLookMilliseconds ? SignalLookMilliseconds : timeoutMs;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, wait)) handle(event);
    return;
  }
  if (watch_->flushAndCheckQueued()) return;
  pollfd fds[2] = {{fd, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
  ::poll(fds, 2, timeoutMs);
}

void SdlHost::handle(const SDL_Event& event) {
  if (watch_->destroyed(event)) requestClose();
  switch (event.type) {
    case SDL_QUIT:
      requestClose();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        picture_->redraw();
      }
      break;
    case SDL_KEYDOWN:
      handleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      // The text of a held key comes after its key event, which says whether it repeats.
      for (Key key : mapTypedText(event.text.text)) {
        if (textRepeats_) {
          queueRepeat(key);
        } else {
          queueKey(key);
        }
      }
      textRepeats_ = false;
      break;
    default:
      break;
  }
}

void SdlHost::handleKey(const SDL_KeyboardEvent& key) {
  const KeyPress press = mapSdlKey(key.keysym.sym, key.keysym.mod);
  textRepeats_ = key.repeat != 0;
  switch (press.action) {
    case KeyPress::Action::Key:
      if (key.repeat) {
        queueRepeat(press.key);
      } else {
        queueKey(press.key);
      }
      break;
    case KeyPress::Action::Dump:
      if (!key.repeat) dumpScreen();
      break;
    case KeyPress::Action::FullScreen:
      if (!key.repeat) toggleFullScreen();
      break;
    case KeyPress::Action::None:
      break;
  }
}

void SdlHost::toggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  picture_->redraw();
}

}  // namespace jk
