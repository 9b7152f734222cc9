#!/usr/bin/env bash
# Builds the workbench and starts it. `./run.sh --help` tells what else it can do.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

for word in "$@"; do
    [[ $word != --help && $word != -h ]] || exec sed '1d;$d' "$root/workbench/window/Usage.inc"
done

# Only the built workbench can tell whether a display answers; where none is named, the news should not wait for the
# installation and the build.
if (($# == 0)) && [[ -z ${DISPLAY-} && -z ${WAYLAND_DISPLAY-} ]]; then
    echo "No display is named in DISPLAY or WAYLAND_DISPLAY, so once it is built the workbench will play every journey" \
        "in place of opening its window, and save a picture of each step in $root/build/tour." >&2
fi

source "$root/cmake/packages.sh"
install_missing "${BUILD_PACKAGES[@]}"

# The build talks on standard error, so that standard output is the workbench's own, and is silent when
# there is nothing to build.
(
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target quillon-workbench |
        sed -u '/Re-checking globbed directories/d; /no work to do/d'
) >&2

exec "$root/build/release/bin/quillon-workbench" "$@"
