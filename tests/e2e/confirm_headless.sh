#!/usr/bin/env bash
# Opens ruvodim.exe from FOLDER in a virtual desktop on an X server of its own, keeps a
# picture of the dialog as FOLDER/dialog.png and presses Enter, as a user would press OK.
# For scripts/demo --gui on a machine without a display. Every wait is bounded.
#
#   tests/e2e/confirm_headless.sh FOLDER [ARGUMENT]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(cd "$1" && pwd)
shift
probe_exe=$root/build/windows/tests/e2e-probe.exe

if [ -z "${RUVODIM_E2E_XVFB:-}" ]; then
  export RUVODIM_E2E_XVFB=1
  exec timeout -k 10 240 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$folder" "$@"
fi

. "$root/tests/e2e/wine_desktop.sh"
use_wine_desktop "$root/build/windows/e2e/prefix"
trap 'wineserver -k 2>/dev/null || true' EXIT

probe() { timeout -k 2 40 wine "$probe_exe" "$@"; }

(cd / && exec timeout -k 5 90 wine "$folder/ruvodim.exe" "$@") &
program=$!
read -r left top width height _ < <(probe wait-dialog 30000)
sleep 1  # the window finishes painting before its picture is taken
import -window root -crop "${width}x${height}+${left}+${top}" +repage "$folder/dialog.png"
probe key Return
if message=$(probe wait-message 3000); then
  echo "the dialog said: ${message##*$'\n'}"
  probe answer-message
fi
wait "$program"
