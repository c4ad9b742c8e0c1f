#!/usr/bin/env bash
# Builds Stavik and runs every test. With --sanitize the build uses AddressSanitizer and
# UndefinedBehaviorSanitizer in a separate build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build=build
flags=(-DSTAVIK_SANITIZE=OFF)
if [[ ${1:-} == --sanitize ]]; then
  build=build-asan
  flags=(-DSTAVIK_SANITIZE=ON -DSTAVIK_BENCHMARKS=OFF)
fi

cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
