#pragma once
#include <optional>
#include <string_view>

#include "printing/layout/paper_size.h"

namespace jk {

// The paper of a locale by the territory in its name (en_US.UTF-8, fr_CA): Letter in the
// Americas' Letter countries and the Philippines, A4 elsewhere; nothing for C, POSIX and a name
// without a territory. A browser's language (en-US) is named the same way, with a hyphen.
std::optional<PaperSize> paperOfLocaleName(std::string_view locale);

}  // namespace jk
