#!/usr/bin/env bash
# The program keeps running once started, and ends with status 0 when the
# session sends it SIGTERM, SIGINT or SIGHUP (a closed terminal, a logout).
# Usage: check_termination.sh <program>   (run with QT_QPA_PLATFORM=offscreen)
set -uo pipefail
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

fail() { echo "FAIL: $*" >&2; echo "--- program output:" >&2; cat "$log" >&2; exit 1; }

# Retries a check for up to 10 s, so that a slow machine only makes the test
# slower and a program that never gets there fails it instead of hanging it.
within_10s() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

running() { kill -0 "$1" 2>/dev/null; }
ended() { ! running "$1"; }

# Signal n is bit n-1 of the mask of caught signals; SIGHUP is 1, SIGINT 2,
# SIGTERM 15. Only once the process is the program: the shell that forked
# it has handlers of its own until it runs the program.
program_file=$(readlink -f "$program")
catches_hup_int_and_term() {
  local mask
  [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$program_file" ] || return 1
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)
  [ -n "$mask" ] && (( (16#$mask >> 0) & 1 && (16#$mask >> 1) & 1 && (16#$mask >> 14) & 1 ))
}

settled() { catches_hup_int_and_term "$1" || ended "$1"; }

for signal in TERM INT HUP; do
  "$program" > "$log" 2>&1 &
  pid=$!
  # Signalled before its handlers are in place, the program would simply be
  # killed, which says nothing about how it ends.
  within_10s settled "$pid"
  if ended "$pid"; then
    wait "$pid"
    fail "the program ended by itself with status $? before SIG$signal was sent"
  fi
  if ! catches_hup_int_and_term "$pid"; then
    kill -s KILL "$pid"; wait "$pid"
    fail "the program does not handle SIGTERM, SIGINT and SIGHUP (is QuitOnTerminationSignals called?)"
  fi
  # A start-up fault may strike only once the windows are up.
  sleep 2
  if ended "$pid"; then
    wait "$pid"
    fail "the program ended by itself with status $? shortly after starting"
  fi
  kill -s "$signal" "$pid"
  if ! within_10s ended "$pid"; then
    kill -s KILL "$pid"; wait "$pid"
    fail "the program was still running 10 s after SIG$signal"
  fi
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "after SIG$signal the program ended with status $status"
  echo "SIG$signal: ended with status 0"
done
