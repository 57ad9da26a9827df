// The in-memory grid behind the "Grid" object: a table of text cells with a
// current cell, one fixed (header) row and column, and sorting of the other
// rows by the current column. It lasts the whole request (moduleState), so
// cells filled in one script region can be read in the next.
//
// Every setter refuses what the grid cannot take (a count below the fixed
// row or column, a grid of more than kMaxCells cells, a position outside the
// grid, an unknown sort code), leaves the grid as it was and says so by
// returning false.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/object_registry.h"

namespace zezo {

class Grid {
 public:
  static constexpr int32_t kFixedRows = 1;
  static constexpr int32_t kFixedCols = 1;
  static constexpr int64_t kMaxCells = 1'000'000;

  // The sort codes scripts pass to Sort.
  enum SortCode : int32_t {
    kGenericAscending = 1,   // numbers by value, before any text; texts ignoring case
    kGenericDescending = 2,  // the reverse: texts first, then numbers from the largest
    kNumericAscending = 3,   // by value; a cell that is not a number counts as 0
    kNumericDescending = 4,
    kTextAscendingNoCase = 5,
    kTextDescendingNoCase = 6,
    kTextAscending = 7,      // by character code, letter case counts
    kTextDescending = 8,
  };

  Grid() : cells_(2, std::vector<std::u16string>(2)) {}

  int32_t rows() const { return static_cast<int32_t>(cells_.size()); }
  int32_t cols() const { return cols_; }
  int32_t row() const { return row_; }
  int32_t col() const { return col_; }

  bool setRows(int32_t count);
  bool setCols(int32_t count);
  bool setRow(int32_t index);
  bool setCol(int32_t index);
  const std::u16string& text() const { return cells_[row_][col_]; }
  void setText(std::u16string text) { cells_[row_][col_] = std::move(text); }
  // Orders the rows below the fixed row by the current column; rows whose
  // keys are equal keep their order. False for an unknown code.
  bool sort(int32_t code);
  // Back to the smallest grid: the fixed row and column, one empty cell.
  void clear();

 private:
  std::vector<std::vector<std::u16string>> cells_;  // cells_[row][col]
  int32_t cols_ = 2;
  int32_t row_ = 1;
  int32_t col_ = 1;
};

// The grid of this request.
Grid& requestGrid();

}  // namespace zezo
