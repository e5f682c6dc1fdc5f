/*
 * Checks that a document is well-formed XML and builds its tree of elements, reporting the first
 * error with its byte position. The characters of the whole document are checked first, which lets
 * the reader then go through it byte by byte. The reader descends recursively: an element reads
 * its attributes, then its content, which reads the child elements in turn. It knows a part of
 * XML: doctypes, CDATA sections and processing instructions after the declaration are refused as
 * bad element names.
 */
#include "preview/xml_check.h"

#include <cstddef>
#include <cstdint>

namespace {

// Used both for the characters in the document and for numeric references, so "&#0;" is refused
// just as a raw zero byte is.
bool IsXmlChar(std::uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Checks that bytes are UTF-8 (no overlong forms, no surrogates) of characters XML allows.
bool CheckCharacters(std::string_view bytes, std::string& error) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    std::uint32_t c = 0, smallest = 0;
    // C0 and C1 could only start overlong forms and bytes above F4 lie beyond U+10FFFF, so both
    // fall through to the error, as does a stray continuation byte.
    if (lead < 0x80) {
      length = 1, c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, c = lead & 0x1Fu, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, c = lead & 0x0Fu, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, c = lead & 0x07u, smallest = 0x10000;
    } else {
      error = "not UTF-8 at byte " + std::to_string(i);
      return false;
    }
    // This must come before the loop below, which reads all the bytes that the lead byte promises.
    if (i + length > bytes.size()) {
      error = "truncated UTF-8 at byte " + std::to_string(i);
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0u) != 0x80u) {
        error = "not UTF-8 at byte " + std::to_string(i + k);
        return false;
      }
      // Each continuation byte adds six bits. E5 B9 B3 starts as 5, becomes 0x179 and ends as
      // 0x5E73.
      c = (c << 6) | (next & 0x3Fu);
    }
    // The smallest value for the length catches overlong forms: E0 80 80 decodes to 0, below
    // 0x800. F4 90 80 80 decodes to 0x110000 and is caught by IsXmlChar.
    if (c < smallest || (c >= 0xD800 && c <= 0xDFFF) || !IsXmlChar(c)) {
      error = "character XML forbids at byte " + std::to_string(i);
      return false;
    }
    i += length;
  }
  return true;
}

// The reverse of the decoding above: U+20BB7 becomes F0 A0 AE B7. It checks nothing itself, so the
// caller must pass a character that IsXmlChar accepts.
void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Reads one document with a single cursor, pos_, which each reading method leaves just behind what
// it has read. The text and the error string belong to the caller and must outlive the reader.
class XmlReader {
 public:
  XmlReader(std::string_view text, std::string& error) : text_(text), error_(error) {}

  std::optional<XmlElement> Document() {
    // The declaration is skipped without a look at its contents. It counts only at the very first
    // byte; after a blank it would be taken for an element and refused.
    if (text_.substr(0, 5) == "<?xml") {
      const std::size_t end = text_.find("?>");
      if (end == std::string_view::npos) return Fail("unfinished XML declaration");
      pos_ = end + 2;
    }
    if (!Miscellany()) return std::nullopt;
    if (!At('<')) return Fail("no root element");
    std::optional<XmlElement> root = Element();
    if (!root) return std::nullopt;
    if (!Miscellany()) return std::nullopt;
    if (pos_ != text_.size()) return Fail("content after the root element");
    return root;
  }

 private:
  // Returns nullopt so that methods with an optional result can write "return Fail(...)". Those
  // with a bool result call it and return false. A caller passing on a failure must not call it
  // again, or it would overwrite the first reason.
  std::nullopt_t Fail(const std::string& why) {
    error_ = why + " at byte " + std::to_string(pos_);
    return std::nullopt;
  }

  bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  // At the end of the text substr gives an empty view, which matches none of the markers. It would
  // throw if pos_ went past the end, so the cursor may never do that.
  bool AtText(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }

  // Blanks and comments between top-level parts.
  bool Miscellany() {
    for (;;) {
      SkipBlanks();
      if (!AtText("<!--")) return true;
      if (!Comment()) return false;
    }
  }

  bool Comment() {
    // The search starts behind "<!--" so that the dashes of the opening are not reused: "<!-->" is
    // not a complete comment.
    const std::size_t end = text_.find("-->", pos_ + 4);
    if (end == std::string_view::npos) {
      Fail("unfinished comment");
      return false;
    }
    pos_ = end + 3;
    return true;
  }

