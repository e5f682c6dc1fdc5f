// TJGdata: everything the host hands over in its exchange file, the attribute state used
// while reading and writing, and the buffer of command lines that answers the host.
//
// Nothing here throws or reports an error: reading never fails (a malformed number is 0,
// an unknown line is ignored), output commands drop degenerate geometry silently, and file
// problems leave the defaults (reading) or the host's own file (writing).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/jw_list.h"
#include "exchange/jw_text_list.h"
#include "exchange/records.h"

class LineReader;
class ModelDump;
struct SaveResult;          // platform/files.h
enum class ReadFailure;     // platform/files.h

class TJGdata {
 public:
  TJGdata();
  virtual ~TJGdata();
  TJGdata(const TJGdata&) = delete;
  TJGdata& operator=(const TJGdata&) = delete;

 private:
  // Working attribute state. While reading: the attributes in force for the next entity.
  // After S_Init: the attribute last written to the output.
  bool w_FlgLGrp = true, w_FlgLay = true, w_FlgCol = true, w_FlgLtp = true, w_FlgWid = true;
  bool w_FlgMjs = true, w_FlgMbs = true, w_FlgFont = true, w_FlgPCol = true, w_FlgSCol = true;
  int w_IPNo = 0;
  int w_LGrp = 0;
  int w_Lay = 0;
  int w_Col = 1;
  int w_Ltp = 1;
  int w_Wid = 0;
  int w_Mjs = 1;
  double w_MjsW = 2, w_MjsH = 2, w_MjsD = 0;
  int w_MjsC = 1;
  int w_Mbs = 0;
  std::u16string w_Font;
  int w_Attr = 0;
  int w_CrvNo = 0;
  bool w_CrvFl = false;
  bool w_DimFl = false;
  int w_PtCol = 1;
  int w_SlCol = 0;

 public:
  // Drawing context.
  bool MojiCode = false;  // the exchange file was UTF-8: so is the answer
  double Jikukaku = 0;    // axis angle, degrees
  std::u16string ZumenFile;
  std::array<double, 16> LGrpScale{};  // paper mm to drawing units, per layer group
  double ZumenXsize = 1189, ZumenYsize = 841;
  std::array<TJwwMojisyu, 11> Mojisyu{};  // text sizes 1 .. 10 (entry 0 unused)
  std::array<int, 357> RGB{};             // colour table entries 1 .. 356 (entry 0 unused)
  bool Zusun = false;
  double AreaX1 = 0, AreaY1 = 0, AreaX2 = 0, AreaY2 = 0;

  // The host's current attributes: the first line of each kind in the exchange file.
  int CurLGrp = 0;
  int CurLay = 0;
  int CurCol = 1;
  int CurLtp = 1;
  int CurWid = 0;
  int CurMjs = 1;
  double CurMjsW = 2, CurMjsH = 2, CurMjsD = 0;
  int CurMjsC = 1;
  std::u16string CurFont;

  // Indicated points, tables and entities.
  std::vector<TJwwIndPoint> IPoints;  // 100 entries; point k is entry k, entry 0 never set
  int IPointN = 0;
  bool WidF = false;  // the host sent a line-width line: widths are written
  std::vector<int> LGrpStat;              // 16
  std::vector<std::u16string> LGrpName;   // 16
  std::vector<int> LayStat;               // 256, index group * 16 + layer
  std::vector<std::u16string> LayName;    // 256
  int EntN = 0;
  JwList<TJwwEntNo> EntNo;
  int EntLineN = 0;
  JwList<TJwwEntLine> EntLine;
  TJwwEntLine EntSunLine;  // the dimension line read after "msg", waiting for its text
  int EntCircN = 0;
  JwList<TJwwEntCircle> EntCirc;
  int EntArcN = 0;
  JwList<TJwwEntArc> EntArc;
  int EntTextN = 0;
  JwList<TJwwEntText> EntText;
  int EntPntN = 0;
  JwList<TJwwEntPnt> EntPnt;
  int EntMarkN = 0;
  JwList<TJwwEntMark> EntMark;
  int EntDimN = 0;
  JwList<TJwwEntDim> EntDim;
  int EntBlkN = 0;
  JwList<TJwwEntBlk> EntBlk;
  int EntSld2N = 0;
  JwList<TJwwEntSld2> EntSld2;
  int EntSld3N = 0;
  JwList<TJwwEntSld3> EntSld3;
  int EntSld4N = 0;
  JwList<TJwwEntSld4> EntSld4;
  int EntSldCN = 0;
  JwList<TJwwEntSldC> EntSldC;
  int EntSldEN = 0;
  JwList<TJwwEntSldC> EntSldE;
  int EntSldON = 0;
  JwList<TJwwEntSldD> EntSldO;
  int EntSldGN = 0;
  JwList<TJwwEntSldD> EntSldG;
  int t_MemN = 0;
  JwTextList t_Mem;  // the answer: one command line per entry
  int t_PLineN = 0;
  JwList<TJwwPLine> t_PLine;
  int aCol = 0;   // display colour of the last colour an appender set
  int aSCol = 0;  // display colour of the last solid colour an appender set

