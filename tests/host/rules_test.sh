#!/usr/bin/env bash
# The launcher batch files read by the host's rules (host_rules.sh): what the host asks of a
# drafter with each, and broken copies that the stand-in must refuse or that must not let
# the drafter indicate what a run needs.
#
#   tests/host/rules_test.sh
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tests/host/host_rules.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# The launcher as the host reads it, and what a drafter who indicates POINTS points sees;
# the session's lines, or "refused: REASON".
session_of() {  # session_of FILE POINTS
  if read_launcher "$1" && drafter_session "$2"; then return 0; fi
  echo "refused: $launcher_problem"
}

expect_session() {  # expect_session WHAT FILE POINTS EXPECTED
  local got
  got=$(session_of "$2" "$3")
  [ "$got" = "$4" ] || fail "$1: the drafter's session is
$got
not
$4"
}

# A copy of a launcher with a sed script applied to its text (in UTF-8), written back in
# code page 932 with CR LF.
broken_copy() {  # broken_copy NAME LAUNCHER SED_SCRIPT
  iconv -f CP932 -t UTF-8 "$root/package/$2" | tr -d '\r' | sed "$3" | sed 's/$/\r/' |
    iconv -f UTF-8 -t CP932 > "$scratch/$1"
  cmp -s "$scratch/$1" "$root/package/$2" && fail "$1: the sed script changed nothing"
  echo "$scratch/$1"
}

points=$root/package/ruvodim_points.bat
range=$root/package/ruvodim_range.bat
height='点1: 寸法線の位置（高さ点）を指示して下さい  (L)free (R)Read'
first='点2: 寸法を取る点を指示して下さい（2点目）  (L)free (R)Read'
measure() { printf '点%s: 寸法を取る点を指示して下さい（%s点目、4点目からは［点指示終了］で終われます）  (L)free (R)Read' "$1" "$1"; }

# ---- The launchers as shipped.
read_launcher "$points" || fail "points launcher refused: $launcher_problem"
[ "$launcher_memo" = "Ruvo－並列寸法線の作図（指示した点から）" ] || fail "points launcher: the memo is [$launcher_memo]"
[ "$launcher_jww$launcher_cd" = 11 ] || fail "points launcher: #jww and #cd are not both there"
[ "$launcher_selection$launcher_selection_line" = 01 ] || fail "points launcher: it does not say #h0"
[ "$launcher_fixed_points/$launcher_last_point" = 3/99 ] ||
  fail "points launcher: points $launcher_fixed_points to $launcher_last_point, not 3 to 99"

# The button is first offered at point 4: two points to measure are then indicated.
expect_session "points, 2 measured, ended at the first offer" "$points" 3 \
  "$height
$first
$(measure 3)
$(measure 4)
［点指示終了］"
expect_session "points, 3 measured, ended at point 5" "$points" 4 \
  "$height
$first
$(measure 3)
$(measure 4)
$(measure 5)
［点指示終了］"
session=$(session_of "$points" 99)
[ "$(grep -c '^点' <<< "$session")" = 99 ] || fail "points, 98 measured: the host does not ask for points 1 to 99"
[ "$(tail -n 1 <<< "$session")" = "$(measure 99)" ] || fail "points, 98 measured: the last prompt is [$(tail -n 1 <<< "$session")]"
grep -q '［点指示終了］$' <<< "$session" && fail "points, 98 measured: the drafter had to end with the button"
expect_session "points, 99 measured" "$points" 100 \
  "refused: the launcher lets the drafter indicate at most 99 points, not 100"
expect_session "points, one point to measure" "$points" 2 \
  "refused: the host asks for 3 points before it lets the drafter end; the drafter has 2"
# The prompt of point 3 is shown again for points 4 to 99, and the button comes from point 4
# on: the prompt says so at each of them; point 2's prompt promises no button.
[ "${launcher_can_end[3]}/${launcher_can_end[4]}" = 0/1 ] || fail "points: [点指示終了] is offered at point 3, or not at 4"
[[ ${launcher_templates[2]} != *点指示終了* ]] || fail "points: the prompt of point 2 offers the button"
[[ ${launcher_templates[4]} == *4点目からは［点指示終了］* ]] || fail "points: the prompt of point 4 does not offer the button"

