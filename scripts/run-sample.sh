#!/usr/bin/env bash
# The main job on the shipped sample export: installs, builds the program alone
# (the tests and bench programs are left to scripts/test.sh), and writes the
# protocol of examples/sample-export.txt (.xlsx and its PDF copy) into out/,
# printing the paths of the files written.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh korvald >&2  # build messages on stderr: stdout carries only the paths
mkdir -p out
./build/bin/korvald report examples/sample-export.txt --out out --pdf
