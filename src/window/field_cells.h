#pragma once

#include <QRect>
#include <QString>

namespace tk {
class TPanel;
}

// Where the layout puts the group box in the window, and ground in the group box.
inline constexpr QRect kBorderGeometry{6, 6, 177, 229};
inline constexpr QRect kGroundGeometry{10, 48, 155, 155};

// The 81 cells tile ground from (6, 6), 16 x 16 pixels each: column i, row j from 1 to 9.
inline constexpr int kCellSize = 16;
constexpr QRect cellGeometry(int column, int row) {
  return QRect(6 + kCellSize * (column - 1), 6 + kCellSize * (row - 1), kCellSize, kCellSize);
}
// The same in the window's coordinates.
constexpr QRect cellInWindow(int column, int row) {
  return cellGeometry(column, row)
      .translated(kBorderGeometry.topLeft() + kGroundGeometry.topLeft());
}

// A cell shows its look through its inner bevel: raised while covered, none once pressed or
// uncovered. The outer raised frame stays either way.
void SetFieldRaised(tk::TPanel* cell, bool raised);

// "f3_7" names the cell of column 3, row 7.
QString FieldName(int column, int row);
void ParseFieldName(const QString& name, int& column, int& row);
