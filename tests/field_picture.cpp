/*
 * Judges the state of cells from a few telling pixels, with coordinates relative to each cell's
 * own picture. The pixel positions hold only at scale 1, so a larger picture goes through
 * atScaleOne first.
 */
#include "field_picture.h"

QImage FieldPicture::atScaleOne(const QImage& device, int scale) {
  if (scale == 1 || device.isNull()) return device;
  // At scale 2, a 380 x 484 picture becomes 190 x 242, and pixel (3, 5) comes from (6, 10).
  QImage plain(device.size() / scale, QImage::Format_RGB32);
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x)
      plain.setPixel(x, y, device.pixel(x * scale, y * scale));
  }
  return plain;
}

// A covered cell shows two raised frames: its second row and column are light.
bool FieldPicture::cellRaisedIn(const QImage& shot, int i, int j) {
  const QImage cell = cellIn(shot, i, j);
  return !cell.isNull() && cell.pixel(1, 1) == cell.pixel(0, 0) &&
         cell.pixel(1, 1) != cell.pixel(8, 12);
}

// Any pixel inside the bevels that differs from the cell's fill is text.
bool FieldPicture::cellHasTextIn(const QImage& shot, int i, int j) {
  const QImage cell = cellIn(shot, i, j);
  // Starting at 2 and ending at 13 keeps the bevels out, which would otherwise count as text.
  for (int y = 2; y < 14; ++y) {
    for (int x = 2; x < 14; ++x) {
      if (cell.pixel(x, y) != cell.pixel(2, 2)) return true;
    }
  }
  return false;
}

bool FieldPicture::showsUncoveredIn(const QImage& shot, int i, int j) {
  if (cellHasTextIn(shot, i, j) || cellRedIn(shot, i, j)) return true;
  if (cellRaisedIn(shot, i, j)) return false;
  for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
    const int a = i + d.x(), b = j + d.y();
    // Neighbours off the board are skipped: for (1, 1) only (2, 1) and (1, 2) are looked at.
    if (a >= 1 && a <= 9 && b >= 1 && b <= 9 && cellRaisedIn(shot, a, b)) return false;
  }
  return true;
}

bool FieldPicture::freshBoardIn(const QImage& shot) {
  const QImage fresh = cellIn(shot, 1, 1);
  // Without this check, 81 identical sunk cells would pass as fresh.
  if (!cellRaisedIn(shot, 1, 1)) return false;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      if (cellIn(shot, i, j) != fresh) return false;
    }
  }
  return true;
}
