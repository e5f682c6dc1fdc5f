// The items of the text-type list (ComboBox3), built from what the host reported.
#pragma once

#include <string>
#include <vector>

class TJGdata;

// Eleven items: item 0 names the host's current text type ("現在の文字種(No3)", or
// "現在の文字種(Free)" for type 0); items 1 to 10 give the width, height and spacing of
// text sizes 1 to 10 ("No4: W2.5 H2.5 D0.5").
std::vector<std::u16string> TextTypeItems(const TJGdata& jg);
