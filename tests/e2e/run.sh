#!/usr/bin/env bash
# End-to-end tests of the real ruvodim.exe under Wine in a virtual desktop on Xvfb: a
# folder with the program, an exchange file and a settings file, keys and clicks as a user
# gives them (through e2e-probe.exe), and the files compared byte for byte afterwards.
#
#   tests/e2e/run.sh [BUILD_DIR]   (default build/windows, where ruvodim.exe, ruvodim-cli.exe
#                                   and e2e-probe.exe are built)
#
# Every wait is bounded and a program that hangs is killed. Wine runs in a prefix of its own
# under BUILD_DIR/e2e (wine_desktop.sh). The dialog's screenshot is left in
# BUILD_DIR/e2e/dialog.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)

# An X server of our own, so the run neither needs nor disturbs a desktop that may be there.
if [ -z "${RUVODIM_E2E_XVFB:-}" ]; then
  export RUVODIM_E2E_XVFB=1
  exec timeout -k 10 280 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi

exe=$build/src/app/win32/ruvodim.exe
cli=$build/src/app/cli/ruvodim-cli.exe
probe_exe=$build/tests/e2e-probe.exe
data=$root/tests/data/program
work=$build/e2e
for file in "$exe" "$cli" "$probe_exe"; do
  [ -f "$file" ] || { echo "e2e: $file is missing: build the windows preset first" >&2; exit 1; }
done

started=$SECONDS
. "$root/tests/e2e/wine_desktop.sh"
use_wine_desktop "$work/prefix"
trap 'wineserver -k 2>/dev/null || true' EXIT
# The virtual desktop closes some seconds after its last window; a program started at that
# moment can lose its window. A tiny window of the probe keeps the desktop up throughout.
timeout 600 wine "$probe_exe" hold &

# From here on a failing step is counted, not fatal.
set +e

failures=0
passed=0
case_name=""
case_failures=0
case_dir=""
program_pid=""
dialog_place=""

fail() {
  echo "FAIL $case_name: $*"
  case_failures=$((case_failures + 1))
}

probe() { timeout -k 2 40 wine "$probe_exe" "$@"; }

# A folder as the host leaves it: the program and its exchange file.
new_case() {
  case_name=$1
  case_failures=0
  case_dir=$work/cases/$1
  rm -rf "$case_dir"
  mkdir -p "$case_dir"
  cp "$exe" "$case_dir/ruvodim.exe"
  cp "$data/$2" "$case_dir/JWC_TEMP.TXT"
}

end_case() {
  if [ $case_failures -eq 0 ]; then
    echo "ok   $case_name"
    passed=$((passed + 1))
  else
    failures=$((failures + 1))
  fi
}

# The 29 lines of a settings file as the dialog writes them: the defaults with text type 0,
# the suffix "mm" and the ends of the selected lines taken, the window at (LEFT, TOP).
settings_at() {
  printf '\xEF\xBB\xBF%s\r\n%s\r\n' "$1" "$2"
  printf '0\r\n0\r\n0\r\n3\r\n2\r\n1\r\n\r\nmm\r\n0.5\r\n2\r\n2\r\n3\r\n15\r\n2\r\n5\r\n'
  printf '0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n0\r\n0\r\n0\r\n'
}

# What the command line answers for this case's exchange file and settings.
expected_answer() {
  local folder=$case_dir/expected
  mkdir -p "$folder"
  cp "$case_dir/JWC_TEMP.TXT" "$folder/JWC_TEMP.TXT"
  (cd / && timeout 60 wine "$cli" run --dir "$folder" --settings "$case_dir/ruvodim.dat" "$@" >/dev/null 2>&1) || true
  cat "$folder/JWC_TEMP.TXT"
}

keep_originals() {
  cp "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before"
  if [ -f "$case_dir/ruvodim.dat" ]; then cp "$case_dir/ruvodim.dat" "$case_dir/settings.before"; fi
}

# Starts the dialog from another folder than its own and waits until it is up.
start_dialog() {
  (cd / && exec timeout -k 5 90 wine "$case_dir/ruvodim.exe" "$@") &
  program_pid=$!
  if ! dialog_place=$(probe wait-dialog 30000); then
    fail "the dialog did not appear; windows: $(probe list | tr '\n' ';')"
    import -window root "$case_dir/no-dialog.png"
    return 1
  fi
}

# Waits up to 30 s for the program to end, and kills it when it does not.
wait_program_end() {
  local tenths=0
  while kill -0 "$program_pid" 2>/dev/null; do
    if [ $tenths -ge 300 ]; then
      fail "the program did not end; windows: $(probe list | tr '\n' ';')"
      import -window root "$case_dir/not-ended.png"
      wineserver -k 2>/dev/null || true
      wait "$program_pid" 2>/dev/null || true
      wineserver -p 60
      return 1
    fi
    sleep 0.1
    tenths=$((tenths + 1))
  done
  wait "$program_pid" 2>/dev/null || true
}

expect_same() {  # expect_same FILE EXPECTED WHAT
  if [ ! -f "$1" ]; then
    fail "$3: no file"
  elif ! cmp -s "$1" "$2"; then
    fail "$3 differs from what was expected"
  fi
}

