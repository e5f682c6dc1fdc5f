// A fresh folder that plays the program's folder: ruvodim.exe (never run), its exchange
// file and its settings file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/settings_file.h"
#include "platform/files.h"
#include "util/utf.h"

// The exchange files and settings of the program's tests.
inline const std::u16string kProgramData = Utf8ToUtf16(RUVODIM_TEST_DATA_DIR "/program/");

// A file's bytes, or "(no file)" when there is none to read.
inline std::string Bytes(const std::u16string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return "(no file)";
  return bytes;
}

class ProgramFolder {
 public:
  // kKeep opens the folder as an earlier test left it.
  enum Start { kEmpty, kKeep };
  explicit ProgramFolder(const char* name, Start start = kEmpty)
      : folder_(Utf8ToUtf16(testing::TempDir()) + u"ruvodim_" + Utf8ToUtf16(name)) {
    if (start == kEmpty) std::filesystem::remove_all(std::filesystem::path(folder_));
    std::filesystem::create_directories(std::filesystem::path(folder_));
    folder_ += u"/";
  }
  std::u16string Exe() const { return folder_ + u"ruvodim.exe"; }
  std::u16string Exchange() const { return folder_ + u"JWC_TEMP.TXT"; }
  std::u16string Settings() const { return folder_ + u"ruvodim.dat"; }
  std::u16string File(const char16_t* name) const { return folder_ + name; }

  // The host's file: a copy of one of the test exchange files.
  void PutExchange(const char16_t* fixture) const {
    EXPECT_TRUE(ReplaceFileContents(Exchange(), Bytes(kProgramData + fixture)));
  }
  void PutSettings(const DialogSettings& settings) const { EXPECT_TRUE(Saved(SaveSettingsFile(Settings(), settings))); }

  // The names of the files in the folder.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder_))) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::u16string folder_;
};
