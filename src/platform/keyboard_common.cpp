/*
 * Answers each Escape poll from one shared slot holding a replacement source, falling back to the
 * system's key state while the slot is empty.
 */
#include <functional>
#include <utility>

#include "platform/key_source.h"
#include "platform/keyboard.h"

bool SystemEscapeKeyDown();

namespace {
std::function<bool()>& InstalledSource() {
  static std::function<bool()> source;
  return source;
}
}  // namespace

ScopedEscapeKeySource::ScopedEscapeKeySource(std::function<bool()> is_down)
    : previous_(std::exchange(InstalledSource(), std::move(is_down))) {}

// Nested sources must therefore end in reverse order of their creation.
ScopedEscapeKeySource::~ScopedEscapeKeySource() { InstalledSource() = std::move(previous_); }

bool EscapeKeyDown() {
  const auto& source = InstalledSource();
  return source ? source() : SystemEscapeKeyDown();
}
