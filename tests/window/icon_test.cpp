#include <gtest/gtest.h>
#include <QFile>
#include <QIcon>
#include <QImageReader>

#include <set>
#include <utility>

namespace {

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
    EXPECT_EQ(qAlpha(image.pixel(image.width() * 4 / 10, image.height() * 6 / 10)), 255)
        << "image " << k;
  }
}

}  // namespace
