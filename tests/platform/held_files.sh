#!/usr/bin/env bash
# JWC_TEMP.TXT and the answer held by another program, for real, under Wine: hold-file
# (hold_file.cpp) opens a file sharing it with no one, as a virus scanner or a sync client
# does with a new file, while ruvodim-cli run reads it or saves over it.
#  - held 0.8 s: the run waits, succeeds and writes the answer of a run nothing held;
#  - held 20 s: the run gives up within 3 s and the file is as it was, with nothing beside it;
#  - held and let go again and again, as fast as hold-file can (a scanner that looks at every
#    change), through 25 saves: each leaves the whole answer or the old file, and no file of
#    ours (nor of the system's replace) stays beside the file or in the folder above it.
# Prints how long each run took.
#
# usage: held_files.sh WINE_RUN RUVODIM_CLI_EXE HOLD_FILE_EXE FIXTURE_FOLDER WORK_FOLDER
set -euo pipefail
wine_run=$1 cli=$2 hold_file=$3 fixtures=$4 work=$5
fixture=$fixtures/three_points.txt
give_up_limit_ms=3000
# A run started while the file is held for 0.8 s cannot end sooner than this unless it met
# no hold at all (the run nothing held takes about 0.1 s).
waited_at_least_ms=700

windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
now_ms() { date +%s%3N; }
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

holder=
end_hold() {
  if [ -n "$holder" ]; then
    kill "$holder" 2>/dev/null || true
    wait "$holder" 2>/dev/null || true
    holder=
  fi
}
trap end_hold EXIT

# hold FILE MILLISECONDS [flicker]: starts hold-file on FILE and returns once it holds it.
hold() {
  # Gone before the new hold starts: the last hold's "holding" must not pass for this one's.
  rm -f "$work/hold.out"
  "$wine_run" "$hold_file" "$(windows_path "$1")" "$2" ${3:-} > "$work/hold.out" 2>&1 &
  holder=$!
  for _ in $(seq 1 1000); do
    if grep -qs holding "$work/hold.out"; then return 0; fi
    kill -0 "$holder" 2>/dev/null || fail "hold-file ended before it held $1: $(cat "$work/hold.out")"
    sleep 0.01
  done
  fail "hold-file did not hold $1 within 10 s"
}

# run NAME ARGUMENTS...: ruvodim-cli run; sets rc and took (milliseconds), keeps stderr in
# $work/NAME.err.
run() {
  local name=$1
  shift
  local start
  start=$(now_ms)
  set +e
  "$wine_run" "$cli" run --set CheckBox7=1 "$@" > /dev/null 2> "$work/$name.err"
  rc=$?
  set -e
  took=$(($(now_ms) - start))
  echo "$name: exit $rc after $took ms"
}

# A folder holding a copy of the host's file.
folder() {
  rm -rf "${work:?}/$1"
  mkdir -p "$work/$1"
  cp "$fixture" "$work/$1/JWC_TEMP.TXT"
  echo "$work/$1"
}

expect_files() {
  local listed
  listed=$(cd "$1" && ls -A | tr '\n' ' ')
  [ "$listed" = "$2" ] || fail "$1 holds '$listed', not '$2'"
}

rm -rf "${work:?}"
mkdir -p "$work"

dir=$(folder unheld)
run unheld --dir "$(windows_path "$dir")"
[ "$rc" = 0 ] || fail "the run nothing held: exit $rc: $(cat "$work/unheld.err")"
answer=$dir/JWC_TEMP.TXT
cmp -s "$answer" "$fixture" && fail "the run nothing held wrote no answer"

dir=$(folder read_held_0.8s)
hold "$dir/JWC_TEMP.TXT" 800
run read_held_0.8s --dir "$(windows_path "$dir")"
end_hold
[ "$rc" = 0 ] || fail "JWC_TEMP.TXT held 0.8 s while read: exit $rc: $(cat "$work/read_held_0.8s.err")"
cmp -s "$dir/JWC_TEMP.TXT" "$answer" || fail "JWC_TEMP.TXT held 0.8 s while read: not the answer of the run nothing held"
[ "$took" -ge "$waited_at_least_ms" ] || fail "JWC_TEMP.TXT held 0.8 s while read: the run took only $took ms"
expect_files "$dir" "JWC_TEMP.TXT "

