// Test helpers: storing entities straight into the lists of the exchange data, in the
// storing order the reader uses (order entry, list entry, record), with the attributes
// given in the record.
#pragma once

#include "exchange/jg_data.h"

// Fills a TJGdata by hand for tests: a Store overload or one of the StoreSolid functions picks the
// kind, list and counter that belong to a record, and StoreRecord puts the record in. The caller's
// record is taken by const reference and assigned into the list slot, and repeated calls build up
// the drawing in call order.
template <class T>
void StoreRecord(TJGdata& data, EntKind kind, JwList<T>& list, int& count, const T& record) {
  // The order entry takes count as it stands before the append. Keep this first: AppendByRule gets
  // the same counter by reference, and nothing else here advances it.
  data.SetEntNo(kind, count);
  AppendByRule(list, count) = record;
}

inline void Store(TJGdata& d, const TJwwEntLine& e) { StoreRecord(d, kEntLine, d.EntLine, d.EntLineN, e); }
inline void Store(TJGdata& d, const TJwwEntCircle& e) { StoreRecord(d, kEntCircle, d.EntCirc, d.EntCircN, e); }
inline void Store(TJGdata& d, const TJwwEntArc& e) { StoreRecord(d, kEntArc, d.EntArc, d.EntArcN, e); }
inline void Store(TJGdata& d, const TJwwEntText& e) { StoreRecord(d, kEntText, d.EntText, d.EntTextN, e); }
inline void Store(TJGdata& d, const TJwwEntPnt& e) { StoreRecord(d, kEntPoint, d.EntPnt, d.EntPntN, e); }
inline void Store(TJGdata& d, const TJwwEntMark& e) { StoreRecord(d, kEntMark, d.EntMark, d.EntMarkN, e); }
inline void Store(TJGdata& d, const TJwwEntDim& e) { StoreRecord(d, kEntDim, d.EntDim, d.EntDimN, e); }
inline void Store(TJGdata& d, const TJwwEntBlk& e) { StoreRecord(d, kEntBlock, d.EntBlk, d.EntBlkN, e); }
inline void Store(TJGdata& d, const TJwwEntSld2& e) { StoreRecord(d, kEntSolid2, d.EntSld2, d.EntSld2N, e); }
inline void Store(TJGdata& d, const TJwwEntSld3& e) { StoreRecord(d, kEntSolid3, d.EntSld3, d.EntSld3N, e); }
inline void Store(TJGdata& d, const TJwwEntSld4& e) { StoreRecord(d, kEntSolid4, d.EntSld4, d.EntSld4N, e); }
// Solids C and E share one record type, as do O and G, so an overload of Store could not tell them
// apart; the function name carries the kind.
inline void StoreSolidC(TJGdata& d, const TJwwEntSldC& e) { StoreRecord(d, kEntSolidC, d.EntSldC, d.EntSldCN, e); }
inline void StoreSolidE(TJGdata& d, const TJwwEntSldC& e) { StoreRecord(d, kEntSolidE, d.EntSldE, d.EntSldEN, e); }
inline void StoreSolidO(TJGdata& d, const TJwwEntSldD& e) { StoreRecord(d, kEntSolidO, d.EntSldO, d.EntSldON, e); }
inline void StoreSolidG(TJGdata& d, const TJwwEntSldD& e) { StoreRecord(d, kEntSolidG, d.EntSldG, d.EntSldGN, e); }

// Attributes in the order of the record, indicated point 0.
inline TJwwEntAttr Att(int lgrp, int lay, int col, int ltp = 1, int wid = 0, int attr = 0) {
  // Att(1, 2, 3) gives {0, 1, 2, 3, 1, 0, 0}.
  return TJwwEntAttr{0, lgrp, lay, col, ltp, wid, attr};
}
