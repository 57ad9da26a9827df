// Scripting.Dictionary through its member interface.
#include <gtest/gtest.h>

#include "components_call.h"
#include "vbscript/binder.h"
#include "vbscript/components.h"

using namespace components_test;
using vbs::Value;

namespace {

Value newDict() { return hold(vbs::newDictionary()); }

// Reads Keys, which elements() checks is a one-dimensional, zero-based array, and turns each key
// into its text. A key that is not a string comes back as "<not a string>", so only compare
// dictionaries that hold string keys.
std::vector<std::u16string> keyTexts(const Value& d) {
  std::vector<std::u16string> out;
  for (const Value& k : elements(get(d, u"Keys"))) out.push_back(text(k));
  return out;
}

// An object whose default member is a number, for Let-versus-Set storage.
class Boxed : public vbs::HostObject {
 public:
  Boxed() : HostObject(members()) {}
  // The table has one member, "Value". It ignores its arguments and returns Long 42, and it is
  // named as the default member. Because of that, a Let of a Boxed object stores 42, while a Set
  // or an Add keeps the object itself.
  static const vbs::MemberTable& members() {
    static constexpr vbs::MemberArray list({
        {"Value", {}, [](vbs::HostObject&, vbs::Args&) { return Value::long_(42); }},
    });
    static constexpr vbs::MemberTable table("Boxed", list, "Value");
    return table;
  }
};

// Keys come back in the order they were added (b, a, c), not sorted, and Items follow the same
// order.
TEST(ComponentsDictionary, AddLookUpCountAndOrder) {
  Value d = newDict();
  EXPECT_EQ(d.obj()->typeName(), u"Dictionary");
  call(d, u"Add", CallKind::Method, {str(u"b"), Value::long_(2)});
  call(d, u"Add", CallKind::Method, {str(u"a"), Value::long_(1)});
  call(d, u"Add", CallKind::Method, {str(u"c"), str(u"three")});
  EXPECT_EQ(get(d, u"Count").asLong(), 3);
  EXPECT_EQ(get(d, u"", {str(u"a")}).asLong(), 1);       // default member is Item
  EXPECT_EQ(get(d, u"Item", {str(u"b")}).asLong(), 2);
  EXPECT_TRUE(get(d, u"Exists", {str(u"c")}).asBoolean());
  // With the default CompareMode of 0, keys are compared in binary mode, so "C" does not find "c".
  EXPECT_FALSE(get(d, u"Exists", {str(u"C")}).asBoolean());
  EXPECT_EQ(keyTexts(d), (std::vector<std::u16string>{u"b", u"a", u"c"}));
  auto items = elements(get(d, u"Items"));
  ASSERT_EQ(items.size(), 3u);
  // items[0] belongs to "b", the first key added, so it is 2.
  EXPECT_EQ(items[0].asLong(), 2);
  EXPECT_EQ(text(items[2]), u"three");

  // Removing and adding again moves a key to the end.
  call(d, u"Remove", CallKind::Method, {str(u"b")});
  // "b" was removed and then added again with 20, so it now comes after "c". The order becomes a,
  // c, b.
  call(d, u"Add", CallKind::Method, {str(u"b"), Value::long_(20)});
  EXPECT_EQ(keyTexts(d), (std::vector<std::u16string>{u"a", u"c", u"b"}));

  call(d, u"RemoveAll", CallKind::Method);
  EXPECT_EQ(get(d, u"Count").asLong(), 0);
  EXPECT_TRUE(elements(get(d, u"Keys")).empty());  // UBound -1
  // After RemoveAll the dictionary can be used again, and an Empty item is still a valid item.
  call(d, u"Add", CallKind::Method, {str(u"a"), Value()});
  EXPECT_EQ(get(d, u"Count").asLong(), 1);
}

TEST(ComponentsDictionary, ReadingAMissingKeyCreatesItEmpty) {
  Value d = newDict();
  // Reading a missing key through the default member gives Empty and also stores that key. This is
  // why Count becomes 1.
  EXPECT_TRUE(get(d, u"", {str(u"x")}).isEmpty());
  EXPECT_EQ(get(d, u"Count").asLong(), 1);
  EXPECT_TRUE(get(d, u"Exists", {str(u"x")}).asBoolean());
  EXPECT_FALSE(get(d, u"Exists", {str(u"y")}).asBoolean());  // Exists never creates
  EXPECT_EQ(get(d, u"Count").asLong(), 1);
}

TEST(ComponentsDictionary, AssignmentCreatesOrReplaces) {
  Value d = newDict();
  // A Let through the default member creates "k". The Let through Item on the next line replaces
  // its value, so Count stays at 1 and the value is 2.
  let(d, u"", {str(u"k"), Value::long_(1)});
  let(d, u"Item", {str(u"k"), Value::long_(2)});
  EXPECT_EQ(get(d, u"Count").asLong(), 1);
  EXPECT_EQ(get(d, u"", {str(u"k")}).asLong(), 2);

  // Set stores the object; Let stores its default value.
  Value box = hold(new Boxed);
  // A Set through the default member stores the object reference, so the item read back is the
  // same object pointer as box.
  call(d, u"", CallKind::Set, {str(u"obj"), box});
  Value stored = get(d, u"", {str(u"obj")});
  ASSERT_TRUE(stored.isObject());
  EXPECT_EQ(stored.obj(), box.obj());
  // A Let of the same object stores the result of its default member, 42, not the object.
  let(d, u"", {str(u"val"), box});
  EXPECT_EQ(get(d, u"", {str(u"val")}).asLong(), 42);

  // Add keeps an object item as the object.
  call(d, u"Add", CallKind::Method, {str(u"added"), box});
  EXPECT_EQ(get(d, u"", {str(u"added")}).obj(), box.obj());
}

TEST(ComponentsDictionary, KeyIdentity) {
  Value other = hold(vbs::newDictionary());
  Value another = hold(vbs::newDictionary());
  // Each case adds first, then checks whether second finds it. Numbers match by value across Byte,
  // Integer, Long, Single, Double and Currency, and 0.0 matches -0.0. Booleans, Empty and strings
  // never match numbers. Null matches Null, and objects match only when they are the same object.
  struct Case {
    const char* what;
    Value first, second;
    // When set, CompareMode is changed to 1 before the first Add. Changing it on a filled
    // dictionary raises errInvalidCall.
    bool textMode;
    bool same;
  } cases[] = {
      {"string and number", str(u"1"), Value::long_(1), false, false},
      {"Integer and Long", Value::integer(7), Value::long_(7), false, true},
      {"Long and Integer", Value::long_(7), Value::integer(7), false, true},
      {"Integer and another Long", Value::integer(7), Value::long_(8), false, false},
      {"Long and Double", Value::long_(7), Value::dbl(7.0), false, true},
      {"Double and Long", Value::dbl(7.0), Value::long_(7), false, true},
      {"Double fraction and Long", Value::dbl(7.5), Value::long_(7), false, false},
      {"Currency and Integer", Value::currency(50000), Value::integer(5), false, true},
      {"True and zero (neighbouring kinds)", Value::boolean(true), Value::long_(0), false, false},
      {"Byte and Single", Value::byte(3), Value::single(3.0f), false, true},
      {"Currency and Long", Value::currency(50000), Value::long_(5), false, true},
      {"Double fractions", Value::dbl(0.5), Value::dbl(0.25), false, false},
      {"zero and negative zero", Value::dbl(0.0), Value::dbl(-0.0), false, true},
      {"Boolean and its number", Value::boolean(true), Value::integer(-1), false, false},
      {"Empty and empty string", Value(), str(u""), false, false},
      {"Empty and zero", Value(), Value::long_(0), false, false},
      {"Null and Null", Value::null(), Value::null(), false, true},
      {"case, binary mode", str(u"Key"), str(u"KEY"), false, false},
      {"case, text mode", str(u"Key"), str(u"KEY"), true, true},
      {"accented case, text mode", str(u"\u0151r\u00e9"), str(u"\u0150R\u00c9"), true, true},
      {"accented case, binary mode", str(u"\u0151"), str(u"\u0150"), false, false},
      {"text mode still tells letters apart", str(u"ab"), str(u"ac"), true, false},
      {"same object", other, other, false, true},
      {"different objects", other, another, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh dictionary for each case, so the second Add only ever meets the first key.
    Value d = newDict();
    if (c.textMode) let(d, u"CompareMode", {Value::long_(1)});
    call(d, u"Add", CallKind::Method, {c.first, str(u"first")});
    EXPECT_EQ(get(d, u"Exists", {c.second}).asBoolean(), c.same);
    // The second Add runs inside errorOf so a raised error does not end the loop. It must raise
    // errKeyExists exactly when the two values count as the same key, and otherwise store a second
    // key with no error.
    const int32_t err = errorOf([&] { call(d, u"Add", CallKind::Method, {c.second, str(u"second")}); });
    EXPECT_EQ(err, c.same ? vbs::errKeyExists : 0);
    // The stored key keeps the form it was added with.
    const Value first = elements(get(d, u"Keys"))[0];
    // The stored key keeps its own type. For example, after Integer 7 is added, a lookup with Long
    // 7 finds it, but Keys[0] is still an Integer.
    EXPECT_EQ(first.type(), c.first.type());
  }
}

TEST(ComponentsDictionary, Errors) {
  Value d = newDict();
  call(d, u"Add", CallKind::Method, {str(u"a"), Value::long_(1)});
  call(d, u"Add", CallKind::Method, {str(u"b"), Value::long_(2)});
  // A one-element array value, used only to show that arrays are refused as keys, both in Add and
  // in Exists.
  Value array = Value::adoptArray(new vbs::ArrayBody{1, {0}, {1}, {Value()}});
  struct Case {
    const char* what;
    std::function<void()> run;
    int32_t error;
  } cases[] = {
      {"duplicate Add", [&] { call(d, u"Add", CallKind::Method, {str(u"a"), Value()}); }, vbs::errKeyExists},
      {"Remove of a missing key", [&] { call(d, u"Remove", CallKind::Method, {str(u"zz")}); }, vbs::errElementNotFound},
      {"rename onto an existing key", [&] { let(d, u"Key", {str(u"a"), str(u"b")}); }, vbs::errKeyExists},
      {"rename of a missing key", [&] { let(d, u"Key", {str(u"zz"), str(u"q")}); }, vbs::errElementNotFound},
      {"CompareMode of a filled dictionary", [&] { let(d, u"CompareMode", {Value::long_(1)}); }, vbs::errInvalidCall},
      {"array as key", [&] { call(d, u"Add", CallKind::Method, {array, Value()}); }, vbs::errTypeMismatch},
      {"array in Exists", [&] { get(d, u"Exists", {array}); }, vbs::errTypeMismatch},
      {"Key is write-only", [&] { get(d, u"Key", {str(u"a")}); }, vbs::errWrongArgs},
      {"Add with one argument", [&] { call(d, u"Add", CallKind::Method, {str(u"x")}); }, vbs::errWrongArgs},
      {"Item without a key", [&] { get(d, u""); }, vbs::errWrongArgs},
      {"Count is read-only", [&] { let(d, u"Count", {Value::long_(3)}); }, vbs::errWrongArgs},
      {"unknown member", [&] { get(d, u"Length"); }, vbs::errNoMember},
  };
  // Every case runs against the same dictionary holding "a" and "b". Each one must raise exactly
  // its listed error number, and 0 never counts as a pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(errorOf(c.run), c.error);
  }
  // None of the failures changed the contents.
  EXPECT_EQ(keyTexts(d), (std::vector<std::u16string>{u"a", u"b"}));
  // The failed CompareMode change left the mode at 0, binary.
  EXPECT_EQ(get(d, u"CompareMode").asLong(), 0);
}

TEST(ComponentsDictionary, CompareModeOnEmptyDictionary) {
  Value d = newDict();
  // 5 is refused with errInvalidCall even though the dictionary is empty. The value itself is
  // checked, not only whether keys are present.
  EXPECT_EQ(errorOf([&] { let(d, u"CompareMode", {Value::long_(5)}); }), vbs::errInvalidCall);
  let(d, u"CompareMode", {Value::long_(1)});
  EXPECT_EQ(get(d, u"CompareMode").asLong(), 1);
  call(d, u"Add", CallKind::Method, {str(u"Name"), Value::long_(1)});
  // In text mode "NAME" finds "Name". Reading an existing key does not add one, so Count stays 1.
  EXPECT_EQ(get(d, u"", {str(u"NAME")}).asLong(), 1);
  EXPECT_EQ(get(d, u"Count").asLong(), 1);
  // Remove also matches keys without regard to case once the mode is 1.
  call(d, u"Remove", CallKind::Method, {str(u"name")});
  EXPECT_EQ(get(d, u"Count").asLong(), 0);
  let(d, u"CompareMode", {Value::long_(0)});  // empty again: may change
  EXPECT_EQ(get(d, u"CompareMode").asLong(), 0);
}

TEST(ComponentsDictionary, RenameKeepsPositionAndItem) {
  Value d = newDict();
  for (const char16_t* k : {u"a", u"b", u"c"}) call(d, u"Add", CallKind::Method, {str(k), str(k)});
  // Let on Key takes the old key and then the new key. It renames "b" in place.
  let(d, u"Key", {str(u"b"), str(u"B2")});
  EXPECT_EQ(keyTexts(d), (std::vector<std::u16string>{u"a", u"B2", u"c"}));
  // The renamed key keeps both its position and its item: "B2" still maps to "b".
  EXPECT_EQ(text(get(d, u"", {str(u"B2")})), u"b");
  EXPECT_FALSE(get(d, u"Exists", {str(u"b")}).asBoolean());
}

TEST(ComponentsDictionary, ForEachVisitsKeysInOrder) {
  Value d = newDict();
  for (int i = 0; i < 5; ++i) call(d, u"Add", CallKind::Method, {Value::long_(i * 10), Value()});
  // Double 20 removes Long 20, because numeric keys compare by value.
  call(d, u"Remove", CallKind::Method, {Value::dbl(20)});
  // The enumerator yields the keys that were present when it was made. RemoveAll in the first pass
  // does not shorten the loop, so all four remaining keys are still seen.
  auto e = d.obj()->enumerate();
  std::vector<int32_t> seen;
  Value k;
  while (e->next(k)) {
    seen.push_back(k.asLong());
    call(d, u"RemoveAll", CallKind::Method);  // changing it meanwhile does not upset the loop
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 10, 30, 40}));
}

