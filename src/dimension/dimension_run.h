// The parallel dimension run: from the exchange data and the dialog's settings to a stack of
// baseline dimensions in the output buffer. It shows progress through a status sink and
// knows nothing of any window.
#pragma once

#include <string>
#include <string_view>

class TJGdata;
class DimOutput;
struct MeasuredPoints;

// Every value the run reads from the dialog, captured once at its start. Distances are
// still in paper millimetres here; the run scales them by the current layer group.
// Indices the dialog cannot hold still give a run: an end-marker kind outside 0 .. 11 is
// the line arrow, a text type outside 1 .. 10 the host's current one, a narrow-gap choice
// outside 0 .. 2 draws nothing at the ends of narrow lines, a direction outside 0 .. 2
// follows the axis angle.
struct DimSettings {
  int start_marker = 0;      // ComboBox1: end-marker kind 0 .. 11 at the start of each line
  int end_marker = 0;        // ComboBox2: kind at the far end
  double marker_scale = 1;   // Edit1
  double arrow_length = 3;   // Edit7, paper mm
  double arrow_angle = 15;   // Edit8, degrees
  int text_type = 0;         // ComboBox3: 0 the host's current type, 1 .. 10 type No1 .. No10
  std::u16string prefix;     // Edit2, empty when it holds only blanks
  std::u16string suffix;     // Edit3, likewise
  int decimals = 3;          // ComboBox4: 0 .. 8 decimals
  int rounding = 2;          // ComboBox5: 0 cut, 1 up, 2 half up
  int zero_display = 0;      // RadioGroup1: 0 trailing zeros removed, 1 kept
  int unit = 0;              // RadioGroup2: 0 mm, 1 m
  bool comma = false;        // CheckBox1
  bool add_unit = false;     // CheckBox2
  bool full_width = false;   // CheckBox3
  bool dim_entity = false;   // CheckBox4
  double text_distance = 0.5;      // Edit4, paper mm
  double clearance = 2;            // Edit5, paper mm
  double overshoot = 2;            // Edit6, paper mm
  double reverse_overshoot = 2;    // Edit9, paper mm
  double line_pitch = 5;           // Edit10, paper mm
  int narrow_gap = 0;        // RadioGroup3: 0 outside arrows, 1 slash, 2 dot
  bool take_near_ends = false;     // CheckBox5
  bool take_far_ends = false;      // CheckBox6
  bool take_points = false;        // CheckBox7
  bool take_centres = false;       // CheckBox8
  bool take_arc_ends = false;      // CheckBox9
  int direction = 0;         // ComboBox6: 0 the axis angle, 1 across it (axis + 90), 2 automatic
};

// Where the measurement points come from.
enum class PointSource {
  kSelection,         // the selected entities, as the check boxes choose
  kIndicatedPoints,   // indicated points 2, 3, ... (the command-line argument "1")
};

// Receives the run's progress texts; a dialog shows each at once.
class DimStatusSink {
 public:
  virtual ~DimStatusSink() = default;
  virtual void ShowStatus(std::u16string_view text) = 0;
};

// For runs that nobody watches: the preview's, OK's count of the points, the command line's.
class SilentStatus final : public DimStatusSink {
 public:
  void ShowStatus(std::u16string_view) override {}
};

enum class DimRunOutcome {
  kDrawn,         // the dimensions are in the output buffer, ready to be saved
  kTooFewPoints,  // fewer than two points: nothing written, nothing to save
  kTooLarge,      // a number to draw is not finite (it overflowed): nothing written, nothing to save
};

// The message shown when the run ends with kTooFewPoints.
inline constexpr std::u16string_view kTooFewPointsMessage = u"寸法線を作図するには計測点が２つ以上必要です。";
// The message shown when the run ends with kTooLarge.
inline constexpr std::u16string_view kTooLargeMessage =
    u"数値が大きすぎるため寸法線を作図できません。図寸の値、縮尺、図形の位置を確かめて下さい。";

// Writes the whole stack into jg's output buffer (it does not save it): the host's current
// attributes, the extension lines, each dimension line with its value text (or as one
// dimension entity) and its two end markers, and the host's text type back; the dimensions
// lie along the direction that settings.direction picks (run_points.h). Shows the
// status texts "点データの取得中です", "取得した点データの並替え処理中です",
// "取得した点の数のチェック中です" and, when there are two points or more, "処理中です".
// With fewer than two points nothing is written. Nor is anything when a number the run
// would draw is not finite: a distance or marker size times the scale, a measured point
// carried into the current layer group, a position or length of the stack; such a run
// ends with kTooLarge rather than leave dimensions out. A layer-group scale that is 0,
// negative or not finite counts as 1. Never fails, whatever the data and settings.
// It is LayOutDimensions, then, when drawn, WriteDimensions.
DimRunOutcome RunDimension(TJGdata& jg, const DimSettings& settings, PointSource source, DimStatusSink& status);

// The run up to its writing: lays the stack out into `stack` (emptied first) and writes
// nothing anywhere, with the same status texts and outcome as RunDimension. kDrawn: the
// stack is whole and every number in it finite. The points in `measured` are used again
// when they were measured for the same point settings (run_points.h PointSettings);
// otherwise they are measured anew into it. jg is only read, so the preview can run this
// on a thread of its own while nothing writes jg.
DimRunOutcome LayOutDimensions(const TJGdata& jg, const DimSettings& settings, PointSource source,
                               DimStatusSink& status, MeasuredPoints& measured, DimOutput& stack);

// Writes a stack that LayOutDimensions laid out (kDrawn) into jg's output buffer: the host's
// current attributes, the stack, then the host's text type back.
void WriteDimensions(TJGdata& jg, const DimOutput& stack);