  // Names are limited to ASCII, narrower than XML allows.
  static bool IsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
  }
  static bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

  // Sets no error when there is no name, because the caller knows which kind of name was expected.
  std::optional<std::string> Name() {
    if (pos_ >= text_.size() || !IsNameStart(text_[pos_])) return std::nullopt;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // A reference after "&": appends what it stands for.
  bool Reference(std::string& out) {
    const std::size_t end = text_.find(';', pos_);
    if (end == std::string_view::npos) {
      Fail("'&' without ';'");
      return false;
    }
    const std::string_view name = text_.substr(pos_ + 1, end - pos_ - 1);
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, c] : kNamed) {
      if (name == entity) {
        out += c;
        pos_ = end + 1;
        return true;
      }
    }
    if (name.size() >= 2 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      const std::string_view digits = name.substr(hex ? 2 : 1);
      std::uint32_t c = 0;
      // Eight digits at most keep the value within 32 bits, even for FFFFFFFF. A longer reference
      // is refused even if the extra digits are leading zeros.
      bool valid = !digits.empty() && digits.size() <= 8;
      for (const char d : digits) {
        int value = -1;
        if (d >= '0' && d <= '9') value = d - '0';
        if (hex && d >= 'a' && d <= 'f') value = d - 'a' + 10;
        if (hex && d >= 'A' && d <= 'F') value = d - 'A' + 10;
        if (value < 0) valid = false;
        if (valid) c = c * (hex ? 16u : 10u) + static_cast<std::uint32_t>(value);
      }
      // The value must also be a character XML allows, so "&#xD842;", a surrogate, fails although
      // its digits are fine.
      if (valid && IsXmlChar(c)) {
        AppendUtf8(out, c);
        pos_ = end + 1;
        return true;
      }
    }
    Fail("unknown reference &" + std::string(name) + ";");
    return false;
  }

  std::optional<std::string> AttributeValue() {
    if (!At('"') && !At('\'')) return Fail("attribute value without quotes");
    const char quote = text_[pos_++];
    std::string value;
    while (pos_ < text_.size() && text_[pos_] != quote) {
      if (text_[pos_] == '<') return Fail("'<' in an attribute value");
      if (text_[pos_] == '&') {
        // The resolved character goes straight into the value and is not looked at again, so
        // "&lt;" or "&quot;" neither fails nor ends the value.
        if (!Reference(value)) return std::nullopt;
        continue;
      }
      value += text_[pos_++];
    }
    if (!At(quote)) return Fail("unfinished attribute value");
    ++pos_;
    return value;
  }

  // An element, from its "<".
  std::optional<XmlElement> Element() {
    ++pos_;
    XmlElement element;
    std::optional<std::string> name = Name();
    if (!name) return Fail("bad element name");
    element.name = *name;
    for (;;) {
      // Remembered to notice attributes that touch, as in a="1"b="2". The tests for "/>" and '>'
      // come first because no blank is needed before those.
      const std::size_t before_blanks = pos_;
      SkipBlanks();
      if (AtText("/>")) {
        pos_ += 2;
        return element;
      }
      if (At('>')) {
        ++pos_;
        break;
      }
      if (pos_ == before_blanks) return Fail("no blank before an attribute");
      std::optional<std::string> attribute = Name();
      if (!attribute) return Fail("bad attribute name");
      // Looked up before the value is read, so the error names the repeated attribute.
      if (element.Attribute(*attribute) != nullptr) return Fail("repeated attribute " + *attribute);
      SkipBlanks();
      if (!At('=')) return Fail("attribute without '='");
      ++pos_;
      SkipBlanks();
      std::optional<std::string> value = AttributeValue();
      if (!value) return std::nullopt;
      element.attributes.emplace_back(*attribute, *value);
    }
    return Content(std::move(element));
  }

  // Everything after the start tag up to and including the matching end tag.
  std::optional<XmlElement> Content(XmlElement element) {
    for (;;) {
      if (pos_ >= text_.size()) return Fail("element " + element.name + " is not closed");
      // "</" and "<!--" must be tried before the plain '<', which would take either for a child
      // element.
      if (AtText("</")) {
        pos_ += 2;
        std::optional<std::string> name = Name();
        if (!name || *name != element.name) return Fail("end tag does not match " + element.name);
        SkipBlanks();
        if (!At('>')) return Fail("unfinished end tag");
        ++pos_;
        return element;
      }
      if (AtText("<!--")) {
        if (!Comment()) return std::nullopt;
        continue;
      }
      if (At('<')) {
        std::optional<XmlElement> child = Element();
        if (!child) return std::nullopt;
        // The nesting of the document becomes the depth of the calls, and a child is added once
        // its own end tag has been read.
        element.children.push_back(std::move(*child));
        continue;
      }
      if (At('&')) {
        if (!Reference(element.text)) return std::nullopt;
        continue;
      }
      if (AtText("]]>")) return Fail("']]>' in text");
      // Text on both sides of a child or comment is joined into one string, and a child's text
      // stays with the child: <a>x<b>y</b>z</a> gives "xz" for a.
      element.text += text_[pos_++];
    }
  }

  std::string_view text_;
  std::string& error_;
  std::size_t pos_ = 0;
};

}  // namespace

// The pointer leads into the element's own list, so it holds only while the element exists and its
// attributes are not changed.
const std::string* XmlElement::Attribute(std::string_view attribute) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute) return &value;
  }
  return nullptr;
}

std::optional<XmlElement> ParseXmlDocument(std::string_view document, std::string& error) {
  // On success error is left as it was, so callers should judge by the result and not by the
  // string.
  if (!CheckCharacters(document, error)) return std::nullopt;
  return XmlReader(document, error).Document();
}
