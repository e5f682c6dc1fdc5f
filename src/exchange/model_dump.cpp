/*
 * Writes the exchange data as one JSON object, with fields in the fixed order of the calls in
 * ModelDump::Json. Document::Field writes a key, then overload resolution on the value's type
 * picks the AppendValue that writes the value. Records go through InlineObject, whose fields call
 * AppendValue again, so nested records and lists are written by recursion into the same growing
 * string. Small wrappers around a list choose its layout: on one line, one entry per line, or the
 * first entries up to a count. Text is appended as the calls are made, so an object is complete
 * once its End has run.
 */
#include "exchange/model_dump.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/jg_data.h"
#include "util/strings.h"
#include "util/utf.h"

namespace {

// A list written on one line, and a list written one entry per line.
template <class T>
struct InlineList {
  // A view, not a copy: the list it was made from must stay alive and unchanged until AppendValue
  // has written it.
  std::span<const T> items;
};
template <class T>
struct LineList {
  std::span<const T> items;
};
// Entries 0 .. shown - 1 of a list of the exchange data, one per line.
template <class List>
struct CountedList {
  // Held by reference, so the list must outlive the wrapper. Entries are read through the list's
  // own operator[] with an int index.
  const List& list;
  // Counted keeps this between 0 and the number of entries stored. The writer relies on that and
  // makes no range check of its own.
  int shown;
};

// The overloads are declared before the two Field templates because a call with an int, a double
// or a global record type finds just the overloads visible where the template is defined. A new
// record type needs its declaration here too. A bare char16_t pointer would pick the bool
// overload, since a built-in conversion beats the one to a string view; pass strings or views.
void AppendValue(std::string& out, bool value);
void AppendValue(std::string& out, int value);
void AppendValue(std::string& out, double value);
void AppendValue(std::string& out, std::u16string_view value);
void AppendValue(std::string& out, const TJwwMojisyu& size);
void AppendValue(std::string& out, const TJwwIndPoint& point);
void AppendValue(std::string& out, const TJwwEntNo& entry);
void AppendValue(std::string& out, const TJwwEntAttr& att);
void AppendValue(std::string& out, const TJwwEntLine& line);
void AppendValue(std::string& out, const TJwwEntCircle& circle);
void AppendValue(std::string& out, const TJwwEntArc& arc);
void AppendValue(std::string& out, const TJwwEntText& text);
void AppendValue(std::string& out, const TJwwEntPnt& point);
void AppendValue(std::string& out, const TJwwEntMark& marker);
void AppendValue(std::string& out, const TJwwEntDim& dimension);
void AppendValue(std::string& out, const TJwwEntBlk& block);
void AppendValue(std::string& out, const TJwwEntSld2& solid);
void AppendValue(std::string& out, const TJwwEntSld3& solid);
void AppendValue(std::string& out, const TJwwEntSld4& solid);
void AppendValue(std::string& out, const TJwwEntSldC& solid);
void AppendValue(std::string& out, const TJwwEntSldD& solid);
void AppendValue(std::string& out, const TJwwPLine& segment);
template <class T>
void AppendValue(std::string& out, InlineList<T> list);
template <class T>
void AppendValue(std::string& out, LineList<T> list);
template <class List>
void AppendValue(std::string& out, CountedList<List> list);

// The name is written as it is, without escaping, so it must be plain ASCII without quotes or
// backslashes.
void AppendKey(std::string& out, std::string_view name) {
  out += '"';
  out += name;
  out += "\":";
}

// The fields of one record, on one line.
class InlineObject {
 public:
  // The opening brace is written at once and the closing one by End, not by a destructor. A chain
  // that leaves out End yields broken JSON.
  explicit InlineObject(std::string& out) : out_(out) { out_ += '{'; }

  // A value that is itself a record opens a second InlineObject on the same string while this one
  // is still open. The text nests correctly because the inner record is finished before the next
  // field starts: {"att":{"IPNo":0,...},"CrvNo":0,...}.
  template <class V>
  InlineObject& Field(std::string_view name, const V& value) {
    if (!first_) out_ += ',';
    first_ = false;
    AppendKey(out_, name);
    AppendValue(out_, value);
    return *this;
  }

  void End() { out_ += '}'; }

 private:
  std::string& out_;
  // Commas go before a field, not after it, so no trailing comma is left for End to remove.
  bool first_ = true;
};

// The fields of the exchange data, one per line.
class Document {
 public:
  Document() { out_ = "{\n"; }

