// Another process on this machine, for tests that need the id of a process that runs, and
// then of one that has ended: on POSIX a child that waits, on Windows this test program
// started suspended.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

class OtherProcess {
 public:
  OtherProcess() {
#ifdef _WIN32
    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    wchar_t command_line[] = L"other --gtest_list_tests";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (length > 0 && length < MAX_PATH &&
        CreateProcessW(program, command_line, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &startup,
                       &process_)) {
      id_ = process_.dwProcessId;
    }
#else
    const pid_t child = ::fork();
    if (child == 0) {
      for (;;) ::pause();
    }
    if (child > 0) id_ = static_cast<unsigned long>(child);
#endif
  }
  ~OtherProcess() { End(); }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;

  // Its id; 0 when it could not be started.
  unsigned long Id() const { return id_; }

  // Ends it and waits until it has ended; its id then names no running process.
  void End() {
    if (ended_ || id_ == 0) return;
    ended_ = true;
#ifdef _WIN32
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, INFINITE);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
#else
    ::kill(static_cast<pid_t>(id_), SIGKILL);
    int status = 0;
    ::waitpid(static_cast<pid_t>(id_), &status, 0);
#endif
  }

 private:
  unsigned long id_ = 0;
  bool ended_ = false;
#ifdef _WIN32
  PROCESS_INFORMATION process_{};
#endif
};
