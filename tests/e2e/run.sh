#!/usr/bin/env bash
# End-to-end tests of the real ruvodim.exe under Wine in a virtual desktop on Xvfb: a
# folder with the program, an exchange file and a settings file, keys and clicks as a user
# gives them (through e2e-probe.exe), and the files compared byte for byte afterwards.
#
#   tests/e2e/run.sh [BUILD_DIR]   (default build/windows, where ruvodim.exe, ruvodim-cli.exe,
#                                   e2e-probe.exe and its e2e-dialog-hook.dll are built)
#
# Every wait is bounded and a program that hangs is killed. Wine runs in a prefix of its own
# under BUILD_DIR/e2e (wine_desktop.sh), at 96 DPI but for the cases of other display scales,
# which come last. The dialog's screenshot is left in BUILD_DIR/e2e/dialog.png, one at each
# display scale in BUILD_DIR/e2e/dialog-DPI.png, and one with each end-marker list open in
# BUILD_DIR/e2e/marker-list-NAME-DPI.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)

# An X server of our own, so the run neither needs nor disturbs a desktop that may be there.
if [ -z "${RUVODIM_E2E_XVFB:-}" ]; then
  export RUVODIM_E2E_XVFB=1
  # The screen holds the desktop at 200 % (192 DPI).
  exec timeout -k 10 480 xvfb-run -a -s "-screen 0 2048x1536x24" "$0" "$build"
fi

exe=$build/src/app/win32/ruvodim.exe
cli=$build/src/app/cli/ruvodim-cli.exe
probe_exe=$build/tests/e2e-probe.exe
dialog_hook=$build/tests/e2e-dialog-hook.dll
planted_dll=$build/tests/ruvodim-planted.dll
hold_file=$build/tests/hold-file.exe
data=$root/tests/data/program
work=$build/e2e
for file in "$exe" "$cli" "$probe_exe" "$dialog_hook" "$planted_dll" "$hold_file"; do
  [ -f "$file" ] || { echo "e2e: $file is missing: build the windows preset first" >&2; exit 1; }
done

started=$SECONDS
. "$root/tests/e2e/wine_desktop.sh"
# The virtual desktop closes some seconds after its last window; a program started at that
# moment can lose its window. A tiny window of the probe keeps the desktop up throughout.
screen_dpi=""
use_screen_dpi() {  # use_screen_dpi DPI: Wine's screen at DPI, its desktop up
  [ "$screen_dpi" = "$1" ] && return
  [ -n "$screen_dpi" ] && stop_wine
  use_wine_desktop "$work/prefix" "$1"
  screen_dpi=$1
  # Now and then, just after Wine's server was restarted, its desktop never comes up (the
  # screen stays black and no program gets a window): Wine is then started once more, and
  # the output says so.
  if ! start_desktop_holder; then
    echo "RESTART: Wine's desktop did not come up at $1 DPI; Wine is started again"
    restart_wine
  fi
  point_at_the_desktop
}

# Wine's server and desktop started anew at the same DPI, the probe's session too when there
# was one.
restart_wine() {
  stop_wine
  wineserver -w 2>/dev/null || true
  wineserver -p 60
  start_desktop_holder || echo "Wine's desktop did not come up at $screen_dpi DPI"
  point_at_the_desktop
  if [ -n "$probe_session" ]; then
    probe_session=""
    start_probe_session
  fi
}

# The probe's session and the desktop's holder ended, then Wine's server.
stop_wine() {
  local program
  for program in "$probe_session" "$desktop_holder"; do
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$program" ] && wait "$program" 2>/dev/null
  done
  wineserver -k 2>/dev/null || true
}

# Wine moves the pointer (for the probe's clicks) only once it has seen it over one of its
# windows: once the desktop is up, the pointer is moved onto it, where it starts on a
# screen of 1024 x 768.
point_at_the_desktop() { xdotool mousemove 500 380 mousemove 512 384; }

# Starts the tiny window that keeps the desktop up; false when the desktop is not up 10 s later.
start_desktop_holder() {
  timeout 600 wine "$probe_exe" hold &
  desktop_holder=$!
  local tenths
  for ((tenths = 0; tenths < 100; tenths++)); do
    xwininfo -root -tree 2>/dev/null | grep -q 'Wine desktop' && return 0
    sleep 0.1
  done
  return 1
}
probe_session=""
use_screen_dpi 96
trap 'wineserver -k 2>/dev/null || true' EXIT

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

# One probe process answers every question of the run, as starting a Wine program for each
# would take half a second: a command goes to its input, its answer comes back ending in a
# line "exit CODE". A session that gives no answer within 45 s is ended; the next case
# starts a new one.
start_probe_session() {
  coproc PROBE_SESSION { exec timeout -k 2 600 wine "$probe_exe" session; }
  probe_session=$PROBE_SESSION_PID
  exec {probe_in}>&"${PROBE_SESSION[1]}" {probe_out}<&"${PROBE_SESSION[0]}"
}
probe_session_up() { [ -n "$probe_session" ] && kill -0 "$probe_session" 2>/dev/null; }

probe() {
  probe_session_up || return 125
  printf '%s\n' "$*" >&"$probe_in"
  local line
  while IFS= read -r -t 45 line <&"$probe_out"; do
    if [[ $line == "exit "* ]]; then return "${line#exit }"; fi
    printf '%s\n' "$line"
  done
  kill "$probe_session" 2>/dev/null
  return 124
}

# A folder as the host leaves it: the program and its exchange file.
ensure_probe_session() {
  if ! probe_session_up; then
    [ -n "$probe_session" ] && wait "$probe_session" 2>/dev/null
    start_probe_session
  fi
}

