# Sourced by the host's stand-in. How the host CAD program reads a launcher batch file and
# what it then lets a drafter do, by the host's own description of its directives:
#
#  - A directive is a REM line whose "#" stands within the line's first 10 bytes; a "#"
#    further right is ignored. "#e" ends the directives. The first REM line is the memo
#    shown in the host's file dialog.
#  - "#h1" asks the drafter to select by range; the host writes the range ("hn") and the
#    entities inside it. A launcher without a "#h…" line gets the same: range selection
#    is the host's default. "#h0" asks for no selection and writes no lines, circles,
#    points or texts; that it still writes the header lines, the current attributes and
#    the indicated points is our reading of the host's sample, not confirmed on a real
#    host. ("#h2" to "#h4", other selections, are not modelled and are refused.)
#  - "#hc TEXT", the prompt shown while the drafter selects, counts only on the line
#    directly after the "#h…" selection line, and never with "#h0".
#  - "#g…" must follow "#h…" or "#hc".
#  - "#N TEXT" asks for point N with prompt TEXT ("%d" shows the number). "#N#" (no text)
#    goes on asking, with the prompt of the point before it, up to point N, and shows a
#    [点指示終了] button with which the drafter ends early; N is the last point number,
#    not a count. What the host writes when the drafter ends at the very first offer of
#    the button is not confirmed: the stand-in writes the points indicated before it, as
#    for a later end.
#
# Where the description says nothing, the stand-in is strict and says so: points numbered
# with a gap or out of order, a launcher without "#e", directives it does not model
# (menus, the suffixes that pick lines or circles, further options) and a point without a
# prompt are refused rather than guessed at. Where among the points the host asks for the
# range selection it makes by default is not described either: the stand-in asks first,
# as the launchers that say "#h1" place it before their points, and refuses such a
# launcher anyway, since the drafter then selects with no prompt of ours.
#
# read_launcher FILE fills the launcher_* variables below, or returns 1 with the reason in
# launcher_problem. Texts are kept in UTF-8 (the file is in code page 932).

launcher_memo=""
launcher_jww=0           # 1 with "#jww"
launcher_cd=0            # 1 with "#cd"
launcher_selection=1     # 1: the drafter selects by range ("#h1", or no "#h…" line); 0: no selection ("#h0")
launcher_selection_line=0  # 1 when a "#h…" line says which
launcher_selection_prompt=""
launcher_all_groups=0    # 1 with "#g1"
launcher_flags=0         # 1 with "#zz"
launcher_fixed_points=0  # the points "#N TEXT" asks for, which the drafter must indicate
launcher_last_point=0    # the last point the host may ask for ("#N#" included)
launcher_prompts=()      # index N: the prompt shown for point N, "%d" replaced
launcher_templates=()    # index N: the prompt as the launcher writes it, "%d" kept
launcher_can_end=()      # index N: 1 when [点指示終了] is offered at point N's prompt
launcher_order=()        # what the host asks, in order: "selection" or "point N"
launcher_problem=""

_refuse() {
  launcher_problem=$1
  return 1
}

_utf8() { printf '%s' "$1" | iconv -f CP932 -t UTF-8 2>/dev/null; }

read_launcher() {
  local file=$1
  launcher_memo="" launcher_jww=0 launcher_cd=0 launcher_selection=1 launcher_selection_line=0 launcher_selection_prompt=""
  launcher_all_groups=0 launcher_flags=0 launcher_fixed_points=0 launcher_last_point=0
  launcher_prompts=() launcher_templates=() launcher_can_end=() launcher_order=() launcher_problem=""
  local LC_ALL=C
  local line number=0 ended=0 memo_seen=0 previous_selection_line=-1
  local name text rem_text
  while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    line=${line%$'\r'}
    [[ $line =~ ^@?[Rr][Ee][Mm]([[:blank:]]|$) ]] || continue
    if [ $memo_seen -eq 0 ]; then
      memo_seen=1
      rem_text=${line#*[Rr][Ee][Mm]}
      launcher_memo=$(_utf8 "${rem_text#[[:blank:]]}")
    fi
    [[ ${line:0:10} == *'#'* ]] || continue
    [ $ended -eq 1 ] && continue
    line=${line#*#}
    name="#${line%%[[:blank:]]*}"
    text=""
    [[ $line == *[[:blank:]]* ]] && text=${line#*[[:blank:]]}
    text=$(_utf8 "$text")
    case $name in
      '#e') ended=1 ;;
      '#jww') launcher_jww=1 ;;
      '#cd') launcher_cd=1 ;;
      '#h'[01])
        [ $launcher_selection_line -eq 0 ] ||
          { _refuse "line $number: a second #h… line (what the host makes of two is not described)"; return 1; }
        launcher_selection=${name:2}
        launcher_selection_line=1
        previous_selection_line=$number
        if [ "$launcher_selection" = 1 ]; then launcher_order+=("selection"); fi ;;
      '#h'[2-4])
        _refuse "line $number: $name is a selection this stand-in does not model"
        return 1 ;;
      '#hc')
        if [ $previous_selection_line -ne $((number - 1)) ]; then
          _refuse "line $number: #hc does not stand directly after the #h… selection line, so the host never shows its prompt"
          return 1
        fi
        [ "$launcher_selection" = 0 ] && { _refuse "line $number: #hc with #h0, which selects nothing"; return 1; }
        launcher_selection_prompt=$text ;;
      '#g'[01])
        if [ $launcher_selection_line -eq 0 ]; then
          _refuse "line $number: $name does not follow #h… or #hc"
          return 1
        fi
        [ "$name" = '#g1' ] && launcher_all_groups=1 ;;
      '#zz') launcher_flags=1 ;;
      *)
        _read_point_directive "$number" "$name" "$text" || return 1 ;;
    esac
  done < "$file"
  [ $ended -eq 1 ] || { _refuse "no #e: where the directives end is not said"; return 1; }
  # No "#h…" line: the host selects by range all the same, at a place the stand-in cannot
  # know (first, here).
  [ $launcher_selection_line -eq 1 ] || launcher_order=("selection" "${launcher_order[@]}")
  return 0
}

