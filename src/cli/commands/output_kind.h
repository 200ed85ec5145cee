#pragma once
#include <string>

namespace jk {

enum class OutputKind { Pdf, Text, Png, Other };

// What an output file is, by the ending of its name (in any case).
OutputKind outputKind(const std::string& path);

}  // namespace jk