expect_message() {  # expect_message ICON TEXT
  local shown
  if ! shown=$(probe wait-message 15000); then
    fail "no message box"
    return 1
  fi
  [ "$shown" = "$1"$'\n'"$2" ] || fail "the message box showed '${shown//$'\n'/ | }'"
  probe answer-message || fail "the message box did not close"
}

# ---- Enter, pressed in an edit box, confirms: the answer is byte for byte the command
# line's for the same input and settings, and the settings file is rewritten with the
# window's new place. The window opens at the saved place with its designed client size.
case_enter_confirms() {
  new_case enter_confirms two_lines_three_indicated.txt
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  expected_answer > "$case_dir/expected.answer"
  settings_at 123 87 > "$case_dir/expected.settings"
  start_dialog || return
  local left top width height client_width client_height
  read -r left top width height client_width client_height <<< "$dialog_place"
  [ "$left $top" = "50 50" ] || fail "the window opened at $left, $top"
  [ "$client_width x $client_height" = "494 x 503" ] || fail "the client area is $client_width x $client_height"
  sleep 1  # the window finishes painting before its picture is taken
  import -window root -crop "${width}x${height}+${left}+${top}" +repage "$work/dialog.png" || fail "no screenshot"
  probe move 123 87
  [ "$(probe tab-order 3 | tail -n 1)" = "Edit1" ] || fail "three Tabs from the first list did not reach Edit1"
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"
  cmp -s "$case_dir/JWC_TEMP.TXT" "$data/two_lines_three_indicated.txt" && fail "the exchange file was not answered"
}

# ---- Without a settings file no text type is chosen: OK shows the message, the focus goes
# to the text-type list, and leaving with Esc writes nothing.
case_no_settings_file() {
  new_case no_settings_file two_lines_three_indicated.txt
  keep_originals
  start_dialog || return
  probe key Return
  expect_message none "寸法値の文字種類を指定して下さい"
  [ "$(probe wait-focus ComboBox3 3000)" = "ComboBox3" ] || fail "the focus is not on the text-type list"
  probe key Escape
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" "the exchange file"
  [ -f "$case_dir/ruvodim.dat" ] && fail "a settings file was written"
}

# ---- Esc, Alt+N (the Cancel button's key) and the close box leave both files exactly as
# they were, though the window moved.
leave_without_ok() {  # leave_without_ok NAME
  new_case "$1" two_lines_three_indicated.txt
  settings_at 60 70 > "$case_dir/ruvodim.dat"
  keep_originals
  start_dialog || return
  probe move 200 150
  case $1 in
    escape) probe key Escape ;;
    alt_n) probe key Alt+N ;;
    close_box) probe click-close || fail "the close box did not close" ;;
  esac
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" "the exchange file"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file"
}
case_escape() { leave_without_ok escape; }
case_alt_n() { leave_without_ok alt_n; }
case_close_box() { leave_without_ok close_box; }

# ---- Tab walks the controls in the dialog's order: the memo is skipped, a radio group is one
# stop, the check boxes of the group box follow in their order, then OK and Cancel.
case_tab_order() {
  new_case tab_order two_lines_three_indicated.txt
  start_dialog || return
  local want="ComboBox2 ComboBox3 Edit1 Edit2 Edit3 Edit4 ComboBox4 Edit7 Edit8 CheckBox1 CheckBox2 ComboBox5"
  want+=" RadioGroup1 RadioGroup2 CheckBox3 CheckBox4 Edit5 Edit6 Edit9 Edit10 RadioGroup3"
  want+=" CheckBox5 CheckBox6 CheckBox7 CheckBox8 CheckBox9 Button1 Button2 ComboBox1"
  local got
  got=$(probe tab-order 29 | tr '\n' ' ')
  [ "$(probe focus)" = "ComboBox1" ] || fail "the walk did not come back to the first list"
  [ "${got% }" = "$want" ] || fail "Tab went: ${got% }"
  probe key Escape
  wait_program_end
}

# ---- The argument "1" measures the indicated points, as the command line's --indicated.
case_argument_one() {
  new_case argument_one two_lines_three_indicated.txt
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  expected_answer --indicated > "$case_dir/expected.answer"
  expected_answer > "$case_dir/selection.answer"
  cmp -s "$case_dir/expected.answer" "$case_dir/selection.answer" && fail "the fixture does not tell the sources apart"
  start_dialog 1 || return
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
}

# ---- Fewer than two points: the message with the question icon, the exchange file as the
# host wrote it, the settings saved with the window's place.
case_too_few_points() {
  new_case too_few_points single_point.txt
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  keep_originals
  settings_at 210 40 > "$case_dir/expected.settings"
  start_dialog || return
  probe move 210 40
  probe key Return
  expect_message question "寸法線を作図するには計測点が２つ以上必要です。"
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" "the exchange file"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"
}

# RUVODIM_E2E_ONLY=name runs one case.
for name in enter_confirms no_settings_file escape alt_n close_box tab_order argument_one too_few_points; do
  if [ -z "${RUVODIM_E2E_ONLY:-}" ] || [ "$RUVODIM_E2E_ONLY" = "$name" ]; then
    "case_$name"
    end_case
  fi
done

echo "e2e: $passed passed, $failures failed in $((SECONDS - started)) s"
[ $failures -eq 0 ]
