#!/usr/bin/env bash
# Installs, builds everything and runs every test. Non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/preamble.sh"
bash scripts/build.sh
office_test_environment
# One test at a time: tests that start an office are heavy on a small machine.
ctest --test-dir build --output-on-failure --timeout 600
