#pragma once
#include <filesystem>
#include <string_view>

namespace jk {

// Replaces the file with exactly these bytes, or leaves everything as it was: the bytes go to a
// new file in the same folder, reach the disk, and only then take the file's name. Throws
// CommandError naming the file when it cannot be written.
void writeOutputFile(const std::filesystem::path& path, std::string_view bytes);

// Writes the bytes to standard output; throws CommandError when they cannot all be written.
void writeStandardOutput(std::string_view bytes);

}  // namespace jk
