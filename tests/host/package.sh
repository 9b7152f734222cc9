#!/usr/bin/env bash
# Installs the package, and builds and runs the Offset sample against it as a stranger would.
# Usage: package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The package is moved after its installation, so that nothing can rely on where it was put.
cmake --install "$2" --prefix "$work/staging" >/dev/null
mv "$work/staging" "$work/package"

# Of the repository the stranger has the sample, its texts, and the scripted user to play it.
cp -r "$1/tests/host/consumer" "$work/source"
(cd "$1" && cp --parents workbench/commands/{Offset*,*.h} workbench/resources/Offset* workbench/user/*.{h,cpp} "$work/source")

cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/package"
cmake --build "$work/build"
"$work/build/offset" "$work/source/workbench/resources"
