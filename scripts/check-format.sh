#!/usr/bin/env bash
# Fails when any C++ source of the project is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.h' '*.cpp' 2>/dev/null || find src tests bench -name '*.h' -o -name '*.cpp')
[[ -z $files ]] && exit 0
clang-format --dry-run --Werror $files
