#!/usr/bin/env bash
# Rewrites the pinned `korvald inspect` outputs in tests/data/golden/ from the
# code as it stands. Run it on purpose, after a change meant to alter an
# output, and review the difference before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
if [ ! -d "$build" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target cli_tests
rm -f tests/data/golden/*.json
KORVALD_UPDATE_GOLDEN=1 "$build/bin/cli_tests" --gtest_filter='GoldenInspect.*'
git status --short tests/data/golden
