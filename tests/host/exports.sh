#!/usr/bin/env bash
# Checks what the library links and exports. Usage: exports.sh SOURCE_DIR LIBRARY
set -euo pipefail
cd "$1"
status=0

expect_none() { # WHAT LINES
    [[ -z $2 ]] || { printf '%s:\n%s\n' "$1" "$2" && status=1; }
}

expect_none "Linked besides the platform and the run-time libraries" "$(
    readelf -d "$2" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p' | grep -vE '^(libZOLPlatform|libstdc\+\+|libm|libgcc_s|libc)\.so' || true)"

symbols=$(nm -D --defined-only --demangle "$2" | cut -d' ' -f3-)
registered='^(Create(BOA|TIE)|fctCreate)[A-Za-z0-9]+$'

creators=$(grep -cE '^Create(BOA|TIE)[A-Za-z0-9]+$' <<<"$symbols")
((creators == 210)) || expect_none "Creators with C linkage, in place of 210" "$creators"
functions=$(grep -cE '^fctCreate[A-Za-z0-9]+$' <<<"$symbols")
((functions == 9)) || expect_none "Creation functions with C linkage, in place of 9" "$functions"

# The class or function that each other symbol belongs to must be one that a public header knows.
owners=$(grep -vE "$registered" <<<"$symbols" | sed -E 's/^(typeinfo name|typeinfo|vtable|VTT|guard variable) for //;
    s/^(non-)?virtual thunk to //; s/[<(].*//; s/^.* //; s/::.*//; s/\[abi.*//' | sort -u)
public=$(grep -rhoE --include='*.h' --exclude-dir=src '\w+' HUXUI/PublicInterfaces platform | sort -u)
expect_none "Exported, but in no public header" "$(comm -23 <(echo "$owners") <(echo "$public") | grep -vE '^(__|$)' || true)"
exit $status