  // ---- Life of the data -------------------------------------------------------------
  void DataInit();  // every field to its default; RGB keeps its values
  void DataFree();  // releases every list; counts stay
  void SetEntNo(int a_yn, int a_no);
  void SetEntAttr(TJwwEntAttr& at);

  // ---- The exchange file --------------------------------------------------------------
  // Reads fn and passes every line to the parser, piece by piece as it is read. A missing
  // or unopenable file reads nothing; a read error half way leaves the data as a new
  // object has it (RGB kept). The result is always false.
  bool OpenTempFile(const std::u16string& fn);
  // OpenTempFile that says whether fn was read to its end (an empty file included) and, if
  // not, why: a file that is not there is told apart from one that could not be read. A
  // file larger than kMostExchangeBytes is kTooLarge, and one that takes more memory than
  // is left kOutOfMemory; either leaves the data as a new object has it.
  ReadFailure ReadTempFile(const std::u16string& fn);
  // Decodes the bytes of an exchange file (byte-order mark or the ANSI code page) and
  // parses every line, as OpenTempFile does with the file's contents.
  void LoadBytes(std::string_view bytes);
  // Parses the lines of an already decoded text (split at CR LF, LF, CR; NUL ends it).
  void LoadText(std::u16string_view text);
  void SendMem(std::u16string_view s);
  // Writes the answer to fn ("hq" for an empty buffer) by SaveAnswerFile. The result is
  // always false.
  bool SaveTempFile(const std::u16string& fn);
  // Writes the answer to fn whole, in one step or, in a folder that takes no new file, in
  // place (SaveFile). A read-only mark on fn is taken away first. When the answer cannot be
  // saved, fn stays as the host wrote it, so the host reports the run as not done and the
  // drawing stays as it was: untouched, or written back from its bytes should an in-place
  // write have begun; failing that it holds the single line "hq" (the host's "nothing
  // done"), and only when even that cannot be written is it removed (or emptied). The
  // result says what is left and why the save failed. The buffer is kept either way.
  SaveResult SaveAnswerFile(const std::u16string& fn) const;
  // The bytes SaveTempFile writes, whole; empty (no answer has no bytes) when lines kept in
  // the answer's scratch file could not be read back.
  std::string AnswerBytes() const;
  // The same bytes handed to put in pieces of about a megabyte, so a large answer is never
  // in memory whole. False when put refuses a piece or a line cannot be read back.
  bool ProduceAnswer(const std::function<bool(std::string_view)>& put) const;
  void StopJwwGaibu();

  // ---- Output attribute commands --------------------------------------------------------
  void S_Init();
  void S_Comment(std::u16string_view s);
  void S_Area();
  void S_LGrp(int lgrp);
  void S_Lay(int lay);
  void S_Col(int col, int mode);
  void S_Ltp(int ltp, int mode);
  void S_Wid(int wid);
  void S_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void S_Mbs(int mbs);
  void S_Font(std::u16string_view fnt);
  void S_PCol(int col, int mode);
  void S_SCol(int col);
  void S_SColRGB(int r, int g, int b);
  void S_Attr(int att);
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
  void S_Attr(int at1, int at2, int at3, int at4, int at5);
  int GetColorItems(int col) const;
  int GetLtypeItems(int ltp) const;

