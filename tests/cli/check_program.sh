#!/usr/bin/env bash
# The built program's command line as a user meets it: usage and version,
# refused options with status 2 and one line, Qt's own options still taken,
# the odds and the simulation on a machine without any display, Ctrl-C and
# SIGTERM in a long run, its threads under taskset and short of memory,
# plots refused before the run (links included) or written under the bytes
# given, messages in one line, the same texts with a plot under Portuguese
# settings, and the one clear line when the game finds no display.
# Usage: check_program.sh <program> <project version>
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -s KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs the program with no display at all; status in $status, output in
# $work/out and $work/err.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
    > "$work/out" 2> "$work/err" < /dev/null
  status=$?
}
lines() { wc -l < "$1"; }

# Usage and version: status 0, on standard output.
run "$program" --help
[ "$status" -eq 0 ] || fail "--help: status $status"
for option in --help --version --laboratorio --com-laboratorio --analise '--simular N' '--semente S' \
  '--formato json' '--formato csv' '--grafico FICHEIRO'; do
  grep -qF -- "$option" "$work/out" || fail "--help does not list $option"
done
run "$program" --version
[ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "tarvelo $version" ] ||
  fail "--version: status $status, printed '$(cat "$work/out")', expected 'tarvelo $version'"
run "$program" -style Fusion -reverse --version
[ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "tarvelo $version" ] || fail "Qt's options disturb --version"

# Refused: status 2, one line on the error output, nothing else.
refused=(
  "--desconhecida" "-x" "jogo" "--simular" "--simular 0" "--simular -3" "--simular abc"
  "--simular 1000000001" "--simular 10 --semente x" "--simular 10 --formato xml"
  "--simular 10 --grafico aula.jpg" "--analise --simular 10" "--laboratorio --simular 10"
  "--com-laboratorio --analise" "--com-laboratorio --laboratorio"
)
for line in "${refused[@]}"; do
  # shellcheck disable=SC2086 # each line is split into its words on purpose
  run "$program" $line
  [ "$status" -eq 2 ] || fail "'$line': status $status, expected 2"
  [ "$(lines "$work/err")" -eq 1 ] && [ ! -s "$work/out" ] ||
    fail "'$line': expected one line of error and no output, got: $(cat "$work/out" "$work/err")"
done

# The exact odds need no display, and write numbers as the user's settings do.
run env LC_ALL=pt_PT.UTF-8 "$program" --analise
[ "$status" -eq 0 ] && grep -q '^Vitória do 1º jogador: *0,480691790396835 (15084617728/31381059609)$' "$work/out" ||
  fail "--analise under Portuguese settings: status $status: $(cat "$work/out" "$work/err")"
run env LC_ALL=C "$program" --analise --formato json
[ "$status" -eq 0 ] && [ "$(lines "$work/out")" -eq 1 ] &&
  grep -q '^{"player1_win": "15084617728/31381059609", "player1_win_probability": 0.4806917903968346,' "$work/out" ||
  fail "--analise --formato json: status $status: $(cat "$work/out" "$work/err")"

# A full disk is a failure, not a success.
if [ -w /dev/full ]; then
  env -u DISPLAY "$program" --analise > /dev/full 2> "$work/err" < /dev/null
  status=$?
  [ "$status" -eq 1 ] && [ "$(lines "$work/err")" -eq 1 ] ||
    fail "--analise onto a full disk: status $status: $(cat "$work/err")"
fi

# The simulation: repeatable from its seed, silent on an error output that
# is not a terminal, and a plot without a display.
run "$program" --simular 300000 --semente 9
cp "$work/out" "$work/first"
[ "$status" -eq 0 ] && grep -q '^Simulação de 300000 partidas (semente 9)$' "$work/out" ||
  fail "--simular: status $status: $(cat "$work/out" "$work/err")"
[ ! -s "$work/err" ] || fail "--simular wrote to an error output that is no terminal: $(cat "$work/err")"
run "$program" --semente 9 --simular 300000
cmp -s "$work/first" "$work/out" || fail "the same seed gave different output"
run "$program" --simular 300000 --formato json
[ "$status" -eq 0 ] && grep -q '^{"matches": 300000, "seed": [0-9]*, ' "$work/out" ||
  fail "--simular --formato json: status $status: $(cat "$work/out" "$work/err")"
