// The colours the host shows for its colour numbers, as packed RGB values.
#include "exchange/jg_data.h"

namespace {

struct Rgb {
  int r, g, b;
};

// Numbers 1 to 9: the basic colours of the screen.
constexpr Rgb kBasicColours[] = {
    {0, 192, 192}, {0, 0, 0},   {0, 192, 0},     {192, 192, 0},  {192, 0, 192},
    {0, 0, 255},   {0, 128, 128}, {255, 0, 128}, {255, 128, 255},
};

// Numbers 101 to 116: the extended colours.
constexpr Rgb kExtendedColours[] = {
    {0, 0, 0},       {255, 0, 0},   {0, 255, 0},     {0, 0, 255},     {255, 255, 0},  {255, 0, 255},
    {0, 255, 255},   {0, 0, 0},     {192, 0, 128},   {192, 128, 64},  {255, 128, 0},  {128, 192, 128},
    {0, 128, 255},   {128, 64, 255}, {192, 192, 192}, {128, 128, 128},
};

int Packed(const Rgb& colour) { return PackRGB(colour.r, colour.g, colour.b); }

}  // namespace

// Every other number (0, 10 to 100, above 116, negative) shows black.
int TJGdata::GetColorDisp(int col) const {
  if (col >= 1 && col <= 9) return Packed(kBasicColours[col - 1]);
  if (col >= 101 && col <= 116) return Packed(kExtendedColours[col - 101]);
  return 0;
}
