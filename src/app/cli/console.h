// Standard output and error as bytes (UTF-8 text), unchanged on every system.
#pragma once

#include <string>
#include <string_view>

void WriteStdout(std::string_view bytes);
void WriteStderr(std::string_view bytes);

enum class ReadFailure;  // platform/files.h

// Says on stderr that command could not read the input file path, and why ("ruvodim-cli
// dump: cannot read FILE (no such file or folder)"), and returns the exit code of that, 1.
int CannotRead(std::string_view command, const std::u16string& path, ReadFailure failure);