# "#N TEXT" or "#N#"; anything else is a directive the stand-in does not model.
_read_point_directive() {
  local number=$1 name=$2 text=$3 point
  if [[ $name =~ ^#([1-9][0-9]?)$ ]]; then
    point=${BASH_REMATCH[1]}
    [ "$point" -eq $((launcher_last_point + 1)) ] ||
      { _refuse "line $number: point $point follows point $launcher_last_point (the stand-in asks for points in order, without gaps)"; return 1; }
    [ -n "$text" ] || { _refuse "line $number: point $point has no prompt"; return 1; }
    launcher_fixed_points=$point
    launcher_last_point=$point
    launcher_templates[point]=$text
    launcher_prompts[point]=${text//%d/$point}
    launcher_can_end[point]=0
    launcher_order+=("point $point")
    return 0
  fi
  if [[ $name =~ ^#([1-9][0-9]?)#$ ]]; then
    local last=${BASH_REMATCH[1]} template
    [ "$last" -ge 2 ] || { _refuse "line $number: $name: the last point of #N# is 2 to 99"; return 1; }
    [ -z "$text" ] || { _refuse "line $number: $name takes no text"; return 1; }
    [ $launcher_last_point -ge 1 ] || { _refuse "line $number: $name has no point before it whose prompt it repeats"; return 1; }
    template=${launcher_templates[launcher_last_point]}
    for ((point = launcher_last_point + 1; point <= last; point++)); do
      launcher_templates[point]=$template
      launcher_prompts[point]=${template//%d/$point}
      launcher_can_end[point]=1
      launcher_order+=("point $point")
    done
    [ "$last" -gt $launcher_last_point ] && launcher_last_point=$last
    return 0
  fi
  _refuse "line $number: $name is not a directive this stand-in models"
}


# drafter_session K: what the drafter sees and does to indicate exactly K points with the
# launcher read last: one line for each prompt the host shows, in the launcher's order
# ("範囲選択: TEXT" while selecting, "点N: TEXT" for point N), and "［点指示終了］" where the
# drafter ends early. Returns 1, with the reason in launcher_problem, when the launcher
# does not let a drafter do that, or when a step has no prompt to say what to do.
drafter_session() {
  local wanted=$1 item point
  if [ "$wanted" -lt $launcher_fixed_points ]; then
    _refuse "the host asks for $launcher_fixed_points points before it lets the drafter end; the drafter has $wanted"
    return 1
  fi
  if [ "$wanted" -gt $launcher_last_point ]; then
    _refuse "the launcher lets the drafter indicate at most $launcher_last_point points, not $wanted"
    return 1
  fi
  for item in "${launcher_order[@]}"; do
    if [ "$item" = selection ]; then
      if [ $launcher_selection_line -eq 0 ]; then
        _refuse "no #h… line: the host asks for a range selection (#h1, its default), with no prompt of ours; a launcher that needs none says #h0"
        return 1
      fi
      [ -n "$launcher_selection_prompt" ] || { _refuse "the drafter selects without a prompt"; return 1; }
      printf '範囲選択: %s\n' "$launcher_selection_prompt"
      continue
    fi
    point=${item#point }
    printf '点%s: %s\n' "$point" "${launcher_prompts[point]}"
    if [ "$point" -gt "$wanted" ]; then
      printf '［点指示終了］\n'
      break
    fi
  done
}

# Whether the host writes the exchange file, in the format the program reads, beside the
# launcher (where the program looks for it): only with "#cd" (else the host's own folder)
# and "#jww" (else the old format, which the stand-in does not model). Returns 1 with the
# reason in launcher_problem.
writes_beside_launcher() {
  [ $launcher_cd -eq 1 ] || { _refuse "no #cd: the host writes JWC_TEMP.TXT in its own folder, where the program does not look"; return 1; }
  [ $launcher_jww -eq 1 ] || { _refuse "no #jww: the host writes the old format"; return 1; }
}
