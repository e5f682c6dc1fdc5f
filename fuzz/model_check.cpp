/*
 * Checks the data a parse left in a TJGdata and the JSON text dumped from it, and appends one text
 * for each failed check to the caller's vector. CheckLoadedData only reads the data: first the
 * order list against the entity counts, then the header numbers and indicated points, then each
 * entity list through CheckList with a small test of one record. CheckJsonDump works on the text
 * alone, with a scan for valid UTF-8 and a recursive reader that builds no values. The two entry
 * points share no state and can be called in either order.
 */
#include "model_check.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/jg_data.h"

namespace {

// NaN and both infinities fail; an empty list passes.
bool AllFinite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

bool LayerInRange(const TJwwEntAttr& att) { return att.LGrp >= 0 && att.LGrp <= 15 && att.Lay >= 0 && att.Lay <= 15; }

// Checks entries 0 .. count - 1 of one entity list with a check of one record.
template <class Entity, class Check>
void CheckList(const char* name, const JwList<Entity>& list, int count, Check&& record_ok,
               std::vector<std::string>& problems) {
  // The count is compared with Stored() before any record is read, so a count of 5 on a list
  // holding 3 gives one problem and no access past the end.
  if (count < 0 || count > list.Stored()) {
    problems.push_back(std::string(name) + ": count " + std::to_string(count) + " beyond its list");
    return;
  }
  for (int i = 0; i < count; ++i) {
    // The two tests are independent: one record can add two problems, and the loop goes on to the
    // next.
    if (!LayerInRange(list[i].att)) problems.push_back(std::string(name) + " " + std::to_string(i) + ": layer out of range");
    if (!record_ok(list[i])) problems.push_back(std::string(name) + " " + std::to_string(i) + ": a number that is not finite");
  }
}

bool LineOk(const TJwwEntLine& l) { return AllFinite({l.x1, l.y1, l.x2, l.y2}); }
bool TextOk(const TJwwEntText& t) { return AllFinite({t.mw, t.mh, t.md, t.x1, t.y1, t.x2, t.y2}); }

// A minimal JSON reader that only says whether the text is one well-formed value.
class JsonShape {
 public:
  // Keeps a view, not a copy, so the text must outlive the reader.
  explicit JsonShape(std::string_view text) : text_(text) {}

  // The test for '{' refuses a top-level array or number that Value would accept. After the object
  // only blanks may follow: "{} x" stops at x, short of the end, and fails. The position is not
  // rewound, so a reader serves for one call.
  bool WholeIsOneObject() {
    SkipBlanks();
    if (Peek() != '{' || !Value(0)) return false;
    SkipBlanks();
    return at_ == text_.size();
  }

 private:
  // Bounds the recursion on deeply nested input. The outer object has depth 0 and each member or
  // element is one deeper, so a value at depth 17 is refused, even a plain number.
  static constexpr int kMaxDepth = 16;

  // Past the end this gives NUL, which no grammar branch accepts, so callers can compare without a
  // bounds check of their own.
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n')) ++at_;
  }
  // Does not look at what follows the word: "truex" passes here and fails in the caller, which
  // then wants a comma or a closing bracket.
  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool Value(int depth) {
    if (depth > kMaxDepth) return false;
    SkipBlanks();
    switch (Peek()) {
      case '{': return Members(depth);
      case '[': return Elements(depth);
      case '"': return String();
      case 't': return Literal("true");
      case 'f': return Literal("false");
      // Everything else ends here, including null and the end of the text; Number refuses them
      // because it finds no digit.
      default: return Number();
    }
  }

  // Entered with the position on '{'. After a comma the loop demands another key, so "{"a":1,}" is
  // refused, while "{}" is taken by the early return. Repeated keys are accepted.
  bool Members(int depth) {
    ++at_;
    SkipBlanks();
    if (Peek() == '}') return ++at_, true;
    for (;;) {
      SkipBlanks();
      if (!String()) return false;
      SkipBlanks();
      if (Peek() != ':') return false;
      ++at_;
      if (!Value(depth + 1)) return false;
      SkipBlanks();
      if (Peek() == '}') return ++at_, true;
      if (Peek() != ',') return false;
      ++at_;
    }
  }

