#!/usr/bin/env bash
# What a software centre would list from the installed tree: AppStream's
# composer, as a distribution runs it over its packages, makes a catalogue
# without a warning, and the game is in it with its icon, its developer, its
# content rating and the words a search finds it by in English and
# Portuguese.
# Usage: check_catalogue.sh <installed tree> <scratch dir> <id>
set -euo pipefail
root=$1 scratch=$2 id=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
report=$(appstreamcli compose --no-net --no-color --print-report=full --origin=tarvelo \
  --result-root="$scratch" "$root" 2>&1) || { echo "$report" >&2; fail "the composer failed"; }
echo "$report"
# The report lists each hint as "E:", "W:" or "I:" with its tag.
if grep -Eq '^ *[EW]: ' <<<"$report"; then
  fail "the composer reports errors or warnings"
fi

catalogue=$scratch/usr/share/swcatalog/xml/tarvelo.xml.gz
[ -f "$catalogue" ] || fail "no catalogue written"
xml=$(zcat "$catalogue")
[ "$(grep -c '<component ' <<<"$xml")" -eq 1 ] || fail "the catalogue does not list exactly one component"
has() { grep -qF -- "$1" <<<"$xml" || fail "the catalogue lacks $1"; }
has "<id>$id</id>"
has "<icon type=\"stock\">$id</icon>"
has '<developer_name>'
has '<content_rating type="oars-1.1">'
has '<keyword>dice</keyword>'
has '<keywords xml:lang="pt">'
has '<keyword>dados</keyword>'

# Software centres show the icon the composer cached, at 64 and 128 px.
for size in 64 128; do
  has "<icon type=\"cached\" width=\"$size\" height=\"$size\">$id.png</icon>"
  cached=$scratch/usr/share/swcatalog/icons/tarvelo/${size}x$size/$id.png
  file -b "$cached" | grep -q "^PNG image data, $size x $size, " || fail "no $size px icon cached: $cached"
done
echo "the catalogue lists $id with its icon"
