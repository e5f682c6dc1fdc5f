// The picture of the end markers that the package ships (app/end_marker_chart.h): each row
// names the item that the run draws on its line, and ruvodim-cli markers writes it.
#include "app/end_marker_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "app/end_marker_items.h"
#include "exchange/jg_data.h"
#include "preview/svg_look.h"
#include "preview/svg_preview.h"
#include "support/cli_capture.h"
#include "support/test_files.h"
#include "util/number_text.h"
#include "util/utf.h"

namespace {

struct Chart {
  Chart() { BuildEndMarkerChart(labels, drawing); }
  TJGdata labels;
  TJGdata drawing;
};

// One item's row: its texts from left to right, and what is drawn on its line (which lies
// within the height of its texts).
struct Row {
  double y = 0;  // the texts' base line
  double height = 0;
  std::vector<std::u16string> texts;
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntMark> marks;
};

bool Within(const Row& row, double y) { return y > row.y && y < row.y + row.height; }

// The rows whose first text is a place in the list ("1", "2", ...), top to bottom.
std::vector<Row> ItemRows(const Chart& chart) {
  std::map<double, std::vector<const TJwwEntText*>> by_line;
  for (int i = 0; i < chart.labels.EntTextN; ++i) by_line[chart.labels.EntText[i].y1].push_back(&chart.labels.EntText[i]);
  std::vector<Row> rows;
  for (auto line = by_line.rbegin(); line != by_line.rend(); ++line) {
    std::vector<const TJwwEntText*> texts = line->second;
    std::sort(texts.begin(), texts.end(), [](const TJwwEntText* a, const TJwwEntText* b) { return a->x1 < b->x1; });
    if (texts.front()->st != IntToText(static_cast<int>(rows.size()) + 1)) continue;
    Row row{line->first, texts.front()->mh, {}, {}, {}};
    for (const TJwwEntText* text : texts) row.texts.push_back(text->st);
    rows.push_back(row);
  }
  for (Row& row : rows) {
    for (int i = 0; i < chart.drawing.EntLineN; ++i) {
      const TJwwEntLine& line = chart.drawing.EntLine[i];
      if (Within(row, line.y1) && Within(row, line.y2)) row.lines.push_back(line);
    }
    for (int i = 0; i < chart.drawing.EntMarkN; ++i) {
      if (Within(row, chart.drawing.EntMark[i].py)) row.marks.push_back(chart.drawing.EntMark[i]);
    }
  }
  return rows;
}

}  // namespace

// Every item of the lists has its row, in the lists' order, with the dialog's text for it.
// Its line carries, at both ends and pointing outwards, the marker code the row names (the
// item's index) under the host's name for it; the line arrow, no marker, its two strokes at
// each end. So the two "△" are told apart, and "Ｏ" from "○".
TEST(EndMarkerChart, EachRowNamesWhatTheRunDrawsOnItsLine) {
  const Chart chart;
  const std::vector<Row> rows = ItemRows(chart);
  ASSERT_EQ(rows.size(), kEndMarkerItemTexts.size());
  int marks = 0;
  for (int item = 0; item < static_cast<int>(rows.size()); ++item) {
    const Row& row = rows[static_cast<std::size_t>(item)];
    const std::string where = "item " + std::to_string(item);
    ASSERT_EQ(row.texts.size(), 4u) << where;
    EXPECT_EQ(row.texts[1], kEndMarkerItemTexts[static_cast<std::size_t>(item)]) << where;
    const auto horizontal = std::count_if(row.lines.begin(), row.lines.end(),
                                          [](const TJwwEntLine& l) { return l.y1 == l.y2; });
    EXPECT_EQ(horizontal, 1) << where << ": the dimension line";
    marks += static_cast<int>(row.marks.size());
    if (item == 0) {
      EXPECT_EQ(row.texts[2], u"線 2 本");
      EXPECT_TRUE(row.marks.empty());
      EXPECT_EQ(row.lines.size(), 5u) << "the line arrow: the dimension line and two strokes at each end";
      continue;
    }
    EXPECT_EQ(row.texts[2], IntToText(item)) << where;
    EXPECT_EQ(row.texts[3], HostMarkerName(item)) << where;
    EXPECT_FALSE(HostMarkerName(item).empty()) << where;
    ASSERT_EQ(row.marks.size(), 2u) << where;
    const TJwwEntMark& start = row.marks[0].px < row.marks[1].px ? row.marks[0] : row.marks[1];
    const TJwwEntMark& end = row.marks[0].px < row.marks[1].px ? row.marks[1] : row.marks[0];
    EXPECT_EQ(start.cod, item) << where;
    EXPECT_EQ(end.cod, item) << where;
    EXPECT_EQ(std::fmod(start.ang + 360, 360), 180) << where;
    EXPECT_EQ(end.ang, 0) << where;
  }
  EXPECT_EQ(marks, chart.drawing.EntMarkN) << "a marker outside the rows";
  // What the readme says of the two triangles and the two circles.
  EXPECT_EQ(rows[1].texts[3], u"blancked arrow");
  EXPECT_EQ(rows[11].texts[3], u"unfilled arrow");
  EXPECT_EQ(rows[3].texts[3], u"blancked dot");
  EXPECT_EQ(rows[4].texts[3], u"dimension origin");
}

// ruvodim-cli markers writes the chart as the preview draws it: the labels grey, the lines
// and markers red, and no height line, as a chart has no height point.
TEST(EndMarkerChart, TheCommandLineWritesItsPicture) {
  const ScratchFolder dir("ruvodim_end_marker_chart_test");
  const std::u16string picture = (dir.path() / "end_markers.svg").u16string();
  const CliResult written = RunCli(RunMarkersCommand, {u"--svg", picture});
  EXPECT_EQ(written.exit_code, kExitOk);
  EXPECT_EQ(written.err, "");
  const Chart chart;
  const std::string svg = ReadBytes(dir.path() / "end_markers.svg");
  EXPECT_EQ(svg, PreviewSvg(chart.labels, chart.drawing));
  const XmlElement root = ReadSvg(svg);
  EXPECT_EQ(FindById(root, "height-line"), nullptr);
  EXPECT_EQ(FindById(root, "indicated-points"), nullptr);
  EXPECT_EQ(CountIn(FindById(root, "answer"), "markers", "path"), 2 * (static_cast<int>(kEndMarkerItemTexts.size()) - 1));
  EXPECT_EQ(CountIn(FindById(root, "selection"), "texts", "text"), chart.labels.EntTextN);

  for (const CliArgs& wrong : {CliArgs{}, CliArgs{u"--svg"}, CliArgs{picture}, CliArgs{u"--svg", picture, u"x"}}) {
    const CliResult refused = RunCli(RunMarkersCommand, wrong);
    EXPECT_EQ(refused.exit_code, kExitUsage);
    EXPECT_EQ(refused.err, kMarkersHelp.usage);
  }
  const CliResult nowhere = RunCli(RunMarkersCommand, {u"--svg", (dir.path() / "none" / "m.svg").u16string()});
  EXPECT_EQ(nowhere.exit_code, kExitPictureNotWritten);
}
