#!/usr/bin/env bash
# Times ruvodim-cli dump, echo and run on generated exchange files, as the host would start
# it: load, work, save. Prints seconds, MB/s, microseconds per entity and peak memory.
#
#   bench/whole_process.sh [BUILD_DIR]     (default build/native; RUVODIM_BENCH_MB=100)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/native}"
cli="$build/src/app/cli/ruvodim-cli"
make_exchange="$build/bench/ruvodim-make-exchange"
megabytes="${RUVODIM_BENCH_MB:-100}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One timed command: wall seconds and peak resident memory in KB, printed on one line.
measure() {
  local label="$1" bytes="$2" entities="$3"
  shift 3
  local report="$work/time.txt"
  /usr/bin/time -f "%e %M" -o "$report" "$@" >/dev/null 2>"$work/stderr.txt" || true
  read -r seconds peak_kb < <(tail -n 1 "$report")
  awk -v label="$label" -v s="$seconds" -v kb="$peak_kb" -v bytes="$bytes" -v n="$entities" 'BEGIN {
    printf "%-44s %6.2f s  %7.1f MB/s  %6.3f us/entity  peak %6.0f MB (%.2f x file)\n",
           label, s, bytes / 1e6 / (s > 0 ? s : 1e-9), s * 1e6 / n, kb / 1024, kb * 1024 / bytes }'
}

entities_of() { grep -c -v -E '^(\xEF\xBB\xBF)?(lc|ly|lg|lt|lw|cn|hk|hs|hzs|hc|hp|file)' "$1" || true; }

echo "== generating files in $work"
for encoding in utf8 cp932; do
  "$make_exchange" --out "$work/plan_$encoding.txt" --size-mb "$megabytes" --shape plan --encoding "$encoding"
done
mkdir -p "$work/plan_lines" "$work/scatter_lines"
"$make_exchange" --out "$work/plan_lines/JWC_TEMP.TXT" --lines 1000000 --shape plan --positions 1000
"$make_exchange" --out "$work/scatter_lines/JWC_TEMP.TXT" --lines 100001 --shape scatter

echo "== loading (no measurement point selected: load only, then exit 3)"
for encoding in utf8 cp932; do
  file="$work/plan_$encoding.txt"
  mkdir -p "$work/load_$encoding" && cp "$file" "$work/load_$encoding/JWC_TEMP.TXT"
  measure "load ${megabytes} MB $encoding" "$(stat -c %s "$file")" "$(entities_of "$file")" \
    "$cli" run --dir "$work/load_$encoding"
done

echo "== dump and echo of the ${megabytes} MB UTF-8 file"
file="$work/plan_utf8.txt"
measure "dump" "$(stat -c %s "$file")" "$(entities_of "$file")" "$cli" dump "$file"
measure "echo" "$(stat -c %s "$file")" "$(entities_of "$file")" "$cli" echo "$file"

echo "== run: load, collect, order, write, save"
file="$work/plan_lines/JWC_TEMP.TXT"
measure "run plan, 1,000,000 lines at 1,000 x" "$(stat -c %s "$file")" 1000000 \
  "$cli" run --dir "$work/plan_lines" --set CheckBox5=1
echo "   answer lines: $(wc -l <"$file")"
file="$work/scatter_lines/JWC_TEMP.TXT"
measure "run scatter, 100,001 lines" "$(stat -c %s "$file")" 100001 \
  "$cli" run --dir "$work/scatter_lines" --set CheckBox5=1
echo "   answer lines: $(wc -l <"$file")"
