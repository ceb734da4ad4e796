#!/usr/bin/env bash
# The menu entry passes the freedesktop validator, starts the program that
# the package installs, by its whole path (a desktop session's search path
# need not hold the games' folder), and its lab as an action, and gives each
# text a desktop shows or searches in English with its Portuguese
# translation beside it.
# Usage: check_desktop_entry.sh <entry.desktop> <installed program's path>
set -euo pipefail
entry=$1 program=$2

desktop-file-validate "$entry"

# The first Exec= is the program's own, the next the lab's action.
exec_lines=$(grep -E '^Exec=' "$entry")
expected="Exec=$program
Exec=$program --laboratorio"
if [ "$exec_lines" != "$expected" ]; then
  echo "FAIL: the entry runs '$exec_lines', expected '$expected'" >&2
  exit 1
fi
if ! grep -qx 'Actions=laboratorio;' "$entry" || ! grep -qx 'Name\[pt\]=O jogo é justo?' "$entry"; then
  echo "FAIL: the entry lacks its action \"O jogo é justo?\"" >&2
  exit 1
fi
for key in GenericName Comment Keywords; do
  grep -q "^$key=" "$entry" || { echo "FAIL: the entry has no $key" >&2; exit 1; }
  grep -q "^$key\[pt\]=" "$entry" || { echo "FAIL: the entry's $key has no Portuguese translation" >&2; exit 1; }
done
echo "desktop entry valid"
