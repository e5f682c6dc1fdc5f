// The picture of a selection and its answer: what each kind of entity becomes, the view,
// texts, colours, markers, the height line and indicated points, and bad numbers.
#include "preview/svg_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "exchange/jg_data.h"
#include "preview/scene_builder.h"
#include "preview/svg_look.h"
#include "preview/view_frame.h"
#include "util/utf.h"

namespace {

// RUVODIM_TEST_DATA_DIR has to be defined by the build as a string literal.
const std::filesystem::path kDataDir = RUVODIM_TEST_DATA_DIR;

std::unique_ptr<TJGdata> LoadFile(const std::filesystem::path& path) {
  auto data = std::make_unique<TJGdata>();
  data->OpenTempFile(path.u16string());
  return data;
}

// The text has the same line format as the files, so small cases can be written out inside the
// test.
std::unique_ptr<TJGdata> LoadLines(std::u16string_view text) {
  auto data = std::make_unique<TJGdata>();
  data->LoadText(text);
  return data;
}

std::string Colour(std::u16string_view colour) { return Utf16ToUtf8(colour); }

// Stands for an empty selection or an empty answer. It is shared by the tests and const, so none
// of them can leave something in it for the next.
const TJGdata kNothing;

struct KindCount {
  const char* kind;
  const char* element;
  int count;
};

// How many children of each element name the groups must hold for every_kind.txt. "dimensions" has
// two rows because a dimension entity is drawn as a path for its lines and a text for its value.
const KindCount kEveryKind[] = {
    {"solids", "path", 7},  {"lines", "path", 3},  {"arcs", "path", 2},     {"circles", "path", 1},
    {"dimensions", "path", 1}, {"dimensions", "text", 1}, {"blocks", "path", 1}, {"markers", "path", 1},
    {"points", "circle", 2}, {"texts", "text", 1},
};

TEST(SvgPreview, EveryKindOfEntityIsDrawnInItsGroup) {
  const auto selection = LoadFile(kDataDir / "preview" / "every_kind.txt");
  const XmlElement svg = ReadSvg(PreviewSvg(*selection, kNothing));
  const XmlElement* drawn = FindById(svg, "selection");
  ASSERT_NE(drawn, nullptr);
  for (const KindCount& row : kEveryKind) {
    EXPECT_EQ(CountIn(drawn, row.kind, row.element), row.count) << row.kind << " " << row.element;
  }
  // Compared after parsing, so this also shows that Japanese text comes through as intact UTF-8.
  EXPECT_EQ(KindGroup(drawn, "texts")->children[0].text, "平面図 A");
  EXPECT_EQ(KindGroup(drawn, "dimensions")->children[1].text, "100");
  // Solids are filled, except the band of two points, drawn as a wide stroke.
  const XmlElement* solids = KindGroup(drawn, "solids");
  EXPECT_EQ(AttributeOf(solids->children[0], "fill"), "");
  EXPECT_NE(AttributeOf(solids->children[0], "stroke-width"), "");
  for (std::size_t i = 1; i < solids->children.size(); ++i) EXPECT_NE(AttributeOf(solids->children[i], "fill"), "");
  // The answer group is written even when the answer is empty, so a reader can look it up without
  // first asking whether there is an answer.
  ASSERT_NE(FindById(svg, "answer"), nullptr);
  EXPECT_TRUE(FindById(svg, "answer")->children.empty());
}

TEST(SvgPreview, TheViewFitsTheDrawingWithAMarginAndYUp) {
  // The four sides of a 100 by 50 rectangle. The margin of 5 on each side is a twentieth of the
  // longer side, which makes the view 110 by 60.
  const auto selection = LoadLines(u"0 0 100 0\n100 0 100 50\n100 50 0 50\n0 50 0 0\n");
  const XmlElement svg = ReadSvg(PreviewSvg(*selection, kNothing));
  EXPECT_EQ(AttributeOf(svg, "viewBox"), "0 0 110 60");
  EXPECT_EQ(AttributeOf(svg, "width"), "1200");
  // The longer side gets 1200 pixels and the other follows in proportion: 60 * 1200 / 110 = 654.5,
  // rounded to 655.
  EXPECT_EQ(AttributeOf(svg, "height"), "655");
  const XmlElement* lines = KindGroup(FindById(svg, "selection"), "lines");
  ASSERT_NE(lines, nullptr);
  // (0, 0) to (100, 0) is the bottom edge: 5 units in from the left, 5 up from the bottom.
  EXPECT_EQ(Numbers(AttributeOf(lines->children[0], "d")), (std::vector<double>{5, 55, 105, 55}));
  EXPECT_EQ(Numbers(AttributeOf(lines->children[1], "d")), (std::vector<double>{105, 55, 105, 5}));
}

// An extent and a scale going in, and the expected frame coming out in drawing units. Since y
// points up in the drawing, top is the frame's largest y.
struct FrameCase {
  bool empty;
  double min_x, min_y, max_x, max_y, scale;
  double left, top, width, height;
};

// In the second row both sides, 50 and 100, are below 10 mm at 1:100, which is 1000 units. Each is
// raised to 1000 and a tenth is added for the margins, giving 1100. The frame stays centred on
// (25, 50), so left is 25 - 550 = -525 and top is 50 + 550 = 600.
const FrameCase kFrameCases[] = {
    {false, 0, 0, 100, 50, 1, -5, 55, 110, 60},
    {false, 0, 0, 50, 100, 100, -525, 600, 1100, 1100},       // smaller than 10 mm at 1:100
    {true, 0, 0, 0, 0, 1, -5.5, 5.5, 11, 11},                  // nothing: 10 mm round the origin
    {false, 100, 200, 100, 200, 50, -175, 475, 550, 550},     // one point
    {false, 0, 0, 1e-9, 0, 1e-5, -0.55, 0.55, 1.1, 1.1},      // never below one unit
    {false, 0, 0, 1, 1, 1e300, -5.5e9, 5.5e9, 1.1e10, 1.1e10},  // nor above the limit
};

TEST(ViewFrame, ExtentWithMarginNeverSmallerThanTenMillimetres) {
  for (const FrameCase& c : kFrameCases) {
    SceneExtent extent;
    // Without an Add the extent stays empty, which is a different case from an extent holding the
    // single point (0, 0).
    if (!c.empty) {
      extent.Add({c.min_x, c.min_y});
      extent.Add({c.max_x, c.max_y});
    }
    const ViewFrame frame = FrameFor(extent, c.scale);
    SCOPED_TRACE(c.width);
    // The tolerance grows with the frame. In the last row the true left edge is 0.5 - 5.5e9, half
    // a unit off the value in the table, and the allowance there is 11 units.
    EXPECT_NEAR(frame.left, c.left, 1e-9 * c.width);
    EXPECT_NEAR(frame.top, c.top, 1e-9 * c.width);
    EXPECT_NEAR(frame.width, c.width, 1e-9 * c.width);
    EXPECT_NEAR(frame.height, c.height, 1e-9 * c.width);
    EXPECT_EQ(std::max(frame.pixel_width, frame.pixel_height), kLongSidePixels);
  }
}

// With nothing to fit, the view falls back to 10 mm at 1:1 plus margins, 11 by 11. It is square,
// so both pixel sides take the full 1200. The two layer groups remain, but no group for indicated
// points is written.
TEST(SvgPreview, NothingToDrawStillGivesAValidDocument) {
  const XmlElement svg = ReadSvg(PreviewSvg(kNothing, kNothing));
  EXPECT_EQ(AttributeOf(svg, "viewBox"), "0 0 11 11");
  EXPECT_EQ(AttributeOf(svg, "width"), "1200");
  EXPECT_EQ(AttributeOf(svg, "height"), "1200");
  EXPECT_TRUE(FindById(svg, "selection")->children.empty());
  EXPECT_TRUE(FindById(svg, "answer")->children.empty());
  EXPECT_EQ(FindById(svg, "indicated-points"), nullptr);
}

TEST(SvgPreview, TextsAreEscapedAndKeepNoCharacterXmlForbids) {
  TJGdata selection;
  // The text mixes markup characters, a control character, a lone high and a lone low surrogate, a
  // valid surrogate pair, the noncharacter U+FFFF and a blank at the end.
  selection.A_Text(0, 0, 0, 1, 0, u"<a & \"b\">\u0001\xD842x\xDFB7 \xD842\xDFB7\uFFFF ");
  const std::string document = PreviewSvg(selection, kNothing);
  const XmlElement svg = ReadSvg(document);
  const XmlElement* texts = KindGroup(FindById(svg, "selection"), "texts");
  ASSERT_NE(texts, nullptr);
  // U+0001 and the lone high surrogate after it come back as one U+FFFD (EF BF BD). The lone low
  // surrogate and U+FFFF give one each, while the valid pair becomes the single character F0 A0 AE
  // B7. The markup characters read back as they were because the checker resolves the references.
  EXPECT_EQ(texts->children[0].text, "<a & \"b\">\xEF\xBF\xBDx\xEF\xBF\xBD \xF0\xA0\xAE\xB7\xEF\xBF\xBD ");
  // Without this attribute a renderer may collapse or trim blanks, and the one at the end of the
  // text would be lost.
  EXPECT_EQ(AttributeOf(texts->children[0], "xml:space"), "preserve");
}

// The golden answers of the dimension run, read back as the host reads them.
struct AnswerCase {
  const char* answer;
  int lines, markers, texts, dimension_lines, dimension_texts;
};

// Both answers belong to the same selection. The first holds separate lines, markers and texts,
// the second dimension entities, so each leaves the other's groups at zero.
const AnswerCase kAnswerCases[] = {
    {"points_markers_circle_and_triangle.txt", 5, 4, 2, 0, 0},
    {"points_dimension_entities.txt", 11, 0, 0, 2, 2},
};

TEST(SvgPreview, TheAnswerIsDrawnOnTopInTheAnswerColour) {
  const auto selection = LoadFile(kDataDir / "dimension" / "three_points.txt");
  for (const AnswerCase& c : kAnswerCases) {
    SCOPED_TRACE(c.answer);
    const auto answer = LoadFile(kDataDir / "dimension" / "answers" / c.answer);
    const XmlElement svg = ReadSvg(PreviewSvg(*selection, *answer));
    const XmlElement* drawn = FindById(svg, "answer");
    ASSERT_NE(drawn, nullptr);
    // SVG paints in document order, so the answer has to be the last child to lie over the
    // selection.
    EXPECT_EQ(&svg.children.back(), drawn);
    EXPECT_EQ(AttributeOf(*drawn, "stroke"), Colour(kAnswerColour));
    EXPECT_EQ(AttributeOf(*FindById(svg, "selection"), "stroke"), Colour(kSelectionColour));
    EXPECT_EQ(CountIn(drawn, "lines", "path"), c.lines);
    EXPECT_EQ(CountIn(drawn, "markers", "path"), c.markers);
    EXPECT_EQ(CountIn(drawn, "texts", "text"), c.texts);
    EXPECT_EQ(CountIn(drawn, "dimensions", "path"), c.dimension_lines);
    EXPECT_EQ(CountIn(drawn, "dimensions", "text"), c.dimension_texts);
    std::vector<const XmlElement*> inside;
    // The predicate accepts everything, so this gathers the elements at all depths and not just
    // the groups.
    CollectElements(*drawn, [](const XmlElement&) { return true; }, inside);
    for (const XmlElement* e : inside) {
      for (const char* paint : {"stroke", "fill"}) {
        const std::string value = AttributeOf(*e, paint);
        // An element may name no paint and inherit the group's, switch it off with "none", or
        // repeat the answer colour. Any other value would make part of the answer look like
        // something else.
        EXPECT_TRUE(value.empty() || value == "none" || value == Colour(kAnswerColour)) << e->name << " " << value;
      }
    }
  }
}

TEST(SvgPreview, FilledMarkersTakeTheStrokeColour) {
  // Apart from their x, the five markers differ only in the last number. Those with 5, -7 and 6
  // are filled with the stroke colour; those with 1 and 4 carry no fill of their own.
  const auto selection = LoadLines(u"pt 0 0 1 0 5\npt 10 0 1 0 1\npt 20 0 1 0 -7\npt 30 0 1 0 4\npt 40 0 1 0 6\n");
  const XmlElement svg = ReadSvg(PreviewSvg(*selection, kNothing));
  const XmlElement* markers = KindGroup(FindById(svg, "selection"), "markers");
  ASSERT_NE(markers, nullptr);
  ASSERT_EQ(markers->children.size(), 5u);
  const std::string ink = Colour(kSelectionColour);
  const std::string fills[] = {ink, "", ink, "", ink};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(AttributeOf(markers->children[i], "fill"), fills[i]) << i;
}

// Numbers of a text's transform: matrix(a b c d e f).
std::vector<double> TextMatrix(const XmlElement& text) { return Numbers(AttributeOf(text, "transform")); }

TEST(SvgPreview, TextsTakeSizeFromTheirTypeAndScaleFromTheirLayerGroup) {
  const auto selection = LoadFile(kDataDir / "preview" / "text_sizes.txt");
  // The answer names text type 4 on layer group 1 but carries no sizes: the selection's count.
  const auto answer = LoadLines(u"lg1\ncn4\ncs 0 0 1 0 \"12\n");
  const XmlElement svg = ReadSvg(PreviewSvg(*selection, *answer));
  // The scene and its frame are built a second time so that the expected positions can be computed
  // with frame.X and frame.Y instead of being written out as numbers.
  const Scene scene = BuildScene(*selection, *answer);
  const ViewFrame frame = FrameFor(scene.extent, scene.current_scale);
  const XmlElement* texts = KindGroup(FindById(svg, "selection"), "texts");
  ASSERT_NE(texts, nullptr);
  ASSERT_EQ(texts->children.size(), 2u);

  // Type 3 (3 by 3 mm, spacing 0.5) at 1:50, upwards: 150 high; "AB漢" is 350 long with
  // its spacing, 300 without, so 50 / 3 after each character.
  const XmlElement& typed = texts->children[0];
  EXPECT_EQ(AttributeOf(typed, "font-size"), "150");
  EXPECT_NEAR(Numbers(AttributeOf(typed, "letter-spacing"))[0], 50.0 / 3, 1e-9);
  const std::vector<double> up = TextMatrix(typed);
  ASSERT_EQ(up.size(), 6u);
  // The first two numbers say where the text's own x axis points. (0, -1) is upwards on the page,
  // because y grows downwards in SVG.
  EXPECT_EQ((std::vector<double>{up[0], up[1], up[2], up[3]}), (std::vector<double>{0, -1, 1, 0}));
  EXPECT_DOUBLE_EQ(up[4], frame.X(100));
  EXPECT_DOUBLE_EQ(up[5], frame.Y(200));

  // Free size 4 wide, 2 high, spacing 1 at 1:1: twice as wide as high; spacing 0.5 after each
  // half-width character, which is 0.25 before the width scale.
  const XmlElement& free = texts->children[1];
  EXPECT_EQ(AttributeOf(free, "font-size"), "2");
  EXPECT_EQ(AttributeOf(free, "letter-spacing"), "0.25");
  const std::vector<double> along = TextMatrix(free);
  ASSERT_EQ(along.size(), 6u);
  // Only the x axis is stretched, by 2. Letter spacing is stretched with it, so 0.25 in the
  // attribute shows as 0.5 in the drawing.
  EXPECT_EQ((std::vector<double>{along[0], along[1], along[2], along[3]}), (std::vector<double>{2, 0, 0, 1}));

  const XmlElement* answer_texts = KindGroup(FindById(svg, "answer"), "texts");
  ASSERT_NE(answer_texts, nullptr);
  // The size can only have come from the selection's text types, as the answer's lines define
  // none.
  EXPECT_EQ(AttributeOf(answer_texts->children[0], "font-size"), "200");
}

TEST(SvgPreview, TheHeightLineCrossesTheViewThroughIndicatedPointOneAtTheAxisAngle) {
  const auto selection = LoadFile(kDataDir / "preview" / "height_line_axis30.txt");
  const XmlElement svg = ReadSvg(PreviewSvg(*selection, kNothing));
  const std::vector<double> box = Numbers(AttributeOf(svg, "viewBox"));
  const XmlElement* line = FindById(svg, "height-line");
  ASSERT_NE(line, nullptr);
  const double x1 = std::stod(AttributeOf(*line, "x1")), y1 = std::stod(AttributeOf(*line, "y1"));
  const double x2 = std::stod(AttributeOf(*line, "x2")), y2 = std::stod(AttributeOf(*line, "y2"));
  // The viewBox starts at 0 0, so its borders are x = 0, x = box[2], y = 0 and y = box[3]. A line
  // that stopped short of the view's edge would fail here.
  const auto on_border = [&](double x, double y) {
    return std::fabs(x) < 1e-9 || std::fabs(x - box[2]) < 1e-9 || std::fabs(y) < 1e-9 || std::fabs(y - box[3]) < 1e-9;
  };
  EXPECT_TRUE(on_border(x1, y1));
  EXPECT_TRUE(on_border(x2, y2));
  // y grows downwards in the view: the drawing's 30 degrees is a slope of -tan 30 there.
  EXPECT_NEAR((y2 - y1) / (x2 - x1), -std::tan(30 * std::acos(-1.0) / 180), 1e-9);
  const XmlElement* points = FindById(svg, "indicated-points");
  ASSERT_NE(points, nullptr);
  const double px = std::stod(AttributeOf(points->children[0], "cx"));
  const double py = std::stod(AttributeOf(points->children[0], "cy"));
  // The cross product of the line's direction and the vector from its start to the ring's centre
  // is zero when the centre lies on the line. It multiplies two lengths, so its rounding error is
  // larger and the tolerance is wider than for the slope.
  EXPECT_NEAR((x2 - x1) * (py - y1) - (y2 - y1) * (px - x1), 0, 1e-6);
}

TEST(SvgPreview, IndicatedPointsAreRingedAndNumbered) {
  const auto selection = LoadFile(kDataDir / "preview" / "height_line_axis30.txt");
  const XmlElement svg = ReadSvg(PreviewSvg(*selection, kNothing));
  const XmlElement* points = FindById(svg, "indicated-points");
  ASSERT_NE(points, nullptr);
  // Three points, each written as a ring followed by its label, so ring k is child 2k and its
  // label is child 2k + 1.
  ASSERT_EQ(points->children.size(), 6u);
  // Points 3 and 4 are not indicated in this file. They leave no gap among the children, and the
  // fifth point still keeps its own number.
  const char* labels[] = {"1", "2", "5"};
  const std::vector<double> box = Numbers(AttributeOf(svg, "viewBox"));
  for (std::size_t k = 0; k < 3; ++k) {
    const XmlElement& ring = points->children[2 * k];
    EXPECT_EQ(ring.name, "circle");
    EXPECT_EQ(points->children[2 * k + 1].text, labels[k]);
    // Point 5 is the top right corner of the drawing, 5 units in from the view's corner.
    if (k == 2) {
      EXPECT_DOUBLE_EQ(std::stod(AttributeOf(ring, "cx")), box[2] - 5);
      EXPECT_DOUBLE_EQ(std::stod(AttributeOf(ring, "cy")), 5);
    }
  }
}

TEST(SvgPreview, WhatIsNotFiniteOrAbsurdlyFarIsLeftOut) {
  auto selection = LoadFile(kDataDir / "preview" / "absurd_numbers.txt");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Each call puts a NaN or an infinity in a different place: a coordinate, a radius, an angle or
  // a direction. One bad number is enough to drop the whole entity.
  selection->A_Line(nan, 0, 1, 1);
  selection->A_Line(0, 0, inf, 1);
  selection->A_Circle(0, 0, inf);
  selection->A_Arc(0, 0, 5, nan, 90, 1, 0);
  selection->A_Arc(0, 0, 5, 0, 90, 1, nan);
  selection->A_Mark(0, 0, 1, nan, 1);
  selection->A_Text(0, nan, 0, 1, 0, u"x");
  selection->A_Text(0, 0, 0, inf, 0, u"x");
  selection->A_Solid4(0, 0, 1, 0, 1, nan, 0, 1);
  // The same data serves as selection and as answer, so both layers must filter alike.
  const XmlElement svg = ReadSvg(PreviewSvg(*selection, *selection));
  for (const char* id : {"selection", "answer"}) {
    const XmlElement* drawn = FindById(svg, id);
    ASSERT_NE(drawn, nullptr);
    // A kind whose entities were all dropped leaves no empty group behind; just the lines group
    // with its one good line remains.
    ASSERT_EQ(drawn->children.size(), 1u) << id;
    EXPECT_EQ(CountIn(drawn, "lines", "path"), 1);
  }
  // The view is that of a 100 by 50 drawing, so the dropped entities did not stretch it either.
  EXPECT_EQ(AttributeOf(svg, "viewBox"), "0 0 110 60");
  EXPECT_EQ(FindById(svg, "height-line"), nullptr);
  EXPECT_EQ(FindById(svg, "indicated-points"), nullptr);
}

}  // namespace

