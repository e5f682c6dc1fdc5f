#include "exchange/tokenizer.h"

#include <array>
#include <cstddef>
#include <type_traits>

#include "util/strings.h"

namespace {

enum class UnitRole : unsigned char { kAppend, kDrop, kSeparate, kOpenQuote, kEquals };

constexpr UnitRole RoleOf(char16_t u, bool quoted) {
  if (u < u' ') return (u == u'\t' && !quoted) ? UnitRole::kSeparate : UnitRole::kDrop;
  // Full-width characters and both halves of a surrogate pair go in as they are, so a
  // pair always stays together.
  if (!IsHalfWidthUnit(u) || quoted) return UnitRole::kAppend;
  if (u == u'"') return UnitRole::kOpenQuote;
  if (u == u'=') return UnitRole::kEquals;
  if (u == u' ') return UnitRole::kSeparate;
  return UnitRole::kAppend;
}

// RoleOf for the units below 0x80, outside quote mode and in it; every other unit is
// appended.
using AsciiRoles = std::array<UnitRole, 0x80>;
constexpr std::array<AsciiRoles, 2> kAsciiRoles = [] {
  std::array<AsciiRoles, 2> roles{};
  for (std::size_t u = 0; u < 0x80; ++u) {
    roles[0][u] = RoleOf(static_cast<char16_t>(u), false);
    roles[1][u] = RoleOf(static_cast<char16_t>(u), true);
  }
  return roles;
}();

}  // namespace

// Units are written straight into the buffer, which is never shorter than the line: the
// tokens of a line never hold more units than the line.
template <class Unit>
void LineTokens::SplitUnits(std::basic_string_view<Unit> line) {
  if (units_.size() < line.size()) units_.resize(line.size());
  char16_t* const out = units_.data();
  std::size_t length = 0;
  int current = 0;
  starts_[0] = 0;
  const AsciiRoles* roles = &kAsciiRoles[0];
  for (Unit unit : line) {
    const auto u = static_cast<char16_t>(static_cast<std::make_unsigned_t<Unit>>(unit));
    const UnitRole role = u < 0x80 ? (*roles)[u] : UnitRole::kAppend;
    if (role == UnitRole::kAppend) {
      out[length++] = u;
      continue;
    }
    if (role == UnitRole::kDrop) continue;
    if (role == UnitRole::kOpenQuote) {
      roles = &kAsciiRoles[1];
      continue;
    }
    if (role == UnitRole::kSeparate) {
      const bool current_is_empty = length == starts_[static_cast<std::size_t>(current)];
      if (current_is_empty) continue;
      if (current + 1 == kMaxTokens) break;
      starts_[static_cast<std::size_t>(++current)] = length;
      continue;
    }
    out[length++] = u;  // "=": kept, and quote mode from here on
    roles = &kAsciiRoles[1];
  }
  count_ = current + 1;
  starts_[static_cast<std::size_t>(count_)] = length;
}

void LineTokens::Split(std::u16string_view line) { SplitUnits(line); }

void LineTokens::Split(std::string_view ascii_line) { SplitUnits(ascii_line); }