  template <class V>
  Document& Field(std::string_view name, const V& value) {
    if (!first_) out_ += ",\n";
    first_ = false;
    out_ += "  ";
    AppendKey(out_, name);
    AppendValue(out_, value);
    return *this;
  }

  // Call it last and once: the text is moved out of the document. The explicit move matters
  // because out_ is a member, which a plain return would copy, and the text can be large.
  std::string End() {
    out_ += "\n}";
    return std::move(out_);
  }

 private:
  std::string out_;
  bool first_ = true;
};

void AppendValue(std::string& out, bool value) { out += value ? "true" : "false"; }

// A 32-bit int takes at most 11 characters, as in -2147483648. to_chars adds no terminating zero,
// so the end it returns gives the length.
void AppendValue(std::string& out, int value) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// JSON has no number for NaN or the infinities, so they become strings and a reader must expect
// either type here. Finite values get the shortest text that reads back as the same double,
// whatever the locale: 0.1 gives 0.1 and 1.0 gives 1. The longest such text has 24 characters,
// which the buffer holds.
void AppendValue(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "\"NaN\"";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "\"-Infinity\"" : "\"Infinity\"";
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendUnitEscape(std::string& out, char16_t unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\u";
  // Takes four bits at a time from the top, so there are four digits with leading zeros: 0x001F
  // gives 0, 0, 1, F.
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// Turns UTF-16 into a quoted JSON string in UTF-8. The continue in each case of the switch goes on
// with the loop, so units with a short escape skip the tests below it.
void AppendValue(std::string& out, std::u16string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    switch (unit) {
      case u'"': out += "\\\""; continue;
      case u'\\': out += "\\\\"; continue;
      case u'\b': out += "\\b"; continue;
      case u'\f': out += "\\f"; continue;
      case u'\n': out += "\\n"; continue;
      case u'\r': out += "\\r"; continue;
      case u'\t': out += "\\t"; continue;
      default: break;
    }
    if (unit < u' ') {
      AppendUnitEscape(out, unit);
    } else if (unit < 0x80) {
      out += static_cast<char>(unit);
    } else if (SurrogateKindOf(unit) == 0) {
      AppendUtf8(out, text.substr(i, 1));
    } else if (SurrogateKindOf(unit) == 1 && i + 1 < text.size() && SurrogateKindOf(text[i + 1]) == 2) {
      // Both halves go in one call because a surrogate pair is one character: D83D DE00 is a
      // single four-byte UTF-8 sequence, not two of three bytes.
      AppendUtf8(out, text.substr(i, 2));
      // Steps over the second half, which the next pass would otherwise take for a lone surrogate.
      ++i;
    } else {
      AppendUnitEscape(out, unit);  // a lone surrogate has no UTF-8 form
    }
  }
  out += '"';
}

template <class T>
void AppendValue(std::string& out, InlineList<T> list) {
  out += '[';
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    if (i > 0) out += ',';
    AppendValue(out, list.items[i]);
  }
  out += ']';
}

// The indentation is fixed for a list that is a direct field of the document: entries at four
// spaces, the closing bracket at two. Deeper nesting would still be valid JSON but look
// misaligned.
template <class T>
void AppendValue(std::string& out, LineList<T> list) {
  if (list.items.empty()) {
    out += "[]";
    return;
  }
  out += "[\n";
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    out += "    ";
    AppendValue(out, list.items[i]);
    // The last entry gets no comma, since JSON forbids a trailing one.
    out += i + 1 < list.items.size() ? ",\n" : "\n";
  }
  out += "  ]";
}

template <class List>
void AppendValue(std::string& out, CountedList<List> counted) {
  // Without this case an empty list would be spread over two lines instead of written as [].
  if (counted.shown == 0) {
    out += "[]";
    return;
  }
  out += "[\n";
  for (int i = 0; i < counted.shown; ++i) {
    out += "    ";
    AppendValue(out, counted.list[i]);
    out += i + 1 < counted.shown ? ",\n" : "\n";
  }
  out += "  ]";
}

void AppendValue(std::string& out, const TJwwMojisyu& size) {
  InlineObject(out).Field("w", size.w).Field("h", size.h).Field("d", size.d).Field("c", size.c).End();
}

void AppendValue(std::string& out, const TJwwIndPoint& point) {
  InlineObject(out).Field("flg", point.flg).Field("x", point.x).Field("y", point.y).Field("sta", point.sta).End();
}

