#!/bin/sh
# Every C++ file is as clang-format leaves it (the checked-in .clang-format).
cd "$(dirname "$0")/.." || exit 2
if ! command -v clang-format >/dev/null 2>&1; then
  echo "formatting: skipped, clang-format is not installed (scripts/setup.sh installs it)"
  exit 77
fi
find src tests tools bench \( -name '*.h' -o -name '*.cpp' \) -print | sort |
  xargs clang-format --dry-run --Werror || {
  echo "formatting: run clang-format -i on the files above"
  exit 1
}
echo "formatting: ok"
