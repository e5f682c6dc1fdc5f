// The reader of the host's lines: applies one tokenized line of the exchange file to the
// exchange data. Used by TJGdata::ParseLine for every line, in file order.
//
// A line is recognised by its first token and its token count (the order is in
// LineReader::Apply); a line that matches no form is ignored and a number that cannot be
// read is 0. Nothing is reported and nothing throws. Every index that comes from the data
// (layer group, layer, point number, text type) is checked before use, so no line and no
// state left by an appender reaches outside a table, even after DataFree.
#pragma once

#include <string>
#include <string_view>

#include "exchange/jg_data.h"
#include "exchange/tokenizer.h"

class LineReader {
 public:
  LineReader(TJGdata& data, const LineTokens& tokens);

  // Applies the line to the data by the first form that matches it.
  void Apply();

 private:
  // ---- Tokens -------------------------------------------------------------------------
  std::u16string_view Token(int i) const { return tokens_.Token(i); }
  int Int(int i) const { return tokens_.Int(i); }
  double Real(int i) const { return tokens_.Real(i); }
  bool Is(std::u16string_view keyword) const { return t0_ == keyword; }
  bool StartsWith(std::u16string_view keyword) const { return t0_.substr(0, keyword.size()) == keyword; }
  // t0 after its first `skip` units (empty when it is shorter).
  std::u16string_view RestOfFirst(std::size_t skip) const;
  // The first token after `skip` units, followed by each later token after one blank.
  std::u16string JoinedName(std::size_t skip) const;

  // ---- Header lines (line_reader_header.cpp) ----------------------------------------------
  void ReadDrawingFile();
  void ReadAxisAngle();
  void ReadLayerGroupScales();
  void ReadSheetSize();
  void ReadTextSizes(double TJwwMojisyu::*size);
  void ReadTextColours();
  void ReadPaperDimensions();
  void ReadArea();
  void ReadColourTable();
  void ReadLayerGroupName();
  void ReadLayerName();
  void ReadIndicatedPoint();
  void ReadNextPointNumber();

  // ---- Attribute lines (line_reader_attributes.cpp) ---------------------------------------
  void ReadLayerGroup();
  void ReadLayer();
  void ReadColour();
  void ReadLineType();
  void ReadWidth();
  void ReadFont();
  void ReadTextType();
  void ReadFreeSize(double& width, double& height, double& spacing, int& colour) const;
  void ReadTextBasePoint();
  void ReadAttributeFlag(int bit);
  void ReadPointColour();
  void OpenPolyline();
  void OpenDimension();
  void CloseFrame();

  // ---- Entity lines (line_reader_entities.cpp) --------------------------------------------
  void ReadCircle();
  void ReadArc();
  void ReadText(int code);
  void ReadPoint();
  void ReadMarker();
  void ReadBlock();
  void ReadSolid();
  void ReadCircleSolid(int kind, JwList<TJwwEntSldC>& list, int& count);
  void ReadRingSolid(int kind, JwList<TJwwEntSldD>& list, int& count);
  void ReadLine();
  void FillLineEnds(TJwwEntLine& line) const;

  // Stores one entity by the common steps: its place in the order list, the new entry by
  // the append rule, the attributes in force. The caller fills the rest.
  template <class Entity>
  Entity& Store(int kind, JwList<Entity>& list, int& count);
  // The text fields every text shares, a dimension's value text included.
  void FillText(TJwwEntText& text, int code) const;
  // After any entity but a plain line: the one-shot values and the open frames end.
  void CloseEntity();
  // After a plain line (or the line of a dimension): only the one-shot values end.
  void ClearOneShotValues();

  TJGdata& data_;
  const LineTokens& tokens_;
  const int n_;
  const std::u16string_view t0_;
};

// Code of a text keyword ("ch" 0, "cv" 1, "cs" 2, ... "c2" 9), or -1 for any other token.
int TextKeywordCode(std::u16string_view keyword);

// The text keyword of a dimension's value text.
inline constexpr int kDimensionTextCode = 2;
