// Exchange files and dialog values made from a seed, for the hardening tests: what a host
// could send and what a user could confirm, over a wide range of shapes and magnitudes.
#pragma once

#include <cstdint>
#include <string>

#include "app/dialog_values.h"
#include "dimension/dimension_run.h"

enum class HostFileShape {
  kFloorPlan,  // walls on a grid, a few circles, arcs and points, one scale
  kScattered,  // coordinates from 1e-8 to 1e12 of either sign
  kRotated,    // a floor plan under an axis angle, from 30 degrees to 1e20
  kEverything, // every line the host writes, attributes, polylines, dimensions, near-equal solids
};

// The bytes of an exchange file: UTF-8 with a byte-order mark or code page 932, by seed.
std::string GeneratedExchangeFile(std::uint32_t seed, HostFileShape shape);

// Dialog values that pass OK, and the point source, both drawn from the seed.
struct ConfirmedDialog {
  DialogValues values;
  PointSource source = PointSource::kSelection;
};
ConfirmedDialog GeneratedDialog(std::uint32_t seed);
