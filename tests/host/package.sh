#!/usr/bin/env bash
# Installs the package, and builds the Offset sample against it as a stranger would, with the journeys that the
# installed scripted user plays: with the README's own commands, on a machine that has Ninja and no Make.
# Usage: package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The package is moved after its installation, so that nothing can rely on where it was put.
cmake --install "$2" --prefix "$work/staging" >/dev/null
mv "$work/staging" "$work/package"
# A command's tests need no Qt to play a journey.
! readelf -d "$work/package/lib/libQuillonUser.so" | grep -F '[libQt' || { echo "The scripted user links Qt" && exit 1; }

# The README's commands: the first block in a checkout, the second in the project, DIR being the package.
readme=$(sed -n '/^## Use it from another project/,/^The headers are under/p' "$1/README.md")
commands() { # BLOCK
    awk -v wanted="$1" '/^    / { if (!inside) ++block; inside = 1; if (block == wanted) print substr($0, 5); next }
        { inside = 0 }' <<<"$readme" | sed "s|DIR|$work/package|g"
}
# What the README shows of the project's CMakeLists.txt is in it.
while read -r line; do
    [[ -z $line ]] || grep -qxF "$line" "$1/tests/host/consumer/CMakeLists.txt" ||
        { echo "The README shows a line that tests/host/consumer/CMakeLists.txt lacks: $line" && exit 1; }
done < <(sed -n '/^```cmake$/,/^```$/{/^```/d;p}' <<<"$readme")

mkdir "$work/no-make"
printf '#!/bin/sh\necho "make is not installed" >&2\nexit 127\n' >"$work/no-make/make"
chmod +x "$work/no-make/make"
ln -s make "$work/no-make/gmake"
export PATH=$work/no-make:$PATH

# Of the repository the stranger has the consumer, the sample and its texts alone.
mkdir "$work/checkout"
(cd "$1" && cp --parents -r tests/host/consumer workbench/commands/Offset* workbench/resources/Offset* "$work/checkout")
(cd "$work/checkout" && bash -euo pipefail -c "$(commands 1)")
(cd "$work/consumer" && bash -euo pipefail -c "$(commands 2)")
