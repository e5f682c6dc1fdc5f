/*
 * Draws a scene as SVG. PreviewSvg builds the scene, fits a view to its extent and has an
 * SvgWriter append the document front to back to one string. Later elements cover earlier ones, so
 * the order of calls in Document is the stacking order. The viewBox is in drawing units from the
 * top left corner: positions go through the frame's X and Y, lengths of the drawing are written as
 * they are, and sizes meant in pixels go through Pixels.
 */
#include "preview/svg_preview.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "exchange/jg_data.h"
#include "platform/files.h"
#include "preview/scene.h"
#include "preview/scene_builder.h"
#include "preview/view_frame.h"
#include "preview/xml_text.h"
#include "util/geometry.h"
#include "util/number_text.h"
#include "util/utf.h"

namespace {

constexpr std::u16string_view kFontStack = u"IPAGothic, 'IPA Gothic', 'MS Gothic', 'Noto Sans CJK JP', sans-serif";
constexpr std::u16string_view kBackground = u"#ffffff";
constexpr std::u16string_view kSelectionText = u"#8a8a8a";
constexpr std::u16string_view kSelectionSolid = u"#dedede";
constexpr std::u16string_view kAnswerSolid = u"#f2b8b4";

// Sizes on the picture, in pixels, whatever the drawing's size.
constexpr double kSelectionStroke = 1.5;
constexpr double kAnswerStroke = 2;
constexpr double kBandStroke = 4;
constexpr double kDotRadius = 2.2;
constexpr double kHeightLineStroke = 1.2;
constexpr double kHeightLineDash = 10;
constexpr double kHeightLineGap = 6;
constexpr double kIndicatedRadius = 5;
constexpr double kIndicatedLabel = 13;

// How one layer looks. The views point at literals, so a style owns nothing; stroke_pixels becomes
// drawing units only when the layer is written.
struct LayerStyle {
  std::u16string_view id;
  std::u16string_view stroke;
  std::u16string_view text;
  std::u16string_view solid;
  double stroke_pixels;
};

constexpr LayerStyle kSelectionStyle{u"selection", kSelectionColour, kSelectionText, kSelectionSolid,
                                     kSelectionStroke};
constexpr LayerStyle kAnswerStyle{u"answer", kAnswerColour, kAnswerColour, kAnswerSolid, kAnswerStroke};

// Indexed by SceneKind, so the order must match the enum. A kind added there needs its name at the
// same place here: a name missing at the end would still compile and give an empty class.
constexpr std::u16string_view kKindNames[kSceneKindCount] = {
    u"solids", u"lines", u"arcs", u"circles", u"dimensions", u"blocks", u"markers", u"points", u"texts",
};

class SvgWriter {
 public:
  // The frame is kept by reference and must outlive the writer.
  explicit SvgWriter(const ViewFrame& frame) : frame_(frame) {}

  std::u16string Document(const Scene& scene) {
    out_ += u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
    Attribute(u"width", frame_.pixel_width);
    Attribute(u"height", frame_.pixel_height);
    out_ += u" viewBox=\"0 0 ";
    Number(frame_.width);
    out_ += u' ';
    Number(frame_.height);
    out_ += u'"';
    Attribute(u"font-family", kFontStack);
    out_ += u">\n<rect";
    Attribute(u"width", frame_.width);
    Attribute(u"height", frame_.height);
    Attribute(u"fill", kBackground);
    out_ += u"/>\n";
    // The height line and the indicated points go between the layers: above the selection, but
    // under the answer.
    Layer(scene.selection, kSelectionStyle);
    HeightLine(scene);
    IndicatedPoints(scene);
    Layer(scene.answer, kAnswerStyle);
    out_ += u"</svg>\n";
    // The string is moved out, so a writer serves for one document.
    return std::move(out_);
  }

 private:
  void Number(double v) { AppendFloatText(out_, v); }

  void Attribute(std::u16string_view name, double v) {
    out_ += u' ';
    out_ += name;
    out_ += u"=\"";
    Number(v);
    out_ += u'"';
  }

  void Attribute(std::u16string_view name, std::u16string_view text) {
    out_ += u' ';
    out_ += name;
    out_ += u"=\"";
    AppendXmlText(out_, text);
    out_ += u'"';
  }

  void Point(ScenePoint p) {
    Number(frame_.X(p.x));
    out_ += u' ';
    Number(frame_.Y(p.y));
  }

  // A circle as two half-circle arcs, so that it joins the other outlines of its path.
  void CircleData(ScenePoint centre, double r) {
    out_ += u"M ";
    Point({centre.x + r, centre.y});
    // One arc cannot make a full circle, since SVG draws nothing for an arc that ends where it
    // starts. With centre x 10 and r 2 the path runs from 12 to 8 and back to 12; the same sweep
    // flag on both arcs puts them on opposite sides.
    for (const double to_x : {centre.x - r, centre.x + r}) {
      out_ += u" A ";
      Number(r);
      out_ += u' ';
      Number(r);
      out_ += u" 0 1 0 ";
      Point({to_x, centre.y});
    }
    out_ += u" Z";
  }

