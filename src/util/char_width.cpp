#include "util/char_width.h"

#include <cstddef>

#include "util/strings.h"

namespace {

// Half-width katakana with a sound mark, two units each, and the voiced character each
// pair stands for, in the same order.
constexpr std::u16string_view kVoicedPairs =
    u"ｳﾞｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ";
constexpr std::u16string_view kVoicedFull = u"ヴガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";

// Full-width forms of U+FF61 .. U+FF9F, in code order.
constexpr std::u16string_view kKatakanaFull =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛°";

static_assert(kVoicedPairs.size() == 2 * kVoicedFull.size());
static_assert(kKatakanaFull.size() == 0xFF9F - 0xFF61 + 1);

// The voiced character for the two units at the start of s, or 0 when they are no pair.
char16_t VoicedPair(std::u16string_view s) {
  if (s.size() < 2) return 0;
  for (std::size_t entry = 0; entry < kVoicedFull.size(); ++entry) {
    if (kVoicedPairs[2 * entry] == s[0] && kVoicedPairs[2 * entry + 1] == s[1]) return kVoicedFull[entry];
  }
  return 0;
}

char16_t FullWidthAscii(char16_t u) {
  switch (u) {
    case u' ':
      return u'\u3000';
    case u'"':
      return u'\u201D';
    case u'\'':
      return u'\u2019';
    case u'\\':
      return u'\uFFE5';
    default:
      return static_cast<char16_t>(u + 0xFEE0);
  }
}

}  // namespace

std::u16string ToFullWidth(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const char16_t u = s[i];
    if (char16_t voiced = VoicedPair(s.substr(i)); voiced != 0) {
      out.push_back(voiced);
      i += 2;
      continue;
    }
    if (u >= 0x0020 && u <= 0x007E) {
      out.push_back(FullWidthAscii(u));
    } else if (u >= 0xFF61 && u <= 0xFF9F) {
      out.push_back(kKatakanaFull[u - 0xFF61u]);
    } else {
      out.push_back(u);
    }
    ++i;
  }
  return out;
}

double CalcTextWidth(std::u16string_view s, double width, double spacing) {
  double total = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    if (IsHalfWidthUnit(s[i])) {
      total += width / 2 + spacing / 2;
      ++i;
      continue;
    }
    total += width + spacing;
    const bool pair = SurrogateKindOf(s[i]) == 1 && i + 1 < s.size() && SurrogateKindOf(s[i + 1]) == 2;
    i += pair ? 2 : 1;
  }
  return total;
}
