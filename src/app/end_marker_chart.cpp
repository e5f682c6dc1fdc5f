/*
 * Builds the end-marker chart in two halves that share the same row positions: the texts go into
 * one data object, the dimension lines and markers into another. The lines are written by the code
 * a run uses, collected in one DimOutput, turned into answer bytes and loaded again, so the second
 * object holds what a reader gets from them. WriteEndMarkerItemLine draws a single item and also
 * serves callers outside the chart.
 */
#include "app/end_marker_chart.h"

#include <array>
#include <cstddef>
#include <string>

#include "app/end_marker_items.h"
#include "dimension/dim_output.h"
#include "dimension/end_markers.h"
#include "exchange/jg_data.h"
#include "util/number_text.h"

namespace {

// The layout in paper millimetres at scale 1, y up: row k's texts stand on y = -k * pitch.
constexpr double kRowPitch = 10;
constexpr double kTextSize = 3.5;
constexpr double kTitleSize = 5;
constexpr double kNoteSize = 3;
constexpr double kPlaceX = 0;
constexpr double kItemX = 12;
constexpr double kLineStartX = 28;
constexpr double kLineEndX = 68;
constexpr double kCodeX = 76;
constexpr double kNameX = 92;
constexpr double kHeaderY = 12;
constexpr double kTitleY = 22;
// Twelve below the last row: with 12 items that row stands at -110, so the first note stands at
// -122.
constexpr double kFirstNoteY = -(kEndMarkerItems - 1) * kRowPitch - 12;
constexpr double kNotePitch = 6;
constexpr int kTextColour = 1;

// Indexed by the marker code itself; the empty slot 0 keeps code 1 at index 1.
constexpr std::array<std::u16string_view, kLastMarkerKind + 1> kHostMarkerNames = {
    u"",
    u"blancked arrow",
    u"blancked box",
    u"blancked dot",
    u"dimension origin",
    u"filled box",
    u"filled arrow",
    u"filled dot",
    u"integral symbol",
    u"open arrow",
    u"slash",
    u"unfilled arrow",
};

double RowY(int item) { return -item * kRowPitch; }

// Free-size texts, read from left to right.
class Labels {
 public:
  explicit Labels(TJGdata& jg) : jg_(jg) {}

  void Put(double x, double y, double size, std::u16string_view text) {
    // The size and colour are set before the text they apply to.
    jg_.A_Mjs(0, size, size, 0, kTextColour, 0);
    jg_.A_Text(0, x, y, 1, 0, text);
  }

 private:
  TJGdata& jg_;
};

void PutTexts(Labels& labels) {
  labels.Put(kPlaceX, kTitleY, kTitleSize, u"始点・終点（寸法線の端の形）の一覧");
  labels.Put(kPlaceX, kHeaderY, kTextSize, u"順番");
  labels.Put(kItemX, kHeaderY, kTextSize, u"表示");
  labels.Put(kLineStartX, kHeaderY, kTextSize, u"作図される形（両端）");
  labels.Put(kCodeX, kHeaderY, kTextSize, u"コード");
  labels.Put(kNameX, kHeaderY, kTextSize, u"Jw_cad での名前");
  for (int item = 0; item < kEndMarkerItems; ++item) {
    const double y = RowY(item);
    labels.Put(kPlaceX, y, kTextSize, IntToText(item + 1));
    labels.Put(kItemX, y, kTextSize, kEndMarkerItemTexts[static_cast<std::size_t>(item)]);
    // The line arrow is two strokes and no point marker, so it has neither a code nor a name to
    // show.
    if (item == kLineArrow) {
      labels.Put(kCodeX, y, kTextSize, u"線 2 本");
      labels.Put(kNameX, y, kTextSize, u"－");
    } else {
      labels.Put(kCodeX, y, kTextSize, IntToText(item));
      labels.Put(kNameX, y, kTextSize, HostMarkerName(item));
    }
  }
  labels.Put(kPlaceX, kFirstNoteY, kNoteSize, u"形は ruvodim のプレビューでの近似です。実際の形は Jw_cad が描きます。");
  labels.Put(kPlaceX, kFirstNoteY - kNotePitch, kNoteSize, u"名前は Jw_cad の外部変形のサンプルでの呼び名です。");
  labels.Put(kPlaceX, kFirstNoteY - 2 * kNotePitch, kNoteSize,
             u"大きさは端点倍率 1、線矢印は長さ 3・角度 15 のときのものです。");
}

void WriteMarkers(TJGdata& writer) {
  DimOutput output;
  for (int item = 0; item < kEndMarkerItems; ++item) {
    // Raised by half the text size to run through the middle of the row's texts: item 2 lies at
    // -20 + 1.75 = -18.25.
    WriteEndMarkerItemLine(output, item, kLineStartX, kLineEndX, RowY(item) + kTextSize / 2);
  }
  output.WriteTo(writer);
}

}  // namespace

void WriteEndMarkerItemLine(DimOutput& output, int item, double x1, double x2, double y) {
  DimSettings settings;
  settings.start_marker = item;
  settings.end_marker = item;
  const EndMarkers markers = PrepareEndMarkers(settings, 1, settings.reverse_overshoot);
  output.Line(x1, y, x2, y);
  WriteEndMarkers(output, markers, x1, y, x2, y, x2 - x1);
}

std::u16string_view HostMarkerName(int code) {
  if (code < 1 || code > kLastMarkerKind) return u"";
  return kHostMarkerNames[static_cast<std::size_t>(code)];
}

void BuildEndMarkerChart(TJGdata& labels, TJGdata& drawing) {
  // An indicated point left here would bring a height line into the chart.
  labels.IPoints.clear();
  Labels texts(labels);
  PutTexts(texts);

  TJGdata writer;
  writer.S_Init();
  WriteMarkers(writer);
  drawing.LoadBytes(writer.AnswerBytes());
}
