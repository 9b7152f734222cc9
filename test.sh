#!/usr/bin/env bash
# Checks the formatting, then builds and tests both presets.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/packages.sh
install_missing "${BUILD_PACKAGES[@]}" clang-format

find HUXUI platform workbench tests benchmarks \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror

for preset in release asan; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
