#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace jk {

// The beep through the audio device: an 800 Hz square tone of 0.247 s, queued so that it sounds
// while the program goes on and successive beeps follow one another. Without an audio device the
// beep is silent.
class SdlBeeper {
 public:
  static constexpr int SampleRate = 44100;
  static constexpr double Frequency = 800;
  static constexpr double Seconds = 0.247;

  SdlBeeper();
  ~SdlBeeper();
  SdlBeeper(const SdlBeeper&) = delete;
  SdlBeeper& operator=(const SdlBeeper&) = delete;

  void beep();

 private:
  SDL_AudioDeviceID device_ = 0;
  std::vector<std::int16_t> tone_;
};

// One beep's samples at the rate given.
std::vector<std::int16_t> beepTone(int sampleRate);

}  // namespace jk
