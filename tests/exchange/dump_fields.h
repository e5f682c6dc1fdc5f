// Reading the exchange data's private state back from its JSON dump, so tests see the
// working attributes without accessors in the class.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/jg_data.h"
#include "exchange/model_dump.h"

// The top-level fields of a dump in order, each with its value as written.
inline std::vector<std::pair<std::string, std::string>> DumpFields(const std::string& json) {
  std::vector<std::pair<std::string, std::string>> fields;
  static constexpr std::string_view kFieldStart = "\n  \"";
  std::size_t at = json.find(kFieldStart);
  while (at != std::string::npos) {
    const std::size_t name_start = at + kFieldStart.size();
    const std::size_t name_end = json.find("\":", name_start);
    std::size_t next = json.find(kFieldStart, name_end);
    std::size_t value_end = next == std::string::npos ? json.rfind("\n}") : next;
    std::string value = json.substr(name_end + 2, value_end - (name_end + 2));
    if (!value.empty() && value.back() == ',') value.pop_back();
    fields.emplace_back(json.substr(name_start, name_end - name_start), std::move(value));
    at = next;
  }
  return fields;
}

// The value of one top-level field as written in the dump ("5", "true", "\"text\"", ...);
// "<missing>" when the dump has no such field.
inline std::string DumpField(const TJGdata& data, std::string_view name) {
  for (auto& [field, value] : DumpFields(DumpModelJson(data))) {
    if (field == name) return value;
  }
  return "<missing>";
}

// The names of the top-level fields whose value differs between two dumps, joined by ",".
inline std::string ChangedFields(const std::string& before, const std::string& after) {
  const auto old_fields = DumpFields(before);
  const auto new_fields = DumpFields(after);
  std::string changed;
  for (std::size_t i = 0; i < new_fields.size() && i < old_fields.size(); ++i) {
    if (old_fields[i] == new_fields[i]) continue;
    if (!changed.empty()) changed += ',';
    changed += new_fields[i].first;
  }
  return changed;
}