namespace {

// A random exchange file: every kind of line, numbers from the ordinary to the absurd, texts
// with markup, control characters and surrogates, whole or lone.
std::u16string RandomExchangeLines(std::mt19937& random) {
  // The empty keyword gives a line made of numbers alone.
  static const char16_t* const kKeywords[] = {
      u"", u"ci", u"pt", u"sl", u"sc", u"se", u"so", u"sg", u"BL", u"ch", u"cs", u"msg", u"pl", u"#", u"hk",
      u"hp1", u"hp7", u"lg1", u"lgF", u"cn0", u"cn4", u"hs", u"hch", u"z2"};
  static const char16_t* const kNumbers[] = {u"0", u"1", u"-1", u"2.5", u"90", u"360", u"-7", u"11", u"1e10",
                                             u"1e11", u"1e300", u"-1e300", u"1e-300", u"3600", u"abc"};
  static const char16_t* const kTexts[] = {u"\"3600", u"\"<&>'", u"\"\x0001\xD842", u"\"\xDFB7\xD842\xDFB7",
                                           u"\"\uFFFF\uFFFE", u"\" ", u"\"平面 図"};
  // The standard fixes the output of mt19937 but not that of its distributions. Taking the
  // remainder therefore gives the same files on every platform, so a failing round can be repeated
  // anywhere.
  const auto pick = [&](auto& table) { return table[random() % std::size(table)]; };
  std::u16string text;
  // From 0 to 39 lines, so empty files occur as well.
  const int lines = static_cast<int>(random() % 40);
  for (int line = 0; line < lines; ++line) {
    text += pick(kKeywords);
    // The count, 0 to 17, is drawn without regard to the keyword, so lines come with too few or
    // too many numbers for their kind.
    const int numbers = static_cast<int>(random() % 18);
    for (int i = 0; i < numbers; ++i) {
      text += u' ';
      text += pick(kNumbers);
    }
    if (random() % 4 == 0) {
      text += u' ';
      text += pick(kTexts);
    }
    text += u'\n';
  }
  return text;
}

TEST(SvgPreview, RandomSelectionsAndAnswersGiveWellFormedBoundedDocuments) {
  // The seed is fixed and one generator runs through all rounds. Adding or removing a draw changes
  // the files of the rounds after it.
  std::mt19937 random(20240611);
  for (int round = 0; round < 300; ++round) {
    const auto selection = LoadLines(RandomExchangeLines(random));
    const auto answer = LoadLines(RandomExchangeLines(random));
    const std::string document = PreviewSvg(*selection, *answer);
    std::string error;
    // Parsed directly and not through ReadSvg, so that a failure can print the whole document next
    // to the error.
    const std::optional<XmlElement> svg = ParseXmlDocument(document, error);
    ASSERT_TRUE(svg) << error << "\n" << document;
    const std::vector<double> box = Numbers(AttributeOf(*svg, "viewBox"));
    ASSERT_EQ(box.size(), 4u);
    EXPECT_GE(box[2], 1);
    // A drawing within the limit on both sides of the origin spans at most twice the limit, and
    // the margins add a tenth: 2.2 times. The 1 leaves room for rounding.
    EXPECT_LE(box[2], 2.2 * kDrawingLimit + 1);
    EXPECT_GE(box[3], 1);
    EXPECT_LE(box[3], 2.2 * kDrawingLimit + 1);
    EXPECT_EQ(document.find("NAN"), std::string::npos);
    EXPECT_EQ(document.find("INF"), std::string::npos);
  }
}

}  // namespace
