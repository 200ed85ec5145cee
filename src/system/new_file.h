#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "system/system_calls.h"

namespace jk {

// stem-NNN.ext: the name of the nth file of a numbered series (three digits at least).
std::string numberedFileName(std::string_view stem, int n, std::string_view extension);

// Writes the bytes into a file of the folder that did not exist before: stem-001.ext,
// stem-002.ext, ... (created exclusively, so an existing file is never overwritten). Returns the
// path; throws PlatformFailure when the folder cannot take the file (a partial file is removed).
// The file is made through `calls` (the real ones when none are given).
std::filesystem::path writeNewFile(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view extension, std::string_view bytes,
                                   SystemCalls* calls = nullptr);

}  // namespace jk
