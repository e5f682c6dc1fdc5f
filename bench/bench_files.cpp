/*
 * Hands out generated benchmark files by name, writing each on first request.
 */
#include "bench_files.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/files.h"
#include "util/utf.h"

long long BenchFileBytes() {
  const char* mb = std::getenv("RUVODIM_BENCH_MB");
  return (mb != nullptr ? std::atoll(mb) : 100) * 1000 * 1000;
}

const std::string& BenchFile(const char* name, const ExchangeShape& shape) {
  // Keyed by name alone: a second call with another shape still gets the first file, so each name
  // must keep one shape.
  static std::map<std::string, std::string> paths;
  auto found = paths.find(name);
  if (found != paths.end()) return found->second;
  const std::string path = (std::filesystem::temp_directory_path() / (std::string("ruvodim_bench_") + name)).string();
  ReplaceFileContents(Utf8ToUtf16(path), GenerateExchangeFile(shape));
  return paths.emplace(name, path).first->second;
}
