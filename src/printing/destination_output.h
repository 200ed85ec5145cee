#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/failure.h"
#include "printing/destination_wait.h"

namespace jk {

// The reader of a pipe, FIFO or device closed its end before the job was through.
class DestinationClosed : public PlatformFailure {
 public:
  using PlatformFailure::PlatformFailure;
};

// Writes all of `bytes` to a destination opened without blocking (a file, a device, a FIFO, the
// spooler's input), waiting while it takes nothing. A reader that has closed its end is a printer
// failure (DestinationClosed), never a signal that ends the process. `taken` counts the bytes the
// destination has accepted in the job so far; `name` names it in a failure.
void writeToDestination(int fd, std::string_view bytes, DestinationWait& wait, std::int64_t& taken,
                        const std::string& name);

// For a pipe or FIFO: waits until its reader has read every byte written, since the bytes a
// reader never takes are lost when it closes its end (a DestinationClosed failure). `taken`
// counts the bytes written in the job. Anything else is left at once.
void waitUntilRead(int fd, DestinationWait& wait, std::int64_t taken);

// "1,024": a byte count as the messages show it.
std::string groupedNumber(std::int64_t n);

}  // namespace jk
