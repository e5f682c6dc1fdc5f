/*
 * Turns a picture into a tree of elements and picks out the groups, elements and numbers that the
 * tests compare. ReadSvg comes first, and the lookups then walk its tree. The pointers they return
 * point into that tree, so the root must outlive them.
 */
#include "preview/svg_look.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>

XmlElement ReadSvg(std::string_view document) {
  std::string error;
  std::optional<XmlElement> root = ParseXmlDocument(document, error);
  if (!root) {
    ADD_FAILURE() << "not well-formed: " << error;
    return {};
  }
  EXPECT_EQ(root->name, "svg");
  return *root;
}

// If several elements share the id, the first one collected is returned and the repeat goes
// unreported.
const XmlElement* FindById(const XmlElement& root, std::string_view id) {
  std::vector<const XmlElement*> found;
  CollectElements(root, [&](const XmlElement& e) { return AttributeOf(e, "id") == id; }, found);
  return found.empty() ? nullptr : found.front();
}

// A null layer is accepted so that the result of FindById can be passed straight in.
const XmlElement* KindGroup(const XmlElement* layer, std::string_view kind) {
  if (layer == nullptr) return nullptr;
  for (const XmlElement& child : layer->children) {
    if (child.name == "g" && AttributeOf(child, "class") == kind) return &child;
  }
  return nullptr;
}

int CountIn(const XmlElement* layer, std::string_view kind, std::string_view element) {
  const XmlElement* group = KindGroup(layer, kind);
  if (group == nullptr) return 0;
  int count = 0;
  for (const XmlElement& child : group->children) count += child.name == element ? 1 : 0;
  return count;
}

std::vector<double> Numbers(std::string_view text) {
  std::vector<double> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // Letters, commas and brackets are stepped over, so "M5 55L105 55" gives 5, 55, 105, 55. A
    // lone '-' or '.' fails to parse and is skipped like them.
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
      double value = 0;
      const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
      if (ec == std::errc()) {
        numbers.push_back(value);
        i = static_cast<std::size_t>(end - text.data());
        continue;
      }
    }
    ++i;
  }
  return numbers;
}

std::string AttributeOf(const XmlElement& element, std::string_view name) {
  const std::string* value = element.Attribute(name);
  return value == nullptr ? std::string() : *value;
}