  // All outlines go into one path, so the layer's even-odd rule applies across them: an outline
  // inside another leaves a hole when the shape is filled.
  void PathData(const SceneShape& shape) {
    out_ += u" d=\"";
    bool first = true;
    for (const SceneOutline& outline : shape.outlines) {
      if (!first) out_ += u' ';
      first = false;
      if (outline.radius > 0) {
        // A circle outline must hold its centre as its first point; nothing here checks for it.
        CircleData(outline.points[0], outline.radius);
        continue;
      }
      for (std::size_t i = 0; i < outline.points.size(); ++i) {
        out_ += i == 0 ? u"M " : u" L ";
        Point(outline.points[i]);
      }
      if (outline.closed) out_ += u" Z";
    }
    out_ += u'"';
  }

  // A shape without fill writes no fill attribute and inherits "none" from the layer's group;
  // stroke and width are likewise inherited unless the shape is a wide band.
  void Shape(const SceneShape& shape, const LayerStyle& style) {
    out_ += u"<path";
    PathData(shape);
    if (shape.fill == SceneFill::kSolid) Attribute(u"fill", style.solid);
    if (shape.fill == SceneFill::kInk) Attribute(u"fill", style.stroke);
    if (shape.wide) {
      Attribute(u"stroke", style.solid);
      Attribute(u"stroke-width", frame_.Pixels(kBandStroke));
    }
    out_ += u"/>\n";
  }

  // The text's own frame: x along its line, scaled to the character width, y downwards
  // across it, origin at its start; view y grows downwards too, so drawing direction
  // (dx, dy) is (dx, -dy) in the view.
  void Text(const SceneText& text, std::u16string_view colour) {
    out_ += u"<text transform=\"matrix(";
    // The first four matrix values are the images of the text's x and y axes, and Point adds the
    // origin. For a text running straight up, (dx, dy) = (0, 1) at width_scale 1, they are 0 -1 1
    // 0: a step along the line lowers view y, which is up on the picture.
    for (const double v : {text.width_scale * text.dx, -text.width_scale * text.dy, text.dy, text.dx}) {
      Number(v);
      out_ += u' ';
    }
    Point(text.start);
    out_ += u")\"";
    Attribute(u"font-size", text.height);
    // The matrix stretches the spacing together with the characters, so it is divided by the scale
    // first: a spacing of 3 at width_scale 1.5 is written as 2 and drawn as 3.
    if (text.letter_spacing != 0) Attribute(u"letter-spacing", text.letter_spacing / text.width_scale);
    Attribute(u"fill", colour);
    out_ += u" stroke=\"none\" xml:space=\"preserve\">";
    AppendXmlText(out_, text.text);
    out_ += u"</text>\n";
  }

  void Dot(ScenePoint p, std::u16string_view colour) {
    out_ += u"<circle cx=\"";
    Number(frame_.X(p.x));
    out_ += u"\" cy=\"";
    Number(frame_.Y(p.y));
    out_ += u'"';
    // The stroke is turned off below, as the inherited one would enlarge the dot by half its
    // width.
    Attribute(u"r", frame_.Pixels(kDotRadius));
    Attribute(u"fill", colour);
    out_ += u" stroke=\"none\"/>\n";
  }

  void Layer(const SceneLayer& layer, const LayerStyle& style) {
    out_ += u"<g";
    Attribute(u"id", style.id);
    Attribute(u"stroke", style.stroke);
    // The width follows the zoom: 1.5 pixels at 2 drawing units per pixel are written as 3.
    Attribute(u"stroke-width", frame_.Pixels(style.stroke_pixels));
    out_ += u" fill=\"none\" fill-rule=\"evenodd\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    // Kinds are drawn in enum order, which keeps solids beneath lines and texts on top.
    for (std::size_t kind = 0; kind < kSceneKindCount; ++kind) {
      const SceneGroup& group = layer.groups[kind];
      if (group.shapes.empty() && group.texts.empty() && group.dots.empty()) continue;
      out_ += u"<g";
      Attribute(u"class", kKindNames[kind]);
      out_ += u">\n";
      for (const SceneShape& shape : group.shapes) Shape(shape, style);
      for (const ScenePoint& dot : group.dots) Dot(dot, style.stroke);
      for (const SceneText& text : group.texts) Text(text, style.text);
      out_ += u"</g>\n";
    }
    out_ += u"</g>\n";
  }