// Many keys with removals in between: look-ups must still find every key
// that is left (the index is repaired on removal) and order must hold.
TEST(ComponentsDictionary, ManyKeysWithRemovals) {
  Value d = newDict();
  // Keys "k0" to "k4999" are added. Every third one from 0 is removed (1667 keys), then 1000 more
  // are added, so expected ends at 5000 - 1667 + 1000 = 4333.
  const int n = 5000;
  auto key = [](int i) {
    const std::string digits = std::to_string(i);
    // The ASCII digits are widened one by one into UTF-16.
    return Value::string(u"k" + std::u16string(digits.begin(), digits.end()));
  };
  for (int i = 0; i < n; ++i) call(d, u"Add", CallKind::Method, {key(i), Value::long_(i)});
  for (int i = 0; i < n; i += 3) call(d, u"Remove", CallKind::Method, {key(i)});
  for (int i = n; i < n + 1000; ++i) call(d, u"Add", CallKind::Method, {key(i), Value::long_(i)});
  int expected = 0;
  for (int i = 0; i < n + 1000; ++i) {
    // Keys from the first batch with i % 3 == 0 were removed. Every key from the second batch is
    // present.
    const bool present = i >= n || i % 3 != 0;
    ASSERT_EQ(get(d, u"Exists", {key(i)}).asBoolean(), present) << i;
    if (present) {
      ASSERT_EQ(get(d, u"", {key(i)}).asLong(), i);
      ++expected;
    }
  }
  EXPECT_EQ(get(d, u"Count").asLong(), expected);
  auto items = elements(get(d, u"Items"));
  ASSERT_EQ(static_cast<int>(items.size()), expected);
  // Each item equals its key's number, so items that rise strictly show that insertion order
  // survived the removals.
  for (size_t j = 1; j < items.size(); ++j) ASSERT_LT(items[j - 1].asLong(), items[j].asLong());
}

