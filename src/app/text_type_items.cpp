/*
 * Builds the list's texts in one pass, the current type first, so that item k stands for text size
 * k.
 */
#include "app/text_type_items.h"

#include "exchange/jg_data.h"
#include "util/number_text.h"

std::vector<std::u16string> TextTypeItems(const TJGdata& jg) {
  std::vector<std::u16string> items;
  std::u16string current = u"現在の文字種(";
  if (jg.CurMjs != 0) {
    current += u"No";
    AppendIntText(current, jg.CurMjs);
    current += u")";
  } else {
    current += u"Free)";
  }
  items.push_back(std::move(current));
  // Sizes are read from index 1, so element 0 of Mojisyu is not used and the array needs at least
  // eleven elements.
  for (int k = 1; k <= 10; ++k) {
    const TJwwMojisyu& size = jg.Mojisyu[static_cast<std::size_t>(k)];
    std::u16string item = u"No";
    AppendIntText(item, k);
    item += u": W";
    AppendFloatText(item, size.w);
    item += u" H";
    AppendFloatText(item, size.h);
    item += u" D";
    AppendFloatText(item, size.d);
    items.push_back(std::move(item));
  }
  return items;
}