  // Narrows [t0, t1] to where p + t d lies between lo and hi; false when it never does.
  static bool ClipAxis(double p, double d, double lo, double hi, double& t0, double& t1) {
    // A line parallel to this side has no crossing to compute: it is inside for every t or for
    // none, and [t0, t1] stays as it was. At 90 degrees the cosine from CosSinDegrees is exactly
    // zero, so an upright line does come here.
    if (d == 0) return p >= lo && p <= hi;
    double a = (lo - p) / d, b = (hi - p) / d;
    // A negative d meets hi before lo. With p = 0, d = -0.5, lo = -10 and hi = 20 the crossings
    // are 20 and -40, swapped to -40 and 20.
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    // True does not promise that anything is left of the range: the two axes together may empty
    // it, which the caller tests.
    return true;
  }

  // The height line across the whole view.
  void HeightLine(const Scene& scene) {
    if (!scene.has_height_line) return;
    double c = 0, s = 0;
    CosSinDegrees(scene.height_angle, c, s);
    const ScenePoint p = scene.height_point;
    // The range starts unbounded and is cut by both axes in turn. Cosine and sine are never both
    // zero, so at least one call makes both ends finite.
    double t0 = -std::numeric_limits<double>::infinity(), t1 = std::numeric_limits<double>::infinity();
    if (!ClipAxis(p.x, c, frame_.left, frame_.left + frame_.width, t0, t1)) return;
    if (!ClipAxis(p.y, s, frame_.top - frame_.height, frame_.top, t0, t1)) return;
    // Empty when the line passes the view by; a line touching just a corner gives t0 == t1 and is
    // not drawn either.
    if (!(t0 < t1)) return;
    out_ += u"<line id=\"height-line\" x1=\"";
    Number(frame_.X(p.x + t0 * c));
    out_ += u"\" y1=\"";
    Number(frame_.Y(p.y + t0 * s));
    out_ += u"\" x2=\"";
    Number(frame_.X(p.x + t1 * c));
    out_ += u"\" y2=\"";
    Number(frame_.Y(p.y + t1 * s));
    out_ += u'"';
    Attribute(u"stroke", kIndicatedColour);
    Attribute(u"stroke-width", frame_.Pixels(kHeightLineStroke));
    out_ += u" stroke-dasharray=\"";
    Number(frame_.Pixels(kHeightLineDash));
    out_ += u' ';
    Number(frame_.Pixels(kHeightLineGap));
    out_ += u"\"/>\n";
  }

  void IndicatedPoints(const Scene& scene) {
    if (scene.indicated_points.empty()) return;
    const double r = frame_.Pixels(kIndicatedRadius);
    out_ += u"<g id=\"indicated-points\"";
    Attribute(u"stroke", kIndicatedColour);
    Attribute(u"stroke-width", frame_.Pixels(kHeightLineStroke));
    out_ += u" fill=\"none\">\n";
    for (const SceneIndicatedPoint& point : scene.indicated_points) {
      out_ += u"<circle cx=\"";
      Number(frame_.X(point.at.x));
      out_ += u"\" cy=\"";
      Number(frame_.Y(point.at.y));
      out_ += u'"';
      Attribute(u"r", r);
      out_ += u"/>\n<text x=\"";
      // The number stands 1.2 radii, 6 pixels, to the right of the point and above it; y is
      // reduced because view y grows downwards.
      Number(frame_.X(point.at.x) + 1.2 * r);
      out_ += u"\" y=\"";
      Number(frame_.Y(point.at.y) - 1.2 * r);
      out_ += u'"';
      Attribute(u"font-size", frame_.Pixels(kIndicatedLabel));
      Attribute(u"fill", kIndicatedColour);
      out_ += u" stroke=\"none\">";
      AppendIntText(out_, point.number);
      out_ += u"</text>\n";
    }
    out_ += u"</g>\n";
  }

  const ViewFrame& frame_;
  std::u16string out_;
};

}  // namespace

std::string PreviewSvg(const TJGdata& selection, const TJGdata& answer, std::optional<double> height_angle) {
  const Scene scene = BuildScene(selection, answer, height_angle);
  // The extent must be complete by now, with the answer included, or the answer could fall outside
  // the view.
  const ViewFrame frame = FrameFor(scene.extent, scene.current_scale);
  return Utf16ToUtf8(SvgWriter(frame).Document(scene));
}

// The whole document goes out in a single put, whose result is handed back to ReplaceFile.
SaveResult WritePreviewSvg(const std::u16string& path, const TJGdata& selection, const TJGdata& answer,
                           std::optional<double> height_angle) {
  // Made inside the save, so that running out of memory for it is a failed write.
  return ReplaceFile(path, [&](const PutBytes& put) { return put(PreviewSvg(selection, answer, height_angle)); });
}
