// The two file wrappers of the helpers; never fail loudly.
#pragma once

#include <string>

// True when a file fn exists (links followed); false for the empty name.
bool FileThere(const std::u16string& fn);

// Deletes the file fn; true when the deletion worked, false when it failed (missing,
// access denied, in use, invalid path) or fn is empty.
bool FileRemove(const std::u16string& fn);
