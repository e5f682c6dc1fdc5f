// Exchange data objects reused input after input by the fuzzing harnesses and the answer
// check: a reset keeps the storage of the fixed tables that DataInit refills, so it costs
// far less than a new object.
#pragma once

#include "exchange/jg_data.h"

// Leaves the data exactly as a new object holds it. DataInit sets every field to its
// default but the colour table, which a new object holds as all 0.
inline void ResetAsNew(TJGdata& data) {
  data.DataInit();
  data.RGB.fill(0);
}

// Lends a reused object for one use: as new when the use begins (a new object, or one
// reset at the end of its last use) and reset as new when it ends. So a use frees by its
// end all it allocated but the storage of the fixed tables: libFuzzer runs an input that
// leaves more allocations than it freed a second time, to look for a leak.
class FreshDataScope {
 public:
  explicit FreshDataScope(TJGdata& data) : data_(data) {}
  ~FreshDataScope() { ResetAsNew(data_); }
  FreshDataScope(const FreshDataScope&) = delete;
  FreshDataScope& operator=(const FreshDataScope&) = delete;

 private:
  TJGdata& data_;
};