seed=$(sed -n 's/^{"matches": 300000, "seed": \([0-9]*\),.*/\1/p' "$work/out")
cp "$work/out" "$work/drawn"
run "$program" --simular 300000 --formato json --semente "$seed"
cmp -s "$work/drawn" "$work/out" || fail "the seed a run reports does not repeat it"
for picture in aula.png aula.svg; do
  run "$program" --simular 5000 --semente 1 --grafico "$work/$picture"
  [ "$status" -eq 0 ] && [ -s "$work/$picture" ] || fail "--grafico $picture: status $status: $(cat "$work/err")"
done
[ "$(head -c 4 "$work/aula.png" | od -An -tx1 | tr -d ' ')" = 89504e47 ] || fail "aula.png is not a PNG"
grep -q '<svg' "$work/aula.svg" || fail "aula.svg is not an SVG"
run "$program" --simular 5000 --grafico "$work/nao-existe/aula.png"
[ "$status" -eq 1 ] && [ "$(lines "$work/err")" -eq 1 ] || fail "an unwritable plot: status $status"
# A name that is not UTF-8 is written under its own bytes, not under one
# with U+FFFD in their place.
bad=$'bad\xff\xfe.svg'
run "$program" --simular 5000 --semente 1 --grafico "$work/$bad"
[ "$status" -eq 0 ] && [ -f "$work/$bad" ] && [ ! -L "$work/$bad" ] || fail "--grafico bad\\xff\\xfe.svg: status $status"
[ ! -e "$work/bad"$'\xef\xbf\xbd\xef\xbf\xbd'.svg ] || fail "the plot went under a name with U+FFFD"
# A disk that fills up under the plot: the program's own line only.
(trap '' XFSZ; ulimit -f 64; exec env -u DISPLAY -u WAYLAND_DISPLAY "$program" --simular 5000 --semente 1 \
  --grafico "$work/cheio.png") > "$work/out" 2> "$work/err" < /dev/null
status=$?
[ "$status" -eq 1 ] && [ "$(lines "$work/err")" -eq 1 ] && grep -q '^tarvelo: ' "$work/err" ||
  fail "a plot onto a full disk: status $status: $(cat "$work/err")"
[ -z "$(ls -A "$work" | grep -E '^(cheio\.png|\.tarvelo-)')" ] ||
  fail "a plot onto a full disk left a file behind"

# A value with a line break in it is shown escaped: the message stays one
# line.
refused_in_one_line() {
  local expected=$1
  shift
  run "$program" "$@"
  [ "$status" -eq "$expected" ] && [ "$(lines "$work/err")" -eq 1 ] && grep -qF '\n' "$work/err" ||
    fail "'${*//$'\n'/\\n}': status $status, expected $expected and one line: $(cat "$work/err")"
}
refused_in_one_line 2 --simular $'10\n'
refused_in_one_line 2 $'--x\ny'
refused_in_one_line 2 --simular 10 --formato $'json\n'
refused_in_one_line 1 --simular 10 --grafico "$work/nao"$'\n'"existe/aula.png"

# CSV for a spreadsheet: ";" between fields under a decimal comma, "," under
# a point, and the same run as the JSON report.
run env LC_ALL=pt_PT.UTF-8 "$program" --analise --formato csv
[ "$status" -eq 0 ] && [ "$(head -1 "$work/out")" = $'grandeza;valor;fração exata\r' ] &&
  grep -q $'^probabilidade de o 1º jogador ganhar;0,480691790396835;15084617728/31381059609\r$' "$work/out" ||
  fail "--analise --formato csv under Portuguese settings: status $status: $(cat "$work/out" "$work/err")"
run env LC_ALL=C "$program" --simular 5000 --semente 1 --formato json
json_wins=$(sed -n 's/.*"player1_wins": \([0-9]*\),.*/\1/p' "$work/out")
run env LC_ALL=C "$program" --simular 5000 --semente 1 --formato csv
[ "$status" -eq 0 ] && [ "$(head -1 "$work/out")" = $'grandeza,valor,fração exata\r' ] &&
  grep -q "^vitórias do 1º jogador,$json_wins," "$work/out" ||
  fail "--simular --formato csv: status $status, JSON wins '$json_wins': $(cat "$work/out" "$work/err")"

