#pragma once
#include <cstddef>
#include <optional>

namespace jk {

// How many more bytes this process may take under its limits: those of its address space
// (ulimit -v) and of its data (ulimit -d), the smaller room of the two. None when neither is
// limited, or what the process holds cannot be read.
std::optional<std::size_t> memoryRoom();

}  // namespace jk
