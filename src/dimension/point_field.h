// One measurement point of the run, and the array that holds them.
#pragma once

#include <cstdint>

#include "platform/large_array.h"

struct T1pField {
  double x = 0;  // working frame, drawing units of the current layer group
  double y = 0;
  std::int32_t mode = 1;  // 1 while the point is used for dimensioning, 0 once dropped
};

// A std::vector whose storage, once large, takes huge pages where the system offers them:
// the run looks points up at random.
using PointFields = LargeVector<T1pField>;
