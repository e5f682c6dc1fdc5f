#!/usr/bin/env bash
# The host loop under Wine, on the unpacked release package. A stand-in for the host CAD
# program does for a launcher batch file what the host does: it reads the batch file's
# directives by the host's rules (host_rules.sh), writes JWC_TEMP.TXT beside the batch file
# from a fixture selection and the points the directives let the drafter indicate, starts
# the batch file from another current folder (Wine's cmd runs it), presses a key in the
# dialog as the drafter would and, once the batch file has ended, reads the answer.
#
#   tests/host/run.sh [BUILD_DIR]   (default build/windows: the package zip of the package
#                                    target, ruvodim-cli.exe and e2e-probe.exe)
#
# The package is unpacked into a folder whose path holds blanks and Japanese characters
# and into one with "&" and parentheses. Like a drafter who has chosen once, each install
# has a settings file: text type "current", the ends of lines on the height-point side and
# the centres of circles and arcs, which a first run chooses too; one fresh install has
# none. Wine runs in the prefix of the end-to-end tests.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)

if [ -z "${RUVODIM_E2E_XVFB:-}" ]; then
  export RUVODIM_E2E_XVFB=1
  exec timeout -k 10 280 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/ruvodim-$version.zip
cli=$build/src/app/cli/ruvodim-cli.exe
probe_exe=$build/tests/e2e-probe.exe
data=$root/tests/data/host
. "$root/tests/host/host_rules.sh"
work=$build/host
for file in "$zip" "$cli" "$probe_exe"; do
  [ -f "$file" ] || { echo "host: $file is missing: build the windows preset and its package target" >&2; exit 1; }
done

started=$SECONDS
. "$root/tests/e2e/wine_desktop.sh"
use_wine_desktop "$build/e2e/prefix"
trap 'wineserver -k 2>/dev/null || true' EXIT
timeout 600 wine "$probe_exe" hold &

rm -rf "$work"
mkdir -p "$work/elsewhere"
# The current folder the batch files start from, with a stale exchange file of its own
# that the program must never read or write.
sed 's/$/\r/' "$data/stale.txt" > "$work/elsewhere/JWC_TEMP.TXT"
cp "$work/elsewhere/JWC_TEMP.TXT" "$work/stale.before"

# The settings the dialog saves after a first OK with text type "current" and the two
# point kinds chosen; the other values are the dialog's defaults.
settings() {
  printf '\xEF\xBB\xBF50\r\n50\r\n0\r\n0\r\n0\r\n3\r\n2\r\n1\r\n\r\n\r\n0.5\r\n2\r\n2\r\n3\r\n15\r\n2\r\n5\r\n'
  printf '0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n0\r\n'
}

install() {  # install FOLDER [fresh]: unpacks the package there; prints the program's folder
  mkdir -p "$1"
  (cd "$1" && cmake -E tar xf "$zip")
  [ "${2:-}" = fresh ] || settings > "$1/ruvodim/ruvodim.dat"
  echo "$1/ruvodim"
}
japanese_install=$(install "$work/寸法 ツール")
ampersand_install=$(install "$work/R&D (2) 図面")

set +e
failures=0
passed=0
case_name=""
case_failures=0
case_dir=""

fail() {
  echo "FAIL $case_name: $*"
  case_failures=$((case_failures + 1))
}

probe() { timeout -k 2 40 wine "$probe_exe" "$@"; }
cli() { timeout 60 wine "$cli" "$@"; }
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

# ---- The host's side, by the host's rules (host_rules.sh).

# The drafter's points: point 1, the height point, below the plan; the points to measure
# along y = 0, the J-th at measured_x[J]: 0 and then growing, uneven steps (the values of
# the dimensions).
measured_x=(0 0)
for ((j = 2; j <= 98; j++)); do measured_x[j]=$((measured_x[j - 1] + 100 + 25 * (j % 4))); done
drafter_point() {  # drafter_point N
  if [ "$1" -eq 1 ]; then echo "0 -1500"; return; fi
  echo "${measured_x[$1 - 1]} 0"
}
# The value texts of the dimensions to POINTS indicated points: each measured point's
# distance from the first.
values_to() {  # values_to POINTS
  echo "${measured_x[*]:2:$(($1 - 2))}"
}