# A plot that cannot go where it is asked fails before the run: a billion
# matches would outlast the test. Whatever lies at the path stays as it was;
# a device node is made in the test's own folder (as root, so a fault harms
# nothing of the system's), a named pipe where the test may not make one.
mkdir "$work/pasta.png"
if mknod "$work/null" c 1 3 2>/dev/null; then special=c; else mkfifo "$work/null"; special=p; fi
ln -s "$work/null" "$work/ligacao.png"
cp -a "$work/null" "$work/no.png"
# A link is refused whatever it points to: a plain file, or nothing yet.
echo 'root:x:0:0' > "$work/passwd"
ln -s "$work/passwd" "$work/passwd.png"
ln -s "$work/alvo" "$work/solta.png"
long=$(printf 'a%.0s' $(seq 252)).png
for path in "$work/pasta.png" "$work/ligacao.png" "$work/no.png" "$work/passwd.png" "$work/solta.png" \
  "/proc/aula.png" "$work/$long"; do
  run "$program" --simular 1000000000 --grafico "$path"
  [ "$status" -eq 1 ] && [ "$(lines "$work/err")" -eq 1 ] && [ ! -s "$work/out" ] ||
    fail "--grafico ${path:0:60}: status $status: $(cat "$work/out" "$work/err")"
done
[ -d "$work/pasta.png" ] || fail "the folder pasta.png was replaced"
[ -L "$work/ligacao.png" ] && [ "$(stat -c %F "$work/null")" = "$(stat -c %F "$work/no.png")" ] &&
  { [ $special = p ] && [ -p "$work/null" ] || [ -c "$work/null" ]; } ||
  fail "the link or the node a plot was refused for was changed"
[ ! -e "$work/$long" ] || fail "a name over 255 bytes was made"
[ -L "$work/passwd.png" ] && [ "$(cat "$work/passwd")" = 'root:x:0:0' ] ||
  fail "a plot through a link replaced the file it points to"
[ -L "$work/solta.png" ] && [ ! -e "$work/alvo" ] || fail "a plot through a dangling link made its target"

# Under Portuguese settings a plot changes nothing in the texts, and Qt's
# own start-up says nothing on the error output.
for format in texto json; do
  options=(--simular 3 --semente 7)
  [ $format = json ] && options+=(--formato json)
  run env LC_ALL=pt_PT.UTF-8 LANG=pt_PT.UTF-8 "$program" "${options[@]}"
  cp "$work/out" "$work/plain"
  run env -u XDG_RUNTIME_DIR LC_ALL=pt_PT.UTF-8 LANG=pt_PT.UTF-8 "$program" "${options[@]}" --grafico "$work/pt.png"
  [ "$status" -eq 0 ] && cmp -s "$work/plain" "$work/out" ||
    fail "a plot under Portuguese settings changed the $format: $(diff "$work/plain" "$work/out")"
  [ ! -s "$work/err" ] || fail "a plot wrote to the error output: $(cat "$work/err")"
done

