// The XML checker the picture tests rely on must tell well-formed documents from others.
#include <gtest/gtest.h>

#include <string>

#include "preview/xml_check.h"

namespace {

// Feeds ParseXmlDocument a table of documents and compares only whether a value came back, with
// the reason in error shown on a mismatch. A second test then walks one parsed tree to check its
// content.
struct CheckCase {
  const char* document;
  bool well_formed;
};

// Among the byte escapes, ED A0 80 encodes the surrogate U+D800, EF BF BF the noncharacter U+FFFF,
// C0 AF is an overlong "/", and E5 B9 lacks the third byte of its sequence.
const CheckCase kCheckCases[] = {
    {"<svg/>", true},
    {"<?xml version=\"1.0\"?>\n<svg a=\"1\" b='2'><g><path d=\"M 0 0\"/></g></svg>\n", true},
    {"<svg><!-- note --><text>a &amp; b &lt; &#x41;&#66;</text></svg>", true},
    {"<svg>\xE5\xB9\xB3\xF0\xA0\xAE\xB7</svg>", true},
    {"", false},
    {"<svg>", false},
    {"<svg></g>", false},
    {"<svg><g></svg></g>", false},
    {"<svg/><svg/>", false},
    {"<svg a=1/>", false},
    {"<svg a=\"1\" a=\"2\"/>", false},
    {"<svg a=\"1\"b=\"2\"/>", false},
    {"<svg a=\"<\"/>", false},
    {"<svg>a & b</svg>", false},
    {"<svg>&nbsp;</svg>", false},
    {"<svg>&#1;</svg>", false},
    {"<svg>\x01</svg>", false},
    {"<svg>\xED\xA0\x80</svg>", false},
    {"<svg>\xEF\xBF\xBF</svg>", false},
    {"<svg>\xC0\xAF</svg>", false},
    {"<svg>\xE5\xB9</svg>", false},
    {"<1svg/>", false},
    {"<svg>]]></svg>", false},
};

TEST(XmlCheck, TellsWellFormedDocumentsFromOthers) {
  for (const CheckCase& c : kCheckCases) {
    std::string error;
    EXPECT_EQ(ParseXmlDocument(c.document, error).has_value(), c.well_formed) << c.document << "\n" << error;
  }
}

TEST(XmlCheck, ReadsElementsAttributesAndText) {
  std::string error;
  const std::optional<XmlElement> root =
      ParseXmlDocument("<svg w=\"a&quot;b\"><g id=\"x\"/><text>1 &lt; 2</text></svg>", error);
  ASSERT_TRUE(root) << error;
  // An assertion that ends the test here, because the lines below index children 0 and 1.
  ASSERT_EQ(root->children.size(), 2u);
  EXPECT_EQ(*root->Attribute("w"), "a\"b");
  EXPECT_EQ(*root->children[0].Attribute("id"), "x");
  EXPECT_EQ(root->children[1].text, "1 < 2");
  // The id belongs to the child g, so a lookup on the root must not descend.
  EXPECT_EQ(root->Attribute("id"), nullptr);
}

}  // namespace
