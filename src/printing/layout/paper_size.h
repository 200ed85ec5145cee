#pragma once
#include <optional>
#include <string_view>

namespace jk {

// The sheets a printout is laid out for.
enum class PaperSize { Letter, A4 };

// A sheet held upright, in points (72 to the inch).
struct PaperDimensions {
  double width;
  double height;
};

PaperDimensions paperDimensions(PaperSize paper);

// "letter" or "a4", in any case, as --paper and the system's paper settings name them; nothing for
// any other name.
std::optional<PaperSize> paperNamed(std::string_view name);
std::string_view paperName(PaperSize paper);

}  // namespace jk
