// Attribute lines: the attributes in force for the entities that follow, the host's
// current attributes (the first line of each kind), and the polyline and dimension frames.
#include <array>
#include <cstddef>

#include "exchange/line_reader.h"
#include "util/number_text.h"

namespace {

constexpr int kLayerGroups = 16;
constexpr int kLayersPerGroup = 16;
constexpr int kSolidColourNumber = 10;  // the colour whose line also carries a solid colour
constexpr int kHighestBasePoint = 8;

// The one hexadecimal digit at position 2 of "lg…" or "ly…" as 0 .. 15; anything else, or
// nothing, is 0. Further units are ignored.
int LayerDigit(std::u16string_view t0) {
  if (t0.size() < 3) return 0;
  const std::array<char16_t, 2> hex = {u'$', t0[2]};
  const int value = StrToIntZ(std::u16string_view(hex.data(), hex.size()));
  return value >= 0 && value < kLayerGroups ? value : 0;
}

// The first line of its kind also gives the host's current value.
void TakeFirst(bool& first, int& current, int value) {
  if (!first) return;
  current = value;
  first = false;
}

}  // namespace

void LineReader::ReadLayerGroup() {
  const int group = LayerDigit(t0_);
  TakeFirst(data_.w_FlgLGrp, data_.CurLGrp, group);
  data_.w_LGrp = group;
  const auto index = static_cast<std::size_t>(group);
  if (n_ >= 2 && index < data_.LGrpStat.size()) data_.LGrpStat[index] = Int(1);
  data_.w_CrvFl = false;
}

// The layer's state goes to the layer group in force. A group outside the table (an
// appender can select any number) stores no state.
void LineReader::ReadLayer() {
  const int layer = LayerDigit(t0_);
  TakeFirst(data_.w_FlgLay, data_.CurLay, layer);
  data_.w_Lay = layer;
  const int group = data_.w_LGrp;
  if (n_ >= 2 && group >= 0 && group < kLayerGroups) {
    const auto index = static_cast<std::size_t>(group * kLayersPerGroup + layer);
    if (index < data_.LayStat.size()) data_.LayStat[index] = Int(1);
  }
  data_.w_CrvFl = false;
}

void LineReader::ReadColour() {
  const int colour = StrToIntZ(RestOfFirst(2));
  TakeFirst(data_.w_FlgCol, data_.CurCol, colour);
  data_.w_Col = colour;
  if (colour == kSolidColourNumber && n_ >= 2) data_.w_SlCol = Int(1);
  data_.w_CrvFl = false;
}

void LineReader::ReadLineType() {
  const int line_type = StrToIntZ(RestOfFirst(2));
  TakeFirst(data_.w_FlgLtp, data_.CurLtp, line_type);
  data_.w_Ltp = line_type;
  data_.w_CrvFl = false;
}

void LineReader::ReadWidth() {
  const int width = StrToIntZ(RestOfFirst(2));
  TakeFirst(data_.w_FlgWid, data_.CurWid, width);
  data_.w_Wid = width;
  data_.WidF = true;
  data_.w_CrvFl = false;
}

// A name with blanks arrives whole when a double quote stands before the "$": the quote
// turns quote mode on, so t0 is "cn$" and the whole name.
void LineReader::ReadFont() {
  const std::u16string_view font = RestOfFirst(3);
  if (data_.CurFont.empty()) data_.CurFont.assign(font);
  data_.w_Font.assign(font);
  data_.w_CrvFl = false;
}

// Text type 0 is a free size: width t1, height t2, spacing t3, colour t4. Without those
// four values the free size in force stays.
void LineReader::ReadTextType() {
  const int type = StrToIntZ(RestOfFirst(2));
  const bool free_size = type == 0 && n_ >= 5;
  if (data_.w_FlgMjs) {
    data_.CurMjs = type;
    if (free_size) ReadFreeSize(data_.CurMjsW, data_.CurMjsH, data_.CurMjsD, data_.CurMjsC);
    data_.w_FlgMjs = false;
  }
  data_.w_Mjs = type;
  if (free_size) ReadFreeSize(data_.w_MjsW, data_.w_MjsH, data_.w_MjsD, data_.w_MjsC);
  data_.w_CrvFl = false;
}

void LineReader::ReadFreeSize(double& width, double& height, double& spacing, int& colour) const {
  width = Real(1);
  height = Real(2);
  spacing = Real(3);
  colour = Int(4);
}

// One decimal digit: "cc12" is base point 1; a point above 8 is 0.
void LineReader::ReadTextBasePoint() {
  const int base_point = StrToIntZ(t0_.substr(2, 1));
  data_.w_Mbs = base_point >= 0 && base_point <= kHighestBasePoint ? base_point : 0;
  data_.w_CrvFl = false;
}

void LineReader::ReadAttributeFlag(int bit) { data_.w_Attr |= bit; }

void LineReader::ReadPointColour() {
  data_.w_PtCol = StrToIntZ(RestOfFirst(2));
  data_.w_CrvFl = false;
}

void LineReader::OpenPolyline() {
  ++data_.w_CrvNo;
  data_.w_CrvFl = true;
  data_.w_DimFl = false;
}

void LineReader::OpenDimension() {
  data_.w_DimFl = true;
  data_.w_CrvFl = false;
}

void LineReader::CloseFrame() {
  data_.w_CrvFl = false;
  data_.w_DimFl = false;
}
