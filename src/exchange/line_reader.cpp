// The recognition order of the host's lines.
#include "exchange/line_reader.h"

#include <array>

#include "util/number_text.h"

namespace {

// One buffer for every line of every file: splitting allocates nothing once it has grown
// to the longest line.
LineTokens& TokenBuffer() {
  thread_local LineTokens tokens;
  return tokens;
}

}  // namespace

void TJGdata::ParseLine(std::u16string_view line) {
  LineTokens& tokens = TokenBuffer();
  tokens.Split(line);
  if (tokens.IsEmptyLine()) return;
  LineReader(*this, tokens).Apply();
}

// Most lines of a file are plain: numbers, and perhaps a keyword first.
void TJGdata::ParseLine(std::string_view ascii_line) {
  LineTokens& tokens = TokenBuffer();
  if (!tokens.SplitPlain(ascii_line)) {
    tokens.Split(ascii_line);
    if (tokens.IsEmptyLine()) return;
  }
  LineReader(*this, tokens).Apply();
}

LineReader::LineReader(TJGdata& data, const LineTokens& tokens)
    : data_(data), tokens_(tokens), n_(tokens.Count()), t0_(tokens.Token(0)) {}

namespace {

// The bit of "z1" .. "z5", or 0 for any other token.
int AttributeFlagBit(std::u16string_view t0) {
  if (t0.size() != 2 || t0[0] != u'z' || t0[1] < u'1' || t0[1] > u'5') return 0;
  return 1 << (t0[1] - u'1');
}

// True when t0 may be one of the keywords below: every keyword starts with a letter or is
// "#". Any other first token (a number, mostly) can only be a drawing file or a line.
bool MayBeKeyword(std::u16string_view t0) {
  const char16_t first = t0.empty() ? u'\0' : t0[0];
  return (first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z') || first == u'#';
}

}  // namespace

// The first form that matches is applied. A keyword whose count does not fit falls
// through to the later forms: "pt 1 2 3" is not a point but, with four tokens, a line.
void LineReader::Apply() {
  const bool contains_file = t0_.find(u"file=") != std::u16string_view::npos;
  if (contains_file) return ReadDrawingFile();
  if (!MayBeKeyword(t0_)) {
    if (n_ == 4) ReadLine();
    return;
  }
  if (Is(u"hk") && n_ >= 2) return ReadAxisAngle();
  if (Is(u"hs") && n_ >= 17) return ReadLayerGroupScales();
  if (Is(u"hzs") && n_ >= 3) return ReadSheetSize();
  if (Is(u"hcw") && n_ >= 11) return ReadTextSizes(&TJwwMojisyu::w);
  if (Is(u"hch") && n_ >= 11) return ReadTextSizes(&TJwwMojisyu::h);
  if (Is(u"hcd") && n_ >= 11) return ReadTextSizes(&TJwwMojisyu::d);
  if (Is(u"hcc") && n_ >= 11) return ReadTextColours();
  if (Is(u"bz")) return ReadPaperDimensions();
  if (Is(u"hn") && n_ >= 5) return ReadArea();
  if (Is(u"hrgb") && n_ >= 9) return ReadColourTable();
  if (StartsWith(u"lgn")) return ReadLayerGroupName();
  if (StartsWith(u"lyn")) return ReadLayerName();
  if (StartsWith(u"lg")) return ReadLayerGroup();
  if (StartsWith(u"ly")) return ReadLayer();
  if (StartsWith(u"lc")) return ReadColour();
  if (StartsWith(u"lt")) return ReadLineType();
  if (StartsWith(u"lw")) return ReadWidth();
  if (StartsWith(u"cn$")) return ReadFont();
  if (StartsWith(u"cn")) return ReadTextType();
  if (StartsWith(u"cc")) return ReadTextBasePoint();
  if (const int bit = AttributeFlagBit(t0_); bit != 0) return ReadAttributeFlag(bit);
  if (StartsWith(u"pn")) return ReadPointColour();
  if (Is(u"pl")) return OpenPolyline();
  if (Is(u"msg")) return OpenDimension();
  if (Is(u"#")) return CloseFrame();
  if (StartsWith(u"hp") && n_ >= 3) return ReadIndicatedPoint();
  if (StartsWith(u"hhp")) return ReadNextPointNumber();
  if (Is(u"ci") && n_ == 4) return ReadCircle();
  if (Is(u"ci") && n_ >= 8) return ReadArc();
  if (const int code = TextKeywordCode(t0_); code >= 0 && n_ >= 6) return ReadText(code);
  if (Is(u"pt") && n_ == 3) return ReadPoint();
  if (Is(u"pt") && n_ >= 6) return ReadMarker();
  if (Is(u"BL") && n_ >= 4) return ReadBlock();
  if (Is(u"sl") && (n_ == 5 || n_ == 7 || n_ >= 9)) return ReadSolid();
  if (n_ >= 9) {
    if (Is(u"sc")) return ReadCircleSolid(kEntSolidC, data_.EntSldC, data_.EntSldCN);
    if (Is(u"se")) return ReadCircleSolid(kEntSolidE, data_.EntSldE, data_.EntSldEN);
    if (Is(u"so")) return ReadRingSolid(kEntSolidO, data_.EntSldO, data_.EntSldON);
    if (Is(u"sg")) return ReadRingSolid(kEntSolidG, data_.EntSldG, data_.EntSldGN);
  }
  if (n_ == 4) return ReadLine();
  // Any other line is ignored.
}

std::u16string_view LineReader::RestOfFirst(std::size_t skip) const {
  return skip < t0_.size() ? t0_.substr(skip) : std::u16string_view();
}

std::u16string LineReader::JoinedName(std::size_t skip) const {
  std::u16string name(RestOfFirst(skip));
  for (int i = 1; i < n_; ++i) {
    name += u' ';
    name += Token(i);
  }
  return name;
}

int TextKeywordCode(std::u16string_view keyword) {
  static constexpr std::array<std::u16string_view, 10> kTextKeywords = {
      u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
  for (std::size_t code = 0; code < kTextKeywords.size(); ++code) {
    if (keyword == kTextKeywords[code]) return static_cast<int>(code);
  }
  return -1;
}
