#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-asan and runs the whole suite, the office tests included. Any report
# of either sanitizer or of the leak checker fails the run, whether it comes
# from a test binary or from a program a test starts. Arguments go to ctest
# (e.g. -R uoo_ to run only the office layer's tests).
set -euo pipefail
source "$(dirname "$0")/preamble.sh"
# -O1 with line tables: half the compile time of -O2 -g, and every report still
# names the file and line of each frame, inlined ones included.
flags="-O1 -g1 -DNDEBUG"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALD_SANITIZE=ON \
  -DKORVALD_BENCH=OFF -DKORVALD_FUZZ=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" \
  "${launcher[@]}"
cmake --build build-asan -j"$(nproc)"

office_test_environment
export QT_QPA_PLATFORM=offscreen
# Reports go to files as well as failing their program: a report of a program
# whose exit status a test does not look at still fails the run.
reports="$PWD/build-asan/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-office.supp:print_suppressions=0"

status=0
# One test at a time: tests that need the office share the per-user office pipe.
ctest --test-dir build-asan --output-on-failure --timeout 1800 "$@" || status=$?

if [ -n "$(ls -A "$reports")" ]; then
  for report in "$reports"/*; do
    echo "=== sanitizer report $(basename "$report")"
    cat "$report"
  done
  echo "test-sanitized: sanitizer reports above" >&2
  status=1
fi
# A report that went to a test's output (UndefinedBehaviorSanitizer writes
# only there) fails the run as well, one from a child process included.
if grep -Eq 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)' \
  build-asan/Testing/Temporary/LastTest.log; then
  grep -E 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)' \
    build-asan/Testing/Temporary/LastTest.log >&2
  echo "test-sanitized: sanitizer reports in the test output" >&2
  status=1
fi
# On CI every test runs: a test that skipped (no office, a missing tool) fails the run.
if [ "${CI:-}" = true ] && grep -q '^\[  SKIPPED \]' build-asan/Testing/Temporary/LastTest.log; then
  grep '^\[  SKIPPED \]' build-asan/Testing/Temporary/LastTest.log | sort -u >&2
  echo "test-sanitized: tests skipped under CI=true" >&2
  status=1
fi
exit "$status"
