#include "app/cli/picture_file.h"

#include "app/cli/console.h"
#include "preview/svg_preview.h"
#include "util/utf.h"

bool WritePictureFile(const std::u16string& path, const TJGdata& selection, const TJGdata& answer) {
  if (WritePreviewSvg(path, selection, answer)) return true;
  WriteStderr("ruvodim-cli: cannot write the picture " + Utf16ToUtf8(path) + "\n");
  return false;
}
