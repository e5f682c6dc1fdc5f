// Why a file could not be read or saved, and what a failed save left, as the command line
// says it on stderr.
#pragma once

#include <string>

#include "platform/files.h"

// Which kind of file was read: the bound of a file too large is its kind's.
enum class ReadFileKind { kExchange, kSettings };

// "no such file or folder", "it is in use by another program", ...
std::string WhyNotRead(ReadFailure failure, ReadFileKind kind = ReadFileKind::kExchange);
// "the folder is not writable", "the file is in use by another program", ...
std::string WhyNotSaved(SaveFailure failure);
// What a save that failed left at path: "it is left as it was", "no file is left there", ...
std::string WhatIsLeft(const std::u16string& path, SaveResult result);
