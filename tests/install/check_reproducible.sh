#!/usr/bin/env bash
# One commit built twice, in two folders of different names whose files have
# different times (as two clones made at different times would be), packs
# to byte-identical packages, and every file and archive in them carries the
# time of that commit. The builds are Release builds of the program, as
# `make package` makes, without the page.
# Usage: check_reproducible.sh <source tree> <scratch dir> <CMake generator> <C++ compiler> <build jobs>
# (CMAKE_BUILD_PARALLEL_LEVEL in the environment overrides the jobs.)
# Exits 77 (skipped) when the source tree is not a git checkout.
set -euo pipefail
source=$1 scratch=$2 generator=$3 compiler=$4 jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$5}

fail() { echo "FAIL: $*" >&2; exit 1; }

git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: skipped"; exit 77; }
commit_time=$(git -C "$source" log -1 --format=%ct)

# The working tree as it is, edits included, in a repository of its own
# whose one commit has the source's last commit time.
copy_tree() { # folder files-time
  local folder=$1 files_time=$2
  mkdir -p "$folder/src"
  (cd "$source" && git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done \
    | tar --null -T - -cf -) | tar -xf - -C "$folder/src"
  find "$folder/src" -exec touch -h -d "@$files_time" {} +
  git -C "$folder/src" init -q
  git -C "$folder/src" add -A
  GIT_AUTHOR_DATE="@$commit_time" GIT_COMMITTER_DATE="@$commit_time" \
    git -C "$folder/src" -c user.name=build -c user.email=build@example.org commit -q -m copy
}

build_package() { # folder
  local folder=$1
  env -u SOURCE_DATE_EPOCH cmake -G "$generator" -S "$folder/src" -B "$folder/build" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER="$compiler" > "$folder/build.log" 2>&1 \
    && cmake --build "$folder/build" -j "$jobs" >> "$folder/build.log" 2>&1 \
    && (cd "$folder/build" && env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$folder/out") >> "$folder/build.log" 2>&1 \
    || { tail -n 40 "$folder/build.log" >&2; fail "building in $folder failed"; }
  local debs=("$folder"/out/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $folder/out"
  echo "${debs[0]}"
}

rm -rf "$scratch"
now=$(date +%s)
copy_tree "$scratch/one" "$((now - 86400))"
copy_tree "$scratch/the-other-clone" "$((now - 40))"
first=$(build_package "$scratch/one")
second=$(build_package "$scratch/the-other-clone")

# Which parts differ, for the reader of a failure.
explain() {
  local part side
  for side in one the-other-clone; do
    mkdir -p "$scratch/$side/parts" && (cd "$scratch/$side/parts" && ar x "$scratch/$side"/out/*.deb)
  done
  for part in "$scratch"/one/parts/*; do
    part=$(basename "$part")
    cmp -s "$scratch/one/parts/$part" "$scratch/the-other-clone/parts/$part" && continue
    echo "$part differs" >&2
    # Names, modes and times, then the contents by their checksums.
    case "$part" in
      *.tar.*) diff <(tar -tvf "$scratch/one/parts/$part" --full-time) \
                    <(tar -tvf "$scratch/the-other-clone/parts/$part" --full-time) >&2 || true ;;
    esac
  done
  diff <(tar -xOf "$scratch"/one/parts/control.tar.* ./md5sums) \
       <(tar -xOf "$scratch"/the-other-clone/parts/control.tar.* ./md5sums) >&2 || true
}
cmp "$first" "$second" || { explain; fail "the two packages differ"; }

# Every time inside is the commit's, not the moment of packing: the archive
# members' (ar prints them in local time) and every file's in both tars.
stamp=$(TZ=UTC0 LC_ALL=C date -d "@$commit_time" '+%b %e %H:%M %Y')
while IFS= read -r member; do
  grep -qF "$stamp" <<<"$member" || fail "the package's member is not dated $stamp: $member"
done < <(TZ=UTC0 LC_ALL=C ar tv "$first")
stamp=$(TZ=UTC0 date -d "@$commit_time" '+%Y-%m-%d %H:%M:%S')
mkdir -p "$scratch/parts" && (cd "$scratch/parts" && ar x "$first")
for tarball in "$scratch"/parts/*.tar.*; do
  while IFS= read -r entry; do
    grep -qF "$stamp" <<<"$entry" || fail "$(basename "$tarball") holds a file not dated $stamp: $entry"
  done < <(TZ=UTC0 tar -tvf "$tarball" --full-time)
done
echo "two builds give the same $(basename "$first") ($(stat -c %s "$first") bytes), every time in it $stamp"
