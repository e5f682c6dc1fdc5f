#!/usr/bin/env bash
# A run killed inside the switch of a save. strace holds each rename a save makes, one save
# at a time: the first rename, then the second, and so on until a save makes no more; once
# before the rename (delay_enter) and once after it (delay_exit). While it is held, the
# program is killed (SIGKILL). For the answer (ruvodim-cli run) and for the settings file
# (settings-start, the dialog's own steps on it):
#  - the file is there at once, whole, the old bytes or the new ones: the host reads
#    JWC_TEMP.TXT the moment the program has ended;
#  - the next start reads it, and no file of the killed run is left beside it.
#
# Natively strace runs the program itself. Under Wine every rename is the wineserver's (the
# program asks it for each and waits for its answer), so strace holds the wineserver of a
# Wine prefix of the test's own, kept in WORK between runs, and the program is killed while
# it waits.
#
# usage: killed_saves.sh WORK FIXTURE RUVODIM_CLI SETTINGS_START [WINE_RUN]
set -euo pipefail
work=$1 fixture=$2 cli=$3 settings_start=$4 wine_run=${5:-}
# How long strace holds a rename at most; the test lets go as soon as the kill has landed.
hold_us=120000000
# How long anything here is waited for at most, in hundredths of a second.
patience=12000

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The program's own path for a file of the test: a Z: path under Wine.
program_path() {
  if [ -n "$wine_run" ]; then printf 'Z:%s' "$1" | tr / '\\'; else printf '%s' "$1"; fi
}

# run_program COMMAND ARGS...: the program, natively or under Wine, in the foreground.
run_program() {
  if [ -n "$wine_run" ]; then "$wine_run" "$@"; else "$@"; fi
}

case_dir=$work/cases
mkdir -p "$work"
rm -rf "$case_dir"
mkdir -p "$case_dir"

server=
strace_pid=
program=
end_all() {
  [ -z "$program" ] || kill -KILL "$program" 2>/dev/null || true
  [ -z "$strace_pid" ] || kill -KILL "$strace_pid" 2>/dev/null || true
  [ -z "$strace_pid" ] || wait "$strace_pid" 2>/dev/null || true
  [ -z "$program" ] || wait "$program" 2>/dev/null || true
  if [ -n "$server" ]; then
    wineserver -k 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
}
trap end_all EXIT

