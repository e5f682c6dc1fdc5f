// A small reader of XML documents for the tests: enough to be sure a document is
// well-formed and to look at its elements.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // values with references replaced
  std::vector<XmlElement> children;
  std::string text;  // the character data directly inside, references replaced

  // The value of attribute name, or nullptr.
  const std::string* Attribute(std::string_view attribute) const;
};

// Reads a whole document: an optional XML declaration, comments, one root element and
// nothing but blanks and comments after it. Gives nullopt, with the reason in error, for
// anything that is not well-formed: bytes that are not UTF-8, characters XML forbids,
// unbalanced or crossed tags, bad names, unquoted or repeated attributes, a "<" in an
// attribute value, a "&" that starts no known reference.
std::optional<XmlElement> ParseXmlDocument(std::string_view document, std::string& error);

// Every element below root (root included) for which match(element) holds, in document order.
template <class Match>
void CollectElements(const XmlElement& root, Match match, std::vector<const XmlElement*>& found) {
  if (match(root)) found.push_back(&root);
  for (const XmlElement& child : root.children) CollectElements(child, match, found);
}