# Waits until the process has its handler for the signal installed (the
# signal's bit in SigCgt); fails if it ends first.
wait_for_handler() {
  local process=$1 signal=$2 mask
  for _ in $(seq 300); do
    mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$process/status" 2>/dev/null)
    [ -n "$mask" ] && (( (16#$mask >> (signal - 1)) & 1 )) && return 0
    kill -0 "$process" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Ctrl-C or SIGTERM in a run far too long to finish: status 128 + the
# signal (130, 143), no results, one line.
for stop in INT:2:130 TERM:15:143; do
  IFS=: read -r name number expected <<<"$stop"
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --simular 1000000000 > "$work/out" 2> "$work/err" < /dev/null &
  pid=$!
  wait_for_handler "$pid" "$number" || fail "SIG$name: the simulation never caught it"
  kill -s "$name" "$pid"
  wait "$pid"
  status=$?
  pid=
  [ "$status" -eq "$expected" ] || fail "SIG$name: status $status, expected $expected"
  [ ! -s "$work/out" ] && [ "$(lines "$work/err")" -eq 1 ] || fail "SIG$name left: $(cat "$work/out" "$work/err")"
done

# Pinned to one processor, the simulation starts one worker beside its main
# thread, however many processors the machine has.
taskset -c 0 env -u DISPLAY -u WAYLAND_DISPLAY "$program" --simular 1000000000 > /dev/null 2>&1 < /dev/null &
pid=$!
if wait_for_handler "$pid" 2; then
  most=0
  for _ in $(seq 10); do
    threads=$(awk '/^Threads:/ { print $2 }' "/proc/$pid/status")
    [ "$threads" -gt "$most" ] && most=$threads
    sleep 0.05
  done
  [ "$most" -eq 2 ] || fail "under taskset -c 0 the simulation ran $most threads, expected 2"
else
  fail "under taskset -c 0 the simulation ended before it began"
fi
kill -s KILL "$pid"
wait "$pid" 2>/dev/null
pid=

# Short of memory for all its threads, the simulation runs on those it
# could start, its caller's at least: the same numbers, never an abort. The
# sanitizers' own shadow memory needs more than the limit leaves.
if ! ldd "$program" | grep -q libasan; then
  run "$program" --simular 1000000 --semente 1
  cp "$work/out" "$work/all-threads"
  (ulimit -v 200000; exec env -u DISPLAY -u WAYLAND_DISPLAY "$program" --simular 1000000 --semente 1) \
    > "$work/out" 2> "$work/err" < /dev/null
  status=$?
  [ "$status" -eq 0 ] && cmp -s "$work/all-threads" "$work/out" ||
    fail "a simulation short of memory for its threads: status $status: $(cat "$work/err")"
fi

# The game, the lab or both with no display, or with one that cannot be reached:
# one clear line and status 1 instead of Qt's abort.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done
for window in "" --laboratorio --com-laboratorio; do
  for where in "" ":$free_display"; do
    # shellcheck disable=SC2086 # no option at all for the game
    if [ -z "$where" ]; then run "$program" $window; else run env DISPLAY="$where" "$program" $window; fi
    [ "$status" -eq 1 ] || fail "'$window' on display '$where': status $status, expected 1"
    [ "$(lines "$work/err")" -eq 1 ] && grep -q 'não foi possível abrir nenhum ecrã gráfico' "$work/err" ||
      fail "'$window' on display '$where': expected the one line, got: $(cat "$work/err")"
  done
done

# Asked for the platform plugin's debug output, Qt's own messages follow
# the one line, so that a display that could not be opened can be told why.
run env DISPLAY=":$free_display" QT_LOGGING_RULES='qt.qpa.xcb.debug=true' "$program"
[ "$status" -eq 1 ] || fail "no display, with Qt's debug output asked for: status $status, expected 1"
head -n 1 "$work/err" | grep -q 'não foi possível abrir nenhum ecrã gráfico' &&
  grep -q "could not connect to display :$free_display" "$work/err" ||
  fail "no display, with Qt's debug output asked for: expected the line, then Qt's, got: $(cat "$work/err")"

# A display Qt cannot open for another reason (here a platform plugin that
# does not exist) is not reported as a missing display: Qt's reason follows.
run env DISPLAY=":$free_display" QT_QPA_PLATFORM=no-such-plugin "$program"
[ "$status" -eq 1 ] || fail "an unknown platform plugin: status $status, expected 1"
grep -q 'o Qt não conseguiu abrir o ecrã gráfico' "$work/err" && grep -q 'no-such-plugin' "$work/err" &&
  ! grep -q 'veja DISPLAY' "$work/err" ||
  fail "an unknown platform plugin: expected Qt's own reason, got: $(cat "$work/err")"

# Qt's own options still reach the game: it starts offscreen and stays up
# until it is told to end.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform offscreen -reverse -style Fusion \
  > "$work/out" 2> "$work/err" < /dev/null &
pid=$!
# The game catches SIGTERM once it is up.
wait_for_handler "$pid" 15
sleep 1
if kill -0 "$pid" 2>/dev/null; then
  kill -s TERM "$pid"
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "the game with Qt's options ended with status $status after SIGTERM"
else
  wait "$pid"
  fail "the game with Qt's options ended by itself with status $?: $(cat "$work/err")"
fi
pid=

[ "$failures" -eq 0 ] || exit 1
echo "all command-line checks passed"
