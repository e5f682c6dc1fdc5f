#!/usr/bin/env bash
# Times ruvodim-cli as the host would start it (load, work, save), each run a process of its
# own, against the streaming baseline (ruvodim-baseline) in interleaved rounds of shuffled
# order, and prints the medians:
#   - the 1,000,000-line plan (load, collect, order, write, save) against the baseline on
#     the 100 MB file and on the plan's own file;
#   - loading the 100 MB file (UTF-8 and code page 932) against the baseline on it: wall,
#     user and system time, peak memory and its ratio to the file, with warm memory and,
#     in fewer rounds, with cold memory;
# then dump, echo and a scatter run once each.
#
#   bench/whole_process.sh [BUILD_DIR]     (default build/native)
#
#   RUVODIM_BENCH_MB=100          size of the loading, dump and echo files
#   RUVODIM_BENCH_ROUNDS=9        interleaved rounds with warm memory
#   RUVODIM_BENCH_COLD_ROUNDS=3   rounds with cold memory (0: none)
#   RUVODIM_OTHER_CLI=PATH        another build's ruvodim-cli (an earlier commit, say), timed
#                                 in the same rounds as this one
#   RUVODIM_ANCHOR_BENCH=PATH     the reference program of the loading speed, built from the
#                                 shared perf-anchor folder as its README says: its mode
#                                 dec_tok_fc on the 100 MB file joins the rounds, first, so the
#                                 ratios are to it
#
# Warm and cold memory: this virtual machine hands memory a process freed back to its host
# within about a second, and the next process to take it pays several times more system
# time for its first touch. With warm memory each job runs right after ruvodim-touch-memory
# has touched and freed more than it will take; with cold memory each job runs after two
# seconds of rest.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/native}"
cli="$build/src/app/cli/ruvodim-cli"
baseline="$build/bench/ruvodim-baseline"
make_exchange="$build/bench/ruvodim-make-exchange"
touch_memory="$build/bench/ruvodim-touch-memory"
megabytes="${RUVODIM_BENCH_MB:-100}"
rounds="${RUVODIM_BENCH_ROUNDS:-9}"
cold_rounds="${RUVODIM_BENCH_COLD_ROUNDS:-3}"
other_cli="${RUVODIM_OTHER_CLI:-}"
anchor="${RUVODIM_ANCHOR_BENCH:-}"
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

# The jobs of the comparisons, each with the file it reads (for the peak's ratio). Loading
# stops after the file is read (no kind of point ticked: OK's check refuses the run, exit 2,
# nothing written); the plan run saves its answer over a fresh copy of its file.
file_of() {
  case "${1#other_}" in
    anchor | baseline | load_utf8) echo "$work/plan_utf8.txt" ;;
    load_cp932) echo "$work/plan_cp932.txt" ;;
    baseline_plan | run_plan) echo "$work/plan_lines.txt" ;;
  esac
}
job_anchor() { timed "$anchor" dec_tok_fc "$work/plan_utf8.txt"; }
job_baseline() { timed "$baseline" "$work/plan_utf8.txt"; }
job_baseline_plan() { timed "$baseline" "$work/plan_lines.txt"; }
job_load_utf8() { timed "$1" run --dir "$work/load_utf8"; }
job_load_cp932() { timed "$1" run --dir "$work/load_cp932"; }
job_run_plan() { timed "$1" run --dir "$work/run_plan" --set CheckBox5=1; }
# What a job needs before it is timed.
prepare_job() {
  case "${1#other_}" in
    run_plan) cp "$work/plan_lines.txt" "$work/run_plan/JWC_TEMP.TXT" ;;
  esac
}
run_job() {
  case "$1" in
    anchor | baseline | baseline_plan) "job_$1" ;;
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

