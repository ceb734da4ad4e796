#!/usr/bin/env bash
# The simulation's CSV as a school's spreadsheet opens it: LibreOffice Calc,
# headless, under Portuguese settings and its own defaults for the text's
# encoding, told only that fields are split at ";". The numbers must
# arrive as numbers (the decimal comma read), every accent whole, and
# UTF-8's byte-order mark, which the file opens with for the spreadsheets
# that take a file without it for the old Windows code page, read as the
# mark it is, never as letters in the first heading.
# LibreOffice keeps its profile in the test's own scratch folder, so it
# neither reads nor leaves a user's settings.
# Usage: check_csv_in_spreadsheet.sh <program>
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LANG=pt_PT.UTF-8 LC_ALL=pt_PT.UTF-8

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$program" --simular 1000 --semente 2026 --formato csv > "$work/aula.csv" ||
  { echo "FAIL: --simular --formato csv: status $?" >&2; exit 1; }

# The mark is there to be read.
[ "$(head -c 3 "$work/aula.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the CSV opens without UTF-8's mark"

# ";" between fields, '"' round text, the encoding LibreOffice takes by
# default, from the first line; the language is the user's.
soffice -env:UserInstallation="file://$work/profile" --headless --norestore \
  --infilter='Text - txt - csv (StarCalc):59,34,,1' \
  --convert-to fods --outdir "$work" "$work/aula.csv" > "$work/soffice.log" 2>&1 ||
  fail "LibreOffice did not convert the CSV: $(cat "$work/soffice.log")"
sheet="$work/aula.fods"
[ -s "$sheet" ] || { echo "FAIL: no spreadsheet written: $(cat "$work/soffice.log")" >&2; exit 1; }

# The cells as LibreOffice took them, one a line: type, value, text.
cells=$(python3 - "$sheet" <<'PY'
import sys
import xml.etree.ElementTree as tree
office = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
table = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
text = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
for cell in tree.parse(sys.argv[1]).iter(f"{{{table}}}table-cell"):
    kind = cell.get(f"{{{office}}}value-type")
    if kind:
        words = "".join("".join(p.itertext()) for p in cell.iter(f"{{{text}}}p"))
        print(kind, cell.get(f"{{{office}}}value", ""), words, sep="\t")
PY
)
[ -n "$cells" ] || fail "no cells read from the spreadsheet"

has() { grep -qxF -- "$1" <<<"$cells" || fail "no cell $2: $(head -c 2000 <<<"$cells")"; }
tab=$'\t'
# Accents whole, in the heading rows and the names of the figures; the
# first heading is the word alone.
has "string${tab}${tab}grandeza" "reading «grandeza»"
has "string${tab}${tab}fração exata" "reading «fração exata»"
has "string${tab}${tab}vitórias do 1º jogador" "reading «vitórias do 1º jogador»"
has "string${tab}${tab}número esperado de lançamentos" "reading «número esperado de lançamentos»"
# Numbers as numbers: a whole count, a decimal comma, the exact odds; a
# fraction stays text.
has "float${tab}1000${tab}1000" "with the number 1000 of matches"
has "float${tab}0.480691790396835${tab}0,480691790396835" "with the number 0,480691790396835"
has "string${tab}${tab}15084617728/31381059609" "with the fraction as text"
grep -q 'Ã' <<<"$cells" && fail "accents garbled: $(grep 'Ã' <<<"$cells" | head -3)"

[ "$failures" -eq 0 ] && echo "the CSV opens in LibreOffice Calc with its numbers and accents"
exit "$failures"
