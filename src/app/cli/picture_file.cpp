/*
 * Saves the picture through WritePreviewSvg and turns a failed save into one line on stderr that
 * carries both the reason and what the attempt left at the path.
 */
#include "app/cli/picture_file.h"

#include "app/cli/console.h"
#include "app/cli/file_reasons.h"
#include "preview/svg_preview.h"
#include "util/utf.h"

bool WritePictureFile(const std::u16string& path, const TJGdata& selection, const TJGdata& answer,
                      std::optional<double> height_angle) {
  const SaveResult result = WritePreviewSvg(path, selection, answer, height_angle);
  if (Saved(result)) return true;
  WriteStderr("ruvodim-cli: cannot write the picture " + Utf16ToUtf8(path) + " (" + WhyNotSaved(result.failure) + "; " +
              WhatIsLeft(path, result) + ")\n");
  return false;
}
