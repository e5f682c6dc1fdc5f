// The dialog's preview pane as e2e-probe.exe sees it from another process: its picture's
// pixels counted by colour and hashed, the texts it shows, and the wheel, double clicks and
// drags given to it as the mouse gives them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

struct ProbeAnswer {
  int exit_code = 0;
  std::wstring output;  // lines, each ending in a line end
};

// The pane's commands (see probe.cpp); nullopt for another verb.
std::optional<ProbeAnswer> RunOnPane(HWND dialog, const std::vector<std::wstring>& args);
