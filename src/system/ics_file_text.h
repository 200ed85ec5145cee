#pragma once
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "system/ics_text_pieces.h"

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

// The text of an iCalendar file, `shown` naming it in a refusal. A plain file is read a piece
// at a time, from its beginning again at each restart, so that it is never held whole; a pipe
// (`<(...)`, /dev/stdin), which can be read only once, is read whole when the file is opened.
// A folder or a device is refused at once, and so is a file that reading could not hold in the
// room the memory limits (ulimit) leave. The constructor throws IcsError; a failure while
// reading on ends the text and is kept for failure().
class IcsFileText final : public IcsTextPieces {
 public:
  IcsFileText(const std::string& path, const std::string& shown);
  ~IcsFileText() override;
  IcsFileText(const IcsFileText&) = delete;
  IcsFileText& operator=(const IcsFileText&) = delete;

  void restart() override;
  bool next(std::string& text) override;
  // Why the text ended before the file did ("cannot read FILE: ..."), or empty.
  const std::string& failure() const { return failure_; }

 private:
  void fail(const std::string& why);

  std::string shown_;
  int fd_ = -1;
  std::size_t read_ = 0;  // the bytes of a plain file read since the last restart
  std::string pipeText_;
  std::optional<IcsTextInMemory> pipe_;
  std::string failure_;
};

}  // namespace jk
