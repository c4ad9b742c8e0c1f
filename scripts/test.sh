#!/usr/bin/env bash
# Builds Stavik with warnings as errors and runs every test. With --sanitize the build uses
# AddressSanitizer and UndefinedBehaviorSanitizer, with --release the optimised Release build
# type, each in a separate build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build=build
flags=(-DSTAVIK_WERROR=ON -DSTAVIK_SANITIZE=OFF)
case ${1:-} in
  --sanitize)
    build=build-asan
    flags=(-DSTAVIK_WERROR=ON -DSTAVIK_SANITIZE=ON -DSTAVIK_BENCHMARKS=OFF)
    ;;
  --release)
    build=build-release
    flags=(-DSTAVIK_WERROR=ON -DSTAVIK_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release)
    ;;
  "") ;;
  *)
    echo "usage: scripts/test.sh [--sanitize | --release]" >&2
    exit 2
    ;;
esac

cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
