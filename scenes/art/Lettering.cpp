#include "scenes/art/Lettering.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "engine/render/MeshFactory.h"
#include "scenes/art/MeshBuilder.h"

namespace scenes::art {

namespace {

// Each glyph on a grid 6 units high: its strokes as polylines ("x,y x,y ...", separated by "|") and
// its advance. Curves are cut into short straight strokes, which suits the chunky low-poly look.
struct Glyph {
  char c;
  float advance;
  const char* strokes;
};
constexpr Glyph kGlyphs[] = {
    {'A', 4, "0,0 0,4.5 1.5,6 2.5,6 4,4.5 4,0|0,3 4,3"},
    {'B', 4, "0,0 0,6 3,6 4,5 4,4 3,3 0,3|3,3 4,2 4,1 3,0 0,0"},
    {'C', 4, "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1"},
    {'D', 4, "0,0 0,6 2.5,6 4,4.5 4,1.5 2.5,0 0,0"},
    {'E', 4, "4,6 0,6 0,0 4,0|0,3 3,3"},
    {'F', 4, "4,6 0,6 0,0|0,3 3,3"},
    {'G', 4, "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1 4,3 2.5,3"},
    {'H', 4, "0,0 0,6|4,0 4,6|0,3 4,3"},
    {'I', 2, "1,0 1,6"},
    {'J', 4, "4,6 4,1 3,0 1,0 0,1"},
    {'K', 4, "0,0 0,6|4,6 0,2.5|1.3,3.6 4,0"},
    {'L', 4, "0,6 0,0 4,0"},
    {'M', 5, "0,0 0,6 2.5,3 5,6 5,0"},
    {'N', 4, "0,0 0,6 4,0 4,6"},
    {'O', 4, "1,0 0,1 0,5 1,6 3,6 4,5 4,1 3,0 1,0"},
    {'P', 4, "0,0 0,6 3,6 4,5 4,4 3,3 0,3"},
    {'Q', 4, "1,0 0,1 0,5 1,6 3,6 4,5 4,1 3,0 1,0|2.5,1.5 4,0"},
    {'R', 4, "0,0 0,6 3,6 4,5 4,4 3,3 0,3|2,3 4,0"},
    {'S', 4, "4,5 3,6 1,6 0,5 0,4 1,3 3,3 4,2 4,1 3,0 1,0 0,1"},
    {'T', 4, "0,6 4,6|2,6 2,0"},
    {'U', 4, "0,6 0,1 1,0 3,0 4,1 4,6"},
    {'V', 4, "0,6 2,0 4,6"},
    {'W', 5, "0,6 1.2,0 2.5,4 3.8,0 5,6"},
    {'X', 4, "0,0 4,6|0,6 4,0"},
    {'Y', 4, "0,6 2,3 4,6|2,3 2,0"},
    {'Z', 4, "0,6 4,6 0,0 4,0"},
    {'0', 4, "1,0 0,1 0,5 1,6 3,6 4,5 4,1 3,0 1,0"},
    {'1', 3, "0.5,5 2,6 2,0|0.5,0 3,0"},
    {'2', 4, "0,5 1,6 3,6 4,5 4,4 0,0 4,0"},
    {'3', 4, "0,5 1,6 3,6 4,5 4,4 3,3 1.5,3|3,3 4,2 4,1 3,0 1,0 0,1"},
    {'4', 4, "3,0 3,6 0,2 4,2"},
    {'5', 4, "4,6 0,6 0,3.5 3,3.5 4,2.5 4,1 3,0 0,0"},
    {'6', 4, "4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1 4,2 3,3 0,3"},
    {'7', 4, "0,6 4,6 1.5,0"},
    {'8', 4, "1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3 1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3"},
    {'9', 4, "0,1 1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,4 1,3 4,3"},
    {'&', 4, "4,0 0.5,4.5 0.5,5.3 1.3,6 2.3,6 3,5.3 3,4.5 0,2 0,1 1,0 2.5,0 4,2"},
    {'\'', 1, "0.5,6 0.5,4.5"},
    {'-', 3, "0,3 3,3"},
    {'.', 1, "0.5,0 0.5,0.01"},
    {'!', 1, "0.5,6 0.5,2|0.5,0 0.5,0.01"},
    {' ', 3, ""},
};
constexpr float kGrid = 6;     // glyph height in grid units
constexpr float kSpacing = 1;  // between glyphs, in grid units

const Glyph& GlyphFor(char c) {
  c = char(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kGlyphs) {
    if (g.c == c) return g;
  }
  return kGlyphs[std::size(kGlyphs) - 1];
}

/// A number such as "2.5" at text[i], moving i past it (no locale: the font is ours).
float Number(std::string_view text, size_t& i) {
  float value = 0, scale = 0;
  for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'); ++i) {
    if (text[i] == '.') {
      scale = 1;
    } else if (scale > 0) {
      scale *= 0.1f;
      value += scale * float(text[i] - '0');
    } else {
      value = value * 10 + float(text[i] - '0');
    }
  }
  return value;
}

std::vector<std::vector<eng::Vec2>> Strokes(std::string_view text) {
  std::vector<std::vector<eng::Vec2>> lines(1);
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '|') lines.emplace_back();
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    const float x = Number(text, i);
    ++i;  // the comma
    lines.back().push_back({x, Number(text, i)});
  }
  return lines;
}

