/*
 * Uses a Dear ImGui context of its own as a batcher for 2D drawing: Init bakes the fonts into one
 * texture and builds the shader, Begin opens an ImGui frame, callers add shapes to the background
 * draw list, and End turns the finished lists into GL draw calls. Textures travel through ImGui as
 * GL names packed into its pointer-sized ids. Once End has drawn something, it leaves blending,
 * scissoring, culling and depth testing off.
 */
#include "app/render/UiPainter.h"

#include <imgui.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/gl/GpuCache.h"
#include "app/render/ShaderSources.h"
#include "engine/core/Log.h"

namespace app {

namespace {
void* IdOf(GLuint name) { return reinterpret_cast<void*>(static_cast<intptr_t>(name)); }
}  // namespace

UiPainter::~UiPainter() {
  if (atlasTexture) gl::DeleteTextures(1, &atlasTexture);
  if (context) ImGui::DestroyContext(context);
}

bool UiPainter::Init() {
  context = ImGui::CreateContext();
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  if (!fonts.Build(*io.Fonts)) return false;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  gl::GenTextures(1, &atlasTexture);
  gl::BindTexture(GL_TEXTURE_2D, atlasTexture);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  io.Fonts->SetTexID(IdOf(atlasTexture));
  // GL holds its own copy now, so ImGui's pixels can go; the glyph metrics stay, and text is
  // measured with them.
  io.Fonts->ClearTexData();
  if (!shader.Build("ui", shaders::kColorVertex, shaders::kColorFragment)) return false;
  shader.Use();
  shader.Set("uTexture", 0);
  stream.Init(sizeof(ImDrawVert), {{0, 2, GL_FLOAT, false, offsetof(ImDrawVert, pos)},
                                   {1, 2, GL_FLOAT, false, offsetof(ImDrawVert, uv)},
                                   {2, 4, GL_UNSIGNED_BYTE, true, offsetof(ImDrawVert, col)}});
  return true;
}

void* UiPainter::TextureId(const std::shared_ptr<eng::Texture>& texture, GpuCache& cache) {
  return IdOf(cache.Texture(texture));
}

ImDrawList& UiPainter::List() const { return *ImGui::GetBackgroundDrawList(); }

void UiPainter::Begin(int w, int h) {
  ImGui::SetCurrentContext(context);
  width = w;
  height = h;
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(float(w), float(h));
  io.DeltaTime = 1.0f / 60.0f;
  ImGui::NewFrame();
}

void UiPainter::End() {
  ImGui::SetCurrentContext(context);
  ImGui::Render();
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data || data->CmdListsCount == 0) return;
  gl::Viewport(0, 0, width, height);
  gl::Enable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.5 + 0.5
  // * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl::Disable(GL_CULL_FACE);
  gl::Disable(GL_DEPTH_TEST);
  gl::Enable(GL_SCISSOR_TEST);
  gl::ActiveTexture(GL_TEXTURE0);
  shader.Use();
  shader.Set("uViewProjection", glm::ortho(0.0f, float(width), float(height), 0.0f, -1.0f, 1.0f));
  constexpr GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    // The next list overwrites this buffer, so a list's commands must be drawn before the buffer
    // is filled again.
    stream.Fill(list->VtxBuffer.Data, size_t(list->VtxBuffer.Size) * sizeof(ImDrawVert), list->IdxBuffer.Data,
                size_t(list->IdxBuffer.Size) * sizeof(ImDrawIdx), GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      const ImVec4 clip = cmd.ClipRect;
      if (clip.z <= clip.x || clip.w <= clip.y) continue;
      // ImGui's clip y runs down and GL's scissor y runs up: in a window 600 pixels high, a clip
      // from 100 to 150 becomes y = 450 with height 50.
      gl::Scissor(int(clip.x), int(float(height) - clip.w), int(clip.z - clip.x), int(clip.w - clip.y));
      gl::BindTexture(GL_TEXTURE_2D, GLuint(reinterpret_cast<intptr_t>(cmd.GetTexID())));
      gl::DrawElements(GL_TRIANGLES, GLsizei(cmd.ElemCount), indexType,
                       reinterpret_cast<void*>(size_t(cmd.IdxOffset) * sizeof(ImDrawIdx)));
    }
  }
  gl::Disable(GL_SCISSOR_TEST);
  gl::Disable(GL_BLEND);
  gl::BindVertexArray(0);
}

}  // namespace app
