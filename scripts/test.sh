#!/usr/bin/env bash
# Installs, builds and runs every test. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
# Offices the tests start may answer slowly on a loaded machine (a minute has
# been seen with parallel builds running); a missing or crashing office still
# fails at once.
export KORVALD_OFFICE_TIMEOUT="${KORVALD_OFFICE_TIMEOUT:-180}"
# One test at a time: tests that start an office are heavy on a small machine.
ctest --test-dir build --output-on-failure --timeout 600
