// A ruvodim-cli command called as main calls it, with what it wrote on stderr.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/cli/commands.h"

struct CliResult {
  int exit_code;
  std::string err;
};

template <class Command>
CliResult RunCli(Command command, const CliArgs& args) {
  testing::internal::CaptureStderr();
  const int exit_code = command(args);
  return {exit_code, testing::internal::GetCapturedStderr()};
}
