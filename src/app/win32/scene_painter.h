// Draws a picture's scene with GDI+, anti-aliased, at a pane's view: the layers of the
// selection and of the answer, the indicated points and the height line. Sizes on the
// picture (strokes, dots, labels) come in the window's pixels, so the caller scales them
// with the window's DPI; the painter itself knows nothing of it.
#pragma once

#include <windows.h>

// GDI+ needs what WIN32_LEAN_AND_MEAN leaves out of windows.h.
#include <objidl.h>

#include <gdiplus.h>

#include <memory>

#include "preview/pane_view.h"
#include "preview/scene.h"

// Pixel sizes of the picture at the window's scale.
struct PictureSizes {
  float selection_stroke = 1;
  float answer_stroke = 1.5F;
  float band_stroke = 4;
  float dot_radius = 2;
  float height_line_stroke = 1;
  float height_line_dash = 8;
  float height_line_gap = 5;
  float indicated_radius = 4;
  float indicated_label = 12;
};

// How one layer is drawn.
struct LayerColours {
  Gdiplus::Color stroke;
  Gdiplus::Color text;
  Gdiplus::Color solid;
};

LayerColours SelectionColours();
LayerColours AnswerColours();
// The answer while a newer one is being computed.
LayerColours OutOfDateAnswerColours();

// The font the drawing's texts are drawn in: a Japanese Gothic where one is installed.
class PictureFont {
 public:
  PictureFont();
  ~PictureFont();
  PictureFont(const PictureFont&) = delete;
  PictureFont& operator=(const PictureFont&) = delete;

  // A font one hundred pixels high and where its baseline lies below its top.
  const Gdiplus::Font& Font() const { return *font_; }
  float Ascent() const { return ascent_; }
  static constexpr float kEmPixels = 100;

 private:
  std::unique_ptr<Gdiplus::FontFamily> family_;
  std::unique_ptr<Gdiplus::Font> font_;
  float ascent_ = 80;
};

// The picture in a width x height pixel area of graphics, whose origin is the area's top
// left corner.
class ScenePainter {
 public:
  ScenePainter(Gdiplus::Graphics& graphics, const PaneView& view, float width, float height,
               const PictureSizes& sizes, const PictureFont& font);

  void Layer(const SceneLayer& layer, const LayerColours& colours, float stroke);
  // The height line, dashed, across the area: through the scene's height point at `angle`
  // degrees (the direction the run measures in). Nothing when the scene has none.
  void HeightLine(const Scene& scene, double angle);
  // The indicated points with their numbers.
  void IndicatedPoints(const Scene& scene);

 private:
  Gdiplus::PointF At(ScenePoint p) const;
  void Shapes(const SceneGroup& group, const LayerColours& colours, float stroke);
  void Texts(const SceneGroup& group, const LayerColours& colours);
  void Dots(const SceneGroup& group, const LayerColours& colours);
  void Text(const SceneText& text, const Gdiplus::Brush& brush);

  Gdiplus::Graphics& graphics_;
  const PaneView& view_;
  float width_;
  float height_;
  const PictureSizes& sizes_;
  const PictureFont& font_;
};
