// The in-memory grid behind "Grid": sizes and positions it refuses, what
// shrinking and growing keep, and every sort code on a column that mixes
// numbers, texts in both cases and an empty cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/grid.h"

namespace {

using zezo::Grid;

std::u16string u16(std::string_view s) { return std::u16string(s.begin(), s.end()); }

void put(Grid& g, int32_t col, int32_t row, std::string_view text) {
  ASSERT_TRUE(g.setCol(col));
  ASSERT_TRUE(g.setRow(row));
  g.setText(u16(text));
}

std::string cell(Grid& g, int32_t col, int32_t row) {
  if (!g.setCol(col) || !g.setRow(row)) return "<outside>";
  return std::string(g.text().begin(), g.text().end());
}

TEST(Grid, StartsWithTwoRowsTwoColumnsAndTheFirstMovableCellCurrent) {
  Grid g;
  EXPECT_EQ(g.rows(), 2);
  EXPECT_EQ(g.cols(), 2);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 1);
  EXPECT_EQ(cell(g, 0, 0), "");
}

TEST(Grid, RefusesWhatItCannotHoldAndKeepsItsState) {
  struct Case {
    const char* what;
    bool (*apply)(Grid&);
  } cases[] = {
      {"no rows", [](Grid& g) { return g.setRows(0); }},
      {"negative rows", [](Grid& g) { return g.setRows(-5); }},
      {"no columns", [](Grid& g) { return g.setCols(0); }},
      {"too many cells by rows", [](Grid& g) { return g.setRows(Grid::kMaxCells / 3 + 1); }},
      {"too many cells by columns", [](Grid& g) { return g.setCols(Grid::kMaxCells / 4 + 1); }},
      {"row past the last", [](Grid& g) { return g.setRow(4); }},
      {"negative row", [](Grid& g) { return g.setRow(-1); }},
      {"column past the last", [](Grid& g) { return g.setCol(3); }},
      {"sort code 0", [](Grid& g) { return g.sort(0); }},
      {"sort code 9", [](Grid& g) { return g.sort(9); }},
  };
  for (const Case& c : cases) {
    Grid g;
    ASSERT_TRUE(g.setCols(3));
    ASSERT_TRUE(g.setRows(4));
    put(g, 2, 3, "z");
    put(g, 1, 2, "y");
    EXPECT_FALSE(c.apply(g)) << c.what;
    EXPECT_EQ(g.rows(), 4) << c.what;
    EXPECT_EQ(g.cols(), 3) << c.what;
    EXPECT_EQ(g.row(), 2) << c.what;
    EXPECT_EQ(g.col(), 1) << c.what;
    EXPECT_EQ(cell(g, 2, 3), "z") << c.what;
    EXPECT_EQ(cell(g, 1, 2), "y") << c.what;
  }
}

TEST(Grid, TheLargestGridIsAccepted) {
  Grid g;
  EXPECT_TRUE(g.setCols(4));
  EXPECT_TRUE(g.setRows(Grid::kMaxCells / 4));
  EXPECT_EQ(g.rows(), Grid::kMaxCells / 4);
}

TEST(Grid, ShrinkingDropsCellsAndMovesTheCurrentCellInside) {
  Grid g;
  ASSERT_TRUE(g.setCols(4));
  ASSERT_TRUE(g.setRows(5));
  put(g, 1, 1, "kept");
  put(g, 3, 4, "dropped");
  ASSERT_TRUE(g.setRows(2));
  EXPECT_EQ(g.row(), 1);
  ASSERT_TRUE(g.setCols(2));
  EXPECT_EQ(g.col(), 1);
  ASSERT_TRUE(g.setCols(4));
  ASSERT_TRUE(g.setRows(5));
  EXPECT_EQ(cell(g, 1, 1), "kept");
  EXPECT_EQ(cell(g, 3, 4), "");  // grown back empty
  // Only the fixed row and column left: the current cell is the fixed one.
  ASSERT_TRUE(g.setRows(1));
  ASSERT_TRUE(g.setCols(1));
  EXPECT_EQ(g.row(), 0);
  EXPECT_EQ(g.col(), 0);
}