new_case() {
  ensure_probe_session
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

# The 30 lines of a settings file as the dialog writes them: the defaults with text type 0,
# the suffix "mm" and the ends of the selected lines taken, the window at (LEFT, TOP); the
# indices of the five lists (lines 3 to 7) and the text of Edit1 (line 8) when given.
# point_boxes, when set, replaces the states of CheckBox5 to CheckBox9, direction the
# direction (line 30, 0 by default).
settings_at() {  # settings_at LEFT TOP [LIST1 LIST2 LIST3 LIST4 LIST5 [EDIT1]]
  printf '\xEF\xBB\xBF'
  printf '%s\r\n' "$1" "$2" "${3:-0}" "${4:-0}" "${5:-0}" "${6:-3}" "${7:-2}" "${8:-1}" "" mm 0.5 2 2 3 15 2 5 \
    0 0 0 0 0 0 0 ${point_boxes:-1 1 0 0 0} "${direction:-0}"
}

# What the command line answers for this case's exchange file with its settings file (or
# the one given).
expected_answer() {  # expected_answer [--settings FILE] [ARGUMENT...]
  local folder=$case_dir/expected settings=$case_dir/ruvodim.dat
  if [ "${1:-}" = --settings ]; then settings=$2; shift 2; fi
  mkdir -p "$folder"
  cp "$case_dir/JWC_TEMP.TXT" "$folder/JWC_TEMP.TXT"
  (cd / && timeout 60 wine "$cli" run --dir "$folder" --settings "$settings" "$@" >/dev/null 2>&1) || true
  cat "$folder/JWC_TEMP.TXT"
}

keep_originals() {
  cp "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before"
  if [ -f "$case_dir/ruvodim.dat" ]; then cp "$case_dir/ruvodim.dat" "$case_dir/settings.before"; fi
}

# Starts the dialog from another folder than its own and waits until it is up. When no
# window at all is on Wine's desktop, not even the probe's own that keeps it up, Wine's
# desktop is gone: Wine is started again and the program once more, said by a line
# "RESTART" (the host's file untouched). A dialog that does not come beside other windows
# is a failure.
start_dialog() {
  start_program_in_wine "$@"
  dialog_place=$(probe wait-dialog 30000) && return 0
  local windows
  windows=$(probe list | tr '\n' ';')
  if [ -z "$windows" ] && { [ ! -f "$case_dir/exchange.before" ] || cmp -s "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before"; }; then
    echo "RESTART $case_name: no window at all on Wine's desktop; Wine is started again, and the program"
    import -window root "$case_dir/no-desktop.png"
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    restart_wine
    start_program_in_wine "$@"
    dialog_place=$(probe wait-dialog 30000) && return 0
    windows=$(probe list | tr '\n' ';')
  fi
  fail "the dialog did not appear; windows: $windows"
  import -window root "$case_dir/no-dialog.png"
  return 1
}

start_program_in_wine() {
  (cd / && exec timeout -k 5 90 wine "$case_dir/ruvodim.exe" "$@") &
  program_pid=$!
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

# The probe knows a message box by its caption, the application title: a box with another
# caption counts as none.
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
  [ "$client_width x $client_height" = "894 x 503" ] || fail "the client area is $client_width x $client_height"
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

# ---- A fresh install, without a settings file: the dialog opens with the host's current
# text type, the line ends on the height-point side and the centres of circles and arcs
# chosen, so the first OK draws, as the command line does with those values, and saves them.
# A settings file that is there, even an empty one, keeps the dialog's own defaults: no text
# type, and OK says so.
first_run_settings() {
  printf '\xEF\xBB\xBF'
  printf '%s\r\n' 50 50 0 0 0 3 2 1 "" "" 0.5 2 2 3 15 2 5 0 0 0 0 0 0 0 1 0 0 1 0 0
}

case_first_run_draws() {
  new_case first_run_draws two_lines_three_indicated.txt
  keep_originals
  first_run_settings > "$case_dir/expected.settings"
  expected_answer --settings "$case_dir/expected.settings" > "$case_dir/expected.answer"
  cmp -s "$case_dir/expected.answer" "$case_dir/exchange.before" && fail "the command line drew nothing"
  start_dialog || return
  local control value
  for control in ComboBox3:0 CheckBox5:1 CheckBox6:0 CheckBox7:0 CheckBox8:1 CheckBox9:0; do
    value=$(probe value "${control%:*}")
    [ "$value" = "${control#*:}" ] || fail "${control%:*} shows $value at the first run"
  done
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"
}

case_empty_settings_file() {
  new_case empty_settings_file two_lines_three_indicated.txt
  : > "$case_dir/ruvodim.dat"
  keep_originals
  start_dialog || return
  probe key Return
  expect_message none "寸法値の文字種類を指定して下さい"
  [ "$(probe wait-focus ComboBox3 3000)" = "ComboBox3" ] || fail "the focus is not on the text-type list"
  probe key Escape
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" "the exchange file"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file"
}

# ---- Esc, Alt+N (the Cancel button's key), the close box and the system menu's Close leave
# both files exactly as they were, though the window moved.
leave_without_ok() {  # leave_without_ok NAME
  new_case "$1" two_lines_three_indicated.txt
  settings_at 60 70 > "$case_dir/ruvodim.dat"
  keep_originals
  start_dialog || return
  probe move 100 150  # the whole window, close box included, on the 1024 pixels of the desktop
  case $1 in
    escape) probe key Escape ;;
    alt_n) probe key Alt+N ;;
    close_box) probe click-close || fail "the close box did not close" ;;
    system_menu)
      probe key Alt+Space
      probe wait-menu 5000 || fail "Alt+Space did not open the system menu"
      probe key C  # its Close
      ;;
  esac
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" "the exchange file"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file"
}
case_escape() { leave_without_ok escape; }
case_alt_n() { leave_without_ok alt_n; }
case_close_box() { leave_without_ok close_box; }
case_system_menu() { leave_without_ok system_menu; }

