#!/usr/bin/env bash
# Builds the office connection's race test with ThreadSanitizer into
# ./build-tsan and runs it many rounds: the window's office check on a thread
# of its own while a run connects through the same pipe, first against a
# stand-in office that never answers, then against the real office starting
# while a PDF copy is made. Any report fails the run.
#
#   bash scripts/test-tsan.sh [ROUNDS] [OFFICE_ROUNDS]   # default 200 and 10
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-200}"
office_rounds="${2:-10}"
bash scripts/setup.sh
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
flags="-O1 -g1 -fsanitize=thread -fno-omit-frame-pointer"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVALD_BENCH=OFF -DKORVALD_FUZZ=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread \
  "${launcher[@]}"
cmake --build build-tsan -j"$(nproc)" --target uoo_race_tests

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
export KORVALD_OFFICE_TIMEOUT="${KORVALD_OFFICE_TIMEOUT:-180}"
reports="$PWD/build-tsan/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# The office the test starts is a program of its own, not instrumented.
# scripts/tsan-office.supp holds the only suppression, inside the office's own
# runtime library.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:log_path=$reports/tsan:suppressions=$PWD/scripts/tsan-office.supp"
export KORVALD_RACE_ROUNDS="$rounds" KORVALD_OFFICE_RACE_ROUNDS="$office_rounds"

status=0
build-tsan/bin/uoo_race_tests || status=$?
if compgen -G "$reports/tsan*" >/dev/null; then
  echo "ThreadSanitizer reports:" >&2
  cat "$reports"/tsan* >&2
  status=1
else
  echo "ThreadSanitizer reports: none ($rounds rounds with the stand-in office per kind, $office_rounds with the real office)"
fi
exit "$status"
