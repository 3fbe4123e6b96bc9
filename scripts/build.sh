#!/usr/bin/env bash
# Installs what is missing, then configures Korvald into ./build and builds the
# targets given (default: everything, the tests and bench programs included).
# The configure options are the same whatever is built, so a later build of
# more targets reuses what an earlier one made.
set -euo pipefail
source "$(dirname "$0")/preamble.sh"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
