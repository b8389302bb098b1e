/*
 * Builds a QIcon from the bytes of an icon group, one pixmap for each usable entry. An entry that
 * fails a check is skipped and the rest are still read; data shorter than the 6-byte header gives
 * a null icon.
 */
#include "toolkit/icon_group.h"

#include <QImage>
#include <QPixmap>
#include <QtEndian>

namespace tk {
namespace {

// Reads unchecked: the caller makes sure that the bytes exist.
quint32 read32(const QByteArray& data, qsizetype at) {
  return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 read16(const QByteArray& data, qsizetype at) {
  return qFromLittleEndian<quint16>(data.constData() + at);
}

}  // namespace

QIcon iconFromIconGroup(const QByteArray& data) {
  QIcon icon;
  if (data.size() < 6) return icon;
  const int count = read16(data, 4);
  for (int k = 0; k < count; ++k) {
    // Entries of 16 bytes follow the header, so the second starts at 22.
    const qsizetype entry = 6 + 16 * k;
    if (entry + 16 > data.size() || read16(data, entry + 6) != 32) continue;
    const qsizetype offset = read32(data, entry + 12);
    if (offset < 0 || offset + 40 > data.size()) continue;
    const auto width = static_cast<int>(read32(data, offset + 4));
    // The stored height covers both parts: 64 means an image 32 high.
    const auto height = static_cast<int>(read32(data, offset + 8)) / 2;  // colour, then mask
    // The image header begins with its own size, which leads to the pixels.
    const qsizetype pixels = offset + read32(data, offset);
    if (width <= 0 || width > 256 || height != width ||
        pixels + qsizetype{4} * width * height > data.size()) {
      continue;
    }
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
      // Rows are stored bottom up, each pixel blue, green, red, alpha.
      const auto* row = reinterpret_cast<const uchar*>(data.constData() + pixels +
                                                       qsizetype{4} * width * (height - 1 - y));
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < width; ++x) {
        line[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
      }
    }
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace tk