TEST(Grid, ClearLeavesOneEmptyFixedCell) {
  Grid g;
  ASSERT_TRUE(g.setCols(3));
  ASSERT_TRUE(g.setRows(3));
  put(g, 0, 0, "header");
  put(g, 2, 2, "x");
  g.clear();
  EXPECT_EQ(g.rows(), 1);
  EXPECT_EQ(g.cols(), 1);
  EXPECT_EQ(cell(g, 0, 0), "");
  ASSERT_TRUE(g.setRows(3));
  ASSERT_TRUE(g.setCols(3));
  EXPECT_EQ(cell(g, 2, 2), "");
}

// Rows a..i under a fixed header row; column 0 names the row, column 1 is
// sorted (numbers, a negative and a fraction, texts differing only in case,
// an empty cell), column 2 must travel with its row.
class GridSort : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(grid.setCols(3));
    ASSERT_TRUE(grid.setRows(10));
    put(grid, 0, 0, "row");
    put(grid, 1, 0, "key");
    const char* keys[] = {"10", "9", "apple", "Banana", "2.5", "", "-3", "banana", "Apple"};
    for (int i = 0; i < 9; ++i) {
      const std::string name(1, static_cast<char>('a' + i));
      put(grid, 0, i + 1, name);
      put(grid, 1, i + 1, keys[i]);
      put(grid, 2, i + 1, name + "!");
    }
  }
  // Row names top to bottom, and whether every row kept its own cells.
  std::string order(bool& rowsWhole) {
    std::string names;
    rowsWhole = true;
    for (int r = 1; r < grid.rows(); ++r) {
      const std::string name = cell(grid, 0, r);
      names += name;
      rowsWhole = rowsWhole && cell(grid, 2, r) == name + "!";
    }
    return names;
  }
  Grid grid;
};

TEST_F(GridSort, EachCodeOrdersTheMovableRowsByTheCurrentColumn) {
  struct Case {
    int code;
    const char* order;
  } cases[] = {
      {Grid::kGenericAscending, "gebafcidh"},      // numbers by value first, texts ignoring case, equal keys in place
      {Grid::kGenericDescending, "dhcifabeg"},     // texts first, then numbers from the largest
      {Grid::kNumericAscending, "gcdfhieba"},      // a text counts as 0
      {Grid::kNumericDescending, "abecdfhig"},
      {Grid::kTextAscendingNoCase, "fgaebcidh"},   // by character: "" < "-3" < "10" < "2.5" < "9" < letters
      {Grid::kTextDescendingNoCase, "dhcibeagf"},
      {Grid::kTextAscending, "fgaebidch"},         // capitals before small letters
      {Grid::kTextDescending, "hcdibeagf"},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_TRUE(grid.setCol(1));
    ASSERT_TRUE(grid.sort(c.code)) << c.code;
    bool whole = false;
    EXPECT_EQ(order(whole), c.order) << "sort code " << c.code;
    EXPECT_TRUE(whole) << "sort code " << c.code;
    EXPECT_EQ(cell(grid, 0, 0), "row");
    EXPECT_EQ(cell(grid, 1, 0), "key");
  }
}

TEST_F(GridSort, SortsByTheCurrentColumnOnly) {
  ASSERT_TRUE(grid.setCol(2));  // "a!" ... "i!" are already in order
  ASSERT_TRUE(grid.sort(Grid::kTextDescending));
  bool whole = false;
  EXPECT_EQ(order(whole), "ihgfedcba");
  EXPECT_TRUE(whole);
}

TEST(GridSortSmall, AGridWithoutTwoMovableRowsIsLeftAsItIs) {
  Grid g;
  put(g, 1, 1, "only");
  EXPECT_TRUE(g.sort(Grid::kTextAscending));
  EXPECT_EQ(cell(g, 1, 1), "only");
  ASSERT_TRUE(g.setRows(1));
  EXPECT_TRUE(g.sort(Grid::kNumericDescending));
  EXPECT_EQ(g.rows(), 1);
}

}  // namespace
