#!/usr/bin/env bash
# Times ruvodim-cli dump, echo and run on generated exchange files, as the host would start
# it: load, work, save. Prints seconds, MB/s, microseconds per entity and peak memory, and
# times loading against the streaming baseline (ruvodim-baseline), each a process of its
# own, in interleaved rounds.
#
#   bench/whole_process.sh [BUILD_DIR]     (default build/native)
#
#   RUVODIM_BENCH_MB=100        size of the loading, dump and echo files
#   RUVODIM_BENCH_ROUNDS=5      interleaved rounds of the comparisons
#   RUVODIM_OTHER_CLI=PATH      another build's ruvodim-cli (an earlier commit, say), timed in
#                               the same rounds as this one
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/native}"
cli="$build/src/app/cli/ruvodim-cli"
baseline="$build/bench/ruvodim-baseline"
make_exchange="$build/bench/ruvodim-make-exchange"
megabytes="${RUVODIM_BENCH_MB:-100}"
rounds="${RUVODIM_BENCH_ROUNDS:-5}"
other_cli="${RUVODIM_OTHER_CLI:-}"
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

# Prints "wall user system peak_kb" of one command.
timed() {
  /usr/bin/time -f "%e %U %S %M" -o "$work/rounds_time.txt" "$@" >/dev/null 2>"$work/stderr.txt" || true
  tail -n 1 "$work/rounds_time.txt"
}

# The jobs of the comparisons. Loading stops after the file is read (no kind of point
# ticked: OK's check refuses the run, exit 2, nothing written); the plan run saves its
# answer over a fresh copy of its file.
job_baseline() { timed "$baseline" "$work/plan_utf8.txt"; }
job_load_utf8() { timed "$1" run --dir "$work/load_utf8"; }
job_load_cp932() { timed "$1" run --dir "$work/load_cp932"; }
job_run_plan() {
  cp "$work/plan_lines.txt" "$work/run_plan/JWC_TEMP.TXT"
  timed "$1" run --dir "$work/run_plan" --set CheckBox5=1
}
run_job() {
  case "$1" in
    baseline) job_baseline ;;
    other_*) "job_${1#other_}" "$other_cli" ;;
    *) "job_$1" "$cli" ;;
  esac
}

# The numbers 0 .. n-1 in an order shuffled by seed.
shuffled() {
  awk -v n="$1" -v seed="$2" 'BEGIN {
    srand(seed)
    for (i = 0; i < n; ++i) a[i] = i
    for (i = n - 1; i > 0; --i) { j = int(rand() * (i + 1)); t = a[i]; a[i] = a[j]; a[j] = t }
    for (i = 0; i < n; ++i) printf "%d ", a[i]
  }'
}

# Runs the jobs in interleaved rounds, each round in its own shuffled order (a job's time
# can depend on the one before it, which may have taken the memory it freed), and prints
# the median of each job with its ratio to the first job.
compare() {
  local jobs=("$@") results="$work/rounds.txt"
  : >"$results"
  for ((round = 0; round < rounds; ++round)); do
    for k in $(shuffled "${#jobs[@]}" "$((round + 1))"); do
      local job="${jobs[$k]}"
      echo "$job $(run_job "$job")" >>"$results"
    done
  done
  awk -v order="${jobs[*]}" -v rounds="$rounds" '
    function median(list, n,    i, j, t, a) {
      n = split(list, a, " ")
      for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { wall[$1] = wall[$1] " " $2; cpu[$1] = cpu[$1] " " ($3 + $4); peak[$1] = peak[$1] " " $5 }
    END {
      n = split(order, names, " ")
      printf "   %d rounds, medians:  %-16s %8s %8s %9s %10s\n", rounds, "", "wall s", "cpu s", "peak MB", "wall ratio"
      first = median(wall[names[1]])
      for (i = 1; i <= n; ++i) {
        w = median(wall[names[i]])
        printf "   %-37s %8.3f %8.3f %9.0f %10.3f\n", names[i], w, median(cpu[names[i]]), median(peak[names[i]]) / 1024, w / first
      }
    }' "$results"
}

echo "== generating files in $work"
for encoding in utf8 cp932; do
  "$make_exchange" --out "$work/plan_$encoding.txt" --size-mb "$megabytes" --shape plan --encoding "$encoding"
  mkdir -p "$work/load_$encoding" && cp "$work/plan_$encoding.txt" "$work/load_$encoding/JWC_TEMP.TXT"
done
mkdir -p "$work/run_plan" "$work/plan_lines" "$work/scatter_lines"
"$make_exchange" --out "$work/plan_lines.txt" --lines 1000000 --shape plan --positions 1000
cp "$work/plan_lines.txt" "$work/plan_lines/JWC_TEMP.TXT"
"$make_exchange" --out "$work/scatter_lines/JWC_TEMP.TXT" --lines 100001 --shape scatter
uptime

echo "== loading ${megabytes} MB against the streaming baseline, each a process of its own"
load_jobs=(baseline load_utf8 load_cp932)
[ -n "$other_cli" ] && load_jobs+=(other_load_utf8 other_load_cp932)
compare "${load_jobs[@]}"

echo "== loading (no kind of point ticked: load only, then exit 2)"
for encoding in utf8 cp932; do
  file="$work/plan_$encoding.txt"
  measure "load ${megabytes} MB $encoding" "$(stat -c %s "$file")" "$(entities_of "$file")" \
    "$cli" run --dir "$work/load_$encoding"
done

echo "== dump and echo of the ${megabytes} MB UTF-8 file"
file="$work/plan_utf8.txt"
measure "dump" "$(stat -c %s "$file")" "$(entities_of "$file")" "$cli" dump "$file"
measure "echo" "$(stat -c %s "$file")" "$(entities_of "$file")" "$cli" echo "$file"
[ -n "$other_cli" ] && measure "echo (other build)" "$(stat -c %s "$file")" "$(entities_of "$file")" \
  "$other_cli" echo "$file"

echo "== run: load, collect, order, write, save"
run_jobs=(run_plan)
[ -n "$other_cli" ] && run_jobs+=(other_run_plan)
echo "   run plan, 1,000,000 lines at 1,000 x ($(stat -c %s "$work/plan_lines.txt") bytes)"
compare "${run_jobs[@]}"
file="$work/plan_lines/JWC_TEMP.TXT"
measure "run plan, 1,000,000 lines at 1,000 x" "$(stat -c %s "$file")" 1000000 \
  "$cli" run --dir "$work/plan_lines" --set CheckBox5=1
echo "   answer lines: $(wc -l <"$file")"
file="$work/scatter_lines/JWC_TEMP.TXT"
measure "run scatter, 100,001 lines" "$(stat -c %s "$file")" 100001 \
  "$cli" run --dir "$work/scatter_lines" --set CheckBox5=1
echo "   answer lines: $(wc -l <"$file")"
uptime
