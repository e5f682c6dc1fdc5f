// What the dialog tells the drafter when one of its two files is there but cannot be read,
// or when the host's file is not there at all. Each message names the file and the reason.
#pragma once

#include <string>

#include "platform/files.h"

// The exchange file at path is missing or cannot be read: the program ends without its
// dialog and writes nothing. A missing file's message first asks to start the program from
// the host's 外部変形, and the likely causes follow the path.
std::u16string ExchangeNotReadMessage(const std::u16string& path, ReadFailure failure);

// The settings file at path is there but cannot be read: the dialog opens with the defaults,
// and this run will not save its settings over the file.
std::u16string SettingsNotReadMessage(const std::u16string& path, ReadFailure failure);
