#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ./build-fuzz and runs each for
# a number of inputs (default 1,000,000; first argument), starting from the
# fixtures in tests/data; further arguments name the targets to run (default:
# all). A finding stops its target and fails the script; the input that caused
# it is left as build-fuzz/findings/<target>/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-1000000}"
shift || true

# clang and its runtime libraries (the fuzzer driver and the sanitizers).
packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKORVALD_FUZZ=ON -DKORVALD_TESTS=OFF -DKORVALD_BENCH=OFF "${launcher[@]}"
targets=(fuzz_export_reader fuzz_template_loader fuzz_inspect fuzz_typed_input fuzz_record_reader
  fuzz_printed_cells fuzz_pdf_text)
if [ $# -gt 0 ]; then targets=("$@"); fi
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

# Seeds: the fixtures each target reads. The inspect target takes an export,
# then a line "====", then a template.
seeds=build-fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{fuzz_export_reader,fuzz_template_loader,fuzz_inspect,fuzz_typed_input,fuzz_record_reader,fuzz_printed_cells,fuzz_pdf_text}
cp tests/data/*.txt "$seeds/fuzz_export_reader/"
cp tests/data/*.ini "$seeds/fuzz_template_loader/"
cp tests/data/records/* "$seeds/fuzz_record_reader/"
cp tests/data/records/*.xlsx tests/data/records/*.ods tests/data/printed/cells.* \
  "$seeds/fuzz_printed_cells/"
cp tests/data/records/*.pdf tests/data/printed/*.pdf "$seeds/fuzz_pdf_text/"
for export in tests/data/*.txt; do
  cp "$export" "$seeds/fuzz_inspect/"
  { cat "$export"; printf '\n====\n'; cat tests/data/options-template.ini; } \
    >"$seeds/fuzz_inspect/$(basename "$export" .txt)-with-template.txt"
done
i=0
for text in "20,5" "-1.5e3" "12 %" "01.12.2026" "01.12.26 10:20" "10:20:30" "27:15" \
  "'0012" "1e309" "" "31.02.2026" "1,5E-3 %"; do
  printf '%s' "$text" >"$seeds/fuzz_typed_input/seed-$((i++))"
done

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
status=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  echo "fuzz: $target, $runs inputs"
  # Room for every fixture and a template beside it.
  if ! ./build-fuzz/bin/"$target" -runs="$runs" -max_len=4096 -timeout=60 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds/$target" \
    2>build-fuzz/"$target".log; then
    status=1
    echo "fuzz: $target found a fault, see build-fuzz/$target.log and $findings" >&2
  fi
  grep -E '^stat::number_of_executed_units|^Done ' build-fuzz/"$target".log || true
done
exit $status
