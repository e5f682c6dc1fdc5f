// A status sink for runs that nobody watches.
#pragma once

#include <string_view>

#include "dimension/dimension_run.h"

class SilentStatus final : public DimStatusSink {
 public:
  void ShowStatus(std::u16string_view) override {}
};
