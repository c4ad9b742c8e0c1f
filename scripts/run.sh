#!/usr/bin/env bash
# Builds Stavik and runs it; arguments are passed on (for example: calc ChiSqQuantile 5 0.95).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DSTAVIK_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)" --target stavik
exec build/src/app/stavik "$@"
