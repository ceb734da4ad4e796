#!/usr/bin/env bash
# The command line in each language: English under English settings or
# --lingua en, Portuguese under Portuguese ones, under the C locale and
# where nothing matches; numbers with the region's separator whatever the
# language; and, in the marked pseudo-language, no word of the usage, the
# reports or the CSV that did not come from the catalogue.
# Usage: check_languages.sh <program>
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs the program under the settings given first (VAR=value ...), with
# no other language setting; output in $work/out and $work/err.
run() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" > "$work/raw" 2> "$work/err" < /dev/null
  status=$?
  # The CSV ends its lines as spreadsheets expect, with a carriage return.
  tr -d '\r' < "$work/raw" > "$work/out"
}
expect_line() { # <what> <file> <exact line>
  grep -qxF -- "$3" "$2" || fail "$1: no line '$3' in: $(head -3 "$2")"
}

run LANG=en_US.UTF-8 "$program" --help
expect_line "English --help" "$work/out" "Usage: tarvelo [option...]"
grep -q "Utilização\|Opções\|simulação" "$work/out" && fail "English --help keeps Portuguese: $(grep -m1 'ção' "$work/out")"

run LANG=en_US.UTF-8 "$program" --analise
expect_line "English --analise" "$work/out" "Exact probabilities of a match (30 chips and the reserve)"
expect_line "English --analise" "$work/out" \
  "1st player wins:                          0.480691790396835 (15084617728/31381059609)"

run LANG=en_US.UTF-8 "$program" --simular 200 --semente 2026 --formato csv
# The CSV opens with its byte-order mark.
expect_line "English CSV" "$work/out" $'\xef\xbb\xbfquantity,value,exact fraction'
expect_line "English CSV" "$work/out" "throws,exact probability,exact fraction,simulated matches,simulated frequency"

# Another rule's odds and the fairest rules, in English too.
run LANG=en_US.UTF-8 "$program" --analise --fichas 40
expect_line "English --analise --fichas 40" "$work/out" \
  "Exact probabilities of a match with the rule: 40 chips and the reserve; the 1st player wins the throw with the differences 0, 1 and 2 and takes 1, the 2nd wins it with the others and takes 2"
expect_line "English --analise --fichas 40" "$work/out" \
  "Draw:                                     0.153015243192491 (3500497960960/22876792454961)"
run LANG=en_US.UTF-8 "$program" --regras-justas 10-12
expect_line "English --regras-justas" "$work/out" \
  "The rules nearest a fair game, with piles of 10 to 12 chips and gains of 1 to 5 chips:"
expect_line "English --regras-justas" "$work/out" \
  "  With this rule, the 1st player wins 37.72% of the matches and the 2nd 34.97%. (7424/19683)"
run LANG=en_US.UTF-8 "$program" --regras-justas 10-12 --formato csv
[ "$status" -eq 2 ] || fail "--regras-justas --formato csv: status $status"
expect_line "English rule refusal" "$work/err" \
  "tarvelo: --regras-justas writes text or JSON, not CSV (tarvelo --help lists the options)"

# The language follows --lingua, the region's separator stays.
run LANG=pt_PT.UTF-8 "$program" --lingua en --analise
expect_line "--lingua en under Portuguese settings" "$work/out" \
  "1st player wins:                          0,480691790396835 (15084617728/31381059609)"
run LANG=en_US.UTF-8 "$program" --lingua=pt --analise
expect_line "--lingua=pt under English settings" "$work/out" \
  "Vitória do 1º jogador:                    0.480691790396835 (15084617728/31381059609)"

# As gettext: LANGUAGE's list first, but not under the C locale; Portuguese
# where nothing matches.
for settings in "LANG=C.UTF-8" "LANGUAGE=en LANG=C" "LANG=de_DE.UTF-8" "LC_ALL=pt_PT.UTF-8 LANG=en_US.UTF-8"; do
  # shellcheck disable=SC2086 # the settings are split into words on purpose
  run $settings "$program" --analise
  expect_line "$settings" "$work/out" "Probabilidades exatas de uma partida (30 fichas e a reserva)"
done
run LANGUAGE=fr:en LANG=pt_PT.UTF-8 "$program" --analise
expect_line "LANGUAGE=fr:en" "$work/out" "Exact probabilities of a match (30 chips and the reserve)"

# A refusal in the language chosen, and --lingua's own refusal.
run LANG=en_US.UTF-8 "$program" --simular abc
[ "$status" -eq 2 ] || fail "--simular abc: status $status"
expect_line "English refusal" "$work/err" \
  "tarvelo: --simular needs a number of matches from 1 to 1000000000, not “abc” (tarvelo --help lists the options)"
run LANG=pt_PT.UTF-8 "$program" --lingua fr --analise
[ "$status" -eq 2 ] || fail "--lingua fr: status $status"
expect_line "--lingua fr" "$work/err" \
  "tarvelo: --lingua aceita uma destas línguas: pt, en; não «fr» (tarvelo --help mostra as opções)"

# In the pseudo-language every text of the catalogue is marked ⟦…⟧: a
# letter left once the marks' spans are taken out came from elsewhere.
unmarked() {
  perl -CSD -Mutf8 -0777 -ne 's/^\x{feff}//; s/⟦(?:[^⟦⟧]++|(?R))*⟧//g; print if /\p{L}/' "$1"
}
for options in "--help" "--analise" "--simular 200 --semente 2026" "--simular 200 --semente 2026 --formato csv" \
  "--analise --formato csv" "--analise --fichas 40 --sem-reserva" "--simular 200 --semente 2026 --fichas 40" \
  "--regras-justas 10-12" "--fichas 99 --analise"; do
  # shellcheck disable=SC2086 # the options are split into words on purpose
  run LANGUAGE=pseudo LANG=en_US.UTF-8 "$program" $options
  # A refusal is said on the error stream, after the program's name.
  [ "$status" -eq 2 ] && sed 's/^tarvelo: //' "$work/err" > "$work/out"
  left=$(unmarked "$work/out")
  [ -z "$left" ] || fail "pseudo-language, $options: unmarked: $left"
  grep -q "⟦" "$work/out" || fail "pseudo-language, $options: nothing marked"
done

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "every check passed"