  // ---- Output entity commands -----------------------------------------------------------
  void S_Line(double x1, double y1, double x2, double y2);
  void S_PLineStart();
  void S_PLineEnd();
  void S_PLineReset();
  void S_PLineSet(double px1, double py1, double px2, double py2);
  void S_PLine();
  void S_Ten(double x, double y);
  void S_Mark(double x, double y, double bai, double ang, int cod);
  void S_Circle(double x, double y, double r);
  void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
  void S_Text(int no, double x1, double y1, double x2, double y2, std::u16string_view m);
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2,
             std::u16string_view m);
  void S_Solid2(double x1, double y1, double x2, double y2);
  void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
  void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
  void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int cod);
  void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int cod);
  void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
  void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

  // ---- Echo of the entities read ----------------------------------------------------------
  void S_EntLine(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntLine(int i, int j, int& cn, int a1, int a2, int a3, int a4, int a5);
  void S_EntCircle(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntArc(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntTen(int i, int a1, int a2, int a3, int a5);
  void S_EntMark(int i, int a1, int a2, int a3, int a5);
  void S_EntText(int i, int a1, int a2, int a3, int a4);
  void S_EntDim(int i, int a1, int a2, int a3, int a4, int a5, int a6, int a7);
  void S_EntSolid2(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntSolid3(int i, int a1, int a2, int a3, int a4);
  void S_EntSolid4(int i, int a1, int a2, int a3, int a4);
  void S_EntSolidC(int i, int a1, int a2, int a3, int a4);
  void S_EntSolidD(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntSolidO(int i, int a1, int a2, int a3, int a4);
  void S_EntSolidG(int i, int a1, int a2, int a3, int a4);
  void S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  void S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);

  // ---- In-memory attribute setters and entity appenders ------------------------------------
  void A_LGrp(int lgrp);
  void A_Lay(int lay);
  void A_Col(int col, int mode);
  void A_Ltp(int ltp, int mode);
  void A_Wid(int wid);
  void A_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void A_Mbs(int mbs);
  void A_Font(std::u16string_view fnt);
  void A_PCol(int col, int mode);
  void A_SCol(int col);
  void A_SColRGB(int r, int g, int b);
  void A_Attr(int att);

  void A_Line(double ax1, double ay1, double ax2, double ay2);
  void A_Ten(double ax, double ay);
  void A_Mark(double ax, double ay, double abai, double aang, int acod);
  void A_Circle(double ax, double ay, double ar);
  void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
  void A_Text(int ano, double ax1, double ay1, double ax2, double ay2, std::u16string_view am);
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2,
             std::u16string_view m);
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4, double ay4);
  void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada, int acod);
  void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada, int acod);
  void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada, double ari);
  void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada, double ari);

  void A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
  void A_Ten(TJwwEntAttr at, double ax, double ay);
  void A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang, int acod);
  void A_Circle(TJwwEntAttr at, double ax, double ay, double ar);
  void A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa, double aea, double ah, double aka);
  void A_Text(TJwwEntAttr at, int ano, double ax1, double ay1, double ax2, double ay2, std::u16string_view am);
  void A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, std::u16string_view m);
  void A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
  void A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
  void A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4,
                double ay4);
  void A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int acod);
  void A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int acod);
  void A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);

  int GetColorDisp(int col) const;
  void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) const;

 private:
  friend class LineReader;  // the parser of the host's lines
  friend class ModelDump;   // the JSON dump of every field

  void ParseLine(std::u16string_view line);
  // A line of bytes below 0x80, each the UTF-16 unit of the same value.
  void ParseLine(std::string_view ascii_line);
  // Reads a file's bytes piece by piece; false when a piece cannot be read.
  template <class ReadPiece>
  bool LoadPieces(std::size_t file_bytes, ReadPiece&& read_piece);

  // While a file is read: its size in bytes, which bounds how many entities it can hold,
  // so each list is reserved for that many when its first entity comes, and how many of
  // them have been read, which tells how many each list will come to hold. 0 otherwise.
  std::size_t loading_bytes_ = 0;
  std::size_t loading_read_bytes_ = 0;
};

// The largest exchange file read: 1 GiB. The host writes a few megabytes for a large
// selection; a file beyond this is no selection (a device's endless bytes, a file that
// grows without end), and would take several times its size in memory.
inline constexpr long long kMostExchangeBytes = 1LL << 30;

// The reset font text: "<ＭＳ ゴシック>".
inline constexpr std::u16string_view kDefaultFont = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

// r + 256 g + 65536 b, without range checks.
int PackRGB(int r, int g, int b);
