#!/usr/bin/env bash
# The README's recipe for batches that outgrow one machine, run here with GNU
# parallel's local mode (-S :) standing in for the hosts: exports split into
# chunks, each chunk a `korvald report` writing into its own folder with its
# own summary, then the summaries joined with `korvald summary`.
# Usage: parallel-recipe.sh KORVALD SAMPLE_EXPORT
set -euo pipefail
korvald=$1
sample=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
if ! command -v parallel >/dev/null; then
  [ "${CI:-}" = true ] && fail "GNU parallel is not installed (scripts/setup.sh installs it)"
  echo "SKIP: GNU parallel is not installed" >&2
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/exports" "$work/protocols"
for i in 1 2 3 4 5; do cp "$sample" "$work/exports/e$i.txt"; done
printf 'no logger here\n' >"$work/exports/e6.txt"

# The recipe, as the README gives it (hosts: -S : for this machine alone).
status=0
find "$work/exports" -name '*.txt' | sort -V |
  parallel -S : --will-cite --xargs -n 2 --jobs 2 \
    "mkdir -p $work/protocols/{#} && $korvald report {} --no-pdf --jobs 1 \
       --out $work/protocols/{#} --summary $work/protocols/{#}/summary.csv" \
    >"$work/written.txt" 2>"$work/errors.txt" || status=$?
# One chunk holds the export that is no logger export: one job failed.
[ "$status" = 1 ] || fail "parallel ended with $status, not 1: $(cat "$work/errors.txt")"
find "$work/protocols" -name summary.csv | sort -V |
  xargs "$korvald" summary --out "$work/shipment.csv" >"$work/joined.txt"

[ "$(cat "$work/joined.txt")" = "$work/shipment.csv" ] || fail "joined: $(cat "$work/joined.txt")"
[ "$(grep -c '\.xlsx$' "$work/written.txt")" = 5 ] || fail "protocols: $(cat "$work/written.txt")"
# Every export a row, in the order of the chunks, the failed one too.
rows=$(tail -n +2 "$work/shipment.csv" | cut -d, -f1,2 | tr -d '\r')
expected=$(for i in 1 2 3 4 5; do echo "$work/exports/e$i.txt,written"; done
  echo "$work/exports/e6.txt,failed")
[ "$rows" = "$expected" ] || fail "rows:"$'\n'"$rows"
head -1 "$work/shipment.csv" | grep -q '^export,status,error,serial,' || fail "no header row"
echo "recipe passed: 6 exports in 3 chunks, one joined summary"
