#!/usr/bin/env bash
# Tests write only into their build folder. Before them all this records the user's folders, the checkout with the
# build/tour where the user's own tour goes; after them all it names what appeared there, or changed in that tour.
# Usage: user-folders.sh SOURCE_DIR BUILD_DIR record|compare
set -euo pipefail
source=$(readlink -f "$1")
build=$(readlink -f "$2")
area=$build/test-area
tour=$(dirname "$build")/tour

# Build folders are left out, this one's and the other presets', whose builds write there at any time.
list() {
    find "$source" -path "$source/.git" -prune -o -path "$build" -prune -o \
        -type d -exec test -e '{}/CMakeCache.txt' ';' -prune -o -print | LC_ALL=C sort
}

if [[ $3 == record ]]; then
    rm -rf "$area"
    mkdir -p "$area/tmp"
    list >"$area/before"
    exit 0
fi
written=$(
    comm -13 "$area/before" <(list)
    [[ ! -d $tour ]] || find "$tour" -newer "$area/before" -type f
)
[[ -z $written ]] || { printf 'The tests wrote outside their build folder:\n%s\n' "$written" && exit 1; }