# compare MEMORY ROUNDS JOB...: runs the jobs in interleaved rounds, each round in its own
# shuffled order, with warm or cold memory before each job, and prints the median of each
# job, the ratios of its medians of wall and user time to those of the first job, and the
# medians of the same ratios within each round (which a change of the machine's speed
# between rounds moves less).
compare() {
  local memory="$1" count="$2"
  shift 2
  local jobs=("$@") results="$work/rounds.txt"
  : >"$results"
  for ((round = 0; round < count; ++round)); do
    for k in $(shuffled "${#jobs[@]}" "$((round + 1))"); do
      local job="${jobs[$k]}"
      prepare_job "$job"
      if [ "$memory" = warm ]; then
        "$touch_memory" "$((3 * megabytes + 64))"
      else
        sleep 2
      fi
      echo "$job $round $(stat -c %s "$(file_of "$job")") $(run_job "$job")" >>"$results"
    done
  done
  awk -v order="${jobs[*]}" -v count="$count" -v memory="$memory" '
    function median(list,    n, i, j, t, a) {
      n = split(list, a, " ")
      for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { bytes[$1] = $3; wall[$1] = wall[$1] " " $4; user[$1] = user[$1] " " $5; sys[$1] = sys[$1] " " $6
      peak[$1] = peak[$1] " " $7; round_wall[$1, $2] = $4; round_user[$1, $2] = $5 }
    END {
      n = split(order, names, " ")
      printf "   %d rounds, %s memory, medians: %6s %7s %7s %8s %9s %10s %10s %11s\n", count, memory, "wall s", "user s",
             "sys s", "peak MB", "peak/file", "wall ratio", "user ratio", "in rounds"
      first_wall = median(wall[names[1]]); first_user = median(user[names[1]])
      for (i = 1; i <= n; ++i) {
        w = median(wall[names[i]]); u = median(user[names[i]]); p = median(peak[names[i]])
        walls = ""; users = ""
        for (r = 0; r < count; ++r) {
          walls = walls " " round_wall[names[i], r] / (round_wall[names[1], r] > 0 ? round_wall[names[1], r] : 0.01)
          users = users " " round_user[names[i], r] / (round_user[names[1], r] > 0 ? round_user[names[1], r] : 0.01)
        }
        printf "   %-33s %6.3f %7.3f %7.3f %8.0f %9.3f %10.3f %10.3f %5.3f %5.3f\n", names[i], w, u, median(sys[names[i]]),
               p / 1024, p * 1024 / bytes[names[i]], w / first_wall, u / (first_user > 0 ? first_user : 1e-9),
               median(walls), median(users)
      }
    }' "$results"
}

echo "== generating files in $work"
for encoding in utf8 cp932; do
  "$make_exchange" --out "$work/plan_$encoding.txt" --size-mb "$megabytes" --shape plan --encoding "$encoding"
  mkdir -p "$work/load_$encoding" && cp "$work/plan_$encoding.txt" "$work/load_$encoding/JWC_TEMP.TXT"
done
mkdir -p "$work/run_plan" "$work/scatter_lines"
"$make_exchange" --out "$work/plan_lines.txt" --lines 1000000 --shape plan --positions 1000
"$make_exchange" --out "$work/scatter_lines/JWC_TEMP.TXT" --lines 100001 --shape scatter
uptime

echo "== run of the 1,000,000-line plan at 1,000 x ($(stat -c %s "$work/plan_lines.txt") bytes) against the baseline"
echo "   on the ${megabytes} MB file and on the plan's own file; ratios to the first"
reference=()
[ -n "$anchor" ] && reference=(anchor)
plan_jobs=("${reference[@]}" baseline baseline_plan run_plan)
[ -n "$other_cli" ] && plan_jobs+=(other_run_plan)
compare warm "$rounds" "${plan_jobs[@]}"

echo "== loading ${megabytes} MB against the baseline on the same file (no kind of point ticked: load only, exit 2)"
load_jobs=("${reference[@]}" baseline load_utf8 load_cp932)
[ -n "$other_cli" ] && load_jobs+=(other_load_utf8 other_load_cp932)
compare warm "$rounds" "${load_jobs[@]}"
[ "$cold_rounds" -gt 0 ] && compare cold "$cold_rounds" "${load_jobs[@]}"

echo "== dump and echo of the ${megabytes} MB UTF-8 file"
file="$work/plan_utf8.txt"
measure "dump" "$(stat -c %s "$file")" "$(entities_of "$file")" "$cli" dump "$file"
measure "echo" "$(stat -c %s "$file")" "$(entities_of "$file")" "$cli" echo "$file"
[ -n "$other_cli" ] && measure "echo (other build)" "$(stat -c %s "$file")" "$(entities_of "$file")" \
  "$other_cli" echo "$file"

echo "== runs: load, collect, order, write, save"
prepare_job run_plan
measure "run plan, 1,000,000 lines at 1,000 x" "$(stat -c %s "$work/plan_lines.txt")" 1000000 \
  "$cli" run --dir "$work/run_plan" --set CheckBox5=1
echo "   answer lines: $(wc -l <"$work/run_plan/JWC_TEMP.TXT")"
file="$work/scatter_lines/JWC_TEMP.TXT"
measure "run scatter, 100,001 lines" "$(stat -c %s "$file")" 100001 \
  "$cli" run --dir "$work/scatter_lines" --set CheckBox5=1
echo "   answer lines: $(wc -l <"$file")"
uptime
