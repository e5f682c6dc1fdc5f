/*
 * Looks for a dialog change that would leave two measurement points, by counting again with
 * altered copies of the settings. KeepOpenForTooFewPoints tries the changes in a fixed order and
 * offers the first that works, while TooFewPointsText only reports the count. The overloads
 * without a tally take one and pass it on, so a caller that already has one saves a count.
 */
#include "app/too_few_points.h"

#include <string_view>

#include "app/settings_capture.h"
#include "dimension/run_points.h"
#include "util/number_text.h"

namespace {

// The items of the direction list that name a frame.
constexpr int kAlongAxisItem = 0;
constexpr int kAcrossAxisItem = 1;

constexpr std::u16string_view kMorePointKindsHint = u"「範囲選択時の取得する点」で計測する点を増やして下さい。";

std::u16string_view ItemName(FrameTurn turn) {
  return turn == FrameTurn::kAcrossAxis ? u"「軸角と直交」" : u"「軸角の方向」";
}

FrameTurn Other(FrameTurn turn) {
  return turn == FrameTurn::kAlongAxis ? FrameTurn::kAcrossAxis : FrameTurn::kAlongAxis;
}

// Takes the settings by value, so a trial never alters the caller's copy; WithEveryPointKind does
// the same.
DimSettings InFrame(DimSettings settings, FrameTurn turn) {
  settings.direction = turn == FrameTurn::kAcrossAxis ? kAcrossAxisItem : kAlongAxisItem;
  return settings;
}

DimSettings WithEveryPointKind(DimSettings settings) {
  settings.take_near_ends = settings.take_far_ends = settings.take_points = settings.take_centres =
      settings.take_arc_ends = true;
  return settings;
}

// A trial whose numbers are not finite counts as no help, however many points it keeps.
bool GivesTwo(const TJGdata& jg, const DimSettings& settings, PointSource source) {
  const PointTally tally = TallyPoints(jg, settings, source);
  return tally.finite && tally.kept >= 2;
}

// "取得できた計測点は1点です。"; when more points came than positions along the direction,
// that they all lie at one position.
std::u16string CountLine(const PointTally& tally, PointSource source) {
  std::u16string line = source == PointSource::kIndicatedPoints ? u"指示された計測点は" : u"取得できた計測点は";
  // With 3 points collected and 1 kept, the line gives 3 and says they share one position; with 1
  // and 1 it just gives 1.
  if (tally.collected > tally.kept) {
    line += IntToText(tally.collected) + u"点ですが、寸法の方向にはどれも同じ位置です。";
  } else {
    line += IntToText(tally.kept) + u"点です。";
  }
  return line;
}

std::u16string DirectionHint(FrameTurn other) {
  return u"「寸法の方向」を" + std::u16string(ItemName(other)) + u"に変えて下さい。";
}

}  // namespace

std::optional<KeptOpen> KeepOpenForTooFewPoints(const TJGdata& jg, const DialogValues& values, PointSource source) {
  return KeepOpenForTooFewPoints(jg, values, source, TallyPoints(jg, CaptureDimSettings(values), source));
}

// The tally must come from these same values and source, as both the message and the trials build
// on it.
std::optional<KeptOpen> KeepOpenForTooFewPoints(const TJGdata& jg, const DialogValues& values, PointSource source,
                                                const PointTally& tally) {
  if (!tally.finite || tally.kept >= 2) return std::nullopt;
  const DimSettings settings = CaptureDimSettings(values);
  // Taken from the tally, not from the setting, because the list's third item, automatic, names no
  // frame of its own.
  const FrameTurn other = Other(tally.turn);
  const bool from_selection = source == PointSource::kSelection;
  const std::u16string lead = CountLine(tally, source) + u"\n" + std::u16string(kTooFewPointsMessage) + u"\n";
  // The point boxes matter only for a range selection. The trial ticks all five, so it shows that
  // more kinds can help, not which one.
  if (from_selection && GivesTwo(jg, WithEveryPointKind(settings), source)) {
    return KeptOpen{ControlId::CheckBox5, lead + std::u16string(kMorePointKindsHint)};
  }
  if (GivesTwo(jg, InFrame(settings, other), source)) {
    return KeptOpen{ControlId::ComboBox6, lead + DirectionHint(other)};
  }
  // Reached only when neither change is enough alone; the message then asks for both, and the
  // focus goes to the point boxes.
  if (from_selection && GivesTwo(jg, InFrame(WithEveryPointKind(settings), other), source)) {
    return KeptOpen{ControlId::CheckBox5, lead + u"「範囲選択時の取得する点」で計測する点を増やし、" + DirectionHint(other)};
  }
  return std::nullopt;
}

std::u16string TooFewPointsText(const TJGdata& jg, const DialogValues& values, PointSource source) {
  return TooFewPointsText(TallyPoints(jg, CaptureDimSettings(values), source), source);
}

std::u16string TooFewPointsText(const PointTally& tally, PointSource source) {
  return CountLine(tally, source) + u"\n" + std::u16string(kTooFewPointsMessage);
}
