#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "occasions/occasion_format.h"
#include "platform/failure.h"

// For the page's import: why the program would refuse these bytes as a month file, as a malloc'd
// text for the page to free, or null when they read as one.
extern "C" EMSCRIPTEN_KEEPALIVE char* jkcalOccasionFileProblem(const char* bytes, int length) {
  try {
    jk::readOccasionFields(std::string_view(bytes, static_cast<std::size_t>(length)));
    return nullptr;
  } catch (const jk::PlatformFailure& failure) {
    char* text = static_cast<char*>(std::malloc(std::strlen(failure.what()) + 1));
    if (text) std::strcpy(text, failure.what());
    return text;
  }
}