/// A hexagon of unit width in the XY plane facing -Z: the round joint of flat letters.
eng::MeshPtr FlatJoint() {
  auto m = std::make_shared<eng::Mesh>();
  m->vertices.push_back({0, 0, 0});
  for (int i = 0; i < 6; ++i) {
    const float a = 1.0471976f * float(i);
    m->vertices.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), 0});
  }
  m->normals.assign(m->vertices.size(), {0, 0, -1});
  m->uv.assign(m->vertices.size(), {0, 0});
  std::vector<uint32_t> tris;
  // Clockwise in XY (x right, y up) faces -Z (see eng::Mesh).
  for (uint32_t i = 0; i < 6; ++i) tris.insert(tris.end(), {0, 1 + (i + 1) % 6, 1 + i});
  m->SetTriangles(std::move(tris), 0);
  return m;
}

/// Width of the text in grid units: the glyphs' advances and the spaces between them.
float GridWidth(std::string_view text) {
  float w = 0;
  for (size_t i = 0; i < text.size(); ++i) w += GlyphFor(text[i]).advance + (i + 1 < text.size() ? kSpacing : 0);
  return w;
}

}  // namespace

float LetteringWidth(std::string_view text, float height, float stroke) {
  return text.empty() ? 0 : GridWidth(text) * (height - stroke) / kGrid + stroke;
}

eng::MeshPtr Lettering(std::string_view text, float height, float stroke, float depth) {
  // The strokes' centre lines span height - stroke, so that the square ends meet the height.
  const float unit = (height - stroke) / kGrid;
  const float left = -LetteringWidth(text, height, stroke) / 2 + stroke / 2;
  const float bottom = -height / 2 + stroke / 2;
  const bool flat = depth <= 0;
  const auto bar = flat ? eng::MeshFactory::Quad({1, 1}) : eng::MeshFactory::Box({1, 1, 1});
  const auto joint = flat ? FlatJoint() : eng::MeshFactory::Cylinder(0.5f, 1, 6);
  const eng::Vec3 jointTurn = flat ? eng::Vec3(0) : eng::Vec3(90, 0, 0);
  MeshBuilder b;
  float x = 0;
  for (char c : text) {
    const Glyph& g = GlyphFor(c);
    for (const auto& line : Strokes(g.strokes)) {
      for (size_t k = 0; k < line.size(); ++k) {
        const eng::Vec2 p0 = eng::Vec2(left, bottom) + (line[k] + eng::Vec2(x, 0)) * unit;
        // Round joints where strokes turn, as in a rounded sign face.
        if (k > 0 && k + 1 < line.size()) {
          b.Add(joint, Place({p0.x, p0.y, 0}, jointTurn, flat ? eng::Vec3(stroke, stroke, 1) : eng::Vec3(stroke, depth, stroke)));
        }
        if (k + 1 == line.size()) break;
        const eng::Vec2 p1 = eng::Vec2(left, bottom) + (line[k + 1] + eng::Vec2(x, 0)) * unit;
        const eng::Vec2 d = p1 - p0;
        const float angle = glm::degrees(std::atan2(d.y, d.x));
        // Straight strokes end square, half a stroke past their ends; slanted ones end at them
        // (their corners would stand out of the letter's box).
        const bool straight = std::abs(d.x) < 1e-6f || std::abs(d.y) < 1e-6f;
        const float length = glm::length(d) + (straight ? stroke : 0);
        b.Add(bar, Place({(p0.x + p1.x) / 2, (p0.y + p1.y) / 2, 0}, {0, 0, angle}, {length, stroke, flat ? 1 : depth}));
      }
    }
    x += g.advance + kSpacing;
  }
  return b.Build("Lettering");
}

}  // namespace scenes::art
