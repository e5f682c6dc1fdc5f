// What the dialog tells the drafter when a confirmed run could not save one of its files.
// Nothing is said of a file that was saved, nor of a settings file the user has made
// read-only: that is a lock set on purpose (an office's shared settings).
#pragma once

#include <optional>
#include <string>

#include "platform/files.h"

// The message when the dimensions could not be written to the exchange file at path: that
// nothing will be drawn, why, and the file.
std::u16string AnswerNotSavedMessage(const std::u16string& path, SaveFailure failure);

// The message when the settings could not be saved to path; nullopt when they were saved
// or the file is read-only.
std::optional<std::u16string> SettingsNotSavedMessage(const std::u16string& path, SaveResult result);
