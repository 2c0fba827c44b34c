// Checks the screenshot tour's pictures and lays them out on a labelled contact sheet.
//
//   shot_sheet --out SHEET.png [--title TEXT] [--columns N] [--thumb-width W] [--screen] FILE.png[=LABEL]...
//
// Every picture must be drawn: readable, and neither blank nor (nearly) one flat colour, which is
// what a scene that failed to draw leaves behind. A picture after --screen shows an interface on a
// plain backdrop and is held to a lower bar than a view of the 3D scene. Exits 1, naming each
// picture that fails, but still writes the sheet, so that the failure shows on it too.
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

struct Entry {
  std::string file, label;
  bool screen = false;
  Image image;
};

bool LoadRgb(const std::string& file, Image& out) {
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &out.width, &out.height, &channels, 3);
  if (!data) return false;
  out.rgb.assign(data, data + size_t(out.width) * size_t(out.height) * 3);
  stbi_image_free(data);
  return true;
}

/// Why the picture does not count as drawn; empty when it does. Colours are counted at 5 bits a channel.
std::string Undrawn(const Image& image, bool screen) {
  std::unordered_map<unsigned, size_t> counts;
  const size_t pixels = size_t(image.width) * size_t(image.height);
  for (size_t i = 0; i < pixels; ++i) {
    const unsigned char* p = &image.rgb[i * 3];
    ++counts[unsigned(p[0] >> 3) << 10 | unsigned(p[1] >> 3) << 5 | unsigned(p[2] >> 3)];
  }
  size_t commonest = 0;
  for (const auto& [colour, n] : counts) commonest = std::max(commonest, n);
  const double share = pixels ? double(commonest) / double(pixels) : 1;
  const size_t minColours = screen ? 16 : 200;
  const double maxShare = screen ? 0.97 : 0.5;
  if (counts.size() < minColours) return std::to_string(counts.size()) + " colours";
  if (share > maxShare) return "one colour covers " + std::to_string(int(share * 100)) + " %";
  return {};
}

class Labeller {
 public:
  bool Load() {
    std::ifstream in(kFont, std::ios::binary);
    font.assign(std::istreambuf_iterator<char>(in), {});
    return !font.empty() && stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0));
  }
  /// Writes text in white with its baseline at (x, baseline) of the sheet.
  void Draw(Image& sheet, int x, int baseline, const std::string& text, float pixelHeight) const {
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    float pen = float(x);
    for (unsigned char c : text) {
      int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetCodepointHMetrics(&info, c, &advance, &bearing);
      stbtt_GetCodepointBitmapBox(&info, c, scale, scale, &x0, &y0, &x1, &y1);
      const int w = x1 - x0, h = y1 - y0;
      if (w > 0 && h > 0) {
        std::vector<unsigned char> glyph(size_t(w) * size_t(h));
        stbtt_MakeCodepointBitmap(&info, glyph.data(), w, h, w, scale, scale, c);
        for (int gy = 0; gy < h; ++gy) {
          for (int gx = 0; gx < w; ++gx) {
            const int sx = int(pen) + x0 + gx, sy = baseline + y0 + gy;
            if (sx < 0 || sy < 0 || sx >= sheet.width || sy >= sheet.height) continue;
            unsigned char* p = &sheet.rgb[(size_t(sy) * size_t(sheet.width) + size_t(sx)) * 3];
            const int a = glyph[size_t(gy) * size_t(w) + size_t(gx)];
            for (int ch = 0; ch < 3; ++ch) p[ch] = (unsigned char)(p[ch] + (255 - p[ch]) * a / 255);
          }
        }
      }
      pen += float(advance) * scale;
    }
  }

 private:
  std::vector<unsigned char> font;
  stbtt_fontinfo info{};
};

}  // namespace

int main(int argc, char** argv) {
  std::string out, title;
  int columns = 5, thumbWidth = 384;
  std::vector<Entry> entries;
  bool screen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--title" && i + 1 < argc) {
      title = argv[++i];
    } else if (a == "--columns" && i + 1 < argc) {
      columns = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--thumb-width" && i + 1 < argc) {
      thumbWidth = std::max(32, std::atoi(argv[++i]));
    } else if (a == "--screen") {
      screen = true;
    } else {
      const size_t eq = a.find('=');
      Entry e;
      e.file = a.substr(0, eq);
      e.label = eq == std::string::npos ? std::filesystem::path(e.file).stem().string() : a.substr(eq + 1);
      e.screen = screen;
      screen = false;
      entries.push_back(std::move(e));
    }
  }
  if (out.empty() || entries.empty()) {
    std::fprintf(stderr,
                 "usage: shot_sheet --out SHEET.png [--title TEXT] [--columns N] [--thumb-width W] "
                 "[--screen] FILE.png[=LABEL]...\n");
    return 2;
  }
  Labeller labeller;
  if (!labeller.Load()) {
    std::fprintf(stderr, "shot_sheet: cannot read the font %s\n", kFont);
    return 2;
  }

  int failures = 0;
  for (Entry& e : entries) {
    const std::string why = LoadRgb(e.file, e.image) ? Undrawn(e.image, e.screen) : "missing or unreadable";
    if (!why.empty()) {
      std::fprintf(stderr, "shot_sheet: %s is not drawn: %s\n", e.file.c_str(), why.c_str());
      e.label += " (NOT DRAWN: " + why + ")";
      ++failures;
    }
  }

  // Thumbnails keep the first readable picture's aspect; a caption strip sits under each.
  int aspectW = 16, aspectH = 9;
  for (const Entry& e : entries) {
    if (e.image.width > 0) {
      aspectW = e.image.width;
      aspectH = e.image.height;
      break;
    }
  }
  const int thumbHeight = thumbWidth * aspectH / aspectW, caption = 26, gap = 6, header = title.empty() ? 0 : 40;
  const int cols = std::min(columns, int(entries.size()));
  const int rows = (int(entries.size()) + cols - 1) / cols;
  Image sheet;
  sheet.width = gap + cols * (thumbWidth + gap);
  sheet.height = header + gap + rows * (thumbHeight + caption + gap);
  sheet.rgb.assign(size_t(sheet.width) * size_t(sheet.height) * 3, 32);
  if (!title.empty()) labeller.Draw(sheet, gap + 4, 28, title, 26);
  std::vector<unsigned char> thumb(size_t(thumbWidth) * size_t(thumbHeight) * 3);
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const int x = gap + int(i % size_t(cols)) * (thumbWidth + gap);
    const int y = header + gap + int(i / size_t(cols)) * (thumbHeight + caption + gap);
    std::fill(thumb.begin(), thumb.end(), (unsigned char)(e.image.width ? 0 : 96));
    if (e.image.width) {
      stbir_resize_uint8(e.image.rgb.data(), e.image.width, e.image.height, 0, thumb.data(), thumbWidth, thumbHeight, 0, 3);
    }
    for (int ty = 0; ty < thumbHeight; ++ty) {
      std::copy_n(&thumb[size_t(ty) * size_t(thumbWidth) * 3], size_t(thumbWidth) * 3,
                  &sheet.rgb[(size_t(y + ty) * size_t(sheet.width) + size_t(x)) * 3]);
    }
    labeller.Draw(sheet, x + 2, y + thumbHeight + 19, e.label, 17);
  }
  if (!stbi_write_png(out.c_str(), sheet.width, sheet.height, 3, sheet.rgb.data(), sheet.width * 3)) {
    std::fprintf(stderr, "shot_sheet: cannot write %s\n", out.c_str());
    return 2;
  }
  return failures ? 1 : 0;
}