// Keys built from the blocks "Ez" and "FY" share one value under simple
// multiplicative string hashes, and numbered keys fill runs of neighbouring
// slots: the dictionary must stay correct when such keys pile up.
TEST(ComponentsDictionary, CollidingAndClusteredKeys) {
  Value d = newDict();
  std::vector<std::u16string> keys;
  // Each bit of bits chooses "Ez" or "FY" for one of 12 blocks. This gives 4096 distinct keys of
  // 24 characters that share one hash value.
  for (int bits = 0; bits < 4096; ++bits) {
    std::u16string k;
    for (int b = 0; b < 12; ++b) k += (bits >> b) & 1 ? u"FY" : u"Ez";
    keys.push_back(k);
  }
  // Each of these 3000 keys is "n", then the digit i % 10, then the distinct character U+0100 + i.
  // This brings the total to 7096 keys.
  for (int i = 0; i < 3000; ++i) keys.push_back(u"n" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) +
                                                std::u16string(1, static_cast<char16_t>(0x100 + i)));
  for (size_t i = 0; i < keys.size(); ++i) call(d, u"Add", CallKind::Method, {Value::string(keys[i]), Value::long_(static_cast<int32_t>(i))});
  // Even indexes are removed, 3548 keys, leaving the odd ones for the checks below.
  for (size_t i = 0; i < keys.size(); i += 2) call(d, u"Remove", CallKind::Method, {Value::string(keys[i])});
  for (size_t i = 0; i < keys.size(); ++i) {
    const Value found = get(d, u"Exists", {Value::string(keys[i])});
    ASSERT_EQ(found.asBoolean(), i % 2 == 1) << i;
    if (i % 2) {
      ASSERT_EQ(get(d, u"", {Value::string(keys[i])}).asLong(), static_cast<int32_t>(i));
    }
  }
  // 7096 / 2 = 3548 keys remain.
  EXPECT_EQ(get(d, u"Count").asLong(), static_cast<int32_t>(keys.size() / 2));
  auto order = elements(get(d, u"Items"));
  for (size_t j = 1; j < order.size(); ++j) ASSERT_LT(order[j - 1].asLong(), order[j].asLong());
}