# ---- Tab walks the controls in the dialog's order: the memo is skipped, a radio group is one
# stop, the check boxes of the group box follow in their order, then the direction in the
# preview's header, then OK and Cancel.
case_tab_order() {
  new_case tab_order two_lines_three_indicated.txt
  start_dialog || return
  local want="ComboBox2 ComboBox3 Edit1 Edit2 Edit3 Edit4 ComboBox4 Edit7 Edit8 CheckBox1 CheckBox2 ComboBox5"
  want+=" RadioGroup1 RadioGroup2 CheckBox3 CheckBox4 Edit5 Edit6 Edit9 Edit10 RadioGroup3"
  want+=" CheckBox5 CheckBox6 CheckBox7 CheckBox8 CheckBox9 ComboBox6 Button1 Button2 ComboBox1"
  local got
  got=$(probe tab-order 30 | tr '\n' ' ')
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

# ---- Fewer than two points, and no change in the dialog would give two (one point, whatever
# the boxes and the direction): the dialog closes, the run's message with the question icon
# says how many came, the exchange file stays as the host wrote it, the settings are saved
# with the window's place.
case_too_few_points() {
  new_case too_few_points single_point.txt
  point_boxes="1 1 1 0 0" settings_at 50 50 > "$case_dir/ruvodim.dat"
  keep_originals
  point_boxes="1 1 1 0 0" settings_at 210 40 > "$case_dir/expected.settings"
  start_dialog || return
  probe move 210 40
  probe key Return
  expect_message question "取得できた計測点は1点です。
寸法線を作図するには計測点が２つ以上必要です。"
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" "the exchange file"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"
}

# After OK's message: the program still runs, and neither file is touched.
expect_kept_open() {
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the message"
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" "the exchange file after the message"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file after the message"
}

# Space ticks the focused first point box and OK then draws what the command line draws,
# and saves the settings with the box ticked.
tick_the_first_point_box_and_confirm() {
  probe key Space
  [ "$(probe wait-value CheckBox5 1 3000)" = 1 ] || fail "Space did not tick the first point box"
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
  cmp -s "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" && fail "the exchange file was not answered"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"
}

# ---- A range selection with only 点・点マーカの配置点 ticked and one point marker among
# walls: OK keeps the dialog open, says how many points came and what to change, and moves
# the focus to the first point box; neither file is touched. Ticking it with Space, OK
# draws what the command line draws with the two boxes.
case_one_marker_keeps_the_dialog_open() {
  new_case one_marker_keeps_the_dialog_open walls_and_one_marker.txt
  point_boxes="0 0 1 0 0" settings_at 50 50 > "$case_dir/ruvodim.dat"
  point_boxes="1 0 1 0 0" settings_at 50 50 > "$case_dir/expected.settings"
  expected_answer --settings "$case_dir/expected.settings" > "$case_dir/expected.answer"
  keep_originals
  start_dialog || return
  probe key Return
  expect_message none "取得できた計測点は1点です。
寸法線を作図するには計測点が２つ以上必要です。
「範囲選択時の取得する点」で計測する点を増やして下さい。"
  [ "$(probe wait-focus CheckBox5 3000)" = "CheckBox5" ] || fail "the focus is not on the first point box"
  expect_kept_open
  tick_the_first_point_box_and_confirm
}

# ---- A range selection with no kind of point ticked (a settings file that says so, as a
# first run's defaults do): OK says so and moves the focus to the first box, the dialog stays
# open and neither file is touched; ticking the box with Space and OK then draws, as the
# command line does with that box, and saves the settings with it. With the argument "1"
# (indicated points) the boxes play no part: OK draws at once.
case_no_point_kind() {
  new_case no_point_kind two_lines_three_indicated.txt
  point_boxes="0 0 0 0 0" settings_at 50 50 > "$case_dir/ruvodim.dat"
  point_boxes="1 0 0 0 0" settings_at 50 50 > "$case_dir/expected.settings"
  expected_answer --settings "$case_dir/expected.settings" > "$case_dir/expected.answer"
  keep_originals
  start_dialog || return
  [ "$(probe enabled CheckBox5)" = 1 ] || fail "CheckBox5 is greyed out in a range selection"
  probe key Return
  expect_message none "範囲選択時の取得する点を指定して下さい"
  [ "$(probe wait-focus CheckBox5 3000)" = "CheckBox5" ] || fail "the focus is not on the first point box"
  [ "$(probe value CheckBox5)" = 0 ] || fail "the first point box changed after the message"
  expect_kept_open
  tick_the_first_point_box_and_confirm
}

# The group of point boxes is greyed out then; in a range selection it takes input.
case_no_point_kind_indicated() {
  new_case no_point_kind_indicated two_lines_three_indicated.txt
  point_boxes="0 0 0 0 0" settings_at 50 50 > "$case_dir/ruvodim.dat"
  expected_answer --indicated > "$case_dir/expected.answer"
  keep_originals
  start_dialog 1 || return
  local box
  for box in CheckBox5 CheckBox6 CheckBox7 CheckBox8 CheckBox9; do
    [ "$(probe enabled "$box")" = 0 ] || fail "$box is not greyed out for indicated points"
  done
  sleep 1  # the window finishes painting before its picture is taken
  pane_picture points-mode
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
  cmp -s "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" && fail "the exchange file was not answered"
}

# ---- OK checks the values in a fixed order and stops at the first that fails, with its
# message and the focus on that control. One dialog for all fifteen checks (and a text that
# is no number where 0 would pass): each row makes
# its control fail in the real window, presses Enter, reads the message box and the focus,
# sees the control unchanged, and mends it so that the next row reaches its own check. Edit
# boxes fail by typing; the lists start without a selection from a settings file that holds
# indices past their last item; a radio group has its buttons cleared, as no click can do.
# A number box's message has a second line, after the "\n": the range, the unit, half-width.
#   CONTROL | OFFENDING TEXT ("" for a list or group) | MESSAGE | MENDED BY (text, or a key)
validation_rows() {
  cat <<'ROWS'
ComboBox1||始点側の端点・矢印を指定して下さい|Home
ComboBox2||終点側の端点・矢印を指定して下さい|Home
Edit1|0|端点（点マーカ）の倍率を指定して下さい\n0より大きい数値を半角で入力して下さい|1
Edit7|1000.5|矢印の長さを入力して下さい\n0より大きく1000以下の数値を半角で入力して下さい（図寸mm）|3
Edit8|180|矢印の角度を入力して下さい\n0より大きく180未満の数値を半角で入力して下さい（°）|15
ComboBox3||寸法値の文字種類を指定して下さい|Home
ComboBox4||寸法値の精度を指定して下さい|Home
ComboBox5||寸法値の丸め方法を指定して下さい|Home
RadioGroup1||寸法値の小数点以下０表示を無しか有りか指定して下さい|Space
RadioGroup2||寸法値の単位をmmかｍか指定して下さい|Space
Edit5|-0.1|計測点と寸法補助線の距離　を入力して下さい\n0以上の数値を半角で入力して下さい（図寸mm）|2
Edit6|-1|寸法補助線のはみ出し距離　を入力して下さい\n0以上の数値を半角で入力して下さい（図寸mm）|2
Edit9|-2|逆矢印の寸法はみだし距離　を入力して下さい\n0以上の数値を半角で入力して下さい（図寸mm）|2
Edit10|-0.5|寸法線の間隔を入力して下さい\n0以上の数値を半角で入力して下さい（図寸mm）|5
Edit10|5mm|寸法線の間隔を入力して下さい\n0以上の数値を半角で入力して下さい（図寸mm）|5
Edit4|1,5|寸法値と水平線との距離を入力して下さい\n数値を半角で入力して下さい（図寸mm、マイナスも可）|0.5
ROWS
}

# Each limited edit box takes as many characters as its limit and no more; the prefix and
# suffix count characters, not the two bytes of a full-width one in code page 932.
#   CONTROL | LIMIT | TEXT TYPED (longer than the limit) | TEXT RESTORED
typing_limit_rows() {
  cat <<'ROWS'
Edit1|16|12345678901234567890|1
Edit2|32|寸法寸法寸法寸法寸法寸法寸法寸法寸法寸法寸法寸法寸法寸法寸法寸法寸法寸法|
Edit3|32|mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm|mm
Edit4|16|0.50000000000000000000|0.5
Edit5|16|22222222222222222222|2
Edit6|16|22222222222222222222|2
Edit7|8|333333333333|3
Edit8|8|151515151515|15
Edit9|16|22222222222222222222|2
Edit10|16|55555555555555555555|5
ROWS
}

# The lists and the number boxes switch the input method off (they have no input context);
# the prefix and suffix keep it as the user set it.
ime_off_controls="ComboBox1 ComboBox2 ComboBox3 Edit1 Edit4 ComboBox4 Edit7 Edit8 ComboBox5 Edit5 Edit6 Edit9 Edit10"

fail_and_mend() {  # fail_and_mend CONTROL OFFENDING MESSAGE MEND
  local control=$1 offending=$2 message=${3//\\n/$'\n'} mend=$4 shown
  case $control in
    Edit*) shown=$(probe type "$control" "$offending") && [ "$shown" = "$offending" ] ||
             fail "$control: typing '$offending' gave '$shown'" ;;
    RadioGroup*) probe clear-radio "$control" ;;
  esac
  [ -n "$offending" ] || offending=-1
  [ "$(probe value "$control")" = "$offending" ] || fail "$control does not hold '$offending' before OK"
  probe key Return
  expect_message none "$message" || return
  [ "$(probe wait-focus "$control" 3000)" = "$control" ] || fail "$control: the focus is not there after the message"
  [ "$(probe value "$control")" = "$offending" ] || fail "$control changed after the message"
  case $mend in
    Home | Space)
      # Under Wine a closed list without a selection answers the first key with the item it
      # had before; a second Home goes to the first item from there.
      probe key "$mend"
      [ "$mend" = Home ] && probe key Home
      shown=$(probe wait-value "$control" 0 3000)
      [ "$shown" = 0 ] || fail "$control: $mend selected item $shown, not the first" ;;
    *) [ "$(probe type "$control" "$mend")" = "$mend" ] || fail "$control: typing '$mend' back failed" ;;
  esac
}