# Reads the batch file by the host's rules and, as the host does for a drafter who
# indicates POINTS points (and selects, unless the batch file says "#h0"), keeps what the
# drafter is shown in prompts.txt and writes JWC_TEMP.TXT beside the batch file: the
# drawing's header, the range ("hn") with a selection, the indicated points, the current
# attributes and the selection, whose attribute flags "z1" to "z5" come only with "#zz".
# Under "#h0" no range and no entity is written; that the header, the current attributes
# and the points still are is our reading of the host's sample, not confirmed. In code
# page 932 with CR LF, as the host writes it. Fails the case, writing nothing, where the
# host's rules or the drafter's points do not allow it.
host_writes() {  # host_writes BATCH_FILE POINTS
  local folder n
  folder=$(dirname "$1")
  if ! read_launcher "$1" || ! writes_beside_launcher || ! drafter_session "$2" > "$case_dir/prompts.txt"; then
    fail "the host's stand-in refuses $(basename "$1"): $launcher_problem"
    return 1
  fi
  {
    cat "$data/header.txt"
    [ "$launcher_selection" = 1 ] && echo "hn -1000 -2000 7000 5000"
    for ((n = 1; n <= $2; n++)); do echo "hp$n $(drafter_point "$n")"; done
    cat "$data/current.txt"
    if [ "$launcher_selection" = 1 ]; then
      if [ $launcher_flags -eq 1 ]; then cat "$data/selection.txt"; else grep -v '^z[1-5]$' "$data/selection.txt"; fi
    fi
  } | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 > "$folder/JWC_TEMP.TXT"
  cp "$folder/JWC_TEMP.TXT" "$case_dir/host.txt"
}

# Starts the batch file from the other folder and waits for the dialog; presses KEY; waits
# up to 30 s for the batch file to end and keeps the file it leaves as the answer. The
# batch file must still run while the dialog is open, and no ruvodim.exe of the install
# may be left when it has ended.
#
# Now and then (a few runs in a hundred, on a busy machine) Wine's cmd ends the batch file
# without ever starting the program: no ruvodim.exe process is seen, nothing is on the
# console and the host's file stays as it was. Such a start is said ("RETRY") and made once
# more. A program that was seen to start and ended without its dialog is a failure.
run_batch() {  # run_batch BATCH_FILE KEY
  local folder exe_path started
  folder=$(dirname "$1")
  exe_path="$(windows_path "$folder")\\ruvodim.exe"
  start_batch "$1" "$exe_path"
  started=$?
  if [ "$started" = 2 ]; then
    echo "RETRY $case_name: the batch file ended without starting ruvodim.exe; it is started once more"
    cp "$case_dir/host.txt" "$folder/JWC_TEMP.TXT"
    start_batch "$1" "$exe_path"
    started=$?
  fi
  if [ "$started" = 0 ]; then
    kill -0 "$batch" 2>/dev/null || fail "the batch file ended while the dialog was open: it did not wait for the program"
    probe key "$2"
  else
    fail "the dialog did not appear; windows: $(probe list | tr '\n' ';')$(program_seen_note)"
  fi
  wait_batch_end
  cp "$folder/JWC_TEMP.TXT" "$case_dir/answer.txt"
  local processes
  processes=$(ps -eo args=)  # taken first, so that the search below does not find itself
  grep -qF -- "$exe_path" <<< "$processes" && fail "ruvodim.exe was still running after the batch file had ended"
  cmp -s "$work/elsewhere/JWC_TEMP.TXT" "$work/stale.before" || fail "the exchange file of the current folder was changed"
}

# Starts the batch file (its process in $batch) with a watcher that marks, in the case's
# folder, when the program's process is seen. Returns 0 once the dialog is up, 1 when it
# did not come though the program was seen (or the batch file still runs), 2 when the batch
# file ended and the program was never seen.
start_batch() {  # start_batch BATCH_FILE EXE_PATH
  rm -f "$case_dir/program-seen"
  (cd "$work/elsewhere" && exec timeout -k 5 90 wine "$(windows_path "$1")" > "$case_dir/console.txt" 2>&1) &
  batch=$!
  (
    while kill -0 "$batch" 2>/dev/null; do
      if ps -eo args= | grep -v grep | grep -qF -- "$2"; then touch "$case_dir/program-seen"; exit 0; fi
      sleep 0.05
    done
  ) &
  local watcher=$!
  if probe wait-dialog 30000 > /dev/null; then
    kill "$watcher" 2>/dev/null
    wait "$watcher" 2>/dev/null
    return 0
  fi
  wait_batch_end quietly
  kill "$watcher" 2>/dev/null
  wait "$watcher" 2>/dev/null
  if ! kill -0 "$batch" 2>/dev/null && [ ! -e "$case_dir/program-seen" ] && [ ! -s "$case_dir/console.txt" ] &&
     cmp -s "$(dirname "$1")/JWC_TEMP.TXT" "$case_dir/host.txt"; then
    return 2
  fi
  return 1
}