  bool Elements(int depth) {
    ++at_;
    SkipBlanks();
    if (Peek() == ']') return ++at_, true;
    for (;;) {
      if (!Value(depth + 1)) return false;
      SkipBlanks();
      if (Peek() == ']') return ++at_, true;
      if (Peek() != ',') return false;
      ++at_;
    }
  }

  bool String() {
    if (Peek() != '"') return false;
    // The first ++at_ steps over the opening quote, the later ones over the character just
    // checked.
    for (++at_; at_ < text_.size(); ++at_) {
      const unsigned char c = static_cast<unsigned char>(text_[at_]);
      if (c < 0x20) return false;
      if (c == '"') return ++at_, true;
      if (c != '\\') continue;
      ++at_;
      if (at_ >= text_.size()) return false;
      const char escaped = text_[at_];
      if (escaped == 'u') {
        for (int k = 0; k < 4; ++k) {
          // Stops on the fourth hex digit, not after it, because the outer loop makes the last
          // step. A text cut short within the digits fails through Peek's NUL.
          ++at_;
          const char h = Peek();
          if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F'))) return false;
        }
      } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }

  // Takes an optional sign, digits, then an optional fraction and exponent, each needing at least
  // one digit: "-12.5e+3" passes, "1." and "1e" fail. So do "nan" and "-inf", which JSON cannot
  // hold.
  bool Number() {
    const std::size_t start = at_;
    if (Peek() == '-') ++at_;
    std::size_t digits = 0;
    while (Peek() >= '0' && Peek() <= '9') ++at_, ++digits;
    if (digits == 0) return false;
    if (Peek() == '.') {
      ++at_;
      digits = 0;
      while (Peek() >= '0' && Peek() <= '9') ++at_, ++digits;
      if (digits == 0) return false;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++at_;
      if (Peek() == '+' || Peek() == '-') ++at_;
      digits = 0;
      while (Peek() >= '0' && Peek() <= '9') ++at_, ++digits;
      if (digits == 0) return false;
    }
    return at_ > start;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// Well-formed UTF-8 by the table of the Unicode standard: no stray continuation byte, no
// overlong form, no surrogate, nothing above U+10FFFF and no sequence cut short.
bool IsWellFormedUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      ++at;
      continue;
    }
    std::size_t length = 0;
    // The range of the second byte depends on the lead byte; any later byte may be 80 to BF. For
    // ED A0 80, which would be the surrogate U+D800, the upper limit drops to 9F and A0 is
    // refused.
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) second_low = 0xA0;   // no overlong form
      if (lead == 0xED) second_high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) second_low = 0x90;   // no overlong form
      if (lead == 0xF4) second_high = 0x8F;  // nothing above U+10FFFF
    } else {
      return false;
    }
    // Must come before the reads below, which index up to at + length - 1. The subtraction cannot
    // wrap, since at is below the size here.
    if (text.size() - at < length) return false;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < second_low || second > second_high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      if (next < 0x80 || next > 0xBF) return false;
    }
    at += length;
  }
  return true;
}

}  // namespace

