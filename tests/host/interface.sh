#!/usr/bin/env bash
# Compares the interface of the installed package with its baseline in tests/host/interface/: the symbols that
# libQuillon.so and libZOLPlatform.so export, with the types that they take, and the members that the installed headers
# define inline. Whatever was removed or changed fails; what was only added passes. The libraries' SONAMEs carry the
# minor version, so that a change that keeps the old one fails too.
#
# Usage: interface.sh SOURCE_DIR BUILD_DIR [--update]
# The build is the release preset's, whose two libraries carry the debug information that describes their types.
# --update writes the baseline from that build instead, for a deliberate break: it wants a new package version in the
# root CMakeLists.txt and a section for it in CHANGELOG.md, which go in the same commit as the new baseline.
set -euo pipefail
baseline=$(readlink -f "$1")/tests/host/interface
build=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v abidw >/dev/null || { echo "abidw is missing: install abigail-tools, as test.sh does" && exit 1; }
version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/QuillonConfigVersion.cmake")
recorded=$(cat "$baseline/version" 2>/dev/null || true)
cmake --install "$build" --prefix "$work/package" >/dev/null
headers=$work/package/include/Quillon

# The inline members have no symbol in the libraries. A library of every header that the two libraries install, built
# so that it keeps each inline function, has them.
inline_members() { # OUTPUT
    (cd "$headers" && find . -name '*.h' -not -path './workbench/*' | LC_ALL=C sort | sed 's|^\./\(.*\)|#include "\1"|') >"$work/headers.cpp"
    (cd "$work" && "$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")" -std=c++20 -g -O0 \
        -fkeep-inline-functions -fPIC -shared -I"$headers" headers.cpp -o "$1")
}

# Without paths or lines, so that the description is the same from any checkout and after any edit that keeps the
# interface. Of the inline members, the private ones are left out: no caller can reach them.
describe() { # LIBRARY OUTPUT
    abidw --headers-dir "$headers" --exported-interfaces-only --drop-private-types --no-corpus-path \
        --no-comp-dir-path --no-show-locs --no-elf-needed --type-id-style hash \
        --suppressions "$baseline/suppressions" --out-file "$2" "$1"
    [[ $1 != *headers.so ]] || perl -0777 -i -pe '
        s{^\s*<member-function access=.private.[^>]*>\n(.*?)^\s*</member-function>\n}{
            $private{$1} = 1 while $1 =~ /mangled-name=.([^\x27]+)./g; ""}gmse;
        s{^\s*<elf-symbol name=.([^\x27]+).[^\n]*\n}{exists $private{$1} ? "" : $&}gme' "$2"
}

# abidiff compares the virtual members that have a symbol, and a pure one has none. So each is listed with its place
# among the virtual members that its class declares: one that goes, changes or moves fails too.
pure_members() { # OUTPUT
    (cd "$headers" && find . -name '*.h' -not -path './workbench/*' | LC_ALL=C sort | xargs awk '
        FNR == 1 { class = ""; declaration = "" }
        /^(class|struct) / && !/;[[:space:]]*$/ {
            class = $0; sub(/^(class|struct) +((ZOL_API|QUILLON_API) +)?/, "", class); sub(/[^A-Za-z0-9_].*/, "", class)
            place = 0
        }
        /^};/ { class = "" }
        declaration == "" && class != "" && /^    virtual / { declaration = $0 }
        declaration != "" && declaration != $0 { declaration = declaration " " $0 }
        declaration != "" && /\{/ { declaration = ""; ++place }
        declaration != "" && /;[[:space:]]*(\/\/.*)?$/ {
            gsub(/[[:space:]]+/, " ", declaration); sub(/^ /, "", declaration); sub(/ *\/\/.*$/, "", declaration)
            if (declaration !~ / override/) ++place
            if (declaration ~ /= 0;$/) print class " #" place ": " declaration
            declaration = ""
        }') >"$1"
}

inline_members "$work/headers.so"
pure_members "$work/pure-members"
corpora=("$work/package/lib/libQuillon.so" "$work/package/lib/libZOLPlatform.so" "$work/headers.so")

if [[ ${3-} == --update ]]; then
    [[ $version != "$recorded" ]] ||
        { echo "The baseline is that of $version already: give the package a new version first" && exit 1; }
    grep -q "^## $version\b" "$1/CHANGELOG.md" || { echo "CHANGELOG.md has no section \"## $version\"" && exit 1; }
    for corpus in "${corpora[@]}"; do
        describe "$corpus" "$baseline/$(basename "$corpus" .so).abi"
    done
    cp "$work/pure-members" "$baseline/pure-members"
    echo "$version" >"$baseline/version"
    echo "The baseline is now that of $version."
    exit 0
fi

# The loader knows a library by its SONAME, which must change whenever the interface does: it carries the minor
# version, as libQuillon.so.0.3 does for 0.3.0.
soname() { # LIBRARY
    readelf -d "$1" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p'
}

status=0
if [[ $version != "$recorded" ]]; then
    echo "The package is $version, but its baseline is that of $recorded: run interface.sh --update"
    status=1
fi
for library in "${corpora[@]:0:2}"; do
    wanted=$(basename "$library").${version%.*}
    [[ $(soname "$library") == "$wanted" ]] && continue
    echo "$(basename "$library") has the SONAME \"$(soname "$library")\", where the package $version wants $wanted"
    status=1
done
for corpus in "${corpora[@]}"; do
    name=$(basename "$corpus" .so)
    describe "$corpus" "$work/$name.abi"
    # Added members are left out of the comparison, and so pass; any other difference, or an error, fails.
    abidiff --no-added-syms --suppressions "$baseline/suppressions" "$baseline/$name.abi" "$work/$name.abi" \
        >"$work/report" && continue
    status=1
    [[ $name == headers ]] && echo "The inline members of the installed headers have changed:" ||
        echo "$(soname "$corpus") no longer has the interface of the package $version, yet keeps its SONAME:"
    cat "$work/report"
done
if gone=$(comm -23 <(LC_ALL=C sort "$baseline/pure-members") <(LC_ALL=C sort "$work/pure-members")) && [[ $gone ]]; then
    status=1
    printf 'These pure virtual members are gone, changed or moved in their class:\n%s\n' "$gone"
fi
((status == 0)) || cat <<EOF
A command built on the package $version would no longer build or load. Give back what was removed or changed, beside
what replaces it; or, for a deliberate break, follow CHANGELOG.md.
EOF
exit $status
