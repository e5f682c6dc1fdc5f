/*
 * Turns a scene in drawing units into GDI+ calls on a pane. Layer paints group by group, shapes
 * first, then dots, then texts, so a group's texts end up over its own lines. Points go through
 * the view's PixelX and PixelY and are dropped or cut when they lie far outside the area. Text and
 * IndicatedPoints set the transform of the shared Graphics and reset it to the identity, so a
 * transform the caller had set does not survive them. The painter keeps references to the
 * graphics, view, sizes and font, which must outlive it.
 */
#include "app/win32/scene_painter.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32_text.h"
#include "preview/svg_preview.h"
#include "util/number_text.h"
#include "util/strings.h"

namespace {

// Points this far outside the area, in pixels, are still handed to GDI+ as they are; a
// segment beyond is cut to it first (a view zoomed far in gives coordinates GDI+'s floats
// cannot hold). A fill or circle beyond it is left out.
constexpr double kReach = 20000;
// A text smaller than this many pixels cannot be read and is not drawn.
constexpr double kSmallestTextPixels = 2;
constexpr double kLargestTextPixels = 20000;
constexpr double kPi = 3.14159265358979323846;

// "#rrggbb" as a colour.
Gdiplus::Color FromHex(std::u16string_view hex) {
  auto digit = [](char16_t c) -> int {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return 0;
  };
  // Two digits from `at` on, or 0 when the string ends before them; a character that is no hex
  // digit counts as 0. In "#8a8a8a", at = 1 reads "8a": 8 * 16 + 10 = 138.
  auto component = [&](std::size_t at) {
    return static_cast<BYTE>(hex.size() > at + 1 ? digit(hex[at]) * 16 + digit(hex[at + 1]) : 0);
  };
  return Gdiplus::Color(255, component(1), component(3), component(5));
}

// A NaN coordinate fails these comparisons and so counts as out of reach. In an area 800 pixels
// wide x may run from -20000 to 20800.
bool WithinReach(double x, double y, float width, float height) {
  return x >= -kReach && y >= -kReach && x <= width + kReach && y <= height + kReach;
}

Gdiplus::PointF Float(double x, double y) { return Gdiplus::PointF(static_cast<float>(x), static_cast<float>(y)); }

// The characters of a text one by one, a surrogate pair as one.
std::vector<std::u16string_view> Characters(std::u16string_view text) {
  // The views point into the caller's text, which must stay alive as long as they are used.
  std::vector<std::u16string_view> characters;
  for (std::size_t i = 0; i < text.size();) {
    // A surrogate without its partner stands as a character of its own, so i moves on in every
    // pass.
    const std::size_t size =
        SurrogateKindOf(text[i]) == 1 && i + 1 < text.size() && SurrogateKindOf(text[i + 1]) == 2 ? 2 : 1;
    characters.push_back(text.substr(i, size));
    i += size;
  }
  return characters;
}

}  // namespace

LayerColours SelectionColours() {
  return {FromHex(kSelectionColour), FromHex(u"#8a8a8a"), FromHex(u"#dedede")};
}

LayerColours AnswerColours() { return {FromHex(kAnswerColour), FromHex(kAnswerColour), FromHex(u"#f2b8b4")}; }

LayerColours OutOfDateAnswerColours() { return {FromHex(u"#c4a9a7"), FromHex(u"#c4a9a7"), FromHex(u"#ece2e1")}; }

