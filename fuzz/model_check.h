// Checks of exchange data as the parser leaves it, whatever the file held.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TJGdata;

// The order list names every stored entity once, kind by kind in storage order; every
// number read is finite; layer groups and layers are 0 .. 15; the indicated-point count is
// that of the lines that reported one. Appends what does not hold to problems.
void CheckLoadedData(const TJGdata& data, std::vector<std::string>& problems);

// The dump is one well-formed JSON object in valid UTF-8. Appends what does not hold.
void CheckJsonDump(std::string_view json, std::vector<std::string>& problems);