// Keys that differ in one block of two characters ("Ez" against "FY", equal
// under h * 33 + c) at every position, in keys of every length from 2 to 21
// characters: the text compare must see each difference, wherever it falls.
TEST(ComponentsDictionary, SameHashKeysDifferingAnywhere) {
  Value d = newDict();
  std::vector<std::u16string> keys;
  // before and after each run from 0 to 9, and there are two blocks, giving 200 distinct keys.
  // Keys that share before and after differ only in the block.
  for (size_t before = 0; before < 10; ++before)
    for (size_t after = 0; after < 10; ++after)
      for (const char16_t* block : {u"Ez", u"FY"})
        keys.push_back(std::u16string(before, u'x') + block + std::u16string(after, u'y'));
  for (size_t i = 0; i < keys.size(); ++i)
    call(d, u"Add", CallKind::Method, {Value::string(keys[i]), Value::long_(static_cast<int32_t>(i))});
  EXPECT_EQ(get(d, u"Count").asLong(), static_cast<int32_t>(keys.size()));
  for (size_t i = 0; i < keys.size(); ++i)
    ASSERT_EQ(get(d, u"", {Value::string(keys[i])}).asLong(), static_cast<int32_t>(i)) << i;
  // A key one character longer or shorter than a present one is absent.
  EXPECT_FALSE(get(d, u"Exists", {str(u"Ezyyyyyyyyyy")}).asBoolean());
  // This key has ten x's, but the present keys have at most nine before the block, so it must be
  // absent.
  EXPECT_FALSE(get(d, u"Exists", {str(u"xxxxxxxxxxFYyyyyyyyy")}).asBoolean());
}

}  // namespace
