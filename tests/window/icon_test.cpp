/*
 * Checks the icon resource twice: by reading its directory bytes directly, and by comparing what
 * tk::iconFromIconGroup makes of it with Qt's own reader. The last test feeds that function
 * truncated and overwritten copies.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include "toolkit/icon_group.h"

#include <set>
#include <utility>

namespace {

// Low byte first: the bytes 20 00 in hex give 32. The casts keep bytes from 0x80 up from turning
// negative. The caller must make sure that at + 1 lies inside the data.
int read16(const QByteArray& data, qsizetype at) {
  return static_cast<unsigned char>(data[at]) | static_cast<unsigned char>(data[at + 1]) << 8;
}

TEST(ApplicationIcon, HoldsTheEightImagesOfTheIconGroup) {
  QFile file(QStringLiteral(":/quarzfink.ico"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray data = file.readAll();
  ASSERT_GE(data.size(), 6 + 8 * 16);
  EXPECT_EQ(read16(data, 2), 1);  // an icon, not a cursor
  ASSERT_EQ(read16(data, 4), 8);

  std::multiset<std::pair<int, int>> formats;  // size, bits per pixel
  for (int k = 0; k < 8; ++k) {
    // Entries of 16 bytes follow the 6-byte header, so k = 2 starts at byte 38. The size assertion
    // above keeps all eight in range.
    const qsizetype entry = 6 + k * 16;
    const int size = static_cast<unsigned char>(data[entry]);
    EXPECT_EQ(static_cast<unsigned char>(data[entry + 1]), size);
    formats.insert({size, read16(data, entry + 6)});
  }
  const std::multiset<std::pair<int, int>> expected = {{16, 8},  {32, 8},  {48, 8}, {16, 32},
                                                       {32, 32}, {48, 32}, {32, 4}, {32, 1}};
  EXPECT_EQ(formats, expected);

  QImageReader reader(QStringLiteral(":/quarzfink.ico"));
  EXPECT_EQ(reader.imageCount(), 8);
  for (int k = 0; k < reader.imageCount(); ++k) {
    ASSERT_TRUE(reader.jumpToImage(k));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << "image " << k;
    // Round art: transparent corners, opaque middle.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "image " << k;
    // For a 48-pixel image this is the point (19, 28), a little off the centre.
    EXPECT_EQ(qAlpha(image.pixel(image.width() * 4 / 10, image.height() * 6 / 10)), 255)
        << "image " << k;
  }
}

TEST(ApplicationIcon, OwnReaderGivesTheSameFullColourImagesAsQt) {
  QFile file(QStringLiteral(":/quarzfink.ico"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QIcon icon = tk::iconFromIconGroup(file.readAll());
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));

  QImageReader reader(QStringLiteral(":/quarzfink.ico"));
  int compared = 0;
  for (int k = 0; k < reader.imageCount(); ++k) {
    ASSERT_TRUE(reader.jumpToImage(k));
    const QImage reference = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (reference.width() != 16 && reference.width() != 48 && reference.width() != 32) continue;
    const QImage ours =
        icon.pixmap(reference.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    // Qt reads every depth; ours are the full-colour ones, which carry real alpha.
    bool hasPartialAlpha = false;
    for (int y = 0; y < reference.height(); ++y) {
      for (int x = 0; x < reference.width(); ++x) {
        const int a = qAlpha(reference.pixel(x, y));
        // Alpha made from a one-bit mask is just 0 or 255, so a single value in between marks a
        // full-colour image.
        hasPartialAlpha = hasPartialAlpha || (a != 0 && a != 255);
      }
    }
    if (!hasPartialAlpha) continue;
    EXPECT_EQ(ours, reference) << "image " << k;
    ++compared;
  }
  // Without this count the test would pass even if the loop had skipped every image.
  EXPECT_EQ(compared, 3);
}

TEST(ApplicationIcon, OwnReaderSurvivesDamagedFiles) {
  QFile file(QStringLiteral(":/quarzfink.ico"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray data = file.readAll();
  // Lengths 0 and 5 end inside the header, 40 inside the third entry, and 200 beyond the
  // directory, which ends at byte 134.
  for (const qsizetype length : {qsizetype{0}, qsizetype{5}, qsizetype{40}, qsizetype{200},
                                 data.size() / 2, data.size() - 1}) {
    const QIcon icon = tk::iconFromIconGroup(data.left(length));
    EXPECT_LE(icon.availableSizes().size(), 3) << length;
  }
  // The header with its count of eight stays intact, so the damage lies in the entries themselves.
  QByteArray garbage = data;
  for (qsizetype k = 6; k < 6 + 8 * 16; ++k)
    garbage[k] = static_cast<char>(0xFF);
  EXPECT_TRUE(tk::iconFromIconGroup(garbage).availableSizes().isEmpty());
}

}  // namespace
