#!/usr/bin/env bash
# Times the dialog's preview pane in the real window under Wine and Xvfb, on generated plans
# (ruvodim-make-exchange, walls at 1,000 x positions) with a text type and the wall ends on
# the height-point side ticked:
# - at 10,000 entities, the time from a changed value of Edit10 (its last key) to the pane
#   showing the new answer, which holds the pause of about 100 ms after the last change;
# - at 100,000 entities, ten characters typed into Edit2 one every 150 ms (each starts a new
#   preview), and for each how long the box took to show it.
# Prints the figures; asserts nothing (the unit and end-to-end tests do that).
#
#   bench/pane_under_wine.sh [WINDOWS_BUILD_DIR [GENERATOR]]
#       (default build/windows and build/bench/bench/ruvodim-make-exchange)
#
#   RUVODIM_PANE_ROUNDS=9   changes of Edit10 timed
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)
make_exchange=${2:-$root/build/bench/bench/ruvodim-make-exchange}
rounds=${RUVODIM_PANE_ROUNDS:-9}

if [ -z "${RUVODIM_E2E_XVFB:-}" ]; then
  export RUVODIM_E2E_XVFB=1
  exec timeout -k 10 600 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$make_exchange"
fi

exe=$build/src/app/win32/ruvodim.exe
probe_exe=$build/tests/e2e-probe.exe
for file in "$exe" "$probe_exe" "$make_exchange"; do
  [ -f "$file" ] || { echo "pane_under_wine: $file is missing" >&2; exit 1; }
done
work=$build/pane_bench
rm -rf "$work/cases"
mkdir -p "$work/cases"

. "$root/tests/e2e/wine_desktop.sh"
use_wine_desktop "$work/prefix"
trap 'wineserver -k 2>/dev/null || true' EXIT
timeout 600 wine "$probe_exe" hold &
for ((tenths = 0; tenths < 100; tenths++)); do
  xwininfo -root -tree 2>/dev/null | grep -q 'Wine desktop' && break
  sleep 0.1
done
xdotool mousemove 500 380 mousemove 512 384
probe() { timeout -k 2 60 wine "$probe_exe" "$@"; }

# A folder with the program, a plan of that many lines and the settings: text type 0,
# CheckBox5 (the 29 lines as the dialog writes them).
prepare() {  # prepare LINES
  local folder=$work/cases/$1
  mkdir -p "$folder"
  cp "$exe" "$folder/ruvodim.exe"
  "$make_exchange" --out "$folder/JWC_TEMP.TXT" --lines "$1"
  printf '\xEF\xBB\xBF'"50\r\n50\r\n0\r\n0\r\n0\r\n3\r\n2\r\n1\r\n\r\n\r\n0.5\r\n2\r\n2\r\n3\r\n15\r\n2\r\n5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n" \
    > "$folder/ruvodim.dat"
  echo "$folder"
}

open_dialog() {  # open_dialog FOLDER: up, with its first answer drawn
  (cd / && exec timeout -k 5 300 wine "$1/ruvodim.exe") &
  probe wait-dialog 60000 > /dev/null
  probe wait-pane-answer 60000 > /dev/null
}

close_dialog() {
  probe key Escape
  probe wait-gone 30000 || true
}

folder=$(prepare 10000)
open_dialog "$folder"
echo "== 10,000 entities: a changed value (Edit10) to the pane redrawn, ms, including the pause of 100 ms"
times=()
for ((round = 0; round < rounds; round++)); do
  value=$((round % 2 == 0 ? 20 : 5))
  ms=$(probe measure-redraw Edit10 "$value" | sed -n 's/^redrawn //p')
  times+=("$ms")
  sleep 0.3
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END {
  printf "rounds %d  fastest %d  median %d  slowest %d\n", NR, v[1], v[int((NR + 1) / 2)], v[NR] }'
close_dialog

folder=$(prepare 100000)
open_dialog "$folder"
echo "== 100,000 entities: ten characters typed into Edit2, one every 150 ms; ms until each showed"
probe measure-typing Edit2 abcdefghij 150 | tr '\n' ' '
echo
close_dialog
