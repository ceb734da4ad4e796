#!/usr/bin/env bash
# The software-centre description passes AppStream's validator (strictly:
# a missing launchable or content rating fails too), is named by its id, and
# its newest release is the version being built.
# Usage: check_metainfo.sh <file.metainfo.xml> <id> <project version>
set -euo pipefail
metainfo=$1 id=$2 version=$3

appstreamcli validate --no-net --strict "$metainfo"

fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "file name does not match the id $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the component's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "the launchable is not the desktop entry $id.desktop"

# Releases are listed newest first.
newest=$(grep -Eo '<release [^>]*version="[^"]*"' "$metainfo" | head -n 1 | sed -E 's/.*version="([^"]*)"/\1/')
[ "$newest" = "$version" ] || fail "newest release is '$newest', the project is at $version"
echo "metainfo valid"
