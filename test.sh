#!/usr/bin/env bash
# Checks the formatting, compiles the library and the platform with clang, then builds and tests both presets.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/packages.sh
install_missing "${BUILD_PACKAGES[@]}" clang-format clang abigail-tools

# Builds use CMAKE_BUILD_PARALLEL_LEVEL jobs and tests CTEST_PARALLEL_LEVEL, when they are set; else every core.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

find HUXUI platform workbench tests benchmarks \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 40 -P "$jobs" clang-format --dry-run --Werror

# The library and the platform as a host may build them: with clang, and without precompiled headers, so that each
# source must include what it uses.
cmake --preset clang
cmake --build --preset clang

for preset in release asan; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
done