if [ -n "$wine_run" ]; then
  export WINEPREFIX=$work/prefix
  if [ ! -f "$WINEPREFIX/.ruvodim-ready" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    timeout 300 "$wine_run" wineboot -i > /dev/null 2>&1 || fail "the Wine prefix could not be made"
    timeout 120 wineserver -w
    touch "$WINEPREFIX/.ruvodim-ready"
  fi
  # A wineserver of this prefix that an earlier run left is ended; ours stays until the end.
  wineserver -k 2>/dev/null || true
  timeout 60 wineserver -w 2>/dev/null || true
  wineserver -f -p > "$work/wineserver.log" 2>&1 &
  server=$!
  # The first program starts the prefix's services; they are there before any case.
  run_program "$cli" --version > /dev/null 2>&1 || fail "ruvodim-cli does not start under Wine"
fi

# wait_until CONDITION...: true once the command succeeds, false when patience runs out.
wait_until() {
  for _ in $(seq 1 "$patience"); do
    if "$@"; then return 0; fi
    sleep 0.01
  done
  return 1
}

renames_logged() { [ "$(grep -c 'rename' "$1" 2>/dev/null || true)" -ge "$2" ]; }
attached() { grep -qs 'attached' "$1"; }
stopped() { grep -qs '^State:[[:space:]]*T' "/proc/$1/status"; }
# Ended: no such process, or one that has ended and waits to be reaped (a zombie).
gone() { [ ! -e "/proc/$1" ] || grep -qs '^State:[[:space:]]*Z' "/proc/$1/status"; }
held_or_gone() { renames_logged "$1" "$2" || gone "$3"; }
# The wineserver stopped by strace (tracing stop): the held rename has not returned yet.
server_held() { grep -q '^State:[[:space:]]*t' "/proc/$server/status"; }

# killed_save NAME WHEN N COMMAND ARGS...: runs the command (in the case's folder, its
# files already there) with the N-th rename held (WHEN: enter or exit) and kills it inside
# the hold. Sets outcome: "killed" when the kill landed inside the N-th rename, "ended" when
# the program made fewer renames and ended on its own, "missed" when the held rename was
# none of the save's (the wineserver renames its own files too) and the case must be run
# again.
killed_save() {
  local name=$1 when=$2 n=$3 dir=$4
  shift 4
  local log=$case_dir/$name.strace err=$case_dir/$name.strace.err
  local inject="inject=rename,renameat,renameat2:delay_$when=$hold_us:when=$n"
  if [ -n "$wine_run" ]; then
    strace -p "$server" -o "$log" -e trace=rename,renameat,renameat2 -e "$inject" 2> "$err" &
    strace_pid=$!
    wait_until attached "$err" || fail "$name: strace did not attach to the wineserver: $(cat "$err")"
    "$wine_run" "$@" > "$case_dir/$name.out" 2>&1 &
    program=$!
  else
    # The program starts stopped, strace takes hold of it, then it goes on: it stays this
    # script's child, reaped here once killed, so that its process id names no process
    # when the next start looks.
    sh -c 'kill -STOP $$; exec "$@"' sh "$@" > "$case_dir/$name.out" 2>&1 &
    program=$!
    wait_until stopped "$program" || fail "$name: the program did not start"
    strace -p "$program" -o "$log" -e trace=rename,renameat,renameat2 -e "$inject" 2> "$err" &
    strace_pid=$!
    wait_until attached "$err" || fail "$name: strace did not attach to the program: $(cat "$err")"
    kill -CONT "$program"
  fi
  wait_until held_or_gone "$log" "$n" "$program" || fail "$name: neither a held rename nor an end"
  if ! renames_logged "$log" "$n"; then
    outcome=ended
  elif ! tail -n 1 "$log" | grep -qF "$dir/"; then
    outcome=missed
  else
    kill -KILL "$program"
    outcome=killed
  fi
  if [ -n "$wine_run" ] && [ "$outcome" = killed ]; then
    # The program waits for the wineserver, which strace holds: the kill ends it at once.
    wait_until gone "$program" || fail "$name: the program did not end"
    server_held || fail "$name: the wineserver was let go before the kill landed"
  fi
  # strace sees no signal while it holds a call, but its end lets go of what it traces: the
  # wineserver goes on with the held rename; the program takes the kill then, before its
  # rename returns (held on entry: before the rename is made).
  kill -KILL "$strace_pid" 2>/dev/null || true
  wait "$strace_pid" 2>/dev/null || true
  wait_until gone "$program" || fail "$name: the program did not end"
  wait "$program" 2>/dev/null || true
  program= strace_pid=
}

# The folder of one case, holding a copy of the host's file and old settings.
new_folder() {
  rm -rf "${case_dir:?}/$1"
  mkdir -p "$case_dir/$1"
  cp "$fixture" "$case_dir/$1/JWC_TEMP.TXT"
  cp "$case_dir/old.dat" "$case_dir/$1/ruvodim.dat"
  echo "$case_dir/$1"
}

expect_files() {
  local listed
  listed=$(cd "$1" && ls -A | tr '\n' ' ')
  [ "$listed" = "$2" ] || fail "$3: the folder holds '$listed', not '$2'"
}

# Old and new bytes of both files, from runs nothing kills.
mkdir -p "$case_dir/first"
run_program "$settings_start" "$(program_path "$case_dir/first/ruvodim.dat")" save > /dev/null ||
  fail "the first settings could not be saved"
cp "$case_dir/first/ruvodim.dat" "$case_dir/old.dat"
dir=$(new_folder unkilled)
run_program "$cli" run --set CheckBox7=1 --dir "$(program_path "$dir")" > /dev/null || fail "the run nothing kills failed"
run_program "$settings_start" "$(program_path "$dir/ruvodim.dat")" save > /dev/null || fail "the save nothing kills failed"
cp "$dir/JWC_TEMP.TXT" "$case_dir/new_answer.txt"
cp "$dir/ruvodim.dat" "$case_dir/new.dat"
cmp -s "$case_dir/new_answer.txt" "$fixture" && fail "the run nothing kills wrote no answer"
cmp -s "$case_dir/new.dat" "$case_dir/old.dat" && fail "the save nothing kills changed nothing"

# check_file NAME FILE OLD NEW: FILE is there and holds OLD or NEW, whole.
check_file() {
  [ -f "$2" ] || fail "$1: no $(basename "$2") is left"
  if cmp -s "$2" "$3"; then
    left=old
  elif cmp -s "$2" "$4"; then
    left=new
  else
    fail "$1: $(basename "$2") holds neither the old bytes nor the new ones"
  fi
}

for file in answer settings; do
  for when in enter exit; do
    n=1
    tries=0
    while :; do
      name=${file}_${when}_$n
      dir=$(new_folder "$name")
      if [ "$file" = answer ]; then
        killed_save "$name" "$when" "$n" "$dir" "$cli" run --set CheckBox7=1 --dir "$(program_path "$dir")"
      else
        killed_save "$name" "$when" "$n" "$dir" "$settings_start" "$(program_path "$dir/ruvodim.dat")" save
      fi
      if [ "$outcome" = missed ]; then
        tries=$((tries + 1))
        [ "$tries" -lt 5 ] || fail "$name: the wineserver's own renames came first five times"
        continue
      fi
      tries=0
      [ "$outcome" = ended ] && break
      if [ "$file" = answer ]; then
        check_file "$name" "$dir/JWC_TEMP.TXT" "$fixture" "$case_dir/new_answer.txt"
        # The next start: it reads the file and removes what the killed run left.
        set +e
        run_program "$cli" run --set CheckBox7=1 --dir "$(program_path "$dir")" --out "$(program_path "$dir/next.txt")" \
          > /dev/null 2> "$case_dir/$name.next.err"
        rc=$?
        set -e
        [ "$rc" = 0 ] || [ "$rc" = 3 ] || fail "$name: the next start: exit $rc: $(cat "$case_dir/$name.next.err")"
        rm -f "$dir/next.txt"
      else
        check_file "$name" "$dir/ruvodim.dat" "$case_dir/old.dat" "$case_dir/new.dat"
        run_program "$settings_start" "$(program_path "$dir/ruvodim.dat")" > "$case_dir/$name.next.out" ||
          fail "$name: the next start did not read the settings: $(cat "$case_dir/$name.next.out")"
      fi
      expect_files "$dir" "JWC_TEMP.TXT ruvodim.dat " "$name, after the next start"
      echo "$name: killed inside rename $n ($when): the $left file is there"
      n=$((n + 1))
    done
    [ "$n" -gt 1 ] || fail "${file}_$when: the save made no rename at all"
    echo "${file}_$when: $((n - 1)) rename(s) in a save, each survived a kill"
  done
done
echo "killed saves: every file whole, old or new"
