#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/gl/Shader.h"
#include "app/gl/VertexArray.h"
#include "app/render/FontSet.h"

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

  /// Builds the font atlas of the interface's faces (app/render/FontFiles.h, with
  /// fallbacks) and the shader. False when GL refuses them.
  bool Init();
  /// Starts a frame of the given size in pixels.
  void Begin(int width, int height);
  /// The list to draw into between Begin and End.
  ImDrawList& List() const;
  /// Uploads and draws everything added since Begin onto the bound framebuffer.
  void End();
  /// The baked font of the face closest above the pixel size (text is scaled from it).
  ImFont* FontFor(eng::FontFace face, float pixelSize) const { return fonts.For(face, pixelSize); }
  /// Texture id for ImDrawList image calls; the texture must live until End.
  void* TextureId(const std::shared_ptr<eng::Texture>& texture, GpuCache& cache);

 private:
  ImGuiContext* context = nullptr;
  FontSet fonts;
  unsigned int atlasTexture = 0;
  Shader shader;
  VertexArray stream;
  int width = 0, height = 0;
};

}  // namespace app