void CheckLoadedData(const TJGdata& d, std::vector<std::string>& problems) {
  // Each kind's entries must come in the order list as 0, 1, 2, ... of that kind.
  std::array<int, 16> seen{};
  const std::array<int, 16> counts = {0,          d.EntLineN, d.EntCircN, d.EntArcN,  d.EntTextN, d.EntPntN,
                                      d.EntMarkN, d.EntDimN,  d.EntBlkN,  d.EntSld2N, d.EntSld3N, d.EntSld4N,
                                      d.EntSldCN, d.EntSldEN, d.EntSldON, d.EntSldGN};
  int total = 0;
  for (int count : counts) total += count;
  if (d.EntN != total) problems.push_back("EntN " + std::to_string(d.EntN) + " but " + std::to_string(total) + " entities");
  // Guards the indexing of EntNo; a negative EntN goes to the else branch as well.
  if (d.EntN >= 0 && d.EntN <= d.EntNo.Stored()) {
    for (int i = 0; i < d.EntN; ++i) {
      const TJwwEntNo& entry = d.EntNo[i];
      // The kind is tested first, so it is a valid index when seen is read. Entries (1,0), (4,0),
      // (1,1) pass; (1,0), (1,2) fail at the second, where seen[1] is 1.
      if (entry.yn < 1 || entry.yn > 15 || entry.no != seen[static_cast<std::size_t>(entry.yn)]) {
        problems.push_back("order entry " + std::to_string(i) + " names no next entity of its kind");
        // One gap would put the later entries of that kind out of step too, so only the first is
        // reported.
        break;
      }
      ++seen[static_cast<std::size_t>(entry.yn)];
    }
  } else {
    problems.push_back("EntN beyond the order list");
  }

  if (!std::isfinite(d.Jikukaku) || !AllFinite({d.ZumenXsize, d.ZumenYsize, d.AreaX1, d.AreaY1, d.AreaX2, d.AreaY2})) {
    problems.push_back("a header number that is not finite");
  }
  for (double scale : d.LGrpScale) {
    if (!std::isfinite(scale)) problems.push_back("a layer-group scale that is not finite");
  }
  if (d.CurLGrp < 0 || d.CurLGrp > 15 || d.CurLay < 0 || d.CurLay > 15) problems.push_back("current layer out of range");
  int reported = 0;
  for (const TJwwIndPoint& point : d.IPoints) {
    if (!AllFinite({point.x, point.y})) problems.push_back("an indicated point that is not finite");
    if (point.flg) ++reported;
  }
  // Only a count that is too low is a problem: 3 flagged points with IPointN 2 are reported, with
  // IPointN 4 they are not.
  if (d.IPointN < reported) problems.push_back("IPointN below the number of indicated points");

  CheckList("line", d.EntLine, d.EntLineN, LineOk, problems);
  CheckList("circle", d.EntCirc, d.EntCircN, [](const TJwwEntCircle& c) { return AllFinite({c.cx, c.cy, c.cr}); }, problems);
  CheckList("arc", d.EntArc, d.EntArcN,
            [](const TJwwEntArc& a) { return AllFinite({a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka}); }, problems);
  CheckList("text", d.EntText, d.EntTextN, TextOk, problems);
  CheckList("point", d.EntPnt, d.EntPntN, [](const TJwwEntPnt& p) { return AllFinite({p.px, p.py}); }, problems);
  CheckList("marker", d.EntMark, d.EntMarkN,
            [](const TJwwEntMark& m) { return AllFinite({m.px, m.py, m.bai, m.ang}); }, problems);
  // The dimension's line has layer attributes of its own, tested here; CheckList tests those of
  // the dimension itself.
  CheckList("dimension", d.EntDim, d.EntDimN,
            [](const TJwwEntDim& m) { return LineOk(m.lin) && TextOk(m.txt) && LayerInRange(m.lin.att); }, problems);
  CheckList("block", d.EntBlk, d.EntBlkN, [](const TJwwEntBlk& b) { return AllFinite({b.px, b.py}); }, problems);
  CheckList("solid2", d.EntSld2, d.EntSld2N, [](const TJwwEntSld2& s) { return AllFinite({s.x1, s.y1, s.x2, s.y2}); },
            problems);
  CheckList("solid3", d.EntSld3, d.EntSld3N,
            [](const TJwwEntSld3& s) { return AllFinite({s.x1, s.y1, s.x2, s.y2, s.x3, s.y3}); }, problems);
  CheckList("solid4", d.EntSld4, d.EntSld4N,
            [](const TJwwEntSld4& s) { return AllFinite({s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4}); },
            problems);
  const auto circular_ok = [](const TJwwEntSldC& s) { return AllFinite({s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da}); };
  // As circular_ok, with ri in addition.
  const auto ring_ok = [](const TJwwEntSldD& s) { return AllFinite({s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri}); };
  CheckList("solidC", d.EntSldC, d.EntSldCN, circular_ok, problems);
  CheckList("solidE", d.EntSldE, d.EntSldEN, circular_ok, problems);
  CheckList("solidO", d.EntSldO, d.EntSldON, ring_ok, problems);
  CheckList("solidG", d.EntSldG, d.EntSldGN, ring_ok, problems);
}

// Both tests are needed: JsonShape lets bytes from 0x80 up pass inside strings without looking at
// their encoding.
void CheckJsonDump(std::string_view json, std::vector<std::string>& problems) {
  if (!IsWellFormedUtf8(json)) problems.push_back("the dump is not valid UTF-8");
  if (!JsonShape(json).WholeIsOneObject()) problems.push_back("the dump is not one well-formed JSON object");
}
