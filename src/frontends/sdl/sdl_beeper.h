#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace jk {

// The beep through the audio device: an 800 Hz square tone of 0.247 s, queued so that it sounds
// while the program goes on and successive beeps follow one another. Without an audio device the
// beep is silent. The device is open only while beeps sound: an open one keeps the sound system
// (and its threads) awake.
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
  // Milliseconds until the device may be closed, or -1 when it is closed.
  int millisecondsToClose() const;
  // Closes the device once the beeps queued have sounded.
  void closeWhenDone();

 private:
  bool open();
  void close();

  SDL_AudioDeviceID device_ = 0;
  Uint32 closeAt_ = 0;  // in SDL's milliseconds
  std::vector<std::int16_t> tone_;
};

// One beep's samples at the rate given.
std::vector<std::int16_t> beepTone(int sampleRate);

}  // namespace jk
