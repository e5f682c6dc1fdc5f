// What a drop-down list of the dialog shows on the screen, for e2e-probe list-look: its
// closed field and, while it is open, each row, as the screen's pixels have them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// Lines of fields split by '|', colours as RRGGBB in hexadecimal:
//   colours|HIGHLIGHT|HIGHLIGHT TEXT|WINDOW|WINDOW TEXT   the system's colours
//   field|SELECTED|TEXT|INK|INK COLOUR|BACKGROUND|SIGNATURE
//   open|LEFT|TOP|WIDTH|HEIGHT                            the open list on the screen
//   row|INDEX|TEXT|INK|INK COLOUR|BACKGROUND|SIGNATURE    each item of the open list
// TEXT is the item's text as CB_GETLBTEXT gives it. BACKGROUND is the commonest colour of
// the field or row. The area beside the text begins a quarter of the row's height right of
// where the text would end, drawn from the row's left edge, and leaves out an eighth of the
// height at the top and bottom (where a focus rectangle lies); INK counts its pixels that
// are not the background, INK COLOUR is the commonest of those ("-" for none). SIGNATURE
// is a hash of the area's pixels; for the rows after the first it begins at the same
// distance from the row's left edge in every row (that of the widest of their texts), so
// rows drawn alike beside their texts have the same signature. nullopt when there is no
// such list or the dialog's thread did not answer.
std::optional<std::wstring> ListLook(HWND dialog, std::wstring_view name);
