#!/usr/bin/env bash
# The menu entry passes the freedesktop validator, starts the program that
# the package installs, by its whole path (a desktop session's search path
# need not hold the games' folder), and gives each text a desktop shows or
# searches in English with its Portuguese translation beside it.
# Usage: check_desktop_entry.sh <entry.desktop> <installed program's path>
set -euo pipefail
entry=$1 program=$2

desktop-file-validate "$entry"

exec_line=$(grep -E '^Exec=' "$entry")
if [ "$exec_line" != "Exec=$program" ]; then
  echo "FAIL: the entry runs '${exec_line#Exec=}', the build installs '$program'" >&2
  exit 1
fi
for key in GenericName Comment Keywords; do
  grep -q "^$key=" "$entry" || { echo "FAIL: the entry has no $key" >&2; exit 1; }
  grep -q "^$key\[pt\]=" "$entry" || { echo "FAIL: the entry's $key has no Portuguese translation" >&2; exit 1; }
done
echo "desktop entry valid"
