// A POSIX path with every link on it followed, part by part, so that the owner rule of
// links holds for each of them, not only for the last part of the path: in a folder anyone
// may write to whose files only their owners may remove (sticky, as /tmp), a link another
// user put there is never followed, whether it is the file's own name or a folder on the
// way to it ("/tmp/theirlink/precious.txt"). The system's own protection of links looks at
// the last part only.
//
// Then the path found names no link at all, and OpenWithoutLinks opens it only while that
// still holds, so that a link put on the way after the look is not followed either.
// Only files_posix.cpp includes this header.
#pragma once

#include <sys/types.h>

#include <string>

struct FollowedPath {
  enum class End {
    kFound,        // path names what is there (mode tells what)
    kNotThere,     // path names no file yet; its folder is there
    kNoFolder,     // a folder on the way is not there, or is no folder
    kDangling,     // the last part is a link that leads to nothing, or round in a circle
    kRefused,      // a link on the way is another user's, in a sticky folder anyone may write to
    kUnresolved,   // a folder on the way could not be looked into; path is the rest as given
  };
  End end = End::kFound;
  std::string path;  // no link on it, except for kUnresolved and kRefused (the path as given)
  mode_t mode = 0;   // for kFound: the kind and permission bits of what is there
};

// Follows every link on path (at most 40, as the system does), checking the owner rule for
// each. Throws nothing but std::bad_alloc (its strings), which the callers catch.
FollowedPath FollowLinks(const std::string& path);

// open(2) of path that follows no link anywhere on it (openat2 with RESOLVE_NO_SYMLINKS;
// where the system has no openat2, O_NOFOLLOW keeps at least the last part from being one).
// flags and mode as for open; -1 with errno set on failure (ELOOP: a link was met).
int OpenWithoutLinks(const std::string& path, int flags, mode_t mode);
