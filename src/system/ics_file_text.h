#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace jk {

// An iCalendar file that cannot be used: unreadable, broken, or the iCalendar module missing.
// The text is one line naming the file and the cause.
class IcsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Larger than any calendar a person keeps; a file past it is refused rather than read on and on.
inline constexpr std::size_t MaxIcsFileBytes = 64u << 20;
// How long a pipe may stay silent before the reader gives up on it: before its first byte (a
// FIFO that no program writes to is refused in this time, rather than waited on for ever), and
// between two pieces.
inline constexpr int IcsPipeFirstByteMs = 1800;
inline constexpr int IcsPipeSilenceMs = 30000;

// The bytes of an iCalendar file, `shown` naming it in a refusal: a plain file or a pipe
// (`<(...)`, /dev/stdin); a folder or a device is refused at once. Throws IcsError.
std::string icsFileText(const std::string& path, const std::string& shown);

}  // namespace jk
