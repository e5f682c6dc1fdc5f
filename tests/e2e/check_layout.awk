# Checks the dialog's layout at one DPI, as `e2e-probe layout` prints it, against the
# form's layout at 96 DPI (form_layout.txt) and against the dialog as it was at 96 DPI in
# the same Wine. Prints one line per fault and nothing when all is well.
#
#   awk -F'|' -v dpi=DPI -f check_layout.awk form_layout.txt LAYOUT_AT_96 LAYOUT_AT_DPI
#
# - Every window of the form is there at its place times DPI / 96, each edge within a
#   pixel (a label by its left and top), in its font at its character height times
#   DPI / 96; a list's open list too. There is no window the form does not have.
# - No text needs more room than its control gives it (dialog_hook.h), unless it did at
#   96 DPI already, and then no more than that times DPI / 96.
# - No two windows overlap that did not at 96 DPI.

# MulDiv(value, dpi, 96) for a value of 0 or more.
function scale(value) { return int((value * dpi + 48) / 96) }
function near(a, b) { return a - b <= 1 && b - a <= 1 }
function overlap(l1, t1, w1, h1, l2, t2, w2, h2) {
  return l1 < l2 + w2 && l2 < l1 + w1 && t1 < t2 + h2 && t2 < t1 + h1
}

FNR == 1 { file++ }
file == 1 && (/^#/ || NF < 8) { next }
file == 1 {
  forms++
  name[forms] = $1; left[forms] = $2; top[forms] = $3; width[forms] = $4; height[forms] = $5
  face[forms] = $6; font[forms] = $7; open[forms] = $8
  next
}
file == 2 {
  bases++
  bname[bases] = $1; bl[bases] = $3; bt[bases] = $4; bw[bases] = $5; bh[bases] = $6
  bneeds[bases] = $9; broom[bases] = $10
  next
}
file == 3 {
  shown++
  mname[shown] = $1; ml[shown] = $3; mt[shown] = $4; mw[shown] = $5; mh[shown] = $6
  mface[shown] = $7; mfont[shown] = $8; needs[shown] = $9; room[shown] = $10; mopen[shown] = $11
}

END {
  if (shown == 0 || bases == 0) { print "no layout to check"; exit }
  if (bases != shown) print "the dialog has " shown " windows, at 96 DPI it had " bases

  for (i = 1; i <= forms; i++) {
    at = 0
    for (j = 1; j <= shown && at == 0; j++) {
      if (!used[j] && mname[j] == name[i] && near(ml[j], scale(left[i])) && near(mt[j], scale(top[i]))) at = j
    }
    if (at == 0) {
      places = ""
      for (j = 1; j <= shown; j++) if (mname[j] == name[i]) places = places " (" ml[j] ", " mt[j] ")"
      print name[i] ": not at (" scale(left[i]) ", " scale(top[i]) ")" (places == "" ? ", not there" : ", but at" places)
      continue
    }
    used[at] = 1
    if (width[i] != "-") {
      w = scale(left[i] + width[i]) - scale(left[i])
      h = scale(top[i] + height[i]) - scale(top[i])
      if (!near(mw[at], w) || !near(mh[at], h)) print name[i] ": " mw[at] " x " mh[at] ", not " w " x " h
    }
    if (mface[at] != face[i] || mfont[at] != scale(font[i])) {
      print name[i] ": font " mface[at] " " mfont[at] ", not " face[i] " " scale(font[i])
    }
    if (open[i] != "" && !near(mopen[at], scale(open[i]))) print name[i] ": open list " mopen[at] ", not " scale(open[i])
  }
  for (j = 1; j <= shown; j++) if (!used[j]) print mname[j] ": a window the form does not have"

  for (j = 1; j <= shown && j <= bases; j++) {
    if (bname[j] != mname[j]) { print "window " j " is " mname[j] ", at 96 DPI it was " bname[j]; continue }
    over = needs[j] - room[j]
    base_over = bneeds[j] - broom[j]
    if (over > 0 && (base_over <= 0 || over > scale(base_over) + 1)) {
      print mname[j] ": its text needs " needs[j] " pixels and has " room[j] "; at 96 DPI it needed " bneeds[j] " and had " broom[j]
    }
  }

  for (i = 1; i <= shown && i <= bases; i++) {
    for (j = i + 1; j <= shown && j <= bases; j++) {
      if (!overlap(bl[i], bt[i], bw[i], bh[i], bl[j], bt[j], bw[j], bh[j]) &&
          overlap(ml[i], mt[i], mw[i], mh[i], ml[j], mt[j], mw[j], mh[j])) print mname[i] " overlaps " mname[j]
    }
  }
}
