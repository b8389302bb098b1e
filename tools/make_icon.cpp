// Draws the program's icon, a small round bomb, and writes it as a Windows icon group with the
// eight images the program carries: 16, 32 and 48 px in 256 colours and in 32-bit colour, and
// 32 px in 16 and in 2 colours; and the same art as PNG files for the desktop, 16 to 256 px.
//
// usage: make_icon OUTPUT.ico PNG-PREFIX   (writes PNG-PREFIX16.png, ...32.png ... ...256.png)

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

// Colour channels run from 0 to 255 and alpha from 0 to 1. The default value is fully transparent,
// which artAt returns outside every shape and render uses as an empty sum.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

struct Rgb {
  std::uint8_t r, g, b;
};

// t is where the point projects onto the segment, 0 at a and 1 at b. Clamping it makes points
// beyond an end measure to that end, so the strokes drawn with this get round ends. The two ends
// must differ, or the division is by zero.
double distanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The art in a unit square, (0, 0) top left: the colour at one point, topmost shape first.
Rgba artAt(double x, double y) {
  // Spark: a four-pointed star at the end of the fuse.
  const double sx = x - 0.80, sy = y - 0.17;
  // The product is zero on the two axes and grows quickly off them, which pulls the shape into
  // four points. An offset of (0.07, 0) gives 0.28 and lies inside the star; (0.05, 0.05) is no
  // farther out but gives 0.15 + 0.28 = 0.43 and lies outside.
  const double star = std::abs(sx) * std::abs(sy) * 60 + std::hypot(sx, sy) * 4;
  if (star < 0.30 && std::hypot(sx, sy) < 0.17) {
    return std::hypot(sx, sy) < 0.05 ? Rgba{255, 250, 200, 1} : Rgba{255, 170, 0, 1};
  }
  // Fuse from the cap to the spark.
  if (distanceToSegment(x, y, 0.62, 0.33, 0.74, 0.22) < 0.035) return {150, 105, 55, 1};
  // Cap on top of the body, turned towards the fuse.
  if (distanceToSegment(x, y, 0.52, 0.42, 0.62, 0.33) < 0.075) return {120, 125, 135, 1};
  // Body with a light spot up left.
  const double bx = x - 0.44, by = y - 0.60;
  if (std::hypot(bx, by) < 0.34) {
    if (std::hypot(x - 0.34, y - 0.50) < 0.075) return {235, 240, 250, 1};
    // Brightness falls with distance from the light spot: 0.55 at its centre, about 0.37 at the
    // middle of the body, and 0 from a distance of about 0.42 on, where the body keeps its darkest
    // colour.
    const double shade = std::clamp(0.55 - std::hypot(x - 0.34, y - 0.50) * 1.3, 0.0, 1.0);
    return {20 + 90 * shade, 22 + 90 * shade, 30 + 100 * shade, 1};
  }
  return {};
}

// Averages a 4 by 4 grid of artAt samples for each pixel, which smooths the edges. The result is
// row by row from the top, with colours not multiplied by alpha.
std::vector<Rgba> render(int size) {
  constexpr int kSamples = 4;
  std::vector<Rgba> pixels(static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgba sum;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // The half step puts samples at the centres of their cells, at 0.125, 0.375, 0.625 and
          // 0.875 of a pixel, so the art is not shifted to one side.
          const Rgba c =
              artAt((x + (sx + 0.5) / kSamples) / size, (y + (sy + 0.5) / kSamples) / size);
          sum.r += c.r * c.a;
          sum.g += c.g * c.a;
          sum.b += c.b * c.a;
          sum.a += c.a;
        }
      }
      Rgba& p = pixels[static_cast<std::size_t>(y * size + x)];
      p.a = sum.a / (kSamples * kSamples);
      // Dividing by the summed alpha, not by 16, keeps transparent samples from darkening an edge:
      // a pixel with 4 of 16 samples on the fuse keeps the full fuse colour at alpha 0.25. With no
      // coverage the division would be 0 / 0, so the pixel stays zero.
      if (sum.a > 0) p = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, p.a};
    }
  }
  return pixels;
}

// Takes 1, 4 or 8 bits and gives exactly 2, 16 or 256 colours. Entry 0 is black in each, and
// iconImage relies on that for transparent pixels.
std::vector<Rgb> palette(int bits) {
  std::vector<Rgb> colors;
  if (bits == 1) return {{0, 0, 0}, {255, 255, 255}};
  if (bits == 4) {
    // The sixteen colours of the classic display.
    return {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
            {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
            {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  }
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        colors.push_back({static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51),
                          static_cast<std::uint8_t>(b * 51)});
      }
    }
  }
  // The cube above fills 216 entries; these 40 greys bring it to 256. They run from 6 to 248,
  // since black and white are already in the cube.
  for (int k = 1; k <= 40; ++k) {
    const auto v = static_cast<std::uint8_t>(k * 255 / 41);
    colors.push_back({v, v, v});
  }
  return colors;
}

// Compares squared channel differences, weighted so that green counts most and blue least. On a
// tie the lower index wins, because only a strictly smaller distance replaces the best one.
std::uint8_t nearest(const std::vector<Rgb>& colors, const Rgba& c) {
  std::size_t best = 0;
  double bestDistance = 1e300;
  for (std::size_t k = 0; k < colors.size(); ++k) {
    const double d = std::pow(colors[k].r - c.r, 2) * 0.30 + std::pow(colors[k].g - c.g, 2) * 0.59 +
                     std::pow(colors[k].b - c.b, 2) * 0.11;
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
    }
  }
  return static_cast<std::uint8_t>(best);
}

