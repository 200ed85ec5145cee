#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (the tests drive the window on a
# private X server and the terminal in tmux), only those that are missing. `setup.sh bench` adds
# what the whole-process comparisons in bench/ measure against; `setup.sh deb` what `make deb` packs
# with.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
          # The web page (emscripten, with the node modules its tools use) and its browser tests.
          emscripten node-acorn chromium chromium-driver python3-selenium
          libsdl2-dev libx11-dev libncurses-dev libcairo2-dev fonts-dejavu-core
          # iCalendar files (the module), the time zones they name, and a second reader for the tests.
          libical-dev tzdata python3-icalendar
          man-db desktop-file-utils bash-completion tmux poppler-utils cups printer-driver-cups-pdf clang
          libclang-rt-dev clang-format xvfb xdotool x11-utils strace util-linux
          # Terminals that show images (sixel, kitty's protocol) and screenshots of them.
          xterm kitty libgl1-mesa-dri imagemagick
          # The package's check: dpkg-shlibdeps for its Depends, lintian, the software centre's
          # validator and a second reader of the man page.
          dpkg-dev file lintian appstream mandoc)
# npm fetches the web page's ical.js; a Node.js installed otherwise may bring its own npm.
command -v npm >/dev/null || packages+=(npm)
case "${1:-}" in
  bench) packages+=(hyperfine ncal pcal) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    sudo=()
  else
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The web page's one package from the npm registry (ical.js), as its lockfile pins it; installed
# again only when the lockfile changes.
web="$(cd "$(dirname "$0")/.." && pwd)/src/frontends/web"
if ! cmp -s "$web/package-lock.json" "$web/node_modules/.jkcal-lock"; then
  echo "Installing the web page's npm packages (src/frontends/web/package-lock.json)"
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$web/package-lock.json" "$web/node_modules/.jkcal-lock"
fi