dir=$(folder save_held_0.8s)
cp "$fixture" "$dir/answer.txt"
hold "$dir/answer.txt" 800
run save_held_0.8s --dir "$(windows_path "$dir")" --out "$(windows_path "$dir/answer.txt")"
end_hold
[ "$rc" = 0 ] || fail "the answer held 0.8 s while saved: exit $rc: $(cat "$work/save_held_0.8s.err")"
cmp -s "$dir/answer.txt" "$answer" || fail "the answer held 0.8 s while saved: not the answer of the run nothing held"
[ "$took" -ge "$waited_at_least_ms" ] || fail "the answer held 0.8 s while saved: the run took only $took ms"
expect_files "$dir" "JWC_TEMP.TXT answer.txt "

dir=$(folder read_held_20s)
hold "$dir/JWC_TEMP.TXT" 20000
run read_held_20s --dir "$(windows_path "$dir")"
end_hold
[ "$rc" = 1 ] || fail "JWC_TEMP.TXT held 20 s while read: exit $rc, not 1"
grep -q "cannot read .*JWC_TEMP.TXT (it is in use by another program)$" "$work/read_held_20s.err" || fail "JWC_TEMP.TXT held 20 s: stderr says $(cat "$work/read_held_20s.err")"
[ "$took" -lt "$give_up_limit_ms" ] || fail "JWC_TEMP.TXT held 20 s: the run gave up after $took ms"
cmp -s "$dir/JWC_TEMP.TXT" "$fixture" || fail "JWC_TEMP.TXT held 20 s while read: the file changed"
expect_files "$dir" "JWC_TEMP.TXT "

dir=$(folder save_held_20s)
cp "$fixture" "$dir/answer.txt"
hold "$dir/answer.txt" 20000
run save_held_20s --dir "$(windows_path "$dir")" --out "$(windows_path "$dir/answer.txt")"
end_hold
[ "$rc" = 5 ] || fail "the answer held 20 s while saved: exit $rc, not 5"
grep -q "(the file is in use by another program; it is left as it was)" "$work/save_held_20s.err" ||
  fail "the answer held 20 s: stderr says $(cat "$work/save_held_20s.err")"
[ "$took" -lt "$give_up_limit_ms" ] || fail "the answer held 20 s: the run gave up after $took ms"
cmp -s "$dir/answer.txt" "$fixture" || fail "the answer held 20 s while saved: the file changed"
expect_files "$dir" "JWC_TEMP.TXT answer.txt "

# The flickering hold, in a folder of its own inside a parent folder of its own, so that
# anything left in either is seen.
parent=$work/flicker_parent
mkdir -p "$parent"
dir=$(folder flicker_parent/flicker)
cp "$fixture" "$dir/answer.txt"
hold "$dir/answer.txt" 600000 flicker
saved=0
for i in $(seq 1 25); do
  cp "$fixture" "$dir/answer.txt"
  run "flicker_$i" --dir "$(windows_path "$dir")" --out "$(windows_path "$dir/answer.txt")"
  case $rc in
    0)
      cmp -s "$dir/answer.txt" "$answer" || fail "flickering hold, save $i: exit 0, not the whole answer"
      saved=$((saved + 1))
      ;;
    5) cmp -s "$dir/answer.txt" "$fixture" || fail "flickering hold, save $i: exit 5, not the old file" ;;
    *) fail "flickering hold, save $i: exit $rc: $(cat "$work/flicker_$i.err")" ;;
  esac
  expect_files "$dir" "JWC_TEMP.TXT answer.txt "
  expect_files "$parent" "flicker "
done
end_hold
echo "flickering hold: $saved of 25 saves saved, the others left the old file; $(cat "$work/hold.out" | tail -n 1)"

echo "held files: every run as expected"
