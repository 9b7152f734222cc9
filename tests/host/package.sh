#!/usr/bin/env bash
# Installs the package, and builds the Offset sample against it as a stranger would, with a journey that the installed
# scripted user plays.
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
