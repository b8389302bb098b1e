#pragma once

#include <array>
#include <utility>

namespace game {

inline constexpr int kFieldSize = 9;
inline constexpr int kBombCount = 10;
inline constexpr int kSafeCellCount = kFieldSize * kFieldSize - kBombCount;

// A 9 x 9 grid addressed as the player counts: column i and row j, each 1 to 9.
template <typename T>
class FieldGrid {
 public:
  T& operator()(int i, int j) { return cells_[index(i, j)]; }
  const T& operator()(int i, int j) const { return cells_[index(i, j)]; }
  void fill(const T& value) { cells_.fill(value); }

 private:
  static constexpr int index(int i, int j) { return (i - 1) * kFieldSize + (j - 1); }

  std::array<T, kFieldSize * kFieldSize> cells_{};
};

// The eight neighbours' offsets (column, row), clockwise from the upper left.
inline constexpr std::array<std::pair<int, int>, 8> kNeighbourOffsets{
    {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};

inline constexpr bool insideField(int i, int j) {
  return i >= 1 && i <= kFieldSize && j >= 1 && j <= kFieldSize;
}

// Visits every cell column by column, as the classic program's loops do: (1, 1), (1, 2) … (9, 9).
template <typename Visit>
constexpr void forEachCell(Visit visit) {
  for (int i = 1; i <= kFieldSize; ++i) {
    for (int j = 1; j <= kFieldSize; ++j)
      visit(i, j);
  }
}

}  // namespace game
