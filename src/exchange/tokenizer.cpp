#include "exchange/tokenizer.h"

#include <array>
#include <cstddef>
#include <type_traits>

#include "util/plain_number.h"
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
      ends_[static_cast<std::size_t>(current)] = length;
      starts_[static_cast<std::size_t>(++current)] = length;
      continue;
    }
    out[length++] = u;  // "=": kept, and quote mode from here on
    roles = &kAsciiRoles[1];
  }
  count_ = current + 1;
  ends_[static_cast<std::size_t>(current)] = length;
  plain_numbers_ = 0;
}

void LineTokens::Split(std::u16string_view line) { SplitUnits(line); }

void LineTokens::Split(std::string_view ascii_line) { SplitUnits(ascii_line); }

namespace {

// A byte that may stand in a word of a plain line: printable ASCII other than the blank,
// the double quote and "=". Everything else leaves the line to Split.
constexpr std::array<bool, 0x100> kPlainWordBytes = [] {
  std::array<bool, 0x100> plain{};
  for (std::size_t b = 0x21; b < 0x7F; ++b) plain[b] = b != '"' && b != '=';
  return plain;
}();

bool StartsLikeNumber(char first) { return first == '-' || (first >= '0' && first <= '9'); }

}  // namespace

bool LineTokens::RefusePlain() {
  count_ = 1;
  starts_[0] = ends_[0] = 0;
  plain_numbers_ = 0;
  return false;
}

// Without quotes, "=", tabs and control characters, the tokenizer only cuts the line at its
// blanks, and a line that ends in no blank opens no empty token: the tokens are the runs of
// other bytes. A word is left for StrToFloatZ and StrToIntZ to read when asked.
bool LineTokens::SplitPlain(std::string_view line) {
  if (line.empty() || line.back() == ' ') return RefusePlain();
  // The line is read from a copy that ends in a blank, and widened in one simple loop; the
  // tokens are where they stand in it.
  bytes_.assign(line);
  bytes_.push_back(' ');
  if (units_.size() < line.size()) units_.resize(line.size());
  char16_t* const out = units_.data();
  for (std::size_t i = 0; i < line.size(); ++i) out[i] = static_cast<unsigned char>(line[i]);
  const char* const begin = bytes_.data();
  const char* const end = begin + line.size();
  const char* at = begin;
  int count = 0;
  std::uint32_t numbers = 0;
  while (at != end) {
    while (*at == ' ') ++at;  // the last byte of the line is no blank
    if (count == kMaxPlainTokens) return RefusePlain();
    const auto index = static_cast<std::size_t>(count);
    starts_[index] = static_cast<std::size_t>(at - begin);
    if (count > 0 || StartsLikeNumber(*at)) {
      at = ReadBlankEndedPlainNumber(at, numbers_[index]);
      if (at == nullptr) return RefusePlain();
      numbers |= std::uint32_t{1} << count;
    } else {
      while (kPlainWordBytes[static_cast<unsigned char>(*at)]) ++at;
      if (*at != ' ') return RefusePlain();
    }
    ends_[index] = static_cast<std::size_t>(at - begin);
    ++count;
  }
  count_ = count;
  plain_numbers_ = numbers;
  return true;
}
