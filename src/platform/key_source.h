// Replaces what EscapeKeyDown reports, for tests and tools that press Escape at a chosen
// poll. The program itself never installs one.
#pragma once

#include <functional>

class ScopedEscapeKeySource {
 public:
  explicit ScopedEscapeKeySource(std::function<bool()> is_down);
  ~ScopedEscapeKeySource();
  ScopedEscapeKeySource(const ScopedEscapeKeySource&) = delete;
  ScopedEscapeKeySource& operator=(const ScopedEscapeKeySource&) = delete;

 private:
  std::function<bool()> previous_;
};
