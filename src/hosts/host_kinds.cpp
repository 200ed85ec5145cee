/*
 * Looks hosts up by name in one fixed table and runs the chosen one; with no name in the options,
 * runInWindowOrTerminal() decides.
 */
#include "hosts/host_kinds.h"

#include <iterator>

#include "hosts/headless/scripted_host.h"
#include "hosts/interactive_hosts.h"

namespace jk {

namespace {

constexpr HostKind HostKinds[] = {
    {"sdl", runInWindow},
    {"terminal", runInTerminal},
    {"headless", runHeadless},
};

}  // namespace

std::span<const HostKind> hostKinds() {
  return HostKinds;
}

// The result points into the static table, so it stays valid for the whole run.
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