read_launcher "$range" || fail "range launcher refused: $launcher_problem"
[ "$launcher_memo" = "Ruvo－並列寸法線の作図（範囲選択した図形から）" ] || fail "range launcher: the memo is [$launcher_memo]"
[ "$launcher_jww$launcher_cd$launcher_selection$launcher_all_groups$launcher_flags" = 11111 ] ||
  fail "range launcher: not #jww, #cd, #h1, #g1 and #zz"
expect_session "range" "$range" 1 \
  "範囲選択: 寸法を取る図形を範囲選択して下さい
$height"

# ---- Broken copies.
# Without "#h0" the host asks for a range selection, its default, that points mode never
# uses and that no prompt of ours explains; "#hc" cannot give one with "#h0".
expect_session "points without #h0" "$(broken_copy no_h0.bat ruvodim_points.bat '/^REM #h0$/d')" 3 \
  "refused: no #h… line: the host asks for a range selection (#h1, its default), with no prompt of ours; a launcher that needs none says #h0"
expect_session "points with #hc after #h0" \
  "$(broken_copy h0_hc.bat ruvodim_points.bat 's/^REM #h0$/REM #h0\nREM #hc 範囲選択して下さい/')" 3 \
  "refused: line 7: #hc with #h0, which selects nothing"
expect_session "range without #h1" "$(broken_copy no_h1.bat ruvodim_range.bat '/^REM #h1$/d')" 1 \
  "refused: line 6: #hc does not stand directly after the #h… selection line, so the host never shows its prompt"
expect_session "#hc before #h1" \
  "$(broken_copy hc_first.bat ruvodim_range.bat '/^REM #h1$/d; s/^\(REM #hc .*\)$/\1\nREM #h1/')" 1 \
  "refused: line 6: #hc does not stand directly after the #h… selection line, so the host never shows its prompt"
expect_session "#hc a line below #h1" \
  "$(broken_copy hc_late.bat ruvodim_range.bat '/^REM #zz$/d; s/^REM #h1$/REM #h1\nREM #zz/')" 1 \
  "refused: line 8: #hc does not stand directly after the #h… selection line, so the host never shows its prompt"
expect_session "#g1 before #h1" \
  "$(broken_copy g_first.bat ruvodim_range.bat '/^REM #g1$/d; s/^REM #cd$/REM #cd\nREM #g1/')" 1 \
  "refused: line 6: #g1 does not follow #h… or #hc"
expect_session "no #e" "$(broken_copy no_end.bat ruvodim_range.bat '/^REM #e$/d')" 1 \
  "refused: no #e: where the directives end is not said"
expect_session "a gap in the point numbers" "$(broken_copy gap.bat ruvodim_points.bat '/^REM #2 /d')" 3 \
  "refused: line 8: point 3 follows point 1 (the stand-in asks for points in order, without gaps)"

# "#N#" names the last point: "#4#" after "#1" to "#3" allows one more point only.
until_4=$(broken_copy until_4.bat ruvodim_points.bat 's/^REM #99#$/REM #4#/')
expect_session "#4#, 3 measured" "$until_4" 4 "$height
$first
$(measure 3)
$(measure 4)"
expect_session "#4#, 12 measured" "$until_4" 13 "refused: the launcher lets the drafter indicate at most 4 points, not 13"

# A "#" at byte 10 of its line or further right is no directive; at byte 9 it is.
expect_session "#99# at byte 9" "$(broken_copy byte_9.bat ruvodim_points.bat 's/^REM #99#$/REM      #99#/')" 13 \
  "$(session_of "$points" 13)"
expect_session "#99# at byte 10" "$(broken_copy byte_10.bat ruvodim_points.bat 's/^REM #99#$/REM       #99#/')" 13 \
  "refused: the launcher lets the drafter indicate at most 3 points, not 13"
read_launcher "$(broken_copy cd_byte_10.bat ruvodim_range.bat 's/^REM #cd$/REM       #cd/')" &&
  writes_beside_launcher && fail "#cd at byte 10: the host still writes beside the launcher"
[ "$launcher_problem" = "no #cd: the host writes JWC_TEMP.TXT in its own folder, where the program does not look" ] ||
  fail "#cd at byte 10: [$launcher_problem]"
for launcher in "$points" "$range"; do
  read_launcher "$launcher" && writes_beside_launcher || fail "$launcher: $launcher_problem"
done

if [ $failures -eq 0 ]; then echo "launcher rules: both launchers and every broken copy as expected"; fi
[ $failures -eq 0 ]