case_validations() {
  new_case validations two_lines_three_indicated.txt
  # Lists past their last item; Edit1 longer than its typing limit, as a file may hold it.
  settings_at 50 50 12 12 11 9 3 1.000000000000000000 > "$case_dir/ruvodim.dat"
  settings_at 140 90 0 0 0 0 0 > "$case_dir/expected.settings"
  expected_answer --settings "$case_dir/expected.settings" > "$case_dir/expected.answer"
  keep_originals
  start_dialog || return
  [ "$(probe value Edit1)" = 1.000000000000000000 ] || fail "Edit1 did not show the settings file's whole text"

  local control offending message mend limit typed restore state
  while IFS='|' read -r control offending message mend; do
    fail_and_mend "$control" "$offending" "$message" "$mend"
  done < <(validation_rows)
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" "the exchange file after the failed checks"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file after the failed checks"

  while IFS='|' read -r control limit typed restore; do
    [ "$(probe type "$control" "$typed")" = "${typed:0:$limit}" ] || fail "$control does not stop at $limit characters"
    [ "$(probe type "$control" "$restore")" = "$restore" ] || fail "$control: typing '$restore' back failed"
  done < <(typing_limit_rows)

  probe focus-on Edit2
  [ "$(probe ime on)" = "Edit2 open" ] || fail "the input method did not come on in Edit2"
  for control in $ime_off_controls Edit3 Edit2; do
    probe focus-on "$control" || fail "$control did not take the focus"
    state=$(probe ime)
    case $control in
      Edit2 | Edit3) [ "$state" = "$control open" ] || fail "the input method in $control: $state" ;;
      *) [ "$state" = "$control off" ] || fail "the input method in $control: $state" ;;
    esac
  done

  # Alt+Y is OK: the values as mended, the window's new place.
  probe move 140 90
  probe key Alt+Y
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"
}

# ---- A remembered place where the title bar cannot be reached (a monitor since unplugged,
# a file edited by hand) opens the dialog wholly on the screen, moved the least; one where
# it can be taken hold of is kept, even though the window hangs over the screen's edge.
# Leaving with Esc keeps the settings file as it was; OK saves where the window then is.
placement() {  # placement NAME LEFT TOP WHERE(kept, bottom-right, top-left) LEAVE(Escape, Return)
  local opens=$4 leave=$5 left top width height work_left work_top work_right work_bottom
  new_case "$1" two_lines_three_indicated.txt
  settings_at "$2" "$3" > "$case_dir/ruvodim.dat"
  expected_answer > "$case_dir/expected.answer"
  keep_originals
  start_dialog || return
  read -r left top width height _ <<< "$dialog_place"
  read -r work_left work_top work_right work_bottom <<< "$(probe work-area)"
  if [ "$opens" = kept ]; then
    [ "$left $top" = "$2 $3" ] || fail "the window opened at $left, $top"
  elif [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ $((left + width)) -gt 1024 ] || [ $((top + height)) -gt 768 ]; then
    fail "the window ($left, $top, $width x $height) is not within the screen"
  fi
  case $opens in
    bottom-right) [ "$((left + width)) $((top + height))" = "$work_right $work_bottom" ] ||
                    fail "the window opened at $left, $top, not in the work area's bottom right corner" ;;
    top-left) [ "$left $top" = "$work_left $work_top" ] ||
                fail "the window opened at $left, $top, not in the work area's top left corner" ;;
  esac
  probe key "$leave"
  wait_program_end
  if [ "$leave" = Return ]; then
    settings_at "$left" "$top" > "$case_dir/expected.settings"
    expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
    expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"
  else
    expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" "the exchange file"
    expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file"
  fi
}
case_placement_far() { placement placement_far 5000 5000 bottom-right Escape; }
case_placement_negative() { placement placement_negative -3000 -2000 top-left Return; }
case_placement_hanging() { placement placement_hanging 800 300 kept Escape; }

# ---- A program unpacked into a downloads folder may find DLLs beside it there. Copies of
# a DLL that leaves a file when it is loaded, named as DLLs the process loads or might, lie
# beside the program: a whole confirmed run loads none of them.
planted_dll_names="shcore shell32 shlwapi uxtheme version comctl32 imm32 dwmapi msimg32 propsys"
case_dlls_beside_the_program() {
  new_case dlls_beside_the_program two_lines_three_indicated.txt
  local name
  for name in $planted_dll_names; do cp "$planted_dll" "$case_dir/$name.dll"; done
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  expected_answer > "$case_dir/expected.answer"
  start_dialog || return
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
  for name in $planted_dll_names; do
    [ ! -e "$case_dir/$name.dll.loaded" ] || fail "$name.dll beside the program was loaded"
  done
}

# ---- A file that another program holds for longer than a save waits: the drafter is told
# in a message box what was not saved and why, and the file stays as it was. hold-file
# opens the file sharing it with no one, as a virus scanner or a sync client does.
holder=""
hold() {  # hold FILE MILLISECONDS: returns once hold-file holds FILE
  wine "$hold_file" "Z:${1//\//\\}" "$2" > "$case_dir/hold.out" 2>&1 &
  holder=$!
  local tenths
  for ((tenths = 0; tenths < 100; tenths++)); do
    grep -qs holding "$case_dir/hold.out" && return 0
    sleep 0.1
  done
  fail "hold-file did not hold $1: $(cat "$case_dir/hold.out" 2>/dev/null)"
  return 1
}
end_hold() {
  [ -n "$holder" ] && kill "$holder" 2>/dev/null
  [ -n "$holder" ] && wait "$holder" 2>/dev/null
  holder=""
}

