#!/bin/sh
# Every test of the build folder $1 carries one of the suite's labels (tests/CMakeLists.txt), so
# that `make check` (ctest -L fast) and the other parts of the suite leave none out by accident.
# A test without one is named.
cd "${1:?usage: check_labels.sh BUILD_FOLDER}" || exit 2
unlabelled=$(ctest -N -LE '^(fast|slow|browser|x11|fuzz)$' | sed -n 's/^ *Test *#[0-9]*: //p')
if [ -n "$unlabelled" ]; then
  echo "labels: these tests carry none of fast, slow, browser, x11 or fuzz:"
  echo "$unlabelled"
  exit 1
fi
echo "labels: every test carries one"
