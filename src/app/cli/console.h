// Standard output and error as bytes (UTF-8 text), unchanged on every system.
#pragma once

#include <string>
#include <string_view>

void WriteStdout(std::string_view bytes);
void WriteStderr(std::string_view bytes);

// Says on stderr that command could not read the input file path ("ruvodim-cli dump: cannot
// read FILE") and returns the exit code of that, 1.
int CannotRead(std::string_view command, const std::u16string& path);
