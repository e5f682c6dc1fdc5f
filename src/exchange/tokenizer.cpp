#include "exchange/tokenizer.h"

#include "util/strings.h"

namespace {

enum class UnitRole { kAppend, kDrop, kSeparate, kOpenQuote, kEquals };

UnitRole RoleOf(char16_t u, bool quoted) {
  if (u < u' ') return (u == u'\t' && !quoted) ? UnitRole::kSeparate : UnitRole::kDrop;
  // Full-width characters and both halves of a surrogate pair go in as they are, so a
  // pair always stays together.
  if (!IsHalfWidthUnit(u) || quoted) return UnitRole::kAppend;
  if (u == u'"') return UnitRole::kOpenQuote;
  if (u == u'=') return UnitRole::kEquals;
  if (u == u' ') return UnitRole::kSeparate;
  return UnitRole::kAppend;
}

}  // namespace

void LineTokens::Split(std::u16string_view line) {
  units_.clear();
  if (units_.capacity() < line.size()) units_.reserve(line.size());
  int current = 0;
  starts_[0] = 0;
  bool quoted = false;
  for (char16_t u : line) {
    const UnitRole role = RoleOf(u, quoted);
    if (role == UnitRole::kDrop) continue;
    if (role == UnitRole::kOpenQuote) {
      quoted = true;
      continue;
    }
    if (role == UnitRole::kSeparate) {
      const bool current_is_empty = units_.size() == starts_[static_cast<std::size_t>(current)];
      if (current_is_empty) continue;
      if (current + 1 == kMaxTokens) break;
      starts_[static_cast<std::size_t>(++current)] = units_.size();
      continue;
    }
    units_.push_back(u);
    if (role == UnitRole::kEquals) quoted = true;
  }
  count_ = current + 1;
  starts_[static_cast<std::size_t>(count_)] = units_.size();
}

std::u16string_view LineTokens::Token(int i) const {
  if (i < 0 || i >= count_) return {};
  const auto index = static_cast<std::size_t>(i);
  return std::u16string_view(units_).substr(starts_[index], starts_[index + 1] - starts_[index]);
}
