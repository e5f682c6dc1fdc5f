// Attribute commands of the answer. Each remembers the value it last wrote and writes its
// line again only when the value changes or its first-time flag is set, so a long answer
// does not repeat "lc2" before every line.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "exchange/jg_data.h"
#include "exchange/value_rules.h"
#include "util/number_text.h"
#include "util/strings.h"

namespace {

// Uppercase hexadecimal without leading zeros; a negative value shows the eight digits of
// its 32-bit two's complement.
void AppendHexText(std::u16string& out, int n) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  auto bits = static_cast<std::uint32_t>(n);
  char16_t reversed[8];
  int count = 0;
  do {
    reversed[count++] = kDigits[bits % 16u];
    bits /= 16u;
  } while (bits != 0u);
  while (count > 0) out.push_back(reversed[--count]);
}

std::u16string HexLine(std::u16string_view keyword, int n) {
  std::u16string line(keyword);
  AppendHexText(line, n);
  return line;
}

std::u16string IntLine(std::u16string_view keyword, int n) {
  std::u16string line(keyword);
  AppendIntText(line, n);
  return line;
}

}  // namespace

void TJGdata::S_Init() {
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_LGrp = 0;
  w_Lay = 0;
  w_Col = 1;
  w_Ltp = 1;
  w_Wid = 0;
  w_Mjs = 1;
  w_MjsW = 2;
  w_MjsH = 2;
  w_MjsD = 0;
  w_MjsC = 1;
  w_Mbs = 0;
  w_Font = kDefaultFont;
  w_PtCol = 1;
  w_SlCol = 0;
}

// Control characters are left out of the comment: a line end or NUL would cut the answer.
void TJGdata::S_Comment(std::u16string_view s) {
  std::u16string line(u"h#");
  AppendWithoutControls(line, s);
  SendMem(std::move(line));
}

// Writes nothing when a corner is not finite: the answer never carries "INF" or "NAN".
void TJGdata::S_Area() {
  if (!std::isfinite(AreaX1) || !std::isfinite(AreaY1) || !std::isfinite(AreaX2) || !std::isfinite(AreaY2)) return;
  std::u16string line(u"hn");
  for (double value : {AreaX1, AreaY1, AreaX2, AreaY2}) {
    line.push_back(u' ');
    AppendFloatText(line, value);
  }
  SendMem(std::move(line));
}

int TJGdata::GetColorItems(int col) const {
  if (col <= 0) return CurCol;
  if (col <= 9) return col;
  return WrappingAdd(col, 91);
}

int TJGdata::GetLtypeItems(int ltp) const {
  if (ltp <= 0) return CurLtp;
  if (ltp <= 9) return ltp;
  if (ltp <= 18) return WrappingAdd(ltp, 1);
  return WrappingAdd(ltp, 12);
}

// A new layer group makes the next layer line necessary even for the same layer number:
// the host reads a layer within the group last named.
void TJGdata::S_LGrp(int lgrp) {
  if (!w_FlgLGrp && lgrp == w_LGrp) return;
  SendMem(HexLine(u"lg", lgrp));
  w_LGrp = lgrp;
  w_FlgLGrp = false;
  w_FlgLay = true;
}

void TJGdata::S_Lay(int lay) {
  if (!w_FlgLay && lay == w_Lay) return;
  SendMem(HexLine(u"ly", lay));
  w_Lay = lay;
  w_FlgLay = false;
}

// An "lc" line clears the RGB first-time flag but keeps the RGB value last written.
void TJGdata::S_Col(int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  if (!w_FlgCol && col == w_Col) return;
  SendMem(IntLine(u"lc", col));
  w_Col = col;
  w_FlgCol = false;
  w_FlgSCol = false;
}

void TJGdata::S_Ltp(int ltp, int mode) {
  if (mode == 1) ltp = GetLtypeItems(ltp);
  if (!w_FlgLtp && ltp == w_Ltp) return;
  SendMem(IntLine(u"lt", ltp));
  w_Ltp = ltp;
  w_FlgLtp = false;
}

// Widths are written only when the host itself sent one: otherwise it has no width
// setting to take them.
void TJGdata::S_Wid(int wid) {
  if (!WidF) return;
  wid = WidthOrZero(wid, CurWid);
  if (!w_FlgWid && wid == w_Wid) return;
  SendMem(IntLine(u"lw", wid));
  w_Wid = wid;
  w_FlgWid = false;
}

// A numbered text type carries its own size, so only the free size (0) compares and
// writes width, height, spacing and colour; the reals compare exactly.
// The free-size line is not written when a size is not finite.
void TJGdata::S_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  const TextType type = TextTypeOrHosts({mjs, mw, mh, md, col}, *this);
  const bool free_size_changed = type.number == 0 && (type.width != w_MjsW || type.height != w_MjsH ||
                                                      type.spacing != w_MjsD || type.colour != w_MjsC);
  if (!w_FlgMjs && type.number == w_Mjs && !free_size_changed) return;
  if (type.number != 0) {
    SendMem(IntLine(u"cn", type.number));
  } else {
    if (!std::isfinite(type.width) || !std::isfinite(type.height) || !std::isfinite(type.spacing)) return;
    std::u16string line(u"cn0");
    for (double value : {type.width, type.height, type.spacing, static_cast<double>(type.colour)}) {
      line.push_back(u' ');
      AppendFloatText(line, value);
    }
    SendMem(std::move(line));
    w_MjsW = type.width;
    w_MjsH = type.height;
    w_MjsD = type.spacing;
    w_MjsC = type.colour;
  }
  w_Mjs = type.number;
  w_FlgMjs = false;
}

void TJGdata::S_Mbs(int mbs) {
  mbs = BasePointOrZero(mbs);
  if (!w_FlgMbs && mbs == w_Mbs) return;
  SendMem(IntLine(u"cc", mbs));
  w_Mbs = mbs;
  w_FlgMbs = false;
}

// The double quote makes the host read the rest of the line as the font name, blanks
// included (control characters, which the host drops there, are left out).
void TJGdata::S_Font(std::u16string_view fnt) {
  const std::u16string_view font = fnt.empty() || fnt == u"<>" ? std::u16string_view(CurFont) : fnt;
  if (!w_FlgFont && font == w_Font) return;
  std::u16string line(u"cn\"$");
  AppendWithoutControls(line, font);
  SendMem(std::move(line));
  w_Font = font;
  w_FlgFont = false;
}

void TJGdata::S_PCol(int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  if (!w_FlgPCol && col == w_PtCol) return;
  SendMem(IntLine(u"pn", col));
  w_PtCol = col;
  w_FlgPCol = false;
}

// Colour 10 with its RGB value: written whenever the colour last written is not 10.
void TJGdata::S_SCol(int col) {
  col = RGBOrZero(col);
  if (!w_FlgCol && w_Col == kRGBColour && !w_FlgSCol && col == w_SlCol) return;
  SendMem(IntLine(u"lc10 ", col));
  w_SlCol = col;
  w_FlgSCol = false;
  w_Col = kRGBColour;
  w_FlgCol = false;
}

void TJGdata::S_SColRGB(int r, int g, int b) {
  S_SCol(PackedComponentsOrZero(r, g, b));
}

void TJGdata::S_Attr(int att) {
  S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

// "z4" and "z5" exclude each other on the host's side; "z5" wins.
void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  if (at1) SendMem(u"z1");
  if (at2) SendMem(u"z2");
  if (at3) SendMem(u"z3");
  if (at4 && !at5) SendMem(u"z4");
  if (at5) SendMem(u"z5");
}

void TJGdata::S_Attr(int at1, int at2, int at3, int at4, int at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}
