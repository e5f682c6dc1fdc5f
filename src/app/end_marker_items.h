// The items of the end-marker lists ComboBox1 ("始点") and ComboBox2 ("終点"), as the dialog
// shows them. Item k draws end-marker kind k (dimension/end_markers.h): item 0 the line
// arrow, two strokes; items 1 to 11 the host's point marker with code k. Items 1 and 11
// both show "△" but write codes 1 and 11, and item 3 is the full-width letter "Ｏ" beside
// item 4's circle "○".
#pragma once

#include <array>
#include <string_view>

#include "app/dialog_values.h"

inline constexpr std::array<std::u16string_view, kEndMarkerItems> kEndMarkerItemTexts = {
    u"線矢印", u"△", u"□", u"Ｏ", u"○", u"■", u"▲", u"●", u"～", u"＞", u"／", u"△",
};
