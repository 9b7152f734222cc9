#!/usr/bin/env bash
# Installs the package, and builds the Offset sample against it as a stranger would, with a journey that the installed
# scripted user plays; then the README's example project, with the README's commands.
# Usage: package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The package is moved after its installation, so that nothing can rely on where it was put.
cmake --install "$2" --prefix "$work/staging" >/dev/null
mv "$work/staging" "$work/package"
# A command's tests need no Qt to play a journey.
! readelf -d "$work/package/lib/libQuillonUser.so" | grep -F '[libQt' || { echo "The scripted user links Qt" && exit 1; }

# Of the repository the stranger has the sample and its texts alone.
cp -r "$1/tests/host/consumer" "$work/source"
(cd "$1" && cp --parents workbench/commands/Offset* workbench/resources/Offset* "$work/source")

cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/package"
cmake --build "$work/build"
"$work/build/offset" "$work/source/workbench/resources"

# Then the README's example project, made and built as its reader would, with the README's own commands: the first
# block of them in a checkout, the second in the project, DIR being the package.
readme=$(sed -n '/^## Use it from another project/,/^The headers are under/p' "$1/README.md")
commands() { # BLOCK
    awk -v wanted="$1" '/^    / { if (!inside) ++block; inside = 1; if (block == wanted) print substr($0, 5); next }
        { inside = 0 }' <<<"$readme"
}
mkdir "$work/checkout"
(cd "$1" && cp --parents workbench/commands/OffsetCommand.cpp tests/host/consumer/main.cpp \
    workbench/resources/Offset*.catalog "$work/checkout")
(cd "$work/checkout" && bash -euo pipefail -c "$(commands 1)")
sed -n '/^```cmake$/,/^```$/{/^```/d;p}' <<<"$readme" >"$work/my-commands/CMakeLists.txt"
# The machine that the scripts set up has Ninja and no Make.
mkdir "$work/no-make"
printf '#!/bin/sh\necho "make is not installed" >&2\nexit 127\n' >"$work/no-make/make"
chmod +x "$work/no-make/make"
ln -s make "$work/no-make/gmake"
without_make=$work/no-make:$PATH
said=$(cd "$work/my-commands" &&
    PATH=$without_make bash -euo pipefail -c "$(commands 2 | sed "s|DIR|$work/package|g")" | tail -n 1)
[[ $said == "$(commands 2 | sed -n 's/.*# //p')" ]]
