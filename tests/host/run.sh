#!/usr/bin/env bash
# The host loop under Wine, on the unpacked release package. A stand-in for the host CAD
# program does for a launcher batch file what the host does: it reads the batch file's
# directives, writes JWC_TEMP.TXT beside the batch file from a fixture selection and the
# indicated points it was asked for, starts the batch file from another current folder
# (Wine's cmd runs it), presses a key in the dialog as the drafter would and, once the
# batch file has ended, reads the answer.
#
#   tests/host/run.sh [BUILD_DIR]   (default build/windows: the package zip of the package
#                                    target, ruvodim-cli.exe and e2e-probe.exe)
#
# The package is unpacked into a folder whose path holds blanks and Japanese characters
# and into one with "&" and parentheses. Like a drafter who has chosen once, each install
# has a settings file: text type "current", the ends of lines on the height-point side and
# the centres of circles and arcs. Wine runs in the prefix of the end-to-end tests.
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

install() {  # install FOLDER: unpacks the package there; prints the package's folder
  mkdir -p "$1"
  (cd "$1" && cmake -E tar xf "$zip")
  settings > "$1/ruvodim-$version/ruvodim.dat"
  echo "$1/ruvodim-$version"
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

# ---- The host's side.

# The directives of a batch file as the host reads them: the REM lines (in any case) whose
# "#" stands within their first 10 bytes, up to "#e". One line each: the directive, a tab,
# its text in UTF-8.
directives() {
  local line name text
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    [[ ${line:0:4} =~ ^[Rr][Ee][Mm]([[:blank:]]|$) ]] || continue
    [[ ${line:0:10} == *'#'* ]] || continue
    line=${line#*#}
    name="#${line%%[[:blank:]]*}"
    text=""
    if [[ $line == *[[:blank:]]* ]]; then text=${line#*[[:blank:]]}; fi
    printf '%s\t%s\n' "$name" "$(printf '%s' "$text" | iconv -f CP932 -t UTF-8)"
    [ "$name" = "#e" ] && break
  done < "$1"
}

# Writes JWC_TEMP.TXT beside the batch file as the host does for its directives: the
# drawing's header, the indicated points asked for ("#N" one point, "#N#" the points from N
# on until the drafter ends), the current attributes and, with "#h1", the selection; the
# attribute flags "z1" to "z5" only with "#zz". In code page 932 with CR LF, as the host
# writes it. MODE range also needs "#h1" and "#zz".
host_writes() {  # host_writes BATCH_FILE MODE
  local folder asked name
  folder=$(dirname "$1")
  asked=$(LC_ALL=C directives "$1")
  printf '%s\n' "$asked" > "$case_dir/directives.txt"
  local needed=('#jww' '#cd' '#1' '#e')
  [ "$2" = range ] && needed+=('#h1' '#zz')
  for name in "${needed[@]}"; do
    grep -q "^$name"$'\t' <<< "$asked" || fail "the batch file has no $name"
  done
  grep -q $'^#cd\t' <<< "$asked" || return 1  # without it the host writes elsewhere
  mapfile -t points < "$data/points.txt"
  {
    cat "$data/header.txt"
    if grep -q $'^#h1\t' <<< "$asked"; then echo "hn -1000 -2000 7000 5000"; fi
    while IFS=$'\t' read -r name _; do
      [[ $name =~ ^#([0-9]+)(#?)$ ]] || continue
      local first=${BASH_REMATCH[1]} last=${BASH_REMATCH[1]}
      [ -n "${BASH_REMATCH[2]}" ] && last=${#points[@]}
      for ((n = first; n <= last && n <= ${#points[@]}; n++)); do echo "hp$n ${points[n - 1]}"; done
    done <<< "$asked"
    cat "$data/current.txt"
    if grep -q $'^#h1\t' <<< "$asked"; then
      if grep -q $'^#zz\t' <<< "$asked"; then cat "$data/selection.txt"; else grep -v '^z[1-5]$' "$data/selection.txt"; fi
    fi
  } | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 > "$folder/JWC_TEMP.TXT"
  cp "$folder/JWC_TEMP.TXT" "$case_dir/host.txt"
}

# Starts the batch file from the other folder and waits for the dialog; presses KEY; waits
# up to 30 s for the batch file to end and keeps the file it leaves as the answer. The
# batch file must still run while the dialog is open, and no ruvodim.exe of the install
# may be left when it has ended.
run_batch() {  # run_batch BATCH_FILE KEY
  local folder exe_path tenths=0
  folder=$(dirname "$1")
  exe_path="$(windows_path "$folder")\\ruvodim.exe"
  (cd "$work/elsewhere" && exec timeout -k 5 90 wine "$(windows_path "$1")" > "$case_dir/console.txt" 2>&1) &
  local batch=$!
  if ! probe wait-dialog 30000 > /dev/null; then
    fail "the dialog did not appear; windows: $(probe list | tr '\n' ';')"
  else
    kill -0 "$batch" 2>/dev/null || fail "the batch file ended while the dialog was open: it did not wait for the program"
    probe key "$2"
  fi
  while kill -0 "$batch" 2>/dev/null; do
    if [ $tenths -ge 300 ]; then
      fail "the batch file did not end"
      wineserver -k 2>/dev/null
      break
    fi
    sleep 0.1
    tenths=$((tenths + 1))
  done
  wait "$batch" 2>/dev/null
  cp "$folder/JWC_TEMP.TXT" "$case_dir/answer.txt"
  local processes
  processes=$(ps -eo args=)  # taken first, so that the search below does not find itself
  grep -qF -- "$exe_path" <<< "$processes" && fail "ruvodim.exe was still running after the batch file had ended"
  cmp -s "$work/elsewhere/JWC_TEMP.TXT" "$work/stale.before" || fail "the exchange file of the current folder was changed"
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

# ---- Range selection, Enter: the walls' ends on the height-point side and the columns'
# centres give x = 0, 2400, 4200, 6000; the existing dimension marked z3 (1200 to 4800)
# gives none.
range_selection() {  # range_selection INSTALL
  host_writes "$1/ruvodim_range.bat" range || return
  run_batch "$1/ruvodim_range.bat" Return
  expect_answer_of_cli "$1"
  expect_dimensions "2400 4200 6000"
  grep -qE '"(1200|4800)$' <(tr -d '\r' < "$case_dir/answer.txt") && fail "the existing dimension gave points"
}

new_case range_in_a_japanese_path_with_blanks
range_selection "$japanese_install"
end_case

# ---- Indicated points, Enter: point 1 is the height point, points 2 to 5 (0, 1500, 2400,
# 5000 along x) are measured; the selection plays no part.
new_case points_in_a_japanese_path_with_blanks
if host_writes "$japanese_install/ruvodim_points.bat" points; then
  run_batch "$japanese_install/ruvodim_points.bat" Return
  expect_answer_of_cli "$japanese_install" --indicated
  expect_dimensions "1500 2400 5000"
fi
end_case

new_case range_in_a_path_with_ampersand_and_parentheses
range_selection "$ampersand_install"
end_case

# ---- Esc: the exchange file stays byte for byte as the host wrote it, the settings too.
new_case escape_leaves_the_host_file
cp "$japanese_install/ruvodim.dat" "$case_dir/settings.before"
if host_writes "$japanese_install/ruvodim_range.bat" range; then
  run_batch "$japanese_install/ruvodim_range.bat" Escape
  cmp -s "$case_dir/answer.txt" "$case_dir/host.txt" || fail "the exchange file was changed"
  cmp -s "$japanese_install/ruvodim.dat" "$case_dir/settings.before" || fail "the settings file was changed"
fi
end_case

echo "host: $passed passed, $failures failed in $((SECONDS - started)) s"
[ $failures -eq 0 ]
