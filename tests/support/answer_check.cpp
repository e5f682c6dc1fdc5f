#include "support/answer_check.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/jg_data.h"
#include "exchange/records.h"
#include "platform/text_file.h"
#include "support/fresh_data.h"
#include "util/number_text.h"
#include "util/utf.h"

namespace {

// What a line was written as.
enum class Form {
  kUnknown,
  kAttribute,      // changes what later entities are drawn with; stores nothing
  kOpenDimension,  // "msg"
  kLine,
  kPoint,
  kMarker,
  kCircle,
  kArc,
  kText,
  kSolid2,
  kSolid3,
  kSolid4,
  kSolidC,
  kSolidE,
  kSolidO,
  kSolidG,
};

struct Classified {
  Form form = Form::kUnknown;
  int text_code = -1;   // for kText: 0 "ch" .. 9 "c2"
  std::string problem;  // why the line is kUnknown
};

constexpr std::array<std::u16string_view, 10> kTextKeywords = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                               u"cp", u"ct", u"ck", u"cz", u"c2"};
constexpr int kDimensionTextCode = 2;

using FieldList = std::vector<std::u16string_view>;

// Fields separated by exactly one blank; an empty field (two blanks, a blank at either
// end) stays in the list as an empty view. The list is the caller's, reused line after
// line, so a long answer is checked without an allocation per line.
void SplitFields(std::u16string_view text, FieldList& fields) {
  fields.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = text.find(u' ', start);
    fields.push_back(text.substr(start, blank == std::u16string_view::npos ? std::u16string_view::npos : blank - start));
    if (blank == std::u16string_view::npos) return;
    start = blank + 1;
  }
}

// A real exactly as we write one: what FloatToText gives for the value it reads as. So no
// "INF", "NAN", empty field, stray sign or digit that the host would read differently.
// (AppendFloatText is FloatToText into a buffer that is reused.)
bool IsWrittenReal(std::u16string_view field) {
  if (field.empty()) return false;
  thread_local std::u16string written;
  written.clear();
  AppendFloatText(written, StrToFloatZ(field));
  return written == field;
}

// An integer exactly as IntToText writes it.
bool IsWrittenInt(std::u16string_view field) {
  if (field.empty()) return false;
  thread_local std::u16string written;
  written.clear();
  AppendIntText(written, StrToIntZ(field));
  return written == field;
}

bool IsWrittenIntIn(std::u16string_view field, int low, int high) {
  if (!IsWrittenInt(field)) return false;
  const int value = StrToIntZ(field);
  return value >= low && value <= high;
}

// Fields first .. first + count - 1 are reals.
bool AreReals(const FieldList& fields, std::size_t first, std::size_t count) {
  if (fields.size() < first + count) return false;
  for (std::size_t i = first; i < first + count; ++i) {
    if (!IsWrittenReal(fields[i])) return false;
  }
  return true;
}

