/*
 * Builds a synthetic exchange file in memory: a fixed header, then entities chosen by a running
 * index until the wanted number of walls or size is reached. The index decides what kind of entity
 * comes next, while a seeded random engine supplies the coordinates, so a shape gives the same
 * file again with the same standard library. The text is composed in UTF-8 and converted only at
 * the end.
 */
#include "exchange_generator.h"

#include <random>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "util/utf.h"

namespace {

// A coordinate with 6 to 9 significant digits: thousandths of a drawing unit.
void AppendCoordinate(std::string& out, std::int64_t thousandths) {
  // The sign goes out first, so the quotient and remainder below are never negative: -500 gives
  // "-0.5", where -500 / 1000 alone would lose the minus.
  if (thousandths < 0) {
    out.push_back('-');
    thousandths = -thousandths;
  }
  out += std::to_string(thousandths / 1000);
  std::int64_t fraction = thousandths % 1000;
  if (fraction == 0) return;
  // The digits keep their leading zeros: 1050 gives "1", then "050" cut to "05", so "1.05". The
  // fraction is not zero here, so the loop stops at a digit.
  std::string digits = {static_cast<char>('0' + fraction / 100), static_cast<char>('0' + fraction / 10 % 10),
                        static_cast<char>('0' + fraction % 10)};
  while (digits.back() == '0') digits.pop_back();
  out += "." + digits;
}

class Writer {
 public:
  explicit Writer(const ExchangeShape& shape) : shape_(shape), random_(shape.seed) {}

  std::string Build() {
    Header();
    for (std::int64_t entity = 0; !Done(); ++entity) Entity(entity);
    return text_;
  }

 private:
  bool Done() const {
    // A line count takes precedence over a size, and only walls add to it. With both zero the
    // header alone is written.
    if (shape_.lines > 0) return lines_ >= shape_.lines;
    return static_cast<std::int64_t>(text_.size()) >= shape_.size_bytes;
  }

  std::int64_t Uniform(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
  }

  void Line(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
  }

  void Header() {
    Line("file=C:\\jww\\benchmark plan.jww");
    Line("hk 0");
    Line("hs 100 100 50 50 100 100 100 100 100 100 100 100 100 100 100 100");
    Line("hzs 841 594");
    Line("hcw 2 2.5 3 3.5 4 5 6 7 8 10");
    Line("hch 2 2.5 3 3.5 4 5 6 7 8 10");
    Line("hcd 0 0 0 0 0 0 0 0 0 0");
    Line("hcc 1 1 2 2 3 3 4 4 5 5");
    Line("hp1 0 -5000");
    Line("lg0");
    Line("ly0");
    Line("lc1");
    Line("lt1");
    Line("lw0");
    Line("cn3");
  }

  void Entity(std::int64_t index) {
    if (index % 97 == 50) Line("lc" + std::to_string(1 + index % 9));
    if (index % 211 == 100) Line("ly" + std::string(1, "0123456789ABCDEF"[index % 16]));
    // The order matters where two rules meet: index 1750 fits both the arc and the point rule and
    // becomes an arc.
    if (index % 1000 == 500) return Text();
    if (index % 500 == 250) return Arc();
    if (index % 700 == 350) return Point();
    Wall();
  }

  void Wall() {
    std::string line;
    if (shape_.plan) {
      // A wall at one of the plan's x positions: both ends share its x.
      const std::int64_t x = 1000 + 7919 * Uniform(0, shape_.positions - 1);
      // In thousandths, position 0 gives "1" and position 1 gives "8.919".
      AppendCoordinate(line, x);
      line += ' ';
      AppendCoordinate(line, Uniform(0, 99999999));
      line += ' ';
      AppendCoordinate(line, x);
      line += ' ';
      AppendCoordinate(line, Uniform(0, 99999999));
    } else {
      for (int k = 0; k < 4; ++k) {
        if (k > 0) line += ' ';
        AppendCoordinate(line, Uniform(0, 999999999));
      }
    }
    Line(line);
    ++lines_;
  }

  void Point() {
    std::string line = "pt ";
    AppendCoordinate(line, Uniform(0, 99999999));
    line += ' ';
    AppendCoordinate(line, Uniform(0, 99999999));
    Line(line);
  }

  void Arc() {
    std::string line = "ci ";
    AppendCoordinate(line, Uniform(0, 99999999));
    line += ' ';
    AppendCoordinate(line, Uniform(0, 99999999));
    line += ' ';
    AppendCoordinate(line, Uniform(1000, 999999));
    line += " 0 90 1 0";
    Line(line);
  }

  void Text() {
    std::string line = "ch ";
    AppendCoordinate(line, Uniform(0, 99999999));
    line += ' ';
    AppendCoordinate(line, Uniform(0, 99999999));
    // The text has no closing quote; it runs to the end of the line.
    line += " 1 0 \"\xE5\xAF\xB8\xE6\xB3\x95 " + std::to_string(Uniform(1, 9999)) + " mm";
    Line(line);
  }

  const ExchangeShape& shape_;
  std::mt19937_64 random_;
  std::string text_;
  std::int64_t lines_ = 0;
};

}  // namespace

std::string GenerateExchangeFile(const ExchangeShape& shape) {
  std::string utf8 = Writer(shape).Build();
  // The size was measured in UTF-8, so the converted file can differ from size_bytes.
  if (shape.cp932) return EncodeAnsi(Utf8ToUtf16(utf8));
  return "\xEF\xBB\xBF" + utf8;
}