void AppendValue(std::string& out, const TJwwEntNo& entry) {
  InlineObject(out).Field("yn", entry.yn).Field("no", entry.no).End();
}

void AppendValue(std::string& out, const TJwwEntAttr& att) {
  InlineObject(out)
      .Field("IPNo", att.IPNo)
      .Field("LGrp", att.LGrp)
      .Field("Lay", att.Lay)
      .Field("Col", att.Col)
      .Field("Ltp", att.Ltp)
      .Field("Wid", att.Wid)
      .Field("Attr", att.Attr)
      .End();
}

void AppendValue(std::string& out, const TJwwEntLine& line) {
  InlineObject(out)
      .Field("att", line.att)
      .Field("CrvNo", line.CrvNo)
      .Field("x1", line.x1)
      .Field("y1", line.y1)
      .Field("x2", line.x2)
      .Field("y2", line.y2)
      .End();
}

void AppendValue(std::string& out, const TJwwEntCircle& circle) {
  InlineObject(out)
      .Field("att", circle.att)
      .Field("cx", circle.cx)
      .Field("cy", circle.cy)
      .Field("cr", circle.cr)
      .End();
}

void AppendValue(std::string& out, const TJwwEntArc& arc) {
  InlineObject(out)
      .Field("att", arc.att)
      .Field("cx", arc.cx)
      .Field("cy", arc.cy)
      .Field("cr", arc.cr)
      .Field("sa", arc.sa)
      .Field("ea", arc.ea)
      .Field("he", arc.he)
      .Field("ka", arc.ka)
      .End();
}

void AppendValue(std::string& out, const TJwwEntText& text) {
  InlineObject(out)
      .Field("att", text.att)
      .Field("no", text.no)
      .Field("cc", text.cc)
      .Field("cn", text.cn)
      .Field("mw", text.mw)
      .Field("mh", text.mh)
      .Field("md", text.md)
      .Field("x1", text.x1)
      .Field("y1", text.y1)
      .Field("x2", text.x2)
      .Field("y2", text.y2)
      .Field("fo", text.fo)
      .Field("st", text.st)
      .End();
}

void AppendValue(std::string& out, const TJwwEntPnt& point) {
  InlineObject(out).Field("att", point.att).Field("px", point.px).Field("py", point.py).End();
}

void AppendValue(std::string& out, const TJwwEntMark& marker) {
  InlineObject(out)
      .Field("att", marker.att)
      .Field("px", marker.px)
      .Field("py", marker.py)
      .Field("bai", marker.bai)
      .Field("ang", marker.ang)
      .Field("cod", marker.cod)
      .End();
}

// Three records nest here, and lin and txt carry attributes of their own beside those of the
// dimension, so att appears three times.
void AppendValue(std::string& out, const TJwwEntDim& dimension) {
  InlineObject(out).Field("att", dimension.att).Field("lin", dimension.lin).Field("txt", dimension.txt).End();
}

void AppendValue(std::string& out, const TJwwEntBlk& block) {
  InlineObject(out).Field("att", block.att).Field("px", block.px).Field("py", block.py).Field("nam", block.nam).End();
}

void AppendValue(std::string& out, const TJwwEntSld2& solid) {
  // Color is written beside att because the two colours are separate: the line reader sets Color
  // from w_SlCol, so it need not equal att.Col.
  InlineObject(out)
      .Field("att", solid.att)
      .Field("Color", solid.Color)
      .Field("x1", solid.x1)
      .Field("y1", solid.y1)
      .Field("x2", solid.x2)
      .Field("y2", solid.y2)
      .End();
}

void AppendValue(std::string& out, const TJwwEntSld3& solid) {
  InlineObject(out)
      .Field("att", solid.att)
      .Field("Color", solid.Color)
      .Field("x1", solid.x1)
      .Field("y1", solid.y1)
      .Field("x2", solid.x2)
      .Field("y2", solid.y2)
      .Field("x3", solid.x3)
      .Field("y3", solid.y3)
      .End();
}

void AppendValue(std::string& out, const TJwwEntSld4& solid) {
  InlineObject(out)
      .Field("att", solid.att)
      .Field("Color", solid.Color)
      .Field("x1", solid.x1)
      .Field("y1", solid.y1)
      .Field("x2", solid.x2)
      .Field("y2", solid.y2)
      .Field("x3", solid.x3)
      .Field("y3", solid.y3)
      .Field("x4", solid.x4)
      .Field("y4", solid.y4)
      .End();
}

