// The ends of one dimension line as the host reads them: numbers rounded to 3 decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dimension/dim_output.h"
#include "dimension/end_markers.h"
#include "exchange/jg_data.h"
#include "util/number_text.h"
#include "util/utf.h"
#include "util/value_text.h"

namespace {

// Each blank-separated number of a line rounded to 3 decimals, other tokens kept.
std::string Rounded(std::u16string_view line) {
  std::string out;
  std::size_t start = 0;
  // With <= an empty line, or a blank at the end of one, still yields a last empty token; the step
  // past end then finishes the loop.
  while (start <= line.size()) {
    std::size_t end = line.find(u' ', start);
    if (end == std::u16string::npos) end = line.size();
    const std::u16string token(line.substr(start, end - start));
    // A token that reads as 0 counts as a number only when it is exactly "0", so words such as z3
    // and pt pass through unchanged.
    const bool number = !token.empty() && (StrToFloatZ(token) != 0 || token == u"0");
    if (!out.empty()) out += ' ';
    // Fixing 3 decimals and trimming the zeros lets 2.89777... be compared as 2.898 while 5 stays
    // 5.
    out += Utf16ToUtf8(number ? TrimZeros(FloatToFixed(3, StrToFloatZ(token) + 0.0)) : token);
    start = end + 1;
  }
  return out;
}

struct MarkerCase {
  const char* what;
  int start_kind, end_kind;
  double marker_scale;
  // Takes effect when the two markers together fill the line: 0 turns them round to stand outside
  // it, 1 draws slashes, 2 draws dots. Two circles of 1.25 are narrow on a length of 2.5 but not
  // on 2.6.
  int narrow_choice;
  // For arrows turned outside, a value above 0 adds a stroke running outward: 2 gives the one from
  // 0 to -2, and 0 leaves it out.
  double reverse_overshoot;
  double x1, y1, x2, y2;
  // Expected output in writing order, with a z3 line before each drawn element.
  std::vector<std::string> lines;
};

TEST(EndMarkerOutput, ArrowsMarkersSlashesAndDots) {
  const MarkerCase cases[] = {
      {"arrows inside", 0, 0, 1, 0, 2, 0, 5, 10, 5,
       {"z3", "0 5 2.898 5.776", "z3", "0 5 2.898 4.224", "z3", "10 5 7.102 4.224", "z3", "10 5 7.102 5.776"}},
      {"outside arrows", 0, 0, 1, 0, 2, 0, 5, 5, 5,
       {"z3", "0 5 -2 5", "z3", "0 5 -2.898 4.224", "z3", "0 5 -2.898 5.776",
        "z3", "5 5 7 5", "z3", "5 5 7.898 5.776", "z3", "5 5 7.898 4.224"}},
      {"outside arrows without overshoot", 0, 0, 1, 0, 0, 0, 5, 5, 5,
       {"z3", "0 5 -2.898 4.224", "z3", "0 5 -2.898 5.776", "z3", "5 5 7.898 5.776", "z3", "5 5 7.898 4.224"}},
      {"slashes", 0, 0, 1, 1, 2, 0, 5, 5, 5, {"z3", "pt 0 5 0.439 0 10", "z3", "pt 5 5 0.439 180 10"}},
      {"dots", 0, 0, 1, 2, 2, 0, 5, 5, 5, {"z3", "pt 0 5", "z3", "pt 5 5"}},
      {"circles inside", 4, 4, 1, 0, 2, 0, 0, 2.6, 0, {"z3", "pt 0 0 1 180 4", "z3", "pt 2.6 0 1 0 4"}},
      {"circles just too long together", 4, 4, 1, 2, 2, 0, 0, 2.5, 0, {"z3", "pt 0 0", "z3", "pt 2.5 0"}},
      {"triangles of both codes, turned round", 1, 11, 2, 0, 0, 0, 0, 0, 29, {"z3", "pt 0 0 2 90 1", "z3", "pt 0 29 2 270 11"}},
      {"marker slashes at scale 2", 10, 10, 2, 1, 0, 0, 0, 7, 0, {"z3", "pt 0 0 2 0 10", "z3", "pt 7 0 2 180 10"}},
      {"slanted arrows", 0, 0, 1, 0, 2, 0, 0, 30, 40,
       {"z3", "0 0 1.118 2.784", "z3", "0 0 2.36 1.852", "z3", "30 40 28.882 37.216", "z3", "30 40 27.64 38.148"}},
  };
  for (const MarkerCase& c : cases) {
    DimSettings settings;
    settings.start_marker = c.start_kind;
    settings.end_marker = c.end_kind;
    settings.marker_scale = c.marker_scale;
    settings.narrow_gap = c.narrow_choice;
    TJGdata jg;
    jg.S_Init();
    DimOutput output;
    const EndMarkers markers = PrepareEndMarkers(settings, 1, c.reverse_overshoot);
    // The caller supplies the length that decides between inside and narrow: 30 and 40 give 50,
    // ample for two arrows of about 2.9.
    const double length = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
    WriteEndMarkers(output, markers, c.x1, c.y1, c.x2, c.y2, length);
    output.WriteTo(jg);
    std::vector<std::string> lines;
    // t_MemN is the count of lines written, so entries of t_Mem from that index on are not read.
    for (int i = 0; i < jg.t_MemN; ++i) lines.push_back(Rounded(jg.t_Mem[i]));
    EXPECT_EQ(lines, c.lines) << c.what;
  }
}

}  // namespace
