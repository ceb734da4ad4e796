#!/usr/bin/env bash
# Builds the Debian package from this build tree, unpacks it into a scratch
# root and checks that it holds the program among the system's games, its
# menu entry, its description, its icon, its manual page, copyright and
# history of changes, the page when the build was given one, and nothing
# else, with the control fields an install needs. The unpacked root stays
# for the tests that run the packaged program.
# Usage: check_package.sh <CPackConfig.cmake> <scratch dir> <id> <project version>
#                         <where the page is installed> [<the page the build was given>]
set -euo pipefail
config=$1 scratch=$2 id=$3 version=$4 installed_page=$5 page=${6:-}

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/out"
cpack -G DEB --config "$config" -B "$scratch/out" > "$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }

debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

dpkg -x "$deb" "$scratch/root"

# The icon theme's sizes the icon comes in, besides its scalable drawing.
icon_sizes=(16 22 24 32 48 64 128 256)
icons=./usr/share/icons/hicolor
icon_list() {
  echo "./usr/share/icons"
  echo "$icons"
  local size
  for size in "${icon_sizes[@]}" scalable; do
    [ "$size" = scalable ] || size=${size}x$size
    echo "$icons/$size"
    echo "$icons/$size/apps"
  done
  for size in "${icon_sizes[@]}"; do
    echo "$icons/${size}x$size/apps/$id.png"
  done
  echo "$icons/scalable/apps/$id.svg"
}

page_list() {
  [ -n "$page" ] || return 0
  echo ".$(dirname "$installed_page")"
  echo ".$installed_page"
}

# Directories count too: an empty one left behind by a stray install rule
# is as unwanted as a stray file.
expected=$( { cat <<LIST
./usr
./usr/games
./usr/games/tarvelo
./usr/share
./usr/share/applications
./usr/share/applications/$id.desktop
./usr/share/doc
./usr/share/doc/tarvelo
./usr/share/doc/tarvelo/changelog.gz
./usr/share/doc/tarvelo/copyright
./usr/share/man
./usr/share/man/man6
./usr/share/man/man6/tarvelo.6.gz
./usr/share/man/en
./usr/share/man/en/man6
./usr/share/man/en/man6/tarvelo.6.gz
./usr/share/metainfo
./usr/share/metainfo/$id.metainfo.xml
LIST
  icon_list
  page_list
} | sort -u)
actual=$(cd "$scratch/root" && find . -mindepth 1 | sort)
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "the package's files differ from the expected set (- expected, + packaged)"
fi

# A link would point back into the build tree, which an installed system lacks.
while IFS= read -r data; do
  [ -f "$scratch/root/$data" ] && [ ! -L "$scratch/root/$data" ] || fail "$data is not a plain file"
done < <(cd "$scratch/root" && find . ! -type d)

# The menu names the icon by the id, and each PNG is drawn at the size of
# the folder it lies in.
entry_icon=$(sed -n 's/^Icon=//p' "$scratch/root/usr/share/applications/$id.desktop")
[ "$entry_icon" = "$id" ] || fail "the menu entry's icon is '$entry_icon', not the package's $id"
for size in "${icon_sizes[@]}"; do
  png=$scratch/root/$icons/${size}x$size/apps/$id.png
  file -b "$png" | grep -q "^PNG image data, $size x $size, " || fail "$png is not a $size x $size PNG: $(file -b "$png")"
done
file -b "$scratch/root/$icons/scalable/apps/$id.svg" | grep -q '^SVG' || fail "the scalable icon is not SVG"

program=$scratch/root/usr/games/tarvelo
[ -x "$program" ] || fail "usr/games/tarvelo is not executable"
file -b "$program" | grep -Eq '^ELF .*executable' || fail "usr/games/tarvelo is not an ELF program: $(file -b "$program")"

# The menu starts the program where the package puts it, the game and the
# lab's action alike.
while read -r exec_path _; do
  [ -x "$scratch/root$exec_path" ] || fail "the menu entry runs '$exec_path', which the package lacks"
done < <(sed -n 's/^Exec=//p' "$scratch/root/usr/share/applications/$id.desktop")

# Each manual page, the Portuguese and its English translation, reads
# without a complaint from the formatter, is in its own language and names
# the program's version; the history's newest entry is the version built.
manual=$scratch/root/usr/share/man/man6/tarvelo.6.gz
english_manual=$scratch/root/usr/share/man/en/man6/tarvelo.6.gz
for manual_and_heading in "$manual NOME" "$english_manual NAME"; do
  read -r manual_page heading <<<"$manual_and_heading"
  gzip -t "$manual_page" || fail "$manual_page is not gzipped"
  page_warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$manual_page" 2>&1 >/dev/null)
  [ -z "$page_warnings" ] || fail "$manual_page has formatting faults: $page_warnings"
  zcat "$manual_page" | grep -qx "\.SH $heading" || fail "$manual_page has no section $heading: not in its language"
  zcat "$manual_page" | grep -q "^\.TH TARVELO 6 .*\"tarvelo $version\"" || fail "$manual_page does not name version $version"
  zcat "$manual_page" | grep -qF "$installed_page" || fail "$manual_page does not say the page is at $installed_page"
done
# man finds each page by the reader's language, as on an installed system
# (MANPATH as the system's configuration would give it; -M skips the
# language's folders): the English one for an English user, the Portuguese
# one for a Portuguese user and under the C locale.
for language_and_page in "en_US.UTF-8 $english_manual" "pt_PT.UTF-8 $manual" "C $manual"; do
  read -r language expected_page <<<"$language_and_page"
  found=$(LANGUAGE= LANG=$language LC_ALL=$language MANPATH=$scratch/root/usr/share/man man -w tarvelo)
  [ "$found" = "$expected_page" ] || fail "man under $language finds '$found', not $expected_page"
done
# The English page is wholly English: no heading or paragraph left in Portuguese.
if zcat "$english_manual" | grep -Eq 'partida|jogador|lançamento'; then
  fail "the English manual page still holds Portuguese: $(zcat "$english_manual" | grep -E 'partida|jogador|lançamento' | head -n 3)"
fi
newest=$(zcat "$scratch/root/usr/share/doc/tarvelo/changelog.gz" | head -n 1 | sed -nE 's/^tarvelo \(([^)]*)\).*/\1/p')
[ "$newest" = "$version" ] || fail "the changelog's newest entry is '$newest', the project is at $version"
head -n 1 "$scratch/root/usr/share/doc/tarvelo/copyright" \
  | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not in the machine-readable format"

# The page is the one the build was given, and the manual and the program's
# usage say where it lies.
if [ -n "$page" ]; then
  cmp -s "$page" "$scratch/root$installed_page" || fail "the packaged $installed_page differs from $page"
fi
"$program" --help | grep -qF "$installed_page" || fail "--help does not say the page is at $installed_page"

# The unpacked tree as a software centre would read it: the description's
# launchable must resolve to the installed menu entry.
appstreamcli validate-tree --no-net "$scratch/root"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvelo ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project is at $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for needed in libqt6widgets6 fonts-comic-neue qt6-translations-l10n; do
  # A whole package name in the comma-separated list, with or without a version.
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)', not qt6-wayland"
echo "package holds the expected files; Depends: $depends; Recommends: $(field Recommends)"