// The fields circular and ring solids share, up to the two angles.
template <class Solid>
InlineObject& RoundSolidFields(InlineObject&& object, const Solid& solid) {
  // The reference returned is to the caller's temporary, which lives until the end of the full
  // expression. The caller must therefore add its last field and call End in the same statement.
  return object.Field("att", solid.att)
      .Field("Color", solid.Color)
      .Field("cx", solid.cx)
      .Field("cy", solid.cy)
      .Field("cr", solid.cr)
      .Field("he", solid.he)
      .Field("ka", solid.ka)
      .Field("sa", solid.sa)
      .Field("da", solid.da);
}

void AppendValue(std::string& out, const TJwwEntSldC& solid) {
  RoundSolidFields(InlineObject(out), solid).Field("fl", solid.fl).End();
}

void AppendValue(std::string& out, const TJwwEntSldD& solid) {
  RoundSolidFields(InlineObject(out), solid).Field("ri", solid.ri).End();
}

void AppendValue(std::string& out, const TJwwPLine& segment) {
  InlineObject(out)
      .Field("x1", segment.x1)
      .Field("y1", segment.y1)
      .Field("x2", segment.x2)
      .Field("y2", segment.y2)
      .End();
}

// The result points into the argument, so pass a list that outlives the statement, never a
// temporary.
template <class T>
InlineList<T> OnOneLine(const std::vector<T>& items) {
  return {std::span<const T>(items)};
}

template <class T, std::size_t N>
InlineList<T> OnOneLine(const std::array<T, N>& items) {
  return {std::span<const T>(items)};
}

template <class T>
LineList<T> OnePerLine(const std::vector<T>& items) {
  return {std::span<const T>(items)};
}

// Entries 0 .. count − 1 of a counted list, fewer when the list holds fewer.
template <class List>
CountedList<List> Counted(const List& list, int count) {
  // The clamp guards the loop against a count that disagrees with the list: with 3 entries stored,
  // a count of 5 shows 3 and a count of -1 shows none.
  return {list, std::clamp(count, 0, list.Stored())};
}

}  // namespace

std::string DumpModelJson(const TJGdata& data) { return ModelDump::Json(data); }

