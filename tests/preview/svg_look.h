// Looking into the pictures in tests: the document read with the XML checker, its groups
// and the numbers in its attributes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "preview/xml_check.h"

// The document's root; a test failure (and an empty element) when it is not well-formed.
XmlElement ReadSvg(std::string_view document);

// The element with this id below root, or nullptr.
const XmlElement* FindById(const XmlElement& root, std::string_view id);

// The group of class kind ("lines", "texts", ...) directly inside layer, or nullptr.
const XmlElement* KindGroup(const XmlElement* layer, std::string_view kind);

// Children of the kind group named element ("path", "text", "circle"); 0 without the group.
int CountIn(const XmlElement* layer, std::string_view kind, std::string_view element);

// Every number in an attribute such as d, viewBox or transform, in order.
std::vector<double> Numbers(std::string_view text);

// The value of attribute name, "" when it is missing.
std::string AttributeOf(const XmlElement& element, std::string_view name);
