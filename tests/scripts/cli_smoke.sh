#!/bin/sh
set -e
"$1" --help | grep -q "Usage: jkcal"
