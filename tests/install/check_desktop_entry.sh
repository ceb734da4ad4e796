#!/usr/bin/env bash
# The menu entry passes the freedesktop validator, starts the program that
# the package installs, by its whole path (a desktop session's search path
# need not hold the games' folder), its lab alone and the game with the lab
# beside it as actions, and gives each text a desktop shows or searches in
# English with its Portuguese translation beside it.
# Usage: check_desktop_entry.sh <entry.desktop> <installed program's path>
set -euo pipefail
entry=$1 program=$2

desktop-file-validate "$entry"

# The first Exec= is the program's own, the next the actions'.
exec_lines=$(grep -E '^Exec=' "$entry")
expected="Exec=$program
Exec=$program --laboratorio
Exec=$program --com-laboratorio"
if [ "$exec_lines" != "$expected" ]; then
  echo "FAIL: the entry runs '$exec_lines', expected '$expected'" >&2
  exit 1
fi
if ! grep -qx 'Actions=laboratorio;com-laboratorio;' "$entry" || ! grep -qx 'Name\[pt\]=O jogo é justo?' "$entry" ||
  ! grep -qx 'Name\[pt\]=Jogar com o laboratório ao lado' "$entry"; then
  echo "FAIL: the entry lacks its actions \"O jogo é justo?\" and \"Jogar com o laboratório ao lado\"" >&2
  exit 1
fi
for key in GenericName Comment Keywords; do
  grep -q "^$key=" "$entry" || { echo "FAIL: the entry has no $key" >&2; exit 1; }
  grep -q "^$key\[pt\]=" "$entry" || { echo "FAIL: the entry's $key has no Portuguese translation" >&2; exit 1; }
done
echo "desktop entry valid"