bool IsUpperHexDigit(char16_t u) { return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F'); }

Classified Unknown(std::string why) { return {Form::kUnknown, -1, std::move(why)}; }
Classified Is(Form form) { return {form, -1, {}}; }

// A text line: keyword, four reals, a blank, a double quote and the text (anything).
Classified ClassifyText(std::u16string_view line, std::size_t quote, FieldList& fields) {
  const std::u16string_view head = line.substr(0, quote);
  if (head.empty() || head.back() != u' ') return Unknown("a double quote that does not follow a blank");
  SplitFields(head.substr(0, head.size() - 1), fields);
  for (std::size_t code = 0; code < kTextKeywords.size(); ++code) {
    if (fields[0] != kTextKeywords[code]) continue;
    if (fields.size() != 5 || !AreReals(fields, 1, 4)) return Unknown("a text line without exactly four numbers");
    return {Form::kText, static_cast<int>(code), {}};
  }
  return Unknown("a double quote in a line that is no text and no font");
}

// Attribute lines made of one field: a keyword and its value without a blank.
Classified ClassifyOneFieldAttribute(std::u16string_view field) {
  const auto value_after = [field](std::size_t keyword_size) { return field.substr(keyword_size); };
  if (field == u"pl" || field == u"#" || field == u"bz") return Is(Form::kAttribute);
  if (field.size() == 2 && field[0] == u'z' && field[1] >= u'1' && field[1] <= u'5') return Is(Form::kAttribute);
  // The host reads one hexadecimal digit after "lg" and "ly": "lg10" would be layer group 1.
  if ((field.starts_with(u"lg") || field.starts_with(u"ly")) && field.size() == 3 && IsUpperHexDigit(field[2])) {
    return Is(Form::kAttribute);
  }
  if (field.starts_with(u"lw")) {
    return IsWrittenIntIn(value_after(2), 0, 30000) ? Is(Form::kAttribute) : Unknown("a width outside 0 .. 30000");
  }
  if (field.starts_with(u"cc")) {
    return IsWrittenIntIn(value_after(2), 0, 8) ? Is(Form::kAttribute) : Unknown("a base point outside 0 .. 8");
  }
  if (field.starts_with(u"cn")) {
    // The host's own text type is written back as the host wrote it, whatever its number.
    if (value_after(2) == u"0") return Unknown("a free text size without its numbers");
    return IsWrittenInt(value_after(2)) ? Is(Form::kAttribute) : Unknown("a text type without its integer");
  }
  for (std::u16string_view keyword : {u"lc", u"lt", u"pn"}) {
    if (field.starts_with(keyword)) {
      return IsWrittenInt(value_after(2)) ? Is(Form::kAttribute) : Unknown("an attribute without its integer");
    }
  }
  return Unknown("no command we write");
}

Classified ClassifyFields(const FieldList& fields) {
  const std::u16string_view keyword = fields[0];
  const std::size_t n = fields.size();
  if (n == 1) return ClassifyOneFieldAttribute(keyword);
  if (keyword == u"lc10" && n == 2) {
    return IsWrittenIntIn(fields[1], 0, 16777215) ? Is(Form::kAttribute) : Unknown("an RGB value out of range");
  }
  if (keyword == u"cn0" && n == 5) {
    return AreReals(fields, 1, 4) ? Is(Form::kAttribute) : Unknown("a free text size with a bad number");
  }
  if (keyword == u"hn" && n == 5) return AreReals(fields, 1, 4) ? Is(Form::kAttribute) : Unknown("a bad area");
  if (keyword == u"pt" && n == 3) return AreReals(fields, 1, 2) ? Is(Form::kPoint) : Unknown("a bad point");
  if (keyword == u"pt" && n == 6) {
    return AreReals(fields, 1, 4) && IsWrittenInt(fields[5]) ? Is(Form::kMarker) : Unknown("a bad marker");
  }
  if (keyword == u"ci" && n == 4) return AreReals(fields, 1, 3) ? Is(Form::kCircle) : Unknown("a bad circle");
  if (keyword == u"ci" && n == 8) return AreReals(fields, 1, 7) ? Is(Form::kArc) : Unknown("a bad arc");
  if (keyword == u"sl" && (n == 5 || n == 7 || n == 9)) {
    if (!AreReals(fields, 1, n - 1)) return Unknown("a bad solid");
    return Is(n == 5 ? Form::kSolid2 : n == 7 ? Form::kSolid3 : Form::kSolid4);
  }
  if ((keyword == u"sc" || keyword == u"se") && n == 9) {
    if (!AreReals(fields, 1, 7) || !IsWrittenInt(fields[8])) return Unknown("a bad circular solid");
    return Is(keyword == u"sc" ? Form::kSolidC : Form::kSolidE);
  }
  if ((keyword == u"so" || keyword == u"sg") && n == 9) {
    if (!AreReals(fields, 1, 8)) return Unknown("a bad ring solid");
    return Is(keyword == u"so" ? Form::kSolidO : Form::kSolidG);
  }
  if (n == 4) return AreReals(fields, 0, 4) ? Is(Form::kLine) : Unknown("four fields that are not four numbers");
  return Unknown("no command we write");
}

// fields: scratch space for the line's fields.
Classified Classify(std::u16string_view line, FieldList& fields) {
  for (char16_t u : line) {
    if (u < u' ') return Unknown("a control character");
  }
  if (line.empty()) return Unknown("an empty line");
  if (line == u"msg") return Is(Form::kOpenDimension);
  // A font keeps everything after "$", blanks and quotes included; a comment likewise.
  if (line.starts_with(u"cn\"$") || line.starts_with(u"h#")) return Is(Form::kAttribute);
  if (const std::size_t quote = line.find(u'"'); quote != std::u16string_view::npos) {
    return ClassifyText(line, quote, fields);
  }
  SplitFields(line, fields);
  return ClassifyFields(fields);
}

// The entity kind our parser must store for a form.
int KindOf(Form form) {
  switch (form) {
    case Form::kLine: return kEntLine;
    case Form::kPoint: return kEntPoint;
    case Form::kMarker: return kEntMark;
    case Form::kCircle: return kEntCircle;
    case Form::kArc: return kEntArc;
    case Form::kText: return kEntText;
    case Form::kSolid2: return kEntSolid2;
    case Form::kSolid3: return kEntSolid3;
    case Form::kSolid4: return kEntSolid4;
    case Form::kSolidC: return kEntSolidC;
    case Form::kSolidE: return kEntSolidE;
    case Form::kSolidO: return kEntSolidO;
    case Form::kSolidG: return kEntSolidG;
    default: return 0;
  }
}

std::string Shown(std::u16string_view line) {
  constexpr std::size_t kShownUnits = 80;
  std::string shown = Utf16ToUtf8(line.substr(0, kShownUnits));
  if (line.size() > kShownUnits) shown += "...";
  return shown;
}

// Feeds the lines to our parser one at a time and compares what it stores with what each
// line was written as.
class AnswerReader {
 public:
  explicit AnswerReader(std::vector<std::string>& problems) : problems_(problems) {}

  void Read(int number, std::u16string_view line) {
    number_ = number;
    line_ = line;
    const Classified classified = Classify(line, fields_);
    if (classified.form == Form::kUnknown) {
      Report(classified.problem);
      reader_.LoadText(line);  // keep the parser's state as the host's would be
      dimension_step_ = 0;
      return;
    }
    const bool dimension_text = classified.form == Form::kText && classified.text_code == kDimensionTextCode;
    if (dimension_step_ == 1 && classified.form != Form::kLine) Report("\"msg\" not followed by its line");
    if (dimension_step_ == 2 && !dimension_text) Report("a dimension line not followed by its \"cs\" text");
    if (dimension_step_ == 1 && classified.form == Form::kLine) {
      Expect(0);
      dimension_step_ = 2;
      return;
    }
    if (dimension_step_ == 2 && dimension_text) {
      Expect(kEntDim);
      dimension_step_ = 0;
      return;
    }
    dimension_step_ = classified.form == Form::kOpenDimension ? 1 : 0;
    Expect(KindOf(classified.form));
  }

  void End() {
    if (dimension_step_ != 0) problems_.push_back("the answer ends inside a dimension");
  }

 private:
  // Parses the line; kind 0 means it must store nothing.
  void Expect(int kind) {
    const int before = reader_.EntN;
    reader_.LoadText(line_);
    const int stored = reader_.EntN - before;
    if (kind == 0) {
      if (stored != 0) Report("an attribute line that our parser stores as an entity");
      return;
    }
    if (stored != 1) {
      Report("stored as " + std::to_string(stored) + " entities, not one of kind " + std::to_string(kind));
      return;
    }
    const int read_kind = reader_.EntNo[before].yn;
    if (read_kind != kind) {
      Report("written as kind " + std::to_string(kind) + " but read back as kind " + std::to_string(read_kind));
    }
  }

  void Report(const std::string& what) {
    problems_.push_back("line " + std::to_string(number_) + " \"" + Shown(line_) + "\": " + what);
  }

  // Our parser as the host's starts, for each answer: one object per thread, as new.
  static TJGdata& ThreadReader() {
    thread_local TJGdata reader;
    return reader;
  }

  std::vector<std::string>& problems_;
  TJGdata& reader_ = ThreadReader();
  const FreshDataScope fresh_reader_{reader_};
  int number_ = 0;
  std::u16string_view line_;
  FieldList fields_;
  int dimension_step_ = 0;  // 1 after "msg", 2 after its line
};

// The checks of CheckAnswerLines on lines that are views.
std::vector<std::string> CheckLineViews(const std::vector<std::u16string_view>& lines) {
  std::vector<std::string> problems;
  if (lines.size() == 1 && lines[0] == u"hq") return problems;  // the answer without commands
  if (lines.empty()) problems.push_back("no line at all: an empty answer is \"hq\"");
  AnswerReader reader(problems);
  for (std::size_t i = 0; i < lines.size(); ++i) reader.Read(static_cast<int>(i) + 1, lines[i]);
  reader.End();
  return problems;
}

}  // namespace

