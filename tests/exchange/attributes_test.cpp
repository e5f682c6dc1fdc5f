// Attribute lines: the attributes in force for the next entities, and the host's current
// attributes taken from the first line of each kind.
#include <gtest/gtest.h>

#include <string>

#include "dump_fields.h"
#include "exchange/jg_data.h"
#include "util/utf.h"

namespace {

// Loads short exchange texts into a fresh TJGdata and checks which attributes are left in force,
// which become the host's current ones and which an entity receives. The table rows go through
// ExpectFields, which reads the working fields by name from the JSON dump, so rows are written in
// the dump's own notation. The later tests look at the public state arrays and entity lists
// directly, because there the index or the order of lines matters.
struct FieldCase {
  std::u16string_view lines;
  const char* field;
  const char* value;  // as the dump writes it
};

template <std::size_t N>
void ExpectFields(const FieldCase (&cases)[N]) {
  for (const FieldCase& c : cases) {
    // Each row needs its own object: first-line values and attributes in force would otherwise
    // carry over from the row before.
    TJGdata data;
    data.LoadText(c.lines);
    // A misspelt field name reads as "<missing>" and so fails here instead of passing unnoticed.
    EXPECT_EQ(DumpField(data, c.field), c.value) << Utf16ToUtf8(c.lines) << " -> " << c.field;
  }
}

}  // namespace

TEST(AttributeLines, SetTheAttributesInForce) {
  // A digit that is not valid gives 0 (lgG, lyZ), and cc reads a single digit, so cc12 gives 1.
  // Flags combine as bits, with z1 worth 1 and z3 worth 4: z1, z1, z3 gives 5, and z5, z2, z4
  // gives 16 + 2 + 8 = 26. Only cn0 followed by four numbers sets the free size; three numbers
  // leave the width at 2.
  const FieldCase cases[] = {
      {u"lg1", "w_LGrp", "1"},          {u"lgA 3", "w_LGrp", "10"},        {u"lga", "w_LGrp", "10"},
      {u"lgF", "w_LGrp", "15"},         {u"lgF1", "w_LGrp", "15"},         {u"lgG", "w_LGrp", "0"},
      {u"lg", "w_LGrp", "0"},           {u"lg1\nlg-", "w_LGrp", "0"},      {u"ly2", "w_Lay", "2"},
      {u"lyC 1", "w_Lay", "12"},        {u"lyZ", "w_Lay", "0"},            {u"lc5", "w_Col", "5"},
      {u"lc", "w_Col", "0"},            {u"lc$10", "w_Col", "16"},         {u"lcx", "w_Col", "0"},
      {u"lc10 255", "w_SlCol", "255"},  {u"lc9 255", "w_SlCol", "0"},      {u"lc10", "w_SlCol", "0"},
      {u"lc10 7\nlc3 9", "w_SlCol", "7"},                                   {u"lt5", "w_Ltp", "5"},
      {u"lw3", "w_Wid", "3"},           {u"lw3", "WidF", "true"},          {u"lw", "WidF", "true"},
      {u"lc2", "WidF", "false"},        {u"cn$Arial", "w_Font", "\"Arial\""},
      {u"cn$a b", "w_Font", "\"a\""},   {u"cn\"$\uFF2D\uFF33 \u660E\u671D", "w_Font", "\"ＭＳ 明朝\""},
      {u"cn$", "w_Font", "\"\""},       {u"cn3", "w_Mjs", "3"},            {u"cn", "w_Mjs", "0"},
      {u"cn0 2.5 2.5 0.5 4", "w_MjsW", "2.5"},                              {u"cn0 2.5 2.5 0.5 4", "w_MjsD", "0.5"},
      {u"cn0 2.5 2.5 0.5 4", "w_MjsC", "4"},                                {u"cn0 1 2 3", "w_MjsW", "2"},
      {u"cn0 9 9 9 9\ncn0", "w_MjsH", "9"},                                 {u"cn5 9 9 9 9", "w_MjsW", "2"},
      {u"cc3", "w_Mbs", "3"},           {u"cc8", "w_Mbs", "8"},            {u"cc9", "w_Mbs", "0"},
      {u"cc12", "w_Mbs", "1"},          {u"cc", "w_Mbs", "0"},             {u"cc-1", "w_Mbs", "0"},
      {u"z1", "w_Attr", "1"},           {u"z1\nz1\nz3", "w_Attr", "5"},    {u"z5\nz2\nz4", "w_Attr", "26"},
      {u"pn7", "w_PtCol", "7"},         {u"pn", "w_PtCol", "0"},
  };
  ExpectFields(cases);
}