# The answer: nothing is drawn, the host's file stays for the host to report the run as not
# done, and the settings are saved as after any OK.
case_answer_held() {
  new_case answer_held two_lines_three_indicated.txt
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  settings_at 140 90 > "$case_dir/expected.settings"
  keep_originals
  start_dialog || return
  hold "$case_dir/JWC_TEMP.TXT" 20000 || return
  probe move 140 90
  probe key Return
  expect_message none "寸法線を書き込めませんでした。作図は行われません。

ほかのプログラムがこのファイルを使用中です。
Z:${case_dir//\//\\}\\JWC_TEMP.TXT"
  wait_program_end
  end_hold
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" "the host's file"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"
}

# The settings: the dimensions are drawn, then the drafter hears that the settings were not
# kept; the old settings file stays.
case_settings_held() {
  new_case settings_held two_lines_three_indicated.txt
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  expected_answer > "$case_dir/expected.answer"
  keep_originals
  start_dialog || return
  hold "$case_dir/ruvodim.dat" 20000 || return
  probe move 140 90
  probe key Return
  expect_message none "設定を保存できませんでした。今回の設定は次回に残りません。

ほかのプログラムがこのファイルを使用中です。
Z:${case_dir//\//\\}\\ruvodim.dat"
  wait_program_end
  end_hold
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file"
}

# ---- A file that cannot be read is no file that is not there. Before any dialog shows, a
# message box alone (the dialog not up behind it) says which file and why.
expect_message_alone() {  # expect_message_alone TEXT
  local shown
  if ! shown=$(probe wait-message 15000); then
    fail "no message box"
    return 1
  fi
  [ "$shown" = "none"$'\n'"$1" ] || fail "the message box showed '${shown//$'\n'/ | }'"
  probe wait-dialog 500 > /dev/null && fail "the dialog is up behind the message box"
  probe answer-message || fail "the message box did not close"
}

# The program as the host starts it, without waiting for its dialog.
start_program() {
  (cd / && exec timeout -k 5 90 wine "$case_dir/ruvodim.exe" "$@") &
  program_pid=$!
}

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# The host's file is not there (the program started by a double click, or block editing):
# the drafter is asked to start it from the host and learns where it looked and the likely
# causes; no dialog, and no file made.
case_exchange_missing() {
  new_case exchange_missing two_lines_three_indicated.txt
  rm "$case_dir/JWC_TEMP.TXT"
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  cp "$case_dir/ruvodim.dat" "$case_dir/settings.before"
  start_program
  expect_message_alone "Jw_cad の外部変形から起動して下さい。
JWC_TEMP.TXT がありません。作図は行われません。

$(windows_path "$case_dir/JWC_TEMP.TXT")

考えられる原因：
・ruvodim.exe かバッチファイルをダブルクリックで起動しました（Jw_cad の［その他］－［外部変形］でバッチファイルを選ぶと、Jw_cad が JWC_TEMP.TXT を書いてから起動します）。
・ブロック編集の中から実行しました（このとき Jw_cad は JWC_TEMP.TXT を Jw_cad のフォルダに書く場合があります。readme.txt の「制限」を参照して下さい）。"
  wait_program_end
  [ "$(cd "$case_dir" && ls -A | tr '\n' ' ')" = "ruvodim.dat ruvodim.exe settings.before " ] ||
    fail "the folder holds $(cd "$case_dir" && ls -A | tr '\n' ' ')"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file"
}

# The host's file held by another program for longer than a read waits: the reason, no
# dialog, the file as the host wrote it.
case_exchange_held() {
  new_case exchange_held two_lines_three_indicated.txt
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  keep_originals
  hold "$case_dir/JWC_TEMP.TXT" 20000 || return
  start_program
  expect_message_alone "JWC_TEMP.TXT を読めませんでした。作図は行われません。

ほかのプログラムがこのファイルを使用中です。
$(windows_path "$case_dir/JWC_TEMP.TXT")"
  wait_program_end
  end_hold
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/exchange.before" "the host's file"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file"
}

# The settings held while the dialog starts (a sync client at work), let go before OK: the
# drafter is told, the dialog opens with the defaults, OK draws, and the settings of earlier
# runs are not written over with the defaults.
case_settings_held_at_start() {
  new_case settings_held_at_start two_lines_three_indicated.txt
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  keep_originals
  mkdir -p "$case_dir/expected"
  cp "$case_dir/JWC_TEMP.TXT" "$case_dir/expected/JWC_TEMP.TXT"
  (cd / && timeout 60 wine "$cli" run --dir "$case_dir/expected" --indicated >/dev/null 2>&1)
  cmp -s "$case_dir/expected/JWC_TEMP.TXT" "$case_dir/exchange.before" && fail "the command line drew nothing"
  # Held long enough that a program slow to start on a busy machine still meets the hold.
  hold "$case_dir/ruvodim.dat" 8000 || return
  start_program 1
  expect_message_alone "設定ファイルを読めませんでした。既定の設定で開きます。今回の設定は保存されません。

ほかのプログラムがこのファイルを使用中です。
$(windows_path "$case_dir/ruvodim.dat")"
  probe wait-dialog 30000 > /dev/null || { fail "the dialog did not come up after the message"; return; }
  [ "$(probe value ComboBox3)" = "-1" ] || fail "the dialog did not open with the defaults"
  wait "$holder" 2>/dev/null  # the settings file is free again before OK
  holder=""
  probe focus-on ComboBox3
  probe key Home
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected/JWC_TEMP.TXT" "the answer"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file"
}

# ---- The preview pane beside the form shows what OK will draw, from the start, and follows
# every change: a number (the picture moves), a value OK refuses (its message, nothing in red),
# no point box (that message). The wheel zooms with the focus on a list, which keeps its item,
# dragging pans, and a double click fits the view as it opened. OK then writes what the
# command line writes with the same settings. Pictures of the pane are kept in e2e/.
pane_field() {  # pane_field NAME LOOK: a number of `probe pane`'s output
  sed -n "s/^$1 //p" <<< "$2" | head -n 1
}
pane_said() {  # pane_said LOOK: the pane's texts, one line
  sed -n '/^hash /,$p' <<< "$1" | tail -n +2 | tr '\n' '|'
}
settled_pane() {  # prints the pane once it shows the same for 0.3 s (at most 10 s)
  local look previous="" tenths
  for ((tenths = 0; tenths < 100; tenths += 3)); do
    look=$(probe pane) || return 1
    if [ "$look" = "$previous" ] && [ "$(pane_field greyed "$look")" = 0 ]; then
      printf '%s\n' "$look"
      return 0
    fi
    previous=$look
    sleep 0.3
  done
  printf '%s\n' "$look"
  return 1
}
pane_picture() {  # pane_picture NAME: the dialog's picture as e2e/NAME.png
  local left top width height
  read -r left top width height _ <<< "$(probe frame)"
  import -window root -crop "${width}x${height}+${left}+${top}" +repage "$work/$1.png" || fail "no picture $1"
}

case_preview_follows() {
  new_case preview_follows ../../../examples/floor_plan/JWC_TEMP.TXT
  point_boxes="1 0 0 0 0" settings_at 50 50 > "$case_dir/ruvodim.dat"
  expected_answer --set Edit10=20 > "$case_dir/expected.answer"
  start_dialog || return
  local look start pitch_20 foot
  probe wait-pane-answer 15000 > /dev/null || fail "no answer in red at the start"
  look=$(settled_pane) || fail "the pane did not settle at the start"
  start=$(pane_field hash "$look")
  foot="範囲選択　計測点 3点　寸法線 2本|"
  [ "$(pane_said "$look")" = "$foot" ] || fail "at the start the pane said '$(pane_said "$look")'"
  [ "$(pane_field message "$look")" = 0 ] || fail "a message at the start"
  pane_picture preview-start

  probe type Edit10 20 > /dev/null
  look=$(settled_pane) || fail "the pane did not settle for Edit10 20"
  pitch_20=$(pane_field hash "$look")
  [ "$pitch_20" != "$start" ] || fail "Edit10 20 did not move the answer"
  [ "$(pane_field answer "$look")" -gt 0 ] || fail "no answer in red for Edit10 20"

  probe type Edit10 abc > /dev/null
  look=$(settled_pane) || fail "the pane did not settle for Edit10 abc"
  [ "$(pane_field answer "$look")" = 0 ] || fail "red for Edit10 abc"
  [ "$(pane_field message "$look")" -gt 0 ] || fail "no message for Edit10 abc"
  [ "$(pane_said "$look")" = "寸法線の間隔を入力して下さい|0以上の数値を半角で入力して下さい（図寸mm）|$foot" ] ||
    fail "for abc the pane said '$(pane_said "$look")'"
  pane_picture preview-refused

  probe type Edit10 20 > /dev/null
  probe focus-on CheckBox5 && probe key Space
  look=$(settled_pane) || fail "the pane did not settle with no point box"
  [ "$(pane_field answer "$look")" = 0 ] || fail "red with no point box"
  [ "$(pane_said "$look")" = "範囲選択時の取得する点を指定して下さい|範囲選択　計測点 0点　寸法線 0本|" ] ||
    fail "with no point box the pane said '$(pane_said "$look")'"
  probe key Space
  look=$(settled_pane) || fail "the pane did not settle with CheckBox5 again"
  [ "$(pane_field hash "$look")" = "$pitch_20" ] || fail "the same values did not draw the same picture"

  # The wheel with the focus on a list; a double click then fits the selection and the
  # answer as it is now (wider than the first, which the view was fitted to at the start).
  # Under Wine the first turn of the wheel after the cursor came over the pane from afar is
  # often lost (seen on main as on this branch, three runs in four): a turn of 0, which
  # zooms nothing, brings the cursor there first.
  probe pane-wheel 200 200 0
  probe focus-on ComboBox1
  probe pane-wheel 200 200 240
  look=$(settled_pane) || fail "the pane did not settle after the wheel"
  local zoomed fitted
  zoomed=$(pane_field hash "$look")
  [ "$zoomed" != "$pitch_20" ] || fail "the wheel did not zoom"
  [ "$(probe value ComboBox1)" = 0 ] || fail "the wheel changed ComboBox1's item"
  pane_picture preview-zoomed
  probe pane-double-click 200 200
  look=$(settled_pane) || fail "the pane did not settle after the double click"
  fitted=$(pane_field hash "$look")
  [ "$fitted" != "$zoomed" ] || fail "the double click did not fit the view again"
  probe pane-drag 150 150 230 190
  look=$(settled_pane) || fail "the pane did not settle after the drag"
  [ "$(pane_field hash "$look")" != "$fitted" ] || fail "the drag did not pan"
  probe pane-wheel 100 300 -120
  probe pane-double-click 200 200
  look=$(settled_pane)
  [ "$(pane_field hash "$look")" = "$fitted" ] || fail "a double click after a drag and the wheel did not fit as before"
  pane_picture preview-fitted

  probe focus-on ComboBox1
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
}

# ---- The dialog at today's display scales: at 96, 120, 144 and 192 DPI (Wine's LogPixels)
# every control has its place and font of the form times DPI / 96, no text has less room than
# it needs (no less than at 96 DPI, where the memo's longest line already scrolls), and no
# two controls overlap that did not at 96 DPI (check_layout.awk). A picture of each scale is
# kept as e2e/dialog-DPI.png. The window's client area is the form's 494 x 503 with the
# preview pane's 400 x 503 beside it, 894 x 503, times the scale.
scaled() { echo $((($1 * $2 + 48) / 96)); }  # scaled VALUE DPI: MulDiv(VALUE, DPI, 96)

check_layout() {  # check_layout DPI LAYOUT_FILE LAYOUT_AT_96
  local faults
  faults=$(awk -F'|' -v dpi="$1" -f "$root/tests/e2e/check_layout.awk" "$root/tests/e2e/form_layout.txt" "$3" "$2")
  [ -z "$faults" ] || fail "at $1 DPI: ${faults//$'\n'/; }"
}

check_client_area() {  # check_client_area DPI CLIENT_WIDTH CLIENT_HEIGHT
  local want="$(scaled 894 "$1") x $(scaled 503 "$1")"
  [ "$2 x $3" = "$want" ] || fail "at $1 DPI the client area is $2 x $3, not $want"
}

case_scales() {
  local dpi left top width height client_width client_height
  new_case scales two_lines_three_indicated.txt
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  for dpi in 96 120 144 192; do
    use_screen_dpi "$dpi"
    ensure_probe_session
    start_dialog || return
    read -r left top width height client_width client_height <<< "$dialog_place"
    check_client_area "$dpi" "$client_width" "$client_height"
    sleep 1  # the window finishes painting before its picture is taken
    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$work/dialog-$dpi.png" ||
      fail "no screenshot at $dpi DPI"
    if probe layout > "$case_dir/layout-$dpi.txt"; then
      check_layout "$dpi" "$case_dir/layout-$dpi.txt" "$case_dir/layout-96.txt"
    else
      fail "no layout at $dpi DPI"
    fi
    probe key Escape
    wait_program_end
  done
}

# ---- The window moved to a monitor of another scale (WM_DPICHANGED, which Wine never sends
# itself: the dialog's own thread sends it): at the rectangle suggested, laid out and with its
# fonts at the new scale, and back at 96 DPI exactly as it opened.
case_dpi_changed() {
  use_screen_dpi 96
  new_case dpi_changed two_lines_three_indicated.txt
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  keep_originals
  start_dialog || return
  probe layout > "$case_dir/layout-opened.txt" || fail "no layout"
  local left top _ client_width client_height
  probe dpi-changed 144 || fail "the dialog did not answer WM_DPICHANGED"
  read -r left top _ _ client_width client_height <<< "$(probe frame)"
  [ "$left $top" = "50 50" ] || fail "after the change to 144 DPI the window is at $left, $top"
  check_client_area 144 "$client_width" "$client_height"
  probe layout > "$case_dir/layout-144.txt" && check_layout 144 "$case_dir/layout-144.txt" "$case_dir/layout-opened.txt"
  probe dpi-changed 96 || fail "the dialog did not answer WM_DPICHANGED"
  read -r left top _ _ client_width client_height <<< "$(probe frame)"
  check_client_area 96 "$client_width" "$client_height"
  probe layout > "$case_dir/layout-96.txt"
  cmp -s "$case_dir/layout-96.txt" "$case_dir/layout-opened.txt" ||
    fail "back at 96 DPI the layout differs from the one the dialog opened with"
  probe key Escape
  wait_program_end
  expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file"
}

# ---- The saved position keeps its meaning at 144 DPI: it is in 96-DPI units of the system
# scale, as a program that knows nothing of DPI sees the screen. (50, 50) opens the window at
# (75, 75) screen pixels, and OK without moving it saves (50, 50) again. A place whose title
# bar would be out of reach on the screen (1000, 100: 1500, 150 in a work area 1536 wide) is
# moved into the work area by its screen pixels.
case_saved_position_144() {
  use_screen_dpi 144
  new_case saved_position_144 two_lines_three_indicated.txt
  settings_at 50 50 > "$case_dir/ruvodim.dat"
  expected_answer > "$case_dir/expected.answer"
  cp "$case_dir/ruvodim.dat" "$case_dir/expected.settings"
  start_dialog || return
  local left top width height work_left work_top work_right work_bottom
  read -r left top _ <<< "$dialog_place"
  [ "$left $top" = "75 75" ] || fail "(50, 50) opened the window at $left, $top"
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"

  settings_at 1000 100 > "$case_dir/ruvodim.dat"
  keep_originals
  start_dialog || return
  read -r left top width height _ <<< "$dialog_place"
  read -r work_left work_top work_right work_bottom <<< "$(probe work-area)"
  [ "$((left + width)) $top" = "$work_right 150" ] ||
    fail "(1000, 100) opened the window at $left, $top, not against the right edge of the work area at 150"
  probe key Escape
  wait_program_end
  expect_same "$case_dir/ruvodim.dat" "$case_dir/settings.before" "the settings file"
}

# ---- The direction of the dimensions (ComboBox6, in the preview's header), each drawn in
# the real window as the command line draws it and kept in line 30 of the settings file.
# A column of points with the height point beside it: along the axis angle they are one
# position, so the pane and then OK say what to change, OK moves the focus to the direction
# and the dialog stays open; 自動 (End) then stacks them vertically, as 「軸角と直交」 does.
case_direction_automatic() {
  new_case direction_automatic column_height_point_beside.txt
  point_boxes="0 0 1 0 0" settings_at 50 50 > "$case_dir/ruvodim.dat"
  point_boxes="0 0 1 0 0" direction=2 settings_at 50 50 > "$case_dir/expected.settings"
  expected_answer --settings "$case_dir/expected.settings" > "$case_dir/expected.answer"
  expected_answer --set ComboBox6=1 > "$case_dir/across.answer"
  cmp -s "$case_dir/expected.answer" "$case_dir/across.answer" || fail "自動 does not draw what 軸角と直交 draws"
  keep_originals
  start_dialog || return
  local said look
  said="取得できた計測点は3点ですが、寸法の方向にはどれも同じ位置です。
寸法線を作図するには計測点が２つ以上必要です。
「寸法の方向」を「軸角と直交」に変えて下さい。"
  look=$(settled_pane) || fail "the pane did not settle at the start"
  [ "$(pane_field answer "$look")" = 0 ] || fail "red along the axis"
  [ "$(pane_said "$look")" = "${said//$'\n'/|}|範囲選択　計測点 1点　寸法線 0本|" ] ||
    fail "along the axis the pane said '$(pane_said "$look")'"
  sleep 1  # the window finishes painting before its picture is taken
  pane_picture direction-along-column
  probe key Return
  expect_message none "$said"
  [ "$(probe wait-focus ComboBox6 3000)" = "ComboBox6" ] || fail "the focus is not on the direction"
  expect_kept_open
  probe key End
  [ "$(probe wait-value ComboBox6 2 3000)" = 2 ] || fail "End did not choose 自動"
  look=$(settled_pane) || fail "the pane did not settle for 自動"
  [ "$(pane_field answer "$look")" -gt 0 ] || fail "no answer in red for 自動"
  [ "$(pane_said "$look")" = "範囲選択　計測点 3点　寸法線 2本|" ] || fail "for 自動 the pane said '$(pane_said "$look")'"
  sleep 1  # the window finishes painting before its picture is taken
  pane_picture direction-automatic
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"
}

# The floor plan: Down chooses 「軸角と直交」, the pane's picture changes at once, and OK draws
# what the command line draws with ComboBox6=1.
case_direction_across() {
  new_case direction_across ../../../examples/floor_plan/JWC_TEMP.TXT
  point_boxes="1 0 0 1 0" settings_at 50 50 > "$case_dir/ruvodim.dat"
  point_boxes="1 0 0 1 0" direction=1 settings_at 50 50 > "$case_dir/expected.settings"
  expected_answer --settings "$case_dir/expected.settings" > "$case_dir/expected.answer"
  expected_answer > "$case_dir/along.answer"
  cmp -s "$case_dir/expected.answer" "$case_dir/along.answer" && fail "the fixture draws the same in both directions"
  start_dialog || return
  local look along
  probe wait-pane-answer 15000 > /dev/null || fail "no answer in red at the start"
  look=$(settled_pane) || fail "the pane did not settle at the start"
  along=$(pane_field hash "$look")
  probe focus-on ComboBox6
  probe key Down
  [ "$(probe wait-value ComboBox6 1 3000)" = 1 ] || fail "Down did not choose 軸角と直交"
  look=$(settled_pane) || fail "the pane did not settle across the axis"
  [ "$(pane_field hash "$look")" != "$along" ] || fail "the pane did not change across the axis"
  [ "$(pane_field answer "$look")" -gt 0 ] || fail "no answer in red across the axis"
  sleep 1  # the window finishes painting before its picture is taken
  pane_picture direction-across
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"
}

# A settings file that chose 「軸角と直交」 opens with it; Home goes back to 「軸角の方向」,
# and OK draws and keeps that.
case_direction_along() {
  new_case direction_along ../../../examples/floor_plan/JWC_TEMP.TXT
  point_boxes="1 0 0 1 0" direction=1 settings_at 50 50 > "$case_dir/ruvodim.dat"
  point_boxes="1 0 0 1 0" settings_at 50 50 > "$case_dir/expected.settings"
  expected_answer --settings "$case_dir/expected.settings" > "$case_dir/expected.answer"
  start_dialog || return
  [ "$(probe value ComboBox6)" = 1 ] || fail "the direction of the settings file is not shown"
  probe focus-on ComboBox6
  probe key Home
  [ "$(probe wait-value ComboBox6 0 3000)" = 0 ] || fail "Home did not choose 軸角の方向"
  settled_pane > /dev/null || fail "the pane did not settle along the axis"
  probe key Return
  wait_program_end
  expect_same "$case_dir/JWC_TEMP.TXT" "$case_dir/expected.answer" "the answer"
  expect_same "$case_dir/ruvodim.dat" "$case_dir/expected.settings" "the settings file"
}

# ---- The end-marker lists (始点, 終点) draw beside each item's text what it draws at the end
# of a dimension line and the code of the host's marker it writes, in the closed field and
# in the open list, at 96 and at 144 DPI. Read from the screen: the items keep their texts
# (CB_GETLBTEXT); something is drawn beside every text; the two "△" (items 1 and 11) and
# "Ｏ" and "○" (items 3 and 4) differ there; the selected row is in the highlight colours,
# the others in the window's; the rows are as high as those of the other lists at 96 DPI,
# times the scale, also after WM_DPICHANGED. A picture of each list opened is kept as
# e2e/marker-list-NAME-DPI.png, and one of both closed as e2e/marker-lists-closed-DPI.png.
marker_items="線矢印 △ □ Ｏ ○ ■ ▲ ● ～ ＞ ／ △"

look_field() {  # look_field LOOK_FILE: SELECTED|TEXT|INK|INK COLOUR|BACKGROUND|SIGNATURE
  grep '^field|' "$1" | cut -d'|' -f2-
}

check_closed_marker_lists() {  # check_closed_marker_lists DPI: ComboBox1 shows item 1, ComboBox2 item 11
  local dpi=$1 name window selected text ink ink_colour background signature signatures="" first second
  window=$(grep '^colours|' "$case_dir/closed-ComboBox1-$dpi.txt" | cut -d'|' -f4)
  for name in ComboBox1 ComboBox2; do
    IFS='|' read -r selected text ink ink_colour background signature \
      <<< "$(look_field "$case_dir/closed-$name-$dpi.txt")"
    [ "$text" = "△" ] || fail "$name at $dpi DPI shows '$text' (item $selected)"
    [ "${ink:-0}" -gt 0 ] || fail "$name at $dpi DPI: nothing drawn beside the text in the closed field"
    [ "$background" = "$window" ] || fail "$name at $dpi DPI: the closed field without the focus is $background"
    signatures+="$signature "
  done
  read -r first second <<< "$signatures"
  [ "$first" != "$second" ] || fail "at $dpi DPI the closed fields of items 1 and 11 look alike"
}

check_open_marker_list() {  # check_open_marker_list NAME DPI LOOK_FILE (item 0 selected)
  local name=$1 dpi=$2 look=$3 kind index text ink ink_colour background signature texts=""
  local highlight highlight_text window window_text
  local -A signature_of
  IFS='|' read -r _ highlight highlight_text window window_text <<< "$(grep '^colours|' "$look")"
  while IFS='|' read -r kind index text ink ink_colour background signature; do
    texts+="$text "
    signature_of[$index]=$signature
    [ "$ink" -gt 0 ] || fail "$name at $dpi DPI: nothing drawn beside item $index ($text)"
    if [ "$index" = 0 ]; then
      [ "$background $ink_colour" = "$highlight $highlight_text" ] ||
        fail "$name at $dpi DPI: the selected item is drawn $ink_colour on $background, not in the highlight colours"
    else
      [ "$background $ink_colour" = "$window $window_text" ] ||
        fail "$name at $dpi DPI: item $index is drawn $ink_colour on $background, not in the window's colours"
    fi
  done < <(grep '^row|' "$look")
  [ "${texts% }" = "$marker_items" ] || fail "$name at $dpi DPI: the open list holds '${texts% }'"
  [ "${signature_of[1]:-}" != "${signature_of[11]:-}" ] || fail "$name at $dpi DPI: the two △ are drawn alike"
  [ "${signature_of[3]:-}" != "${signature_of[4]:-}" ] ||
    fail "$name at $dpi DPI: Ｏ and ○ are drawn alike beside their texts"
}

# The probe's whole answer is read before it is looked at: a reader that stopped half way
# would leave the rest for the next question.
wait_list_open() {  # wait_list_open NAME OPEN(yes, no): true once the list is so, within 3 s
  local tenths look open
  for ((tenths = 0; tenths < 30; tenths++)); do
    look=$(probe list-look "$1")
    open=no
    [[ $'\n'$look == *$'\n'open\|* ]] && open=yes
    [ "$open" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

open_height() {  # open_height LOOK_FILE: the height of the open list
  grep '^open|' "$1" | cut -d'|' -f5
}

# Opens the list NAME with F4 (the first item selected with Home), keeps its look in
# LOOK_FILE and closes it with Escape.
look_open_list() {  # look_open_list NAME LOOK_FILE [SCREENSHOT]
  local name=$1
  probe focus-on "$name" || fail "$name did not take the focus"
  probe key Home
  [ "$(probe wait-value "$name" 0 3000)" = 0 ] || fail "$name: Home did not select the first item"
  probe key F4
  wait_list_open "$name" yes || { fail "$name: F4 did not open the list"; return 1; }
  sleep 0.5  # the open list finishes painting
  if [ -n "${3:-}" ]; then
    local left top width height
    read -r left top width height _ <<< "$(probe frame)"
    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$3" || fail "no screenshot of $name"
  fi
  probe list-look "$name" > "$2"
  probe key Escape
  wait_list_open "$name" no || fail "$name: Escape did not close the list"
}

# The rows of the open list keep the height of the list's rows at 96 DPI times the scale,
# also after a change of DPI (WM_DPICHANGED), when Windows measures no item again.
check_row_height() {  # check_row_height WHAT DPI LOOK_FILE
  local want=$((12 * $(scaled "$row_height_96" "$2"))) shown
  shown=$(open_height "$3")
  [ "$shown" = "$want" ] || fail "$1: the open list is $shown high, not 12 rows of $(scaled "$row_height_96" "$2")"
}

row_height_96=""
case_marker_lists() {
  local dpi name left top width height
  new_case marker_lists two_lines_three_indicated.txt
  settings_at 50 50 1 11 > "$case_dir/ruvodim.dat"
  for dpi in 96 144; do
    use_screen_dpi "$dpi"
    ensure_probe_session
    start_dialog || return
    read -r left top width height _ <<< "$dialog_place"
    probe focus-on Edit1
    sleep 0.5  # the lists repaint without the focus
    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$work/marker-lists-closed-$dpi.png" ||
      fail "no screenshot of the closed lists at $dpi DPI"
    for name in ComboBox1 ComboBox2; do probe list-look "$name" > "$case_dir/closed-$name-$dpi.txt"; done
    check_closed_marker_lists "$dpi"
    for name in ComboBox1 ComboBox2; do
      look_open_list "$name" "$case_dir/open-$name-$dpi.txt" "$work/marker-list-$name-$dpi.png" || continue
      check_open_marker_list "$name" "$dpi" "$case_dir/open-$name-$dpi.txt"
    done
    [ "$(probe value ComboBox1) $(probe value ComboBox2)" = "0 0" ] || fail "the lists did not keep the first item"
    if [ "$dpi" = 96 ]; then
      row_height_96=$(($(open_height "$case_dir/open-ComboBox1-96.txt") / 12))
      look_open_list ComboBox4 "$case_dir/open-ComboBox4-96.txt" &&
        [ "$(open_height "$case_dir/open-ComboBox4-96.txt")" = $((9 * row_height_96)) ] ||
        fail "the end-marker lists' rows are $row_height_96 high, the precision list's not"
      probe dpi-changed 144 || fail "the dialog did not answer WM_DPICHANGED"
      look_open_list ComboBox1 "$case_dir/open-ComboBox1-changed.txt" &&
        check_row_height "after the change to 144 DPI" 144 "$case_dir/open-ComboBox1-changed.txt"
    else
      check_row_height "at $dpi DPI" "$dpi" "$case_dir/open-ComboBox1-$dpi.txt"
    fi
    probe key Escape
    wait_program_end
  done
}

# RUVODIM_E2E_ONLY=name runs one case.
for name in enter_confirms first_run_draws empty_settings_file escape alt_n close_box system_menu tab_order \
  argument_one too_few_points one_marker_keeps_the_dialog_open no_point_kind no_point_kind_indicated validations \
  placement_far placement_negative placement_hanging dlls_beside_the_program answer_held settings_held \
  exchange_missing exchange_held settings_held_at_start preview_follows direction_automatic direction_across \
  direction_along scales dpi_changed marker_lists saved_position_144; do
  if [ -z "${RUVODIM_E2E_ONLY:-}" ] || [ "$RUVODIM_E2E_ONLY" = "$name" ]; then
    "case_$name"
    end_case
  fi
done

echo "e2e: $passed passed, $failures failed in $((SECONDS - started)) s"
[ $failures -eq 0 ]
