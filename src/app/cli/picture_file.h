// The picture the subcommands write with --svg.
#pragma once

#include <optional>
#include <string>

class TJGdata;

// Writes the picture of selection and answer to path, the height line at height_angle (by
// default the selection's axis angle); when that fails, says so on stderr and returns false.
bool WritePictureFile(const std::u16string& path, const TJGdata& selection, const TJGdata& answer,
                      std::optional<double> height_angle = std::nullopt);
