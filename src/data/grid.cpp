// The "Grid" object (class Grid): scripts size, fill, sort and read back the
// request's grid (grid.h). Each step of a member is applied on its own; a
// step the grid refuses is skipped and the member goes on, and the member
// still answers with its acknowledgement text. Only GetPos reports a refused
// step, by returning "".
#include "data/grid.h"

#include <algorithm>
#include <optional>

#include "interpreter/process.h"
#include "vbscript/convert.h"
#include "vbscript/text.h"

namespace zezo {

bool Grid::setRows(int32_t count) {
  // The product is taken in 64 bits. Example: with 1000 columns, 1001 rows make 1,001,000 cells,
  // above kMaxCells, so the call is refused.
  if (count < kFixedRows || static_cast<int64_t>(count) * cols_ > kMaxCells) return false;
  cells_.resize(static_cast<size_t>(count), std::vector<std::u16string>(static_cast<size_t>(cols_)));
  // Shrinking drops trailing rows, so the current row is pulled up onto the last remaining one;
  // growing adds rows of cols_ empty cells.
  row_ = std::min(row_, count - 1);
  return true;
}

bool Grid::setCols(int32_t count) {
  if (count < kFixedCols || static_cast<int64_t>(count) * rows() > kMaxCells) return false;
  // Widening pads every row with empty cells; narrowing drops cells from the right.
  for (auto& line : cells_) line.resize(static_cast<size_t>(count));
  cols_ = count;
  col_ = std::min(col_, count - 1);
  return true;
}

bool Grid::setRow(int32_t index) {
  if (index < 0 || index >= rows()) return false;
  row_ = index;
  return true;
}

bool Grid::setCol(int32_t index) {
  if (index < 0 || index >= cols_) return false;
  col_ = index;
  return true;
}

void Grid::clear() {
  // Unlike the constructor's 2×2 grid with current cell (1,1), this leaves a 1×1 grid with current
  // cell (0,0).
  cells_.assign(kFixedRows, std::vector<std::u16string>(kFixedCols));
  cols_ = kFixedCols;
  row_ = 0;
  col_ = 0;
}

namespace {

// -1, 0 or 1 by character code, optionally with letters folded to lower case.
int compareText(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char16_t p = ignoreCase ? vbs::lowerChar(a[i]) : a[i];
    char16_t q = ignoreCase ? vbs::lowerChar(b[i]) : b[i];
    if (p != q) return p < q ? -1 : 1;
  }
  // When one text is a prefix of the other, the shorter sorts first: "ab" before "abc".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compareNumbers(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A row's sort key: its cell in the sort column, read once.
struct SortKey {
  const std::u16string* text;
  std::optional<double> number;  // set when the cell reads as a number
  size_t row;
};

}  // namespace

bool Grid::sort(int32_t code) {
  if (code < kGenericAscending || code > kTextDescending) return false;
  // With at most one row below the header there is nothing to reorder, but the code is still
  // accepted.
  if (rows() <= kFixedRows + 1) return true;
  std::vector<SortKey> keys;
  keys.reserve(cells_.size() - kFixedRows);
  // The text pointers stay valid because cells_ is not touched until the keys are sorted; each
  // cell is parsed as a number once.
  for (size_t r = kFixedRows; r < cells_.size(); ++r)
    keys.push_back(SortKey{&cells_[r][col_], vbs::parseNumber(cells_[r][col_]), r});

  auto ascending = [code](const SortKey& a, const SortKey& b) -> int {
    switch (code) {
      case kGenericAscending:
      case kGenericDescending:
        if (a.number && b.number) return compareNumbers(*a.number, *b.number);
        // In generic order a number always precedes a text, whatever their values.
        if (a.number || b.number) return a.number ? -1 : 1;
        return compareText(*a.text, *b.text, true);
      case kNumericAscending:
      case kNumericDescending:
        // A cell that does not read as a number counts as 0.
        return compareNumbers(a.number.value_or(0), b.number.value_or(0));
      case kTextAscendingNoCase:
      case kTextDescendingNoCase:
        return compareText(*a.text, *b.text, true);
      default:
        return compareText(*a.text, *b.text, false);
    }
  };
  // Even codes are descending. Swapping the arguments instead of negating keeps stable_sort's tie
  // order, so equal keys keep their order both ways. Example: generic descending of "5", "x", "9"
  // gives "x", "9", "5".
  const bool descending = code % 2 == 0;
  std::stable_sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
    return descending ? ascending(b, a) < 0 : ascending(a, b) < 0;
  });

  std::vector<std::vector<std::u16string>> sorted;
  sorted.reserve(cells_.size());
  // The header row is moved over unchanged and always stays first.
  for (size_t r = 0; r < kFixedRows; ++r) sorted.push_back(std::move(cells_[r]));
  // key.row indexes the old cells_; each row is moved exactly once.
  for (const SortKey& key : keys) sorted.push_back(std::move(cells_[key.row]));
  cells_ = std::move(sorted);
  return true;
}

