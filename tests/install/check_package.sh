#!/usr/bin/env bash
# Builds the Debian package from this build tree, unpacks it into a scratch
# root and checks that it holds the program, its menu entry and its
# description and nothing else, with the control fields an install needs.
# The unpacked root stays for the tests that run the packaged program.
# Usage: check_package.sh <CPackConfig.cmake> <scratch dir> <id> <project version>
set -euo pipefail
config=$1 scratch=$2 id=$3 version=$4

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/out"
cpack -G DEB --config "$config" -B "$scratch/out" > "$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }

debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

dpkg -x "$deb" "$scratch/root"

# Directories count too: an empty one left behind by a stray install rule
# is as unwanted as a stray file.
expected=$(sort <<LIST
./usr
./usr/bin
./usr/bin/tarvelo
./usr/share
./usr/share/applications
./usr/share/applications/$id.desktop
./usr/share/metainfo
./usr/share/metainfo/$id.metainfo.xml
LIST
)
actual=$(cd "$scratch/root" && find . -mindepth 1 | sort)
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "the package's files differ from the expected set (- expected, + packaged)"
fi

# A link would point back into the build tree, which an installed system lacks.
for data in usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml; do
  [ -f "$scratch/root/$data" ] && [ ! -L "$scratch/root/$data" ] || fail "$data is not a plain file"
done

program=$scratch/root/usr/bin/tarvelo
[ -x "$program" ] || fail "usr/bin/tarvelo is not executable"
file -b "$program" | grep -Eq '^ELF .*executable' || fail "usr/bin/tarvelo is not an ELF program: $(file -b "$program")"

# The unpacked tree as a software centre would read it: the description's
# launchable must resolve to the installed menu entry.
appstreamcli validate-tree --no-net "$scratch/root"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvelo ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project is at $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for needed in libqt6widgets6 fonts-comic-neue; do
  # A whole package name in the comma-separated list, with or without a version.
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
echo "package holds the expected files; Depends: $depends"
