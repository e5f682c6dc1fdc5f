/*
 * Gives the data its starting state, releases its storage and stamps the working attributes onto
 * entities. The constructor runs DataInit, and ReadTempFile runs it again after a failed read, so
 * it must clear a filled object as well as a new one.
 */
#include "exchange/jg_data.h"

#include <cstdint>

TJGdata::TJGdata() { DataInit(); }

TJGdata::~TJGdata() { DataFree(); }

void TJGdata::DataInit() {
  S_Init();  // the attribute fields and their first-time flags
  w_IPNo = 0;
  w_Attr = 0;
  w_CrvNo = 0;
  w_CrvFl = false;
  w_DimFl = false;

  MojiCode = false;
  Jikukaku = 0;
  ZumenFile.clear();
  LGrpScale.fill(1.0);
  ZumenXsize = 1189;
  ZumenYsize = 841;
  Mojisyu.fill(TJwwMojisyu{});
  Zusun = false;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0;

  CurLGrp = 0;
  CurLay = 0;
  CurCol = 1;
  CurLtp = 1;
  CurWid = 0;
  CurMjs = 1;
  CurMjsW = 2;
  CurMjsH = 2;
  CurMjsD = 0;
  CurMjsC = 1;
  CurFont.clear();

  IPoints.assign(100, TJwwIndPoint{});
  IPointN = 0;
  WidF = false;
  LGrpStat.assign(16, 0);
  LGrpName.assign(16, std::u16string());
  // Sixteen layers for each of 16 groups: group 2, layer 3 is entry 2 * 16 + 3 = 35.
  LayStat.assign(256, 0);
  LayName.assign(256, std::u16string());

  EntN = 0;
  EntNo.Release();
  EntLineN = 0;
  EntLine.Release();
  EntSunLine = TJwwEntLine{};
  EntSunLine.att.Col = 1;
  EntSunLine.att.Ltp = 1;
  EntSunLine.x2 = 1;
  EntCircN = 0;
  EntCirc.Release();
  EntArcN = 0;
  EntArc.Release();
  EntTextN = 0;
  EntText.Release();
  EntPntN = 0;
  EntPnt.Release();
  EntMarkN = 0;
  EntMark.Release();
  EntDimN = 0;
  EntDim.Release();
  EntBlkN = 0;
  EntBlk.Release();
  EntSld2N = 0;
  EntSld2.Release();
  EntSld3N = 0;
  EntSld3.Release();
  EntSld4N = 0;
  EntSld4.Release();
  EntSldCN = 0;
  EntSldC.Release();
  EntSldEN = 0;
  EntSldE.Release();
  EntSldON = 0;
  EntSldO.Release();
  EntSldGN = 0;
  EntSldG.Release();
  // Count and buffer go together: SendMem lengthens the buffer only when the new count is 1, 1001
  // and so on, so a count left at 5 would skip that step.
  t_MemN = 0;
  t_Mem.Release();
  t_PLineN = 0;
  t_PLine.Release();
  aCol = 0;
  aSCol = 0;
}

// The fixed-size tables end up empty too, so DataInit must run before they are indexed again.
void TJGdata::DataFree() {
  LGrpStat = {};
  LGrpName = {};
  LayStat = {};
  LayName = {};
  IPoints = {};
  EntNo.Release();
  EntLine.Release();
  EntCirc.Release();
  EntArc.Release();
  EntText.Release();
  EntPnt.Release();
  EntMark.Release();
  EntDim.Release();
  EntBlk.Release();
  EntSld2.Release();
  EntSld3.Release();
  EntSld4.Release();
  EntSldC.Release();
  EntSldE.Release();
  EntSldO.Release();
  EntSldG.Release();
  t_Mem.Release();
  t_PLine.Release();
}

// The pair leads the echo to the entity: kind kEntArc with a_no 4 means EntArc[4].
void TJGdata::SetEntNo(int a_yn, int a_no) {
  TJwwEntNo& entry = AppendByRule(EntNo, EntN);
  entry.yn = a_yn;
  entry.no = a_no;
}

// Col comes from w_Col alone; w_PtCol and w_SlCol take no part.
void TJGdata::SetEntAttr(TJwwEntAttr& at) {
  at.IPNo = w_IPNo;
  at.LGrp = w_LGrp;
  at.Lay = w_Lay;
  at.Col = w_Col;
  at.Ltp = w_Ltp;
  at.Wid = w_Wid;
  at.Attr = w_Attr;
}

// For example, (255, 128, 0) gives 255 + 32768 = 33023, while 256 in r equals 1 in g.
int PackRGB(int r, int g, int b) {
  // Modular like the 32-bit arithmetic it stands for; no overflow for any argument.
  const auto packed = static_cast<std::uint32_t>(r) + static_cast<std::uint32_t>(g) * 256u +
                      static_cast<std::uint32_t>(b) * 65536u;
  return static_cast<int>(packed);
}
