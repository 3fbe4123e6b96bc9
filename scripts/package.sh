#!/usr/bin/env bash
# Builds the Debian package build/package/korvald_VERSION_amd64.deb from
# ./build: the program (stripped) and its documents, not the tests. Checks it
# with lintian, which fails the run on any error, and prints its path.
set -euo pipefail
source "$(dirname "$0")/preamble.sh" >&2
bash scripts/build.sh korvald korvald_documents >&2
rm -f build/package/korvald_*.deb
(cd build && cpack -G DEB -B "$PWD/package" >/dev/null)
deb=$(ls build/package/korvald_*.deb)
lintian --fail-on error "$deb" >&2
echo "$PWD/$deb"
