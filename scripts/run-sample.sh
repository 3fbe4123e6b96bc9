#!/usr/bin/env bash
# The main job on the shipped sample export: installs, builds, and prints what
# a protocol of examples/sample-export.txt is built from.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >&2  # build messages on stderr: stdout carries only the JSON
./build/bin/korvald inspect examples/sample-export.txt
