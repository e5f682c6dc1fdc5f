/*
 * Hands both calls straight on to the platform's file functions.
 */
#include "util/files.h"

#include "platform/files.h"

bool FileThere(const std::u16string& fn) { return PathIsFile(fn); }

bool FileRemove(const std::u16string& fn) { return DeleteFileAt(fn); }
