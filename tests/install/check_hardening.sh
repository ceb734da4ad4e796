#!/usr/bin/env bash
# Every program the build makes is hardened as Debian builds its own: no
# library search path of its own (an empty entry would be the current
# directory), position-independent, relocations read-only and bound at
# start-up, the stack protector in; and, where the build is optimised and
# not sanitized, every source compiled with the fortified string functions.
# A program shows no trace of the last when each call's size is proven safe
# at compile time, so it is read from the compile commands instead.
# Usage: check_hardening.sh <file listing the programs> [compile_commands.json]
set -euo pipefail
# readelf's headings are read back, and a user's locale translates them.
export LC_ALL=C
list=$1 commands=${2:-}

failures=0
fail() { echo "FAIL: $1: $2" >&2; failures=$((failures + 1)); }

checked=0
while IFS= read -r program; do
  [ -n "$program" ] || continue
  [ -f "$program" ] || { fail "$program" "not built"; continue; }
  checked=$((checked + 1))
  dynamic=$(readelf -dW "$program")
  if grep -Eq '\((RPATH|RUNPATH)\)' <<<"$dynamic"; then
    fail "$program" "has a library search path: $(grep -E '\((RPATH|RUNPATH)\)' <<<"$dynamic")"
  fi
  readelf -hW "$program" | grep -Eq '^ *Type: +DYN' || fail "$program" "is not position-independent"
  grep -Eq '\(FLAGS_1\).*\bPIE\b' <<<"$dynamic" || fail "$program" "is a library, not a PIE program"
  readelf -lW "$program" | grep -q GNU_RELRO || fail "$program" "has no read-only relocations (-z relro)"
  grep -Eq '\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic" \
    || fail "$program" "binds lazily (no -z now)"
  symbols=$(readelf --dyn-syms -W "$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')
  grep -qx '__stack_chk_fail' <<<"$symbols" || fail "$program" "has no stack protector"
done < "$list"

[ "$checked" -gt 0 ] || { echo "FAIL: $list names no program" >&2; exit 1; }

compiles=0
if [ -n "$commands" ]; then
  while IFS= read -r command; do
    compiles=$((compiles + 1))
    grep -q -- '-D_FORTIFY_SOURCE=2' <<<"$command" \
      || fail "$(grep -Eo -- '-c [^ ]+' <<<"$command")" "compiled without -D_FORTIFY_SOURCE=2"
  done < <(grep -E '^ *"command":' "$commands")
  [ "$compiles" -gt 0 ] || { echo "FAIL: $commands lists no compile" >&2; exit 1; }
fi

[ "$failures" -eq 0 ] || exit 1
echo "$checked programs hardened; $compiles compiles checked for fortified functions"
