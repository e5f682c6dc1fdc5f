// Echo of the entities read from the host: each one with the attribute commands that
// reproduce its own attributes, unless the caller overrides some of them.
//
// An index that names no stored entity writes nothing.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "exchange/jg_data.h"
#include "exchange/value_rules.h"
#include "platform/keyboard.h"

namespace {

// The entity's own layer group or layer unless the override names one (0 to 15).
int LayerOr(int override_value, int own) { return override_value < 0 || override_value > 15 ? own : override_value; }

// The entity's own value unless the override is something other than -1.
int ValueOr(int override_value, int own) { return override_value == -1 ? own : override_value; }

// The echo of many entities looks at the Escape key every this many order positions.
constexpr int kEscapePollInterval = 100;

template <class T>
const T* EntityAt(const JwList<T>& list, int count, int i) {
  if (i < 0 || i >= count || i >= list.Stored()) return nullptr;
  return &list[i];
}

void WriteLayer(TJGdata& data, const TJwwEntAttr& att, int layer_group, int layer) {
  data.S_LGrp(LayerOr(layer_group, att.LGrp));
  data.S_Lay(LayerOr(layer, att.Lay));
}

// Colour, line type and width of a line, circle, arc or dimension line.
void WriteLineAttributes(TJGdata& data, const TJwwEntAttr& att, int colour, int line_type, int width) {
  data.S_Col(ValueOr(colour, att.Col), 0);
  data.S_Ltp(ValueOr(line_type, att.Ltp), 0);
  data.S_Wid(ValueOr(width, att.Wid));
}

}  // namespace

// ---- One entity ----------------------------------------------------------------------

void TJGdata::S_EntLine(int i, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntLine* line = EntityAt(EntLine, EntLineN, i);
  if (line == nullptr) return;
  WriteLayer(*this, line->att, a1, a2);
  WriteLineAttributes(*this, line->att, a3, a4, a5);
  S_Attr(line->att.Attr);
  S_Line(line->x1, line->y1, line->x2, line->y2);
}

// One line of a polyline echo. The attribute commands of the line that opens a block
// stand before its "pl"; everything else of the curve stands inside the block, which
// stays open while order position j + 1 holds the next line of the same curve. A
// degenerate line writes no line but keeps the framing.
void TJGdata::S_EntLine(int i, int j, int& cn, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntLine* line = EntityAt(EntLine, EntLineN, i);
  if (line == nullptr) return;
  WriteLayer(*this, line->att, a1, a2);
  WriteLineAttributes(*this, line->att, a3, a4, a5);
  if (line->CrvNo > 0 && line->CrvNo != cn) {
    S_PLineStart();
    cn = line->CrvNo;
  }
  S_Attr(line->att.Attr);
  S_Line(line->x1, line->y1, line->x2, line->y2);

  const long long next_position = static_cast<long long>(j) + 1;
  if (cn > 0 && next_position >= 0 && next_position < EntN && next_position < EntNo.Stored()) {
    const TJwwEntNo& next = EntNo[static_cast<int>(next_position)];
    const TJwwEntLine* next_line = next.yn == kEntLine ? EntityAt(EntLine, EntLineN, next.no) : nullptr;
    if (next_line != nullptr && next_line->CrvNo == cn) return;
  }
  if (cn > 0) S_PLineEnd();
  cn = 0;
}

void TJGdata::S_EntCircle(int i, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntCircle* circle = EntityAt(EntCirc, EntCircN, i);
  if (circle == nullptr) return;
  WriteLayer(*this, circle->att, a1, a2);
  WriteLineAttributes(*this, circle->att, a3, a4, a5);
  S_Attr(circle->att.Attr);
  S_Circle(circle->cx, circle->cy, circle->cr);
}

