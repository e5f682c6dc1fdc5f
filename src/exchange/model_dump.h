// Every field of the exchange data as one JSON object, for tools and tests that compare
// what was read.
//
// Format (stable; other tools compare against it):
// - UTF-8, one object. Its keys are the field names of TJGdata in declared order, the
//   private w_… fields included, each on its own line indented by two blanks:
//     {
//       "w_FlgLGrp":true,
//       ...
//       "aSCol":0
//     }
//   No blank after ":" or "," anywhere; no line end after the closing brace.
// - A list of records, and the answer buffer t_Mem, holds one entry per line indented by
//   four blanks, the closing bracket on its own line at two; an empty one is []. Lists of
//   plain numbers or strings (LGrpScale, RGB, LGrpStat, LGrpName, LayStat, LayName) stay
//   on one line.
// - A counted list (EntNo with EntN, each entity list with its …N, t_Mem, t_PLine) holds
//   its entries 0 .. count − 1 (fewer when the list was released); IPoints, LGrpStat,
//   LGrpName, LayStat and LayName hold all their entries (none when released).
// - Records are objects with their field names: the attributes "att" as {"IPNo","LGrp",
//   "Lay","Col","Ltp","Wid","Attr"}; a dimension as {"att","lin","txt"}; EntNo entries as
//   {"yn","no"}; IPoints entries as {"flg","x","y","sta"}, list index = point number.
// - Mojisyu is a list of 10 objects {"w","h","d","c"} for text types 1 to 10; RGB a list
//   of 356 numbers, list index k − 1 holding entry k.
// - Integers in decimal; reals in the shortest form that reads back to the same double
//   ("0.1", "1e+20", "-0"); a real that is not finite as the string "NaN", "Infinity" or
//   "-Infinity". Booleans true/false.
// - Strings with the JSON escapes \" \\ \b \f \n \r \t and \u00XX for other control
//   characters; a surrogate that is not part of a pair as \uXXXX; everything else as UTF-8.
#pragma once

#include <string>

class TJGdata;

std::string DumpModelJson(const TJGdata& data);

class ModelDump {
 public:
  static std::string Json(const TJGdata& data);
};
