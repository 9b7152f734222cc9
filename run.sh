#!/usr/bin/env bash
# Builds the workbench and starts it. `./run.sh --help` tells what else it can do.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/cmake/packages.sh"
install_missing "${BUILD_PACKAGES[@]}"

# The build talks on standard error, so that standard output is the workbench's own.
(
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target quillon-workbench
) >&2

exec "$root/build/release/bin/quillon-workbench" "$@"
