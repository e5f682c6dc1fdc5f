// The picture the subcommands write with --svg.
#pragma once

#include <string>

class TJGdata;

// Writes the picture of selection and answer to path; when that fails, says so on stderr
// and returns false.
bool WritePictureFile(const std::u16string& path, const TJGdata& selection, const TJGdata& answer);
