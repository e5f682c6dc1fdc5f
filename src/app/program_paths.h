// Where the program finds its files: beside the executable, whatever the current directory.
#pragma once

#include <string>
#include <string_view>

// The folder of a full file path, ending in its path separator ("\" or "/"); empty when
// the path names no folder.
std::u16string ProgramFolderOf(std::u16string_view executable_path);

// The settings file of an executable: its path with the extension replaced by ".dat", or
// with ".dat" appended when the file name has no extension (X.exe keeps X.dat).
std::u16string SettingsPathFor(std::u16string_view executable_path);

// The exchange file the host writes and reads back: "JWC_TEMP.TXT" in the program folder.
std::u16string ExchangePathFor(std::u16string_view executable_path);
