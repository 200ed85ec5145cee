/*
 * Shows the program's screen in an SDL window and turns window events into keys, screen dumps and
 * close requests. A screen given to show is rendered to pixels and copied into the texture, and
 * redraw scales that texture to the window. The pixels last shown are kept in shown_, so an
 * unchanged screen costs neither a copy nor a present. Events go from pumpEvents through handle,
 * and key presses on to handleKey.
 */
#include "hosts/sdl/sdl_host.h"

#include <stdexcept>
#include <string>

#include "hosts/sdl/sdl_key_map.h"

namespace jk {

namespace {

constexpr int W = GraphicsScreen::Width;
constexpr int H = GraphicsScreen::Height;
constexpr Uint32 Lit = 0xFFFFFFFF;
constexpr Uint32 Dark = 0xFF000000;

// The largest 4:3 window of 640 x 480, 960 x 720 or 1280 x 960 that fits the desktop.
SDL_Point startingSize() {
  // These bounds stand if SDL cannot tell the desktop's size. They give 960 x 720, as 1280 + 16 is
  // wider than 1280.
  SDL_Rect bounds{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(0, &bounds);
  for (int width : {1280, 960}) {
    if (width + 16 <= bounds.w && width * 3 / 4 + 48 <= bounds.h) return {width, width * 3 / 4};
  }
  return {640, 480};
}

// The 4:3 picture centred in the output, black bars around it.
SDL_Rect pictureRect(int outputWidth, int outputHeight) {
  int width = outputWidth;
  int height = width * 3 / 4;
  // An output of 1920 x 1080 would need a height of 1440, so the height becomes 1080, the width
  // 1440, and a bar of 240 is left on each side.
  if (height > outputHeight) {
    height = outputHeight;
    width = height * 4 / 3;
  }
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error("cannot open a window: " + what + ": " + SDL_GetError());
}

}  // namespace

SdlHost::SdlHost(std::unique_ptr<PrinterDevice> printer, std::unique_ptr<ScreenDumper> dumper)
    : InteractiveHost(std::move(printer), std::move(dumper)) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // Without this hint SDL would catch SIGINT and SIGTERM itself and turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("SDL");
  const SDL_Point size = startingSize();
  window_ = SDL_CreateWindow("J&K Calendar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) fail("window");
  SDL_SetWindowMinimumSize(window_, 320, 240);
  // No vsync: a present must not hold up the clock the program keeps.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) fail("renderer");
  texture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, W, H);
  if (!texture_) fail("texture");
  SDL_StartTextInput();
  beeper_ = std::make_unique<SdlBeeper>();
  redraw();
}

SdlHost::~SdlHost() {
  // The beeper goes first: its destructor still uses SDL's audio, which SDL_Quit shuts down.
  beeper_.reset();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlHost::show(const Screen& screen) {
  const ScreenPixels pixels = renderScreen(screen);
  if (pixels == shown_) return;
  shown_ = pixels;
  void* data = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &data, &pitch) != 0) return;
  for (int y = 0; y < H; ++y) {
    // The pitch counts bytes and may be more than four times W, so each row's start is computed in
    // bytes before the cast.
    auto* row = reinterpret_cast<Uint32*>(static_cast<char*>(data) + y * pitch);
    for (int x = 0; x < W; ++x) row[x] = pixels[y * W + x] ? Lit : Dark;
  }
  SDL_UnlockTexture(texture_);
  redraw();
}

void SdlHost::redraw() {
  int width = 0;
  int height = 0;
  // The size is asked for in pixels at each redraw, since on a high-density display it differs
  // from the window's own size.
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect picture = pictureRect(width, height);
  SDL_RenderCopy(renderer_, texture_, nullptr, &picture);
  SDL_RenderPresent(renderer_);
}

void SdlHost::pumpEvents(int timeoutMs) {
  SDL_Event event;
  // Only the first event is waited for; those already queued behind it are then handled without
  // waiting.
  if (!SDL_WaitEventTimeout(&event, timeoutMs)) return;
  handle(event);
  while (SDL_PollEvent(&event)) handle(event);
}

void SdlHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      requestClose();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // The texture still holds the last picture, so no new screen is needed from the program.
        redraw();
      }
      break;
    case SDL_KEYDOWN:
      handleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      // One text event can carry several characters, and each key it maps to is queued in order.
      for (Key key : mapTypedText(event.text.text)) queueKey(key);
      break;
    default:
      break;
  }
}

void SdlHost::handleKey(const SDL_KeyboardEvent& key) {
  const KeyPress press = mapSdlKey(key.keysym.sym, key.keysym.mod);
  switch (press.action) {
    case KeyPress::Action::Key:
      queueKey(press.key);
      break;
    case KeyPress::Action::Dump:
      // A key held down repeats, but makes only one dump.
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
  redraw();
}

}  // namespace jk
