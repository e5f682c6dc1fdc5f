// Header lines: the drawing context, the tables and the indicated points.
#include <cstddef>

#include "exchange/line_reader.h"
#include "util/number_text.h"
#include "util/strings.h"

namespace {

constexpr int kLayerGroups = 16;
constexpr int kLayersPerGroup = 16;
constexpr int kTextSizes = 10;
constexpr int kColourTableEntries = 356;
constexpr int kHighestPointNumber = 99;

}  // namespace

// "file=" turns quote mode on, so the whole rest of the line, blanks included, is t0.
void LineReader::ReadDrawingFile() { data_.ZumenFile.assign(RestOfFirst(5)); }

void LineReader::ReadAxisAngle() { data_.Jikukaku = Real(1); }

void LineReader::ReadLayerGroupScales() {
  for (int g = 0; g < kLayerGroups; ++g) data_.LGrpScale[static_cast<std::size_t>(g)] = Real(g + 1);
}

void LineReader::ReadSheetSize() {
  data_.ZumenXsize = Real(1);
  data_.ZumenYsize = Real(2);
}

void LineReader::ReadTextSizes(double TJwwMojisyu::*size) {
  for (int k = 1; k <= kTextSizes; ++k) data_.Mojisyu[static_cast<std::size_t>(k)].*size = Real(k);
}

void LineReader::ReadTextColours() {
  for (int k = 1; k <= kTextSizes; ++k) data_.Mojisyu[static_cast<std::size_t>(k)].c = Int(k);
}

void LineReader::ReadPaperDimensions() { data_.Zusun = true; }

void LineReader::ReadArea() {
  data_.AreaX1 = Real(1);
  data_.AreaY1 = Real(2);
  data_.AreaX2 = Real(3);
  data_.AreaY2 = Real(4);
}

// The table holds 356 entries; values beyond them are ignored.
void LineReader::ReadColourTable() {
  for (int k = 1; k < n_ && k <= kColourTableEntries; ++k) data_.RGB[static_cast<std::size_t>(k)] = Int(k);
}

// Named for the layer group of the latest "lg" line. A group outside the table (an
// appender can select any number) names nothing.
void LineReader::ReadLayerGroupName() {
  const int group = data_.w_LGrp;
  if (group < 0 || group >= kLayerGroups) return;
  const auto index = static_cast<std::size_t>(group);
  if (index < data_.LGrpName.size()) data_.LGrpName[index] = JoinedName(3);
}

void LineReader::ReadLayerName() {
  const int group = data_.w_LGrp;
  const int layer = data_.w_Lay;
  if (group < 0 || group >= kLayerGroups || layer < 0 || layer >= kLayersPerGroup) return;
  const auto index = static_cast<std::size_t>(group * kLayersPerGroup + layer);
  if (index < data_.LayName.size()) data_.LayName[index] = JoinedName(3);
}

// t0 is "hp", the point number and an optional suffix telling how the point was given:
// "-" 1, "ln" 2, "ci" 3, "ch" 4. The number ends where the last-tested suffix starts.
void LineReader::ReadIndicatedPoint() {
  struct Suffix {
    std::u16string_view text;
    int kind;
  };
  static constexpr Suffix kSuffixes[] = {{u"-", 1}, {u"ln", 2}, {u"ci", 3}, {u"ch", 4}};
  std::u16string_view number = RestOfFirst(2);
  int kind = 0;
  for (const Suffix& suffix : kSuffixes) {
    const int at = StrPos0(suffix.text, t0_);
    if (at < 0) continue;
    number = at > 2 ? t0_.substr(2, static_cast<std::size_t>(at - 2)) : std::u16string_view();
    kind = suffix.kind;
  }
  const int k = StrToIntZ(number);
  if (k < 1 || k > kHighestPointNumber) return;
  const auto index = static_cast<std::size_t>(k);
  if (index >= data_.IPoints.size()) return;
  TJwwIndPoint& point = data_.IPoints[index];
  point.flg = true;
  point.x = Real(1);
  point.y = Real(2);
  point.sta = kind;
  ++data_.IPointN;
}

// "hhp", the number of the indicated point the next entity belongs to, and an optional
// suffix "ln", "ci" or "ch" after it.
void LineReader::ReadNextPointNumber() {
  std::size_t end = t0_.size();
  for (std::u16string_view suffix : {u"ln", u"ci", u"ch"}) {
    const int at = StrPos0(suffix, t0_);
    if (at >= 3) end = static_cast<std::size_t>(at);
  }
  data_.w_IPNo = StrToIntZ(t0_.substr(3, end - 3));
}