program_seen_note() {
  if [ -e "$case_dir/program-seen" ]; then echo " (ruvodim.exe had started)"; else echo " (ruvodim.exe was not seen)"; fi
}

# Waits up to 30 s for the batch file to end; then it is killed, and said unless "quietly".
wait_batch_end() {  # wait_batch_end [quietly]
  local tenths=0
  while kill -0 "$batch" 2>/dev/null; do
    if [ $tenths -ge 300 ]; then
      [ "${1:-}" = quietly ] && return
      fail "the batch file did not end"
      wineserver -k 2>/dev/null
      break
    fi
    sleep 0.1
    tenths=$((tenths + 1))
  done
  wait "$batch" 2>/dev/null
}

# What ruvodim-cli answers for the host's file with the install's settings.
expect_answer_of_cli() {  # expect_answer_of_cli INSTALL [--indicated]
  mkdir -p "$case_dir/expected"
  cp "$case_dir/host.txt" "$case_dir/expected/JWC_TEMP.TXT"
  cli run --dir "$case_dir/expected" --settings "$1/ruvodim.dat" "${@:2}" > /dev/null 2>&1
  cmp -s "$case_dir/answer.txt" "$case_dir/expected/JWC_TEMP.TXT" || fail "the answer differs from ruvodim-cli's for the same file and settings"
}

# The answer read back through our parser: not "hq", and the value texts of its
# dimensions, one per dimension line, are TEXTS.
expect_dimensions() {  # expect_dimensions TEXTS
  local got
  [ "$(head -n 1 "$case_dir/answer.txt" | tr -d '\r')" != "hq" ] || fail "the answer is \"hq\": nothing drawn"
  got=$(cli dump "$case_dir/answer.txt" | jq -r '[.EntText[].st] | join(" ")')
  [ "$got" = "$1" ] || fail "the dimensions read back are [$got], not [$1]"
}

new_case() {
  case_name=$1
  case_failures=0
  case_dir=$work/cases/$1
  mkdir -p "$case_dir"
}

end_case() {
  if [ $case_failures -eq 0 ]; then
    echo "ok   $case_name"
    passed=$((passed + 1))
  else
    failures=$((failures + 1))
  fi
}

# The batch file keeps the console quiet: none of its lines is shown.
expect_quiet_console() {
  [ ! -s "$case_dir/console.txt" ] || fail "the console showed: $(head -c 300 "$case_dir/console.txt" | tr '\r\n' '  ')"
}

# ---- Range selection, Enter: the drafter is asked to select, with the prompt, and for the
# height point. The walls' ends on the height-point side and the columns' centres give
# x = 0, 2400, 4200, 6000; the existing dimension marked z3 (1200 to 4800) gives none.
range_selection() {  # range_selection INSTALL
  host_writes "$1/ruvodim_range.bat" 1 || return
  grep -qx '範囲選択: 寸法を取る図形を範囲選択して下さい' "$case_dir/prompts.txt" ||
    fail "the selection prompt is not shown; the drafter sees: $(tr '\n' ';' < "$case_dir/prompts.txt")"
  grep -q '^hn ' "$case_dir/host.txt" || fail "the host wrote no range: no selection was made"
  run_batch "$1/ruvodim_range.bat" Return
  expect_quiet_console
  expect_answer_of_cli "$1"
  expect_dimensions "2400 4200 6000"
  grep -qE '"(1200|4800)$' <(tr -d '\r' < "$case_dir/answer.txt") && fail "the existing dimension gave points"
}

new_case range_in_a_japanese_path_with_blanks
range_selection "$japanese_install"
end_case

new_case range_in_a_path_with_ampersand_and_parentheses
range_selection "$ampersand_install"
end_case

# ---- A fresh install, as unpacked: no settings file. The drafter's first OK draws, and the
# choices of the first run are saved for the next.
new_case fresh_install_draws_at_the_first_ok
fresh_install=$(install "$work/初めて の 寸法" fresh)
range_selection "$fresh_install"
cmp -s "$fresh_install/ruvodim.dat" <(settings; printf '0\r\n') ||
  fail "the first run saved: $(tr '\r\n' ' ;' < "$fresh_install/ruvodim.dat" 2>/dev/null)"
end_case