Grid& requestGrid() { return moduleState<Grid>(); }

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

Value acknowledge(const char16_t* text) { return Value::string(text); }

}  // namespace

constexpr vbs::MemberArray kGridMembers({
    {"Make", {{ArgKind::Int16}, {ArgKind::Int16}},
     [](HostObject&, Args& a) {
       // Columns are set first, so setRows checks its cell limit against the new column count; a
       // refused step leaves the other step to run.
       requestGrid().setCols(a.i16(0));
       requestGrid().setRows(a.i16(1));
       return acknowledge(u"set ok");
     }},
    {"SetCols", {{ArgKind::Int16}},
     [](HostObject&, Args& a) {
       requestGrid().setCols(a.i16(0));
       return acknowledge(u"set cols ok");
     }},
    {"SetRows", {{ArgKind::Int16}},
     [](HostObject&, Args& a) {
       requestGrid().setRows(a.i16(0));
       return acknowledge(u"set rows ok");
     }},
    // Answers like SetRows: scripts compare against that text.
    {"SetPos", {{ArgKind::Int16}, {ArgKind::Int16}},
     [](HostObject&, Args& a) {
       // The column comes first, then the row, as in GetPos and Sort.
       requestGrid().setCol(a.i16(0));
       requestGrid().setRow(a.i16(1));
       return acknowledge(u"set rows ok");
     }},
    {"Text", {{ArgKind::Text}},
     [](HostObject&, Args& a) {
       requestGrid().setText(a.text(0));
       return acknowledge(u"set text ok");
     }},
    {"GetPos", {{ArgKind::Int16}, {ArgKind::Int16}},
     [](HostObject&, Args& a) {
       Grid& grid = requestGrid();
       const bool colSet = grid.setCol(a.i16(0));
       const bool rowSet = grid.setRow(a.i16(1));
       // A refused step still leaves the other one applied, so the current cell may move halfway
       // and the answer is "".
       return Value::string(colSet && rowSet ? grid.text() : std::u16string());
     }},
    {"GetRows", {}, [](HostObject&, Args&) { return Value::long_(requestGrid().rows()); }},
    {"GetCols", {}, [](HostObject&, Args&) { return Value::long_(requestGrid().cols()); }},
    {"Sort", {{ArgKind::Int16}, {ArgKind::Int16}},
     [](HostObject&, Args& a) {
       requestGrid().setCol(a.i16(0));
       // If the column is refused, the previous current column is used as the sort column.
       requestGrid().sort(a.i16(1));
       PumpEvents();
       return acknowledge(u"set sort ok");
     }},
    {"Clear", {},
     [](HostObject&, Args&) {
       requestGrid().clear();
       // Clear answers with an empty value, not with an acknowledgement text.
       return Value();
     }},
});

namespace {

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("Grid", kGridMembers);

}  // namespace

}  // namespace zezo
