#!/usr/bin/env bash
# Builds the web page with Debian's emscripten into DIR/site (default: build-web/site):
# index.html, its style sheet and script modules, the manifest, icons and service worker, and the
# program as jkcal.js + jkcal.wasm.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web}
if ! command -v emcmake >/dev/null; then
  echo "emscripten is not installed (scripts/setup.sh installs it)" >&2
  exit 77
fi
# Debian's emscripten runs its JavaScript tools with the system's node modules (acorn).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# The page's icons are drawn by the native make_icons tool (MAKE_ICONS, or the one in build/).
icons=${MAKE_ICONS:-}
if [ -z "$icons" ] && [ -x "$root/build/make_icons" ]; then
  icons=$root/build/make_icons
fi
if [ -n "$icons" ]; then
  icons=$(cd "$(dirname "$icons")" && pwd)/$(basename "$icons")
fi
if [ ! -f "$out/build.ninja" ]; then
  emcmake cmake -S "$root/src/frontends/web" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DJKCAL_MAKE_ICONS=$icons" >/dev/null
elif [ -n "$icons" ]; then
  cmake -S "$root/src/frontends/web" -B "$out" "-DJKCAL_MAKE_ICONS=$icons" >/dev/null
fi
cmake --build "$out" -j "${JOBS:-$(nproc)}"
echo "web page: $out/site/index.html"