void TJGdata::S_EntArc(int i, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntArc* arc = EntityAt(EntArc, EntArcN, i);
  if (arc == nullptr) return;
  WriteLayer(*this, arc->att, a1, a2);
  WriteLineAttributes(*this, arc->att, a3, a4, a5);
  S_Attr(arc->att.Attr);
  S_Arc(arc->cx, arc->cy, arc->cr, arc->sa, arc->ea, arc->he, arc->ka);
}

void TJGdata::S_EntTen(int i, int a1, int a2, int a3, int a5) {
  const TJwwEntPnt* point = EntityAt(EntPnt, EntPntN, i);
  if (point == nullptr) return;
  WriteLayer(*this, point->att, a1, a2);
  S_PCol(ValueOr(a3, point->att.Col), 0);
  S_Wid(ValueOr(a5, point->att.Wid));
  S_Attr(point->att.Attr);
  S_Ten(point->px, point->py);
}

void TJGdata::S_EntMark(int i, int a1, int a2, int a3, int a5) {
  const TJwwEntMark* mark = EntityAt(EntMark, EntMarkN, i);
  if (mark == nullptr) return;
  WriteLayer(*this, mark->att, a1, a2);
  S_PCol(ValueOr(a3, mark->att.Col), 0);
  S_Wid(ValueOr(a5, mark->att.Wid));
  S_Attr(mark->att.Attr);
  S_Mark(mark->px, mark->py, mark->bai, mark->ang, mark->cod);
}

namespace {

// A text keeps its own type, sizes and colour; a text colour override turns it into the
// free size with its own width, height and spacing in the override colour.
void WriteTextType(TJGdata& data, const TJwwEntText& text, int text_colour) {
  if (text_colour == -1) {
    data.S_Mjs(text.cn, text.mw, text.mh, text.md, text.att.Col, 0);
  } else {
    data.S_Mjs(0, text.mw, text.mh, text.md, text_colour, 0);
  }
}

// A solid's colour is a numbered colour or colour 10 with an RGB value; an override of
// 10 brings its own RGB value.
template <class Solid>
void WriteSolidColour(TJGdata& data, const Solid& solid, int colour, int rgb) {
  if (colour == -1) {
    if (solid.att.Col == kRGBColour) {
      data.S_SCol(solid.Color);
    } else {
      data.S_Col(solid.att.Col, 0);
    }
  } else if (colour == kRGBColour) {
    data.S_SCol(rgb);
  } else {
    data.S_Col(colour, 0);
  }
}

}  // namespace

void TJGdata::S_EntText(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntText* text = EntityAt(EntText, EntTextN, i);
  if (text == nullptr) return;
  WriteLayer(*this, text->att, a1, a2);
  WriteTextType(*this, *text, a3);
  S_Mbs(ValueOr(a4, text->cc));
  S_Font(text->fo);
  S_Attr(text->att.Attr);
  S_Text(text->no, text->x1, text->y1, text->x2, text->y2, text->st);
}

// Layer group, layer and flags of the dimension as a whole; colour, line type and width
// of its line; type, base point and font of its text.
void TJGdata::S_EntDim(int i, int a1, int a2, int a3, int a4, int a5, int a6, int a7) {
  const TJwwEntDim* dim = EntityAt(EntDim, EntDimN, i);
  if (dim == nullptr) return;
  WriteLayer(*this, dim->att, a1, a2);
  WriteLineAttributes(*this, dim->lin.att, a3, a4, a5);
  WriteTextType(*this, dim->txt, a6);
  S_Mbs(ValueOr(a7, dim->txt.cc));
  S_Font(dim->txt.fo);
  S_Attr(dim->att.Attr);
  S_Dim(dim->lin.x1, dim->lin.y1, dim->lin.x2, dim->lin.y2, dim->txt.x1, dim->txt.y1, dim->txt.x2, dim->txt.y2,
        dim->txt.st);
}

