#!/usr/bin/env bash
# Debian's own checker finds no error and no warning in the built package.
# Its informational notes are printed for the reader; the ones the package
# keeps are listed, with the reason, in the README.
# Usage: check_lintian.sh <folder holding the one .deb>
set -euo pipefail
folder=$1

debs=("$folder"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one .deb in $folder" >&2; exit 1; }

# Exits non-zero on the first error or warning; the notes only print.
lintian --fail-on error,warning --display-info --pedantic "${debs[0]}"
echo "lintian: no error and no warning"
