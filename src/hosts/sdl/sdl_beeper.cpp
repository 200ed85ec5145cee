/*
 * Sounds the beep as a square wave that is computed once and queued to an SDL audio device at each
 * call. A device_ of 0 stands for no sound, and beep and the destructor then return at once.
 */
#include "hosts/sdl/sdl_beeper.h"

#include <cmath>

namespace jk {

namespace {

constexpr std::int16_t Loudness = 6000;
constexpr Uint32 MostDrainMilliseconds = 1000;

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

SdlBeeper::SdlBeeper() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = SampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // Undone here because the destructor returns early when there is no device.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  tone_ = beepTone(SampleRate);
  SDL_PauseAudioDevice(device_, 0);
}

SdlBeeper::~SdlBeeper() {
  if (device_ == 0) return;
  // A beep given just before the end is still heard.
  const Uint32 start = SDL_GetTicks();
  // The wait is bounded, so a device that stops playing cannot hold up the program's end for more
  // than about a second.
  while (SDL_GetQueuedAudioSize(device_) > 0 && SDL_GetTicks() - start < MostDrainMilliseconds) {
    SDL_Delay(10);
  }
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlBeeper::beep() {
  if (device_ == 0) return;
  SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(std::int16_t)));
}

}  // namespace jk