void TJGdata::S_EntSolid2(int i, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntSld2* solid = EntityAt(EntSld2, EntSld2N, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, *solid, a3, a4);
  S_Wid(ValueOr(a5, solid->att.Wid));
  S_Attr(solid->att.Attr);
  S_Solid2(solid->x1, solid->y1, solid->x2, solid->y2);
}

void TJGdata::S_EntSolid3(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntSld3* solid = EntityAt(EntSld3, EntSld3N, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, *solid, a3, a4);
  S_Attr(solid->att.Attr);
  S_Solid3(solid->x1, solid->y1, solid->x2, solid->y2, solid->x3, solid->y3);
}

void TJGdata::S_EntSolid4(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntSld4* solid = EntityAt(EntSld4, EntSld4N, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, *solid, a3, a4);
  S_Attr(solid->att.Attr);
  S_Solid4(solid->x1, solid->y1, solid->x2, solid->y2, solid->x3, solid->y3, solid->x4, solid->y4);
}

void TJGdata::S_EntSolidC(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntSldC* solid = EntityAt(EntSldC, EntSldCN, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, *solid, a3, a4);
  S_Attr(solid->att.Attr);
  S_SolidC(solid->cx, solid->cy, solid->cr, solid->he, solid->ka, solid->sa, solid->da, solid->fl);
}

void TJGdata::S_EntSolidD(int i, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntSldC* solid = EntityAt(EntSldE, EntSldEN, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, *solid, a3, a4);
  S_Wid(ValueOr(a5, solid->att.Wid));
  S_Attr(solid->att.Attr);
  S_SolidD(solid->cx, solid->cy, solid->cr, solid->he, solid->ka, solid->sa, solid->da, solid->fl);
}

void TJGdata::S_EntSolidO(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntSldD* solid = EntityAt(EntSldO, EntSldON, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, *solid, a3, a4);
  S_Attr(solid->att.Attr);
  S_SolidO(solid->cx, solid->cy, solid->cr, solid->he, solid->ka, solid->sa, solid->da, solid->ri);
}

void TJGdata::S_EntSolidG(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntSldD* solid = EntityAt(EntSldG, EntSldGN, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, *solid, a3, a4);
  S_Attr(solid->att.Attr);
  S_SolidG(solid->cx, solid->cy, solid->cr, solid->he, solid->ka, solid->sa, solid->da, solid->ri);
}

// ---- The whole selection ---------------------------------------------------------------

namespace {

// The overrides of a whole echo, in the order of its arguments.
struct EchoOverrides {
  int layer_group, layer, colour, line_type, width, text_colour, base_point, rgb;
};

// Echoes one order entry other than a curve line; kind 8 (block) and unknown kinds
// write nothing.
void EchoEntry(TJGdata& data, const TJwwEntNo& entry, const EchoOverrides& o) {
  switch (entry.yn) {
    case kEntLine: data.S_EntLine(entry.no, o.layer_group, o.layer, o.colour, o.line_type, o.width); break;
    case kEntCircle: data.S_EntCircle(entry.no, o.layer_group, o.layer, o.colour, o.line_type, o.width); break;
    case kEntArc: data.S_EntArc(entry.no, o.layer_group, o.layer, o.colour, o.line_type, o.width); break;
    case kEntText: data.S_EntText(entry.no, o.layer_group, o.layer, o.text_colour, o.base_point); break;
    case kEntPoint: data.S_EntTen(entry.no, o.layer_group, o.layer, o.colour, o.width); break;
    case kEntMark: data.S_EntMark(entry.no, o.layer_group, o.layer, o.colour, o.width); break;
    case kEntDim:
      data.S_EntDim(entry.no, o.layer_group, o.layer, o.colour, o.line_type, o.width, o.text_colour, o.base_point);
      break;
    case kEntSolid2: data.S_EntSolid2(entry.no, o.layer_group, o.layer, o.colour, o.rgb, o.width); break;
    case kEntSolid3: data.S_EntSolid3(entry.no, o.layer_group, o.layer, o.colour, o.rgb); break;
    case kEntSolid4: data.S_EntSolid4(entry.no, o.layer_group, o.layer, o.colour, o.rgb); break;
    case kEntSolidC: data.S_EntSolidC(entry.no, o.layer_group, o.layer, o.colour, o.rgb); break;
    case kEntSolidE: data.S_EntSolidD(entry.no, o.layer_group, o.layer, o.colour, o.rgb, o.width); break;
    case kEntSolidO: data.S_EntSolidO(entry.no, o.layer_group, o.layer, o.colour, o.rgb); break;
    case kEntSolidG: data.S_EntSolidG(entry.no, o.layer_group, o.layer, o.colour, o.rgb); break;
    default: break;
  }
}

// The Escape key is looked at on every hundredth order position, from position 0.
bool EscapePressedAt(int position) { return position % kEscapePollInterval == 0 && EscapeKeyDown(); }

// Number of order positions that can be read (the count, unless the list holds fewer).
int OrderCount(const TJGdata& data) { return std::min(data.EntN, data.EntNo.Stored()); }

}  // namespace

