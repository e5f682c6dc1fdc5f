/*
 * Copies text unit by unit, replacing or dropping what XML cannot hold as it stands.
 */
#include "preview/xml_text.h"

#include <cstddef>

#include "util/strings.h"

void AppendXmlText(std::u16string& out, std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    switch (u) {
      case u'&':
        // The continue goes on with the loop, past the checks below the switch.
        out += u"&amp;";
        continue;
      case u'<':
        out += u"&lt;";
        continue;
      case u'>':
        out += u"&gt;";
        continue;
      case u'"':
        out += u"&quot;";
        continue;
      case u'\'':
        out += u"&apos;";
        continue;
      default:
        break;
    }
    // Tabs and line breaks are dropped too.
    if (u < 0x20) continue;
    const int surrogate = SurrogateKindOf(u);
    if (surrogate == 1 && i + 1 < text.size() && SurrogateKindOf(text[i + 1]) == 2) {
      out += u;
      // Takes the low half along, so that the next round does not see it as a lone surrogate.
      out += text[++i];
    } else if (surrogate != 0 || u == 0xFFFE || u == 0xFFFF) {
      out += u'\uFFFD';
    } else {
      out += u;
    }
  }
}
