// Array, bounds, Split, Join and Filter.
#include "builtins_test_util.h"

using namespace builtins_test;

TEST(BuiltinsArray, ArrayAndBounds) {
  // A 3 by 5 array with both lower bounds 0, so items holds 3 * 5 = 15 elements. UBound of a
  // dimension is lower + count - 1: dimension 1 gives 2 and dimension 2 gives 4. Dimensions 0 and
  // 3 raise error 9.
  auto* twoDims = new vbs::ArrayBody;
  twoDims->lower = {0, 0};
  twoDims->count = {3, 5};
  twoDims->items.resize(15);
  Value grid = Value::adoptArray(twoDims);
  // A body with no dimensions set: both bounds functions raise error 9 on it, while Join on a
  // two-dimensional array raises 13.
  auto* unallocated = new vbs::ArrayBody;
  Value none = Value::adoptArray(unallocated);
  // An empty one-dimensional array reports LBound 0 and UBound -1.
  runCases({
      {"Array", {I(1), S("a"), N()}, "Array:[1|a|]"},
      {"Array", {}, "Array:[]"},
      {"UBound", {Arr({I(1), I(2)})}, "Long:1"},
      {"UBound", {Arr({})}, "Long:-1"},
      {"LBound", {Arr({})}, "Long:0"},
      {"UBound", {grid, I(2)}, "Long:4"},
      {"UBound", {grid, I(1)}, "Long:2"},
      {"UBound", {grid, I(3)}, "error 9"},
      {"UBound", {grid, I(0)}, "error 9"},
      {"UBound", {none}, "error 9"},
      {"LBound", {none}, "error 9"},
      {"UBound", {S("abc")}, "error 13"},
      {"UBound", {N()}, "error 13"},  // Null is no array
      {"LBound", {N()}, "error 13"},
      {"Join", {N()}, "error 94"},
      {"Join", {grid}, "error 13"},   // one dimension only
  });
}

TEST(BuiltinsArray, SplitJoinFilter) {
  // By default Split splits on a space, so two spaces yield an empty element. A count of 2 leaves
  // the rest unsplit, and compare mode 1 matches X and x alike while the default is
  // case-sensitive. An empty delimiter returns the whole string. Filter turns numbers into text
  // before matching, so both 10 and 21 contain "1".
  runCases({
      {"Split", {S("a b  c")}, "Array:[a|b||c]"},
      {"Split", {S("")}, "Array:[]"},
      {"Split", {S("a,b,c"), S(",")}, "Array:[a|b|c]"},
      {"Split", {S("a,b,c"), S(","), I(2)}, "Array:[a|b,c]"},
      {"Split", {S("a,b,c"), S(","), I(0)}, "Array:[]"},
      {"Split", {S("a,b,c"), S(","), I(-2)}, "error 5"},
      {"Split", {S("abc"), S("")}, "Array:[abc]"},
      {"Split", {S("aXbxc"), S("x"), I(-1), I(1)}, "Array:[a|b|c]"},
      {"Split", {S("aXbxc"), S("x")}, "Array:[aXb|c]"},
      {"Split", {S(",")}, "Array:[,]"},
      {"Split", {S(","), S(",")}, "Array:[|]"},
      {"Split", {N()}, "error 94"},
      {"Join", {Arr({S("a"), I(1), E()})}, "String:a 1 "},
      {"Join", {Arr({S("a"), S("b")}), S("")}, "String:ab"},
      {"Join", {Arr({})}, "String:"},
      {"Join", {Arr({S("a"), N()})}, "error 13"},
      {"Join", {S("a")}, "error 13"},
      {"Filter", {Arr({S("apple"), S("Banana"), S("cherry")}), S("an")}, "Array:[Banana]"},
      {"Filter", {Arr({S("apple"), S("Banana"), S("cherry")}), S("A"), B(true), I(1)}, "Array:[apple|Banana]"},
      {"Filter", {Arr({S("apple"), S("Banana"), S("cherry")}), S("an"), B(false)}, "Array:[apple|cherry]"},
      {"Filter", {Arr({S("x")}), S("y")}, "Array:[]"},
      {"Filter", {Arr({I(10), I(21)}), S("1")}, "Array:[10|21]"},
  });
}
