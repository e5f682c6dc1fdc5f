// Running part of a test as another user than root (POSIX): root may read and write
// anything, so what the rights refuse is only seen as someone else.
#pragma once

#ifndef _WIN32
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

inline constexpr uid_t kNobody = 65534;

// Runs body in a child process as the user nobody (when we are root) and returns what it
// returned; 77 when that user cannot be had, -1 when the child did not end by itself.
inline int AsUnprivilegedUser(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    const bool dropped =
        ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
    ::_exit(dropped ? body() : 77);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
#endif
