// Standard output and error as bytes (UTF-8 text), unchanged on every system.
#pragma once

#include <string_view>

void WriteStdout(std::string_view bytes);
void WriteStderr(std::string_view bytes);
