// The settings file beside the executable: the dialog's values and its window position,
// kept between runs as 30 lines without keys, one value a line, in a fixed order: the 29
// lines of the first versions, then the dimension direction.
//
// Written as UTF-8 with a byte-order mark and CR LF after every line. Read by its
// byte-order mark (UTF-8, UTF-16LE, UTF-16BE) or, without one, in the ANSI code page. None
// of these functions throws or shows anything.
#pragma once

#include <string>
#include <string_view>

#include "app/dialog_values.h"
#include "platform/files.h"

struct DialogSettings {
  int Fmx = 50;  // window left edge, screen pixels
  int Fmy = 50;  // window top edge, screen pixels
  DialogValues values;
};

// Applies the lines of a decoded settings text, in order, to settings; at most the first
// 30 lines are read. The first line the text does not have ends the loading: everything
// before it is applied and the rest keeps what settings held.
//   list index:  negative reads as 0, beyond the last item as no selection (-1)
//   radio index: negative reads as 0, beyond the last item as the last item
//   check state: checked when the integer is not 0 (a non-number is 0)
//   text:        the whole line, neither checked nor cut to the box's typing limit
//   direction:   (line 30) an item it does not have, negative or no number, is the first
void ApplySettingsText(std::u16string_view text, DialogSettings& settings);

// Loading when the dialog is shown: the position becomes (50, 50), then the file at path is
// applied when it can be read. A file that is not there is a first run: the values get the
// first run's choices (ApplyFirstRunChoices). A file that cannot be read changes nothing
// else; the result tells the two apart, as a file that could not be read must not be
// written over by the defaults.
ReadFailure OpenSettingsFile(const std::u16string& path, DialogSettings& settings);
// The largest settings file read: 1 MiB. Its 29 lines take a few hundred bytes; a larger
// file is no settings file (kTooLarge), and a run that could not read it never saves over it.
inline constexpr long long kMostSettingsBytes = 1LL << 20;

// Applies the file at path to settings (ApplySettingsText); changes nothing, and says why,
// when there is no such file or it cannot be read (a pipe, a device or a folder included).
ReadFailure ReadSettingsFile(const std::u16string& path, DialogSettings& settings);

// The 30 lines as written: UTF-8 with a byte-order mark, CR LF after each line.
std::string SettingsFileBytes(const DialogSettings& settings);

// Saves SettingsFileBytes to path: in one step, or in place in a folder that takes no new
// file (SaveFile). When the new settings cannot be written whole, the file that was there
// stays as it was wherever that can be done (a transient failure must not cost the user the
// settings of earlier runs), else it is removed or emptied, which the next run reads as no
// settings. A read-only file is a deliberate lock (an office's shared settings): it is kept
// and not written, with SaveFailure::kFileReadOnly. The result says whether the new file is
// in place (Saved) and, if not, what is left and why.
SaveResult SaveSettingsFile(const std::u16string& path, const DialogSettings& settings);