// The first line of each kind gives the host's current value; later lines change only the
// attribute in force.
TEST(AttributeLines, TheFirstLineOfEachKindIsTheHostsCurrentValue) {
  // A first line that reads as 0 still counts, so lgG before lg5 leaves CurLGrp at 0. A cn3 or a
  // bare cn0 also uses up the first place, and sizes in a later cn0 do not reach CurMjsW. An empty
  // font name does not count: after cn$ the host's font comes from cn$B.
  const FieldCase cases[] = {
      {u"lg3\nlg5", "CurLGrp", "3"},          {u"lg3\nlg5", "w_LGrp", "5"},
      {u"lgG\nlg5", "CurLGrp", "0"},          {u"ly3\nly5", "CurLay", "3"},
      {u"lc3\nlc5", "CurCol", "3"},           {u"lc3\nlc5", "w_Col", "5"},
      {u"lc\nlc5", "CurCol", "0"},            {u"lt3\nlt5", "CurLtp", "3"},
      {u"lw3\nlw5", "CurWid", "3"},           {u"lw3\nlw5", "w_Wid", "5"},
      {u"cn3\ncn5", "CurMjs", "3"},           {u"cn3\ncn0 4 5 6 7", "CurMjsW", "2"},
      {u"cn0 4 5 6 7\ncn3", "CurMjs", "0"},   {u"cn0 4 5 6 7\ncn0 1 1 1 1", "CurMjsW", "4"},
      {u"cn0 4 5 6 7", "CurMjsH", "5"},       {u"cn0 4 5 6 7", "CurMjsD", "6"},
      {u"cn0 4 5 6 7", "CurMjsC", "7"},       {u"cn0\ncn0 4 5 6 7", "CurMjsW", "2"},
      {u"cn$A\ncn$B", "CurFont", "\"A\""},    {u"cn$A\ncn$B", "w_Font", "\"B\""},
      {u"cn$\ncn$B", "CurFont", "\"B\""},     {u"lg3", "CurLay", "0"},
      {u"lg3", "w_FlgLay", "true"},           {u"lg3", "w_FlgLGrp", "false"},
      {u"cc3", "w_FlgMbs", "true"},           {u"pn3", "w_FlgPCol", "true"},
      {u"cn$A", "w_FlgFont", "true"},         {u"lc10 5", "w_FlgSCol", "true"},
  };
  ExpectFields(cases);
}

TEST(AttributeLines, StatesGoToTheLayerGroupAndLayerInForce) {
  TJGdata data;
  // Layer states are indexed by group * 16 + layer: group A is 10, so ly2 lands at 10 * 16 + 2 =
  // 162. The later lgG selects group 0, which puts ly1 at index 1.
  data.LoadText(u"lgA 3\nly2 7\nly3\nlgG 4\nly1 5\n");
  EXPECT_EQ(data.LGrpStat[10], 3);
  EXPECT_EQ(data.LayStat[162], 7);
  EXPECT_EQ(data.LayStat[163], 0);
  EXPECT_EQ(data.LGrpStat[0], 4);
  EXPECT_EQ(data.LayStat[1], 5);
  int stored = 0;
  // Counting the non-zero states proves that nothing was written to some other layer; ly3 has no
  // state and adds none.
  for (int state : data.LayStat) stored += state != 0 ? 1 : 0;
  EXPECT_EQ(stored, 2);
}

// Every entity takes the attributes in force when its line is read; "z" flags hold for
// one entity only.
TEST(AttributeLines, EntitiesCarryTheAttributesInForce) {
  TJGdata data;
  data.LoadText(
      u"lg2\nly3\nlc4\nlt5\nlw6\nz1\nz3\nhhp7\n"
      u"0 0 1 1\n"
      u"ci 0 0 1\n");
  ASSERT_EQ(data.EntLineN, 1);
  const TJwwEntAttr& first = data.EntLine[0].att;
  EXPECT_EQ(first.IPNo, 7);
  EXPECT_EQ(first.LGrp, 2);
  EXPECT_EQ(first.Lay, 3);
  EXPECT_EQ(first.Col, 4);
  EXPECT_EQ(first.Ltp, 5);
  EXPECT_EQ(first.Wid, 6);
  EXPECT_EQ(first.Attr, 5);
  ASSERT_EQ(data.EntCircN, 1);
  const TJwwEntAttr& second = data.EntCirc[0].att;
  EXPECT_EQ(second.IPNo, 0);
  EXPECT_EQ(second.Attr, 0);
  EXPECT_EQ(second.Col, 4);
  EXPECT_EQ(second.Wid, 6);
}
