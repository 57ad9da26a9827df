// Text compared without regard to case (vbTextCompare): accents sort with
// their base letter, locales with letters of their own sort them after it.
#include <gtest/gtest.h>

#include "values_test_util.h"
#include "vbscript/collation.h"

using namespace vbs;
using namespace values_test;

namespace {

TEST(ValuesCollation, OrderPerLocale) {
  struct Case {
    int32_t lcid;
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      // English-US: letters and digits in code order without case; accents go with the base letter.
      {1033, "a", "B", -1}, {1033, "_", "a", -1}, {1033, "abc", "ABC", 0}, {1033, "ab", "abc", -1},
      {1033, "é", "f", -1}, {1033, "e", "é", -1}, {1033, "É", "é", 0}, {1033, "éa", "eb", -1},
      {1033, "z", "ä", 1}, {1033, "č", "d", -1}, {1033, "ch", "h", -1}, {1033, "ł", "m", -1},
      {1033, "straße", "strasse", 1}, {1033, "straße", "strasze", -1}, {1033, "œuvre", "oeuvre", 1},
      {1033, "α", "z", 1},
      // Symbols before digits and letters; hyphens and apostrophes only
      // break ties.
      {1033, "{", "a", -1}, {1033, "~x", "0", -1}, {1033, "9", "a", -1}, {1033, "«", "a", -1},
      {1033, "€", "1", -1}, {1033, "a b", "ab", -1}, {1033, "_", "~", -1}, {1033, "co-op", "coop", 1},
      {1033, "co-op", "coo", 1}, {1033, "co-op", "cop", -1}, {1033, "it's", "its", 1}, {1033, "Co-op", "co-op", 0},
      // German and French: accents only break ties.
      {1031, "ä", "b", -1}, {1031, "Äpfel", "Apfel", 1}, {1031, "ärger", "Arzt", -1},
      {1036, "côte", "coté", 1}, {1036, "cote", "côte", -1}, {1036, "élan", "Elan", 1},
      // Czech: č after c, ch after h, ř after r.
      {1029, "č", "d", -1}, {1029, "č", "cz", 1}, {1029, "ch", "h", 1}, {1029, "ch", "i", -1},
      {1029, "chata", "hrad", 1}, {1029, "ř", "rz", 1}, {1029, "ř", "s", -1}, {1029, "ČÁP", "čáp", 0},
      // Polish: ą ć ę ł ń ó ś ź ż after their base letter, ż after ź.
      {1045, "ł", "lz", 1}, {1045, "ł", "m", -1}, {1045, "ż", "ź", 1}, {1045, "ź", "zz", 1},
      {1045, "ą", "az", 1}, {1045, "ą", "b", -1}, {1045, "Łódź", "łódź", 0},
      // Hungarian: ö ő after o, ü ű after u, cs dz dzs gy ly ny sz ty zs as letters.
      {1038, "cs", "cz", 1}, {1038, "ö", "oz", 1}, {1038, "ö", "ő", -1}, {1038, "gy", "gz", 1},
      {1038, "dzs", "dzz", 1}, {1038, "csak", "cukor", 1}, {1038, "TŰRŐ", "tűrő", 0},
      // Spanish: ñ after n.
      {3082, "ñ", "o", -1}, {3082, "ñ", "nz", 1}, {3082, "n", "ñ", -1}, {3082, "año", "anzuelo", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lcid) + " " + c.a + " " + c.b);
    const Locale& loc = *findLocale(c.lcid);
    EXPECT_EQ(collate(fromUtf8(c.a), fromUtf8(c.b), loc), c.expected);
    EXPECT_EQ(collate(fromUtf8(c.b), fromUtf8(c.a), loc), -c.expected);
  }
}

}  // namespace