// Curve lines are written as single lines, in list order.
void TJGdata::S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  const EchoOverrides overrides{a1, a2, a3, a4, a5, a6, a7, a8};
  if (Zusun) SendMem(u"bz");
  const int count = OrderCount(*this);
  for (int p = 0; p < count; ++p) {
    if (EscapePressedAt(p)) {
      StopJwwGaibu();
      break;
    }
    EchoEntry(*this, EntNo[p], overrides);
  }
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

// Everything but the curve lines first, in list order; then each curve as one block in
// ascending curve number, its lines in list order even when other entities stood
// between them. Escape, looked at every hundred positions of the first pass and once per
// curve number of the second, throws away all that was written.
void TJGdata::S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  const EchoOverrides overrides{a1, a2, a3, a4, a5, a6, a7, a8};
  if (Zusun) SendMem(u"bz");
  const int count = OrderCount(*this);
  int cn = 0;
  int highest_curve = 0;
  // (curve number, order position) of every curve line, in list order.
  std::vector<std::pair<int, int>> curve_lines;
  bool stopped = false;

  for (int p = 0; p < count; ++p) {
    if (EscapePressedAt(p)) {
      stopped = true;
      break;
    }
    const TJwwEntNo& entry = EntNo[p];
    const TJwwEntLine* line = entry.yn == kEntLine ? EntityAt(EntLine, EntLineN, entry.no) : nullptr;
    if (line != nullptr && line->CrvNo > 0) {
      highest_curve = std::max(highest_curve, line->CrvNo);
      curve_lines.emplace_back(line->CrvNo, p);
    } else if (line != nullptr) {
      S_EntLine(entry.no, p, cn, a1, a2, a3, a4, a5);
    } else {
      EchoEntry(*this, entry, overrides);
    }
  }

  if (!stopped && highest_curve > 0) {
    // Grouped by curve number once, keeping list order within a curve: the block of
    // curve c closes after its last line, found without scanning the list again.
    std::stable_sort(curve_lines.begin(), curve_lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t next = 0;
    for (long long curve = 1; curve <= highest_curve; ++curve) {
      if (EscapeKeyDown()) {
        stopped = true;
        break;
      }
      cn = 0;
      for (; next < curve_lines.size() && curve_lines[next].first == curve; ++next) {
        const int position = curve_lines[next].second;
        const bool more_follow = next + 1 < curve_lines.size() && curve_lines[next + 1].first == curve;
        // The polyline form keeps the block open when position j + 1 is the next line
        // of the curve; after the last line, a position past the end closes it.
        const int j = more_follow ? curve_lines[next + 1].second - 1 : count;
        S_EntLine(EntNo[position].no, j, cn, a1, a2, a3, a4, a5);
      }
    }
  }

  if (stopped) StopJwwGaibu();
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}
