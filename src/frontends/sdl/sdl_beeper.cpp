#include "frontends/sdl/sdl_beeper.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace jk {

namespace {

constexpr std::int16_t Loudness = 6000;
constexpr Uint32 MostDrainMilliseconds = 1000;
// What the device still holds once the queue is empty (1024 samples), and some to spare.
constexpr Uint32 TailMilliseconds = 150;

// Keeps standard error quiet while the audio device is looked for: on a machine without one the
// sound library writes a page of its own complaints there, and no sound is not worth a word.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

std::vector<std::int16_t> beepTone(int sampleRate) {
  const auto count = static_cast<std::size_t>(std::lround(SdlBeeper::Seconds * sampleRate));
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double phase = std::fmod(static_cast<double>(i) * SdlBeeper::Frequency / sampleRate, 1.0);
    samples[i] = phase < 0.5 ? Loudness : static_cast<std::int16_t>(-Loudness);
  }
  return samples;
}

SdlBeeper::SdlBeeper() : tone_(beepTone(SampleRate)) {}

bool SdlBeeper::open() {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = SampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlBeeper::close() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

SdlBeeper::~SdlBeeper() {
  if (device_ == 0) return;
  // A beep given just before the end is still heard.
  const Uint32 start = SDL_GetTicks();
  while (SDL_GetQueuedAudioSize(device_) > 0 && SDL_GetTicks() - start < MostDrainMilliseconds) {
    SDL_Delay(10);
  }
  close();
}

void SdlBeeper::beep() {
  if (device_ == 0 && !open()) return;
  SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(std::int16_t)));
  const Uint32 queuedMs = SDL_GetQueuedAudioSize(device_) * 1000 /
                          static_cast<Uint32>(SampleRate * sizeof(std::int16_t));
  closeAt_ = SDL_GetTicks() + queuedMs + TailMilliseconds;
}

int SdlBeeper::millisecondsToClose() const {
  if (device_ == 0) return -1;
  const auto left = static_cast<Sint32>(closeAt_ - SDL_GetTicks());
  return left > 0 ? left : 1;
}

void SdlBeeper::closeWhenDone() {
  if (device_ == 0 || !SDL_TICKS_PASSED(SDL_GetTicks(), closeAt_)) return;
  if (SDL_GetQueuedAudioSize(device_) > 0) {
    closeAt_ = SDL_GetTicks() + TailMilliseconds;  // the device plays slower than it should
    return;
  }
  close();
}

}  // namespace jk