PictureFont::PictureFont() {
  // The first family GDI+ finds installed is taken, so the list is in order of preference.
  for (const wchar_t* name : {L"MS Gothic", L"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF", L"IPAGothic", L"IPA Gothic",
                              L"Noto Sans CJK JP", L"Meiryo"}) {
    auto family = std::make_unique<Gdiplus::FontFamily>(name);
    if (family->GetLastStatus() == Gdiplus::Ok && family->IsAvailable()) {
      family_ = std::move(family);
      break;
    }
  }
  // The generic family belongs to GDI+, so family_ gets a clone that it may delete.
  if (family_ == nullptr) family_.reset(Gdiplus::FontFamily::GenericSansSerif()->Clone());
  font_ = std::make_unique<Gdiplus::Font>(family_.get(), kEmPixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  // Ascent and em height come in the font's design units: an ascent of 220 in an em of 256 gives
  // 100 * 220 / 256, about 85.9 pixels. With an em height of 0 the default ascent stays.
  const UINT16 em = family_->GetEmHeight(Gdiplus::FontStyleRegular);
  if (em > 0) ascent_ = kEmPixels * family_->GetCellAscent(Gdiplus::FontStyleRegular) / em;
}

PictureFont::~PictureFont() = default;

ScenePainter::ScenePainter(Gdiplus::Graphics& graphics, const PaneView& view, float width, float height,
                           const PictureSizes& sizes, const PictureFont& font)
    : graphics_(graphics), view_(view), width_(width), height_(height), sizes_(sizes), font_(font) {}

// The result is already narrowed to float; Dots, Text and IndicatedPoints test it with WithinReach
// before they draw. Shapes stays in doubles, as it may have to cut segments first.
Gdiplus::PointF ScenePainter::At(ScenePoint p) const {
  return Float(view_.PixelX(p.x, width_), view_.PixelY(p.y, height_));
}

void ScenePainter::Layer(const SceneLayer& layer, const LayerColours& colours, float stroke) {
  for (const SceneGroup& group : layer.groups) {
    Shapes(group, colours, stroke);
    Dots(group, colours);
    Texts(group, colours);
  }
}

// The outlines of a group as one path drawn with one pen; fills first, each shape its own.
void ScenePainter::Shapes(const SceneGroup& group, const LayerColours& colours, float stroke) {
  if (group.shapes.empty()) return;
  // Both paths gather outlines over the whole group and are drawn after the loop, so no fill can
  // cover a line of the same group.
  Gdiplus::GraphicsPath strokes;
  Gdiplus::GraphicsPath bands;
  const Gdiplus::SolidBrush solid(colours.solid);
  const Gdiplus::SolidBrush ink(colours.stroke);
  for (const SceneShape& shape : group.shapes) {
    Gdiplus::GraphicsPath& path = shape.wide ? bands : strokes;
    Gdiplus::GraphicsPath fill;
    // A fill needs all outlines of its shape whole. As soon as one is cut or left out this turns
    // false and the shape keeps just its lines, since a partial path would colour the wrong area.
    // The outlines share one path, whose default alternate mode leaves an outline inside another
    // as a hole.
    bool fill_whole = shape.fill != SceneFill::kNone;
    for (const SceneOutline& outline : shape.outlines) {
      if (outline.points.empty()) continue;
      if (outline.radius > 0) {
        // Drawing units to pixels: a radius of 50 at 0.5 units per pixel is 100 pixels.
        const double r = outline.radius / view_.units_per_pixel;
        const double cx = view_.PixelX(outline.points[0].x, width_), cy = view_.PixelY(outline.points[0].y, height_);
        // Two opposite corners stand for the whole bounding box. A circle reaching past the limit
        // is left out, not cut.
        if (!WithinReach(cx - r, cy - r, width_, height_) || !WithinReach(cx + r, cy + r, width_, height_)) {
          fill_whole = false;
          continue;
        }
        const Gdiplus::RectF box(static_cast<float>(cx - r), static_cast<float>(cy - r), static_cast<float>(2 * r),
                                 static_cast<float>(2 * r));
        path.StartFigure();
        path.AddEllipse(box);
        fill.StartFigure();
        fill.AddEllipse(box);
        continue;
      }
      std::vector<Gdiplus::PointF> points;
      bool inside = true;
      for (const ScenePoint& p : outline.points) {
        const double x = view_.PixelX(p.x, width_), y = view_.PixelY(p.y, height_);
        inside = inside && WithinReach(x, y, width_, height_);
        points.push_back(Float(x, y));
      }
      if (inside) {
        // Without a new figure GDI+ would draw a line from the end of the previous open outline to
        // this one.
        path.StartFigure();
        path.AddLines(points.data(), static_cast<INT>(points.size()));
        if (outline.closed) path.CloseFigure();
        fill.StartFigure();
        fill.AddPolygon(points.data(), static_cast<INT>(points.size()));
        continue;
      }
      fill_whole = false;
      const std::size_t count = outline.points.size();
      // A closed outline of 4 points has 4 segments, the last from point 3 back to point 0 through
      // the modulo; an open one has 3. Empty outlines were skipped above, so count - 1 cannot
      // wrap.
      const std::size_t segments = outline.closed ? count : count - 1;
      for (std::size_t i = 0; i < segments; ++i) {
        const ScenePoint a = outline.points[i], b = outline.points[(i + 1) % count];
        double x1 = view_.PixelX(a.x, width_), y1 = view_.PixelY(a.y, height_);
        double x2 = view_.PixelX(b.x, width_), y2 = view_.PixelY(b.y, height_);
        if (!ClipSegment(x1, y1, x2, y2, -kReach, -kReach, width_ + kReach, height_ + kReach)) continue;
        // Every remaining piece is a figure of its own, because the cut may have moved the end it
        // shared with its neighbour.
        path.StartFigure();
        path.AddLine(Float(x1, y1), Float(x2, y2));
      }
    }
    if (fill_whole) graphics_.FillPath(shape.fill == SceneFill::kInk ? &ink : &solid, &fill);
  }
  Gdiplus::Pen pen(colours.stroke, stroke);
  pen.SetLineJoin(Gdiplus::LineJoinRound);
  // Round caps let pieces added as separate figures still meet smoothly at a shared corner.
  pen.SetStartCap(Gdiplus::LineCapRound);
  pen.SetEndCap(Gdiplus::LineCapRound);
  graphics_.DrawPath(&pen, &strokes);
  // The band pen keeps the default flat caps, so a band ends at its end points. Bands are drawn
  // last, over the group's thin lines.
  Gdiplus::Pen band(colours.solid, sizes_.band_stroke);
  graphics_.DrawPath(&band, &bands);
}

void ScenePainter::Dots(const SceneGroup& group, const LayerColours& colours) {
  const Gdiplus::SolidBrush brush(colours.stroke);
  const float r = sizes_.dot_radius;
  for (const ScenePoint& dot : group.dots) {
    const Gdiplus::PointF p = At(dot);
    if (!WithinReach(p.X, p.Y, width_, height_)) continue;
    graphics_.FillEllipse(&brush, p.X - r, p.Y - r, 2 * r, 2 * r);
  }
}

void ScenePainter::Texts(const SceneGroup& group, const LayerColours& colours) {
  if (group.texts.empty()) return;
  const Gdiplus::SolidBrush brush(colours.text);
  for (const SceneText& text : group.texts) Text(text, brush);
}

// The text's own frame: x along its line, scaled to the character width, y downwards
// across it from the top of the characters, the font a hundred pixels high.
void ScenePainter::Text(const SceneText& text, const Gdiplus::Brush& brush) {
  const double pixels = text.height / view_.units_per_pixel;
  // Written as a negated range so that a NaN size is refused too.
  if (!(pixels >= kSmallestTextPixels && pixels <= kLargestTextPixels)) return;
  const Gdiplus::PointF start = At(text.start);
  if (!WithinReach(start.X, start.Y, width_, height_)) return;
  const double size = pixels / PictureFont::kEmPixels;
  Gdiplus::Matrix frame;
  // GDI+ prepends each step, so they act on the text from the last to the first: raised by the
  // ascent, scaled, turned, then moved. The left end of the baseline thus lands on start.
  frame.Translate(start.X, start.Y);
  // The sign of dy is turned because pixel y runs downwards: a text going straight up, (0, 1),
  // gives -90 degrees, which GDI+ turns anticlockwise.
  frame.Rotate(static_cast<float>(std::atan2(-text.dy, text.dx) * 180 / kPi));
  frame.Scale(static_cast<float>(size * text.width_scale), static_cast<float>(size));
  frame.Translate(0, -font_.Ascent());
  graphics_.SetTransform(&frame);
  // The typographic format leaves out the padding the default one puts before a text, which would
  // shift it off its start.
  const Gdiplus::StringFormat* format = Gdiplus::StringFormat::GenericTypographic();
  if (text.letter_spacing == 0) {
    const std::wstring wide = ToWide(text.text);
    graphics_.DrawString(wide.c_str(), static_cast<INT>(wide.size()), &font_.Font(), Gdiplus::PointF(0, 0), format,
                         &brush);
  } else {
    // Undoes the frame's x scale, so that the gap comes out in drawing units. With height 5,
    // width_scale 0.5 and letter_spacing 1 it is 100 / 2.5 = 40 in the frame.
    const double spacing = text.letter_spacing * PictureFont::kEmPixels / (text.width_scale * text.height);
    double x = 0;
    for (std::u16string_view character : Characters(text.text)) {
      const std::wstring wide = ToWide(character);
      graphics_.DrawString(wide.c_str(), static_cast<INT>(wide.size()), &font_.Font(),
                           Gdiplus::PointF(static_cast<float>(x), 0), format, &brush);
      // The advance is a fixed 50 or 100 plus the spacing, whatever width the font itself gives
      // the character.
      x += (IsHalfWidthChar(character) ? 0.5 : 1) * PictureFont::kEmPixels + spacing;
    }
  }
  graphics_.ResetTransform();
}

void ScenePainter::HeightLine(const Scene& scene, double angle) {
  const Gdiplus::Color colour = FromHex(kIndicatedColour);
  if (scene.has_height_line && std::isfinite(angle)) {
    const double a = angle * kPi / 180;
    const double x = view_.PixelX(scene.height_point.x, width_), y = view_.PixelY(scene.height_point.y, height_);
    // Long enough to cross the area from a point well outside it: 4 * (800 + 600 + 20000) = 85600
    // pixels each way for 800 x 600.
    const double length = 4 * (width_ + height_ + kReach);
    double x1 = x - length * std::cos(a), y1 = y + length * std::sin(a);
    double x2 = x + length * std::cos(a), y2 = y - length * std::sin(a);
    // Cut to the area itself, not to the wider reach, so GDI+ has no dashes to lay out beyond the
    // edges.
    if (ClipSegment(x1, y1, x2, y2, 0, 0, width_, height_)) {
      Gdiplus::Pen pen(colour, sizes_.height_line_stroke);
      // GDI+ takes dash lengths in multiples of the pen width: a dash of 16 pixels with a stroke
      // of 2 is given as 8.
      const Gdiplus::REAL dashes[] = {sizes_.height_line_dash / sizes_.height_line_stroke,
                                      sizes_.height_line_gap / sizes_.height_line_stroke};
      pen.SetDashPattern(dashes, 2);
      graphics_.DrawLine(&pen, Float(x1, y1), Float(x2, y2));
    }
  }
}

void ScenePainter::IndicatedPoints(const Scene& scene) {
  const Gdiplus::Color colour = FromHex(kIndicatedColour);
  Gdiplus::Pen ring(colour, sizes_.height_line_stroke);
  const Gdiplus::SolidBrush label(colour);
  const float r = sizes_.indicated_radius;
  for (const SceneIndicatedPoint& point : scene.indicated_points) {
    const Gdiplus::PointF p = At(point.at);
    if (!WithinReach(p.X, p.Y, width_, height_)) continue;
    graphics_.DrawEllipse(&ring, p.X - r, p.Y - r, 2 * r, 2 * r);
    // The view's zoom plays no part here, so labels keep their pixel size: 12 / 100 gives a scale
    // of 0.12.
    const float size = sizes_.indicated_label / PictureFont::kEmPixels;
    Gdiplus::Matrix frame;
    // The label's baseline starts 1.2 radii right of and above the centre, clear of the ring: 4.8
    // pixels each way for a radius of 4.
    frame.Translate(p.X + 1.2F * r, p.Y - 1.2F * r);
    frame.Scale(size, size);
    frame.Translate(0, -font_.Ascent());
    graphics_.SetTransform(&frame);
    const std::wstring number = ToWide(IntToText(point.number));
    graphics_.DrawString(number.c_str(), static_cast<INT>(number.size()), &font_.Font(), Gdiplus::PointF(0, 0),
                         Gdiplus::StringFormat::GenericTypographic(), &label);
    graphics_.ResetTransform();
  }
}
