#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/gl/Shader.h"
#include "app/gl/VertexArray.h"

struct ImDrawList;
struct ImFont;
struct ImGuiContext;

namespace eng {
class Texture;
}

namespace app {

class GpuCache;

/// Draws 2D shapes, images and text over the frame through Dear ImGui's draw
/// lists and font atlas, with our own GL upload. Coordinates are window
/// pixels, origin top left (ImGui's convention); callers convert.
class UiPainter {
 public:
  UiPainter() = default;
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  /// Builds the font atlas from the TrueType file (ImGui's built-in font, with a
  /// warning, when it cannot be read) and the shader. False when GL refuses them.
  bool Init(const std::string& fontFile);
  /// Starts a frame of the given size in pixels.
  void Begin(int width, int height);
  /// The list to draw into between Begin and End.
  ImDrawList& List() const;
  /// Uploads and draws everything added since Begin onto the bound framebuffer.
  void End();
  /// The baked font closest above the pixel size (text is scaled from it).
  ImFont* FontFor(float pixelSize) const;
  /// Texture id for ImDrawList image calls; the texture must live until End.
  void* TextureId(const std::shared_ptr<eng::Texture>& texture, GpuCache& cache);

  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

 private:
  ImGuiContext* context = nullptr;
  std::vector<ImFont*> fonts;  ///< ascending pixel size
  std::vector<float> fontSizes;
  unsigned int atlasTexture = 0;
  Shader shader;
  VertexArray stream;
  int width = 0, height = 0;
};

}  // namespace app
