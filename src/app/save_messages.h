// What the dialog tells the drafter when a confirmed run could not save one of its files.
// Nothing is said of a file that was saved, nor of a settings file the user has made
// read-only: that is a lock set on purpose (an office's shared settings).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

// The reason given when another program holds a file, whether it was to be read or saved.
inline constexpr std::u16string_view kFileInUseReason = u"ほかのプログラムがこのファイルを使用中です。";

// what, a blank line, the reason and the file's path on the line after it: the shape of
// every message about a file.
std::u16string MessageWithReason(std::u16string_view what, std::u16string_view reason, const std::u16string& path);

// The message when the dimensions could not be written to the exchange file at path: that
// nothing will be drawn, why, and the file.
std::u16string AnswerNotSavedMessage(const std::u16string& path, SaveFailure failure);

// The message when the settings could not be saved to path; nullopt when they were saved
// or the file is read-only.
std::optional<std::u16string> SettingsNotSavedMessage(const std::u16string& path, SaveResult result);