# ---- Indicated points, Enter: the drafter is asked for no selection (the launcher says
# "#h0", or the host would ask for a range selection by default), only for point 1, the
# height point, and the points from 2 on, which are measured. The host offers [点指示終了]
# from point 4, when two points to measure are in: ending at that first offer (points 1 to
# 3 written) draws one dimension line, ending at point 5 two. What the host writes for an
# end at the very first offer is not confirmed (host_rules.sh). Fewer than 98 are ended
# with the button; with 98 the host stops asking at point 99 by itself.
indicated_points() {  # indicated_points MEASURED
  local launcher=$japanese_install/ruvodim_points.bat
  host_writes "$launcher" $(($1 + 1)) || return
  grep -q '^範囲選択' "$case_dir/prompts.txt" && fail "the drafter is asked for a selection"
  grep -qE '^(hn |ci |z[1-5]$|-?[0-9])' <(tr -d '\r' < "$case_dir/host.txt") && fail "the host wrote a selection"
  if [ "$1" -lt 98 ]; then
    [ "$(tail -n 1 "$case_dir/prompts.txt")" = "［点指示終了］" ] || fail "the drafter could not end with [点指示終了]"
  fi
  run_batch "$launcher" Return
  expect_quiet_console
  expect_answer_of_cli "$japanese_install" --indicated
  expect_dimensions "$(values_to $(($1 + 1)))"
}

new_case points_ended_at_the_first_offer_draw_one_line  # points 1 to 3
indicated_points 2
end_case

new_case points_ended_at_point_5_draw_two_lines
indicated_points 3
end_case

new_case points_98_measured
indicated_points 98
end_case

# ---- Esc: the exchange file stays byte for byte as the host wrote it, the settings too.
new_case escape_leaves_the_host_file
cp "$japanese_install/ruvodim.dat" "$case_dir/settings.before"
if host_writes "$japanese_install/ruvodim_range.bat" 1; then
  run_batch "$japanese_install/ruvodim_range.bat" Escape
  cmp -s "$case_dir/answer.txt" "$case_dir/host.txt" || fail "the exchange file was changed"
  cmp -s "$japanese_install/ruvodim.dat" "$case_dir/settings.before" || fail "the settings file was changed"
fi
end_case

# ---- A "%" in the folder's name: the batch file cannot find the program through its own
# folder ("%~dp0" loses the "%"), so it says why on the console and waits for a key instead
# of silently starting nothing. The host's file stays as it was, which the host reports as
# not executed.
new_case percent_in_the_folder_name_is_told
percent_install=$(install "$work/100% 図面")
if host_writes "$percent_install/ruvodim_range.bat" 1; then
  (cd "$work/elsewhere" &&
    timeout -k 5 60 wine "$(windows_path "$percent_install/ruvodim_range.bat")" < /dev/null > "$case_dir/console.txt" 2>&1)
  iconv -f CP932 -t UTF-8 "$case_dir/console.txt" 2>/dev/null | grep -q '^ruvodim.exe がこのバッチファイルと同じフォルダに見つかりません。' ||
    fail "the console does not say that the program was not found: $(head -c 300 "$case_dir/console.txt" | tr '\r\n' '  ')"
  cmp -s "$percent_install/JWC_TEMP.TXT" "$case_dir/host.txt" || fail "the exchange file was changed"
fi
end_case

# ---- An update: a later version unpacked where the earlier one was replaces the program,
# the launchers and the readme in the same folder and keeps the settings the program saved,
# so the next run draws at once.
new_case update_over_the_old_folder
update_parent="$work/更新 (版)"
update_install=$(install "$update_parent")
range_selection "$update_install"
cp "$update_install/ruvodim.dat" "$case_dir/settings.saved"
later=$case_dir/later
mkdir -p "$later"
(cd "$later" && cmake -E tar xf "$zip")
LC_ALL=C sed -i "1s/$version/$version.1/" "$later/ruvodim/readme.txt"
(cd "$later" && cmake -E tar cf "$case_dir/ruvodim-$version.1.zip" --format=zip ruvodim)
(cd "$update_parent" && cmake -E tar xf "$case_dir/ruvodim-$version.1.zip")
[ "$(ls "$update_parent")" = ruvodim ] || fail "unpacking the later version made: $(ls "$update_parent" | tr '\n' ' ')"
cmp -s "$update_install/readme.txt" "$later/ruvodim/readme.txt" || fail "the readme was not replaced"
cmp -s "$update_install/ruvodim.dat" "$case_dir/settings.saved" || fail "the settings were not kept"
range_selection "$update_install"
end_case

echo "host: $passed passed, $failures failed in $((SECONDS - started)) s"
[ $failures -eq 0 ]