// Keys repeat the member names, and the order of the calls is the order of the output. Counts are
// written unclamped beside their lists, so a count that disagrees with its list shows up as an
// array of another length.
std::string ModelDump::Json(const TJGdata& d) {
  // Text sizes and colours are numbered from 1, so entry 0 is left out below. The subspan calls do
  // not check their range: Mojisyu needs at least 11 entries and RGB at least 357.
  constexpr std::size_t kTextSizes = 10;
  constexpr std::size_t kColourTableEntries = 356;
  Document doc;
  doc.Field("w_FlgLGrp", d.w_FlgLGrp)
      .Field("w_FlgLay", d.w_FlgLay)
      .Field("w_FlgCol", d.w_FlgCol)
      .Field("w_FlgLtp", d.w_FlgLtp)
      .Field("w_FlgWid", d.w_FlgWid)
      .Field("w_FlgMjs", d.w_FlgMjs)
      .Field("w_FlgMbs", d.w_FlgMbs)
      .Field("w_FlgFont", d.w_FlgFont)
      .Field("w_FlgPCol", d.w_FlgPCol)
      .Field("w_FlgSCol", d.w_FlgSCol)
      .Field("w_IPNo", d.w_IPNo)
      .Field("w_LGrp", d.w_LGrp)
      .Field("w_Lay", d.w_Lay)
      .Field("w_Col", d.w_Col)
      .Field("w_Ltp", d.w_Ltp)
      .Field("w_Wid", d.w_Wid)
      .Field("w_Mjs", d.w_Mjs)
      .Field("w_MjsW", d.w_MjsW)
      .Field("w_MjsH", d.w_MjsH)
      .Field("w_MjsD", d.w_MjsD)
      .Field("w_MjsC", d.w_MjsC)
      .Field("w_Mbs", d.w_Mbs)
      .Field("w_Font", d.w_Font)
      .Field("w_Attr", d.w_Attr)
      .Field("w_CrvNo", d.w_CrvNo)
      .Field("w_CrvFl", d.w_CrvFl)
      .Field("w_DimFl", d.w_DimFl)
      .Field("w_PtCol", d.w_PtCol)
      .Field("w_SlCol", d.w_SlCol);
  doc.Field("MojiCode", d.MojiCode)
      .Field("Jikukaku", d.Jikukaku)
      .Field("ZumenFile", d.ZumenFile)
      .Field("LGrpScale", OnOneLine(d.LGrpScale))
      .Field("ZumenXsize", d.ZumenXsize)
      .Field("ZumenYsize", d.ZumenYsize)
      .Field("Mojisyu", LineList<TJwwMojisyu>{std::span(d.Mojisyu).subspan(1, kTextSizes)})
      .Field("RGB", InlineList<int>{std::span(d.RGB).subspan(1, kColourTableEntries)})
      .Field("Zusun", d.Zusun)
      .Field("AreaX1", d.AreaX1)
      .Field("AreaY1", d.AreaY1)
      .Field("AreaX2", d.AreaX2)
      .Field("AreaY2", d.AreaY2);
  doc.Field("CurLGrp", d.CurLGrp)
      .Field("CurLay", d.CurLay)
      .Field("CurCol", d.CurCol)
      .Field("CurLtp", d.CurLtp)
      .Field("CurWid", d.CurWid)
      .Field("CurMjs", d.CurMjs)
      .Field("CurMjsW", d.CurMjsW)
      .Field("CurMjsH", d.CurMjsH)
      .Field("CurMjsD", d.CurMjsD)
      .Field("CurMjsC", d.CurMjsC)
      .Field("CurFont", d.CurFont);
  // IPoints is written whole, entry 0 included, so the position in the array is the point number.
  // The line reader raises IPointN for each point line it accepts, so a number given twice counts
  // twice and IPointN can exceed the number of entries with flg set.
  doc.Field("IPoints", OnePerLine(d.IPoints))
      .Field("IPointN", d.IPointN)
      .Field("WidF", d.WidF)
      .Field("LGrpStat", OnOneLine(d.LGrpStat))
      .Field("LGrpName", OnOneLine(d.LGrpName))
      .Field("LayStat", OnOneLine(d.LayStat))
      .Field("LayName", OnOneLine(d.LayName))
      .Field("EntN", d.EntN)
      .Field("EntNo", Counted(d.EntNo, d.EntN))
      .Field("EntLineN", d.EntLineN)
      .Field("EntLine", Counted(d.EntLine, d.EntLineN))
      .Field("EntSunLine", d.EntSunLine)
      .Field("EntCircN", d.EntCircN)
      .Field("EntCirc", Counted(d.EntCirc, d.EntCircN))
      .Field("EntArcN", d.EntArcN)
      .Field("EntArc", Counted(d.EntArc, d.EntArcN))
      .Field("EntTextN", d.EntTextN)
      .Field("EntText", Counted(d.EntText, d.EntTextN))
      .Field("EntPntN", d.EntPntN)
      .Field("EntPnt", Counted(d.EntPnt, d.EntPntN))
      .Field("EntMarkN", d.EntMarkN)
      .Field("EntMark", Counted(d.EntMark, d.EntMarkN))
      .Field("EntDimN", d.EntDimN)
      .Field("EntDim", Counted(d.EntDim, d.EntDimN))
      .Field("EntBlkN", d.EntBlkN)
      .Field("EntBlk", Counted(d.EntBlk, d.EntBlkN))
      .Field("EntSld2N", d.EntSld2N)
      .Field("EntSld2", Counted(d.EntSld2, d.EntSld2N))
      .Field("EntSld3N", d.EntSld3N)
      .Field("EntSld3", Counted(d.EntSld3, d.EntSld3N))
      .Field("EntSld4N", d.EntSld4N)
      .Field("EntSld4", Counted(d.EntSld4, d.EntSld4N))
      .Field("EntSldCN", d.EntSldCN)
      .Field("EntSldC", Counted(d.EntSldC, d.EntSldCN))
      .Field("EntSldEN", d.EntSldEN)
      .Field("EntSldE", Counted(d.EntSldE, d.EntSldEN))
      .Field("EntSldON", d.EntSldON)
      .Field("EntSldO", Counted(d.EntSldO, d.EntSldON))
      .Field("EntSldGN", d.EntSldGN)
      .Field("EntSldG", Counted(d.EntSldG, d.EntSldGN))
      .Field("t_MemN", d.t_MemN)
      .Field("t_Mem", Counted(d.t_Mem, d.t_MemN))
      .Field("t_PLineN", d.t_PLineN)
      .Field("t_PLine", Counted(d.t_PLine, d.t_PLineN))
      .Field("aCol", d.aCol)
      .Field("aSCol", d.aSCol);
  return doc.End();
}