std::vector<std::string> CheckAnswerLines(const std::vector<std::u16string>& lines) {
  return CheckLineViews(std::vector<std::u16string_view>(lines.begin(), lines.end()));
}

std::vector<std::string> CheckAnswerBytes(std::string_view bytes) {
  std::vector<std::string> problems;
  const bool utf8 = bytes.starts_with("\xEF\xBB\xBF");
  const std::string_view body = utf8 ? bytes.substr(3) : bytes;
  if (body.find('\0') != std::string_view::npos) problems.push_back("a NUL byte");
  std::size_t line_count = 0;
  for (std::size_t at = 0; at < body.size(); ++at) {
    const bool line_end = body[at] == '\r' && at + 1 < body.size() && body[at + 1] == '\n';
    if (line_end) {
      ++line_count;
      ++at;
    } else if (body[at] == '\r' || body[at] == '\n') {
      problems.push_back("a CR or LF byte at " + std::to_string(at) + " that is no CR LF line end");
    }
  }
  if (!body.ends_with("\r\n")) problems.push_back("the last line does not end in CR LF");

  const DecodedText decoded = DecodeTextBytes(bytes);
  if (decoded.encoding != (utf8 ? TextEncoding::kUtf8 : TextEncoding::kAnsi)) {
    problems.push_back("the host would read the answer in another encoding");
  }
  std::vector<std::u16string_view> lines;
  lines.reserve(line_count + 1);
  std::u16string_view text = decoded.text;
  while (!text.empty()) {
    const std::size_t end = text.find(u"\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::u16string_view::npos) break;
    text.remove_prefix(end + 2);
  }
  if (lines.size() != line_count) problems.push_back("decoding changed the number of lines");
  for (std::string& problem : CheckLineViews(lines)) problems.push_back(std::move(problem));
  return problems;
}

std::string JoinedProblems(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += problem + "\n";
  return text;
}
