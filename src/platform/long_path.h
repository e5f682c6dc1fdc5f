// Windows paths in the extended-length form ("\\?\C:\folder\file"), which the system takes
// up to about 32,767 characters instead of 260. In that form the system leaves the path as
// it is: only "\" separates names, and "." and ".." are names like any other, so it is made
// from a full path the system has normalized.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whether a full path of this many characters must be given in the extended-length form.
// A file's path may have 259 characters and a folder's 247 (room for an 8.3 name), so
// from 248 on the form is used, before any call could meet either limit.
constexpr bool NeedsExtendedLength(std::size_t characters) { return characters >= 248; }

// Whether path is already in the extended-length form or names a device ("\\.\"), which
// the system takes as it is.
bool IsExtendedLength(std::u16string_view path);

// A full path in the extended-length form: "C:\a" as "\\?\C:\a", "\\server\share\a" as
// "\\?\UNC\server\share\a", with every "/" as "\". A path already in that form, and any
// path that is neither (relative, or on the current drive), comes back as it is.
std::u16string ExtendedLengthForm(std::u16string_view full_path);

// The path as this system's file calls are given it: on Windows the extended-length form of
// its full path when that comes near the limit; elsewhere, and otherwise, path itself
// (files_win32.cpp, files_posix.cpp).
std::u16string SystemPathOf(const std::u16string& path);
