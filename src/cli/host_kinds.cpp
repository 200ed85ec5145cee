#include "cli/host_kinds.h"

#include <iterator>

#include "cli/interactive_hosts.h"
#include "cli/name_list.h"
#include "frontends/headless/scripted_host.h"

namespace jk {

namespace {

// The web page is this program built for a browser (src/frontends/web), a build of its own that
// the installed program does not carry; from the command line it can only be pointed at.
RunEnd pointAtTheWebPage(const Options&) {
  throw UsageError(
      "the web host is a separate build for a browser, not part of this program: in the "
      "source, 'make web' builds the page and 'make serve' serves it");
}

constexpr HostKind HostKinds[] = {
    {"sdl", runInWindow},
    {"terminal", runInTerminal},
    {"headless", runHeadless},
    {"web", pointAtTheWebPage},
};

}  // namespace

std::span<const HostKind> hostKinds() {
  return HostKinds;
}

std::string hostKindNames() {
  std::vector<std::string_view> names;
  for (const HostKind& kind : HostKinds) names.push_back(kind.name);
  return nameList(names, "or");
}

const HostKind* findHostKind(std::string_view name) {
  for (const HostKind& kind : HostKinds) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

RunEnd runOnChosenHost(const Options& options) {
  if (options.host.empty()) return runInWindowOrTerminal(options);
  return findHostKind(options.host)->run(options);
}

}  // namespace jk
