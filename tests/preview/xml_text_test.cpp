// Texts of the drawing as XML: escaped, and without the characters XML forbids.
#include <gtest/gtest.h>

#include <string>

#include "preview/xml_text.h"

namespace {

// Runs AppendXmlText over pairs of UTF-16 input and expected output, covering markup, control
// characters and surrogates.
struct EscapeCase {
  std::u16string_view text;
  std::u16string_view xml;
};

// A surrogate pair in order stays whole; reversed, each half becomes its own U+FFFD. Tab, CR and
// LF are dropped like U+0001.
const EscapeCase kEscapeCases[] = {
    {u"3600", u"3600"},
    {u"<a & \"b\" 'c'>", u"&lt;a &amp; &quot;b&quot; &apos;c&apos;&gt;"},
    {u"&amp;", u"&amp;amp;"},
    {u"a\u0001b\tc\r\n", u"abc"},
    {u"\u7A93 \u3000\u5E73", u"\u7A93 \u3000\u5E73"},
    {u"\xD842\xDFB7", u"\xD842\xDFB7"},
    {u"a\xD842", u"a\uFFFD"},
    {u"\xDFB7z", u"\uFFFDz"},
    {u"\xDFB7\xD842", u"\uFFFD\uFFFD"},
    {u"\uFFFE\uFFFF\uFFFD", u"\uFFFD\uFFFD\uFFFD"},
    {u"\u007F\uE000", u"\u007F\uE000"},
};

TEST(XmlText, EscapesMarkupAndReplacesWhatXmlForbids) {
  for (const EscapeCase& c : kEscapeCases) {
    // The "<" already there must survive unescaped, which shows that the call only appends.
    std::u16string out = u"<";
    AppendXmlText(out, c.text);
    EXPECT_EQ(out, u"<" + std::u16string(c.xml));
  }
}

}  // namespace
