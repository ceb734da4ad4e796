#!/usr/bin/env bash
# The menu entry passes the freedesktop validator and starts the program that
# the package installs, by its whole path: a desktop session's search path
# need not hold the games' folder.
# Usage: check_desktop_entry.sh <entry.desktop> <installed program's path>
set -euo pipefail
entry=$1 program=$2

desktop-file-validate "$entry"

exec_line=$(grep -E '^Exec=' "$entry")
if [ "$exec_line" != "Exec=$program" ]; then
  echo "FAIL: the entry runs '${exec_line#Exec=}', the build installs '$program'" >&2
  exit 1
fi
echo "desktop entry valid"
