#include "preview/stack_scene.h"

#include <string>

#include "exchange/jg_data.h"
#include "exchange/value_rules.h"
#include "preview/layer_builder.h"
#include "util/strings.h"

namespace {

// Reads the stack's commands in order, as the reader reads the lines they write: the
// attributes the preamble writes (the host's current layer group) and the text type last
// set stay with every entity that follows.
class StackReader {
 public:
  StackReader(const TJGdata& selection, const DimOutput& stack, SceneLayerBuilder& builder)
      : selection_(selection), stack_(stack), builder_(builder) {
    attributes_.LGrp = selection.CurLGrp;
  }

  void ReadAll() {
    for (const DimCommand& command : stack_.Commands()) Read(command);
  }

 private:
  void Read(const DimCommand& c) {
    const double* n = c.numbers;
    switch (c.kind) {
      case DimCommand::Kind::kLine:
        if (!SamePoint(n[0], n[1], n[2], n[3])) builder_.AddLine(SceneKind::kLines, LineOf(n));
        break;
      case DimCommand::Kind::kPoint:
        builder_.AddDot({n[0], n[1]});
        break;
      case DimCommand::Kind::kMark:
        builder_.AddMarker(MarkOf(c));
        break;
      case DimCommand::Kind::kText:
        if (TakesText(n[2], n[3], stack_.TextOf(c))) builder_.AddText(SceneKind::kTexts, TextOf(c, n));
        break;
      case DimCommand::Kind::kDimension:
        // A dimension text always holds the value of its length: never the blank text for
        // which the host's own length would be written.
        if (SamePoint(n[0], n[1], n[2], n[3]) || (NearZero(n[6]) && NearZero(n[7]))) break;
        builder_.AddLine(SceneKind::kDimensions, LineOf(n));
        builder_.AddText(SceneKind::kDimensions, TextOf(c, n + 4));
        break;
      case DimCommand::Kind::kTextType:
        text_type_ = TextTypeOrHosts({c.code, n[0], n[1], n[2], c.colour}, selection_);
        break;
      case DimCommand::Kind::kTextBasePoint:
        break;
    }
  }

  static bool TakesText(double dx, double dy, std::u16string_view text) {
    return !(NearZero(dx) && NearZero(dy)) && !IsBlankText(text);
  }

  TJwwEntLine LineOf(const double* n) const {
    TJwwEntLine line;
    line.att = attributes_;
    line.x1 = n[0];
    line.y1 = n[1];
    line.x2 = n[2];
    line.y2 = n[3];
    return line;
  }

  TJwwEntMark MarkOf(const DimCommand& c) const {
    TJwwEntMark mark;
    mark.att = attributes_;
    mark.px = c.numbers[0];
    mark.py = c.numbers[1];
    mark.bai = MarkScaleOrOne(c.numbers[2]);
    mark.ang = c.numbers[3];
    mark.cod = MarkCodeOrFallback(c.code);
    return mark;
  }

  // The text at (n[0], n[1]) along (n[2], n[3]), with the text type in force: a numbered
  // type's size comes from the selection's sizes, the free size's from the type itself.
  TJwwEntText TextOf(const DimCommand& c, const double* n) const {
    TJwwEntText text;
    text.att = attributes_;
    text.cn = text_type_.number;
    text.mw = text_type_.width;
    text.mh = text_type_.height;
    text.md = text_type_.spacing;
    text.x1 = n[0];
    text.y1 = n[1];
    text.x2 = n[2];
    text.y2 = n[3];
    AppendWithoutControls(text.st, stack_.TextOf(c));
    return text;
  }

  const TJGdata& selection_;
  const DimOutput& stack_;
  SceneLayerBuilder& builder_;
  TJwwEntAttr attributes_;
  // Before any text type is written the reader holds its own: type 1, free size 2 x 2.
  TextType text_type_{1, 2, 2, 0, 1};
};

}  // namespace

void AddStackToLayer(const TJGdata& selection, const DimOutput& stack, SceneLayer& layer, SceneExtent& extent) {
  SceneLayerBuilder builder(selection, layer, extent);
  StackReader(selection, stack, builder).ReadAll();
}