// Low byte first, as the icon format wants: 0x0128 becomes 0x28, 0x01.
void put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, unsigned v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// Rows are padded to whole groups of four bytes: 48 pixels at 1 bit need 6 bytes but take (48 +
// 31) / 32 * 4 = 8.
int rowBytes(int size, int bits) {
  return (size * bits + 31) / 32 * 4;
}

// One icon image: header, palette, colour rows and transparency mask, both bottom up.
std::vector<std::uint8_t> iconImage(int size, int bits) {
  const std::vector<Rgba> pixels = render(size);
  const std::vector<Rgb> colors = bits <= 8 ? palette(bits) : std::vector<Rgb>{};
  const int colorRow = rowBytes(size, bits);
  const int maskRow = rowBytes(size, 1);

  std::vector<std::uint8_t> out;
  put32(out, 40);
  put32(out, static_cast<unsigned>(size));
  // The height is doubled because it counts the colour rows and the mask rows together.
  put32(out, static_cast<unsigned>(size * 2));
  put16(out, 1);
  put16(out, static_cast<unsigned>(bits));
  put32(out, 0);
  put32(out, static_cast<unsigned>((colorRow + maskRow) * size));
  for (int k = 0; k < 4; ++k)
    put32(out, 0);
  // Only images of up to 8 bits carry a palette. Each entry is blue, green, red and a zero byte,
  // and there must be 1 << bits of them, because the pixel rows start right after.
  if (bits <= 8) {
    for (int k = 0; k < (1 << bits); ++k) {
      const Rgb c =
          k < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(k)] : Rgb{0, 0, 0};
      out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
  }
  for (int y = size - 1; y >= 0; --y) {
    // The row starts zeroed, which the |= below needs and which also fills the padding.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(colorRow));
    for (int x = 0; x < size; ++x) {
      const Rgba& p = pixels[static_cast<std::size_t>(y * size + x)];
      if (bits == 32) {
        const auto channel = [](double v) { return static_cast<std::uint8_t>(std::lround(v)); };
        const auto at = static_cast<std::size_t>(x * 4);
        row[at] = channel(p.b);
        row[at + 1] = channel(p.g);
        row[at + 2] = channel(p.r);
        row[at + 3] = channel(p.a * 255);
        continue;
      }
      // Transparent pixels get index 0, black, because the mask lets the background through there
      // and a colour other than black would alter it.
      const std::uint8_t index = p.a >= 0.5 ? nearest(colors, p) : 0;
      // The leftmost pixel takes the highest bits of a byte. At 4 bits, x = 2 starts at bit 8 and
      // is shifted by 4 into the upper half of byte 1; x = 3 starts at bit 12 and is shifted by 0
      // into the lower half.
      const int bit = x * bits;
      row[static_cast<std::size_t>(bit / 8)] |=
          static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = size - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(maskRow));
    for (int x = 0; x < size; ++x) {
      // A set bit means transparent. The threshold must match the one used for the palette index
      // above.
      if (pixels[static_cast<std::size_t>(y * size + x)].a < 0.5) {
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

bool writePng(int size, const std::string& path) {
  const std::vector<Rgba> pixels = render(size);
  // This format holds colours not multiplied by alpha, which is how render delivers them.
  QImage image(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Rgba& p = pixels[static_cast<std::size_t>(y * size + x)];
      const auto channel = [](double v) { return static_cast<int>(std::lround(v)); };
      image.setPixel(x, y, qRgba(channel(p.r), channel(p.g), channel(p.b), channel(p.a * 255)));
    }
  }
  return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_icon OUTPUT.ico PNG-PREFIX\n";
    return 2;
  }
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const std::string path = std::string(argv[2]) + std::to_string(size) + ".png";
    if (!writePng(size, path)) {
      std::cerr << "make_icon: cannot write " << path << "\n";
      return 1;
    }
  }
  struct Format {
    int size, bits;
  };
  constexpr std::array<Format, 8> kFormats = {
      {{16, 8}, {32, 8}, {48, 8}, {16, 32}, {32, 32}, {48, 32}, {32, 4}, {32, 1}}};

  std::vector<std::vector<std::uint8_t>> images;
  for (const Format& f : kFormats)
    images.push_back(iconImage(f.size, f.bits));

  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);
  put16(out, kFormats.size());
  // The first image follows the 6-byte header and eight directory entries of 16 bytes, so it
  // starts at 134. Each entry stores its image's size and start, which is why the images are built
  // before the directory.
  unsigned offset = static_cast<unsigned>(6 + 16 * kFormats.size());
  for (std::size_t k = 0; k < kFormats.size(); ++k) {
    const Format& f = kFormats[k];
    out.push_back(static_cast<std::uint8_t>(f.size));
    out.push_back(static_cast<std::uint8_t>(f.size));
    // The colour count has one byte: 16 and 2 fit, while 256 colours and more are written as 0.
    out.push_back(static_cast<std::uint8_t>(f.bits < 8 ? 1 << f.bits : 0));
    out.push_back(0);
    put16(out, 1);
    put16(out, static_cast<unsigned>(f.bits));
    put32(out, static_cast<unsigned>(images[k].size()));
    put32(out, offset);
    offset += static_cast<unsigned>(images[k].size());
  }
  for (const auto& image : images)
    out.insert(out.end(), image.begin(), image.end());

  std::ofstream file(argv[1], std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!file) {
    std::cerr << "make_icon: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
