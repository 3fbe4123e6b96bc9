#!/usr/bin/env bash
# Installs what is missing, then configures and builds Korvald into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
launcher=()
# A compiler cache, where the machine has one, makes rebuilds of other clones
# of the tree cheap; paths are taken relative to the tree so clones share it.
if command -v ccache >/dev/null; then
  # The office layer's precompiled headers are reused only when ccache may
  # ignore their defines and time macros.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build build -j"$(nproc)"
