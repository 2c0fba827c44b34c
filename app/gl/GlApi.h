/*
 * Declares one function pointer per OpenGL call and keeps the list of those calls in a single
 * macro, FS_GL_FUNCTIONS. The list is expanded twice with different helpers: here to declare the
 * pointers, and in gl::Load to look each one up by name. The two can therefore not drift apart.
 * The pointers start out null and are shared by the whole program, so Load has to succeed before
 * the first gl:: call.
 */
#pragma once
// The OpenGL entry points the renderer uses, loaded at run time through the
// windowing layer so that no GL library is linked. They live in namespace gl
// (gl::Clear for glClear) so that they never interpose on the driver's symbols.
#include <GL/glcorearb.h>

// Each row names a call twice: in capitals to form its pointer type from glcorearb.h, and in mixed
// case for the pointer and the looked-up string. X(CLEARCOLOR, ClearColor) thus gives the type
// PFNGLCLEARCOLORPROC, the pointer gl::ClearColor and the lookup of "glClearColor". One new row is
// enough to add a call, but it also makes that call required, since Load returns false when any
// row is missing. Row order only sets the order of lookups and log lines. Every row but the last
// ends in a backslash, and a line comment inside the list would swallow the rows after it.
#define FS_GL_FUNCTIONS(X)                                                                                         \
  X(GETSTRING, GetString)                                                                                         \
  X(GETSTRINGI, GetStringi)                                                                                       \
  X(GETINTEGERV, GetIntegerv)                                                                                     \
  X(GETERROR, GetError)                                                                                           \
  X(VIEWPORT, Viewport)                                                                                           \
  X(SCISSOR, Scissor)                                                                                             \
  X(ENABLE, Enable)                                                                                               \
  X(DISABLE, Disable)                                                                                             \
  X(CLEARCOLOR, ClearColor)                                                                                       \
  X(CLEAR, Clear)                                                                                                 \
  X(BLENDFUNCSEPARATE, BlendFuncSeparate)                                                                         \
  X(BLENDEQUATION, BlendEquation)                                                                                 \
  X(DEPTHFUNC, DepthFunc)                                                                                         \
  X(DEPTHMASK, DepthMask)                                                                                         \
  X(CULLFACE, CullFace)                                                                                           \
  X(FRONTFACE, FrontFace)                                                                                         \
  X(POLYGONOFFSET, PolygonOffset)                                                                                 \
  X(READPIXELS, ReadPixels)                                                                                       \
  X(PIXELSTOREI, PixelStorei)                                                                                     \
  X(READBUFFER, ReadBuffer)                                                                                       \
  X(DRAWBUFFERS, DrawBuffers)                                                                                     \
  X(FINISH, Finish)                                                                                               \
  X(GENTEXTURES, GenTextures)                                                                                     \
  X(DELETETEXTURES, DeleteTextures)                                                                               \
  X(BINDTEXTURE, BindTexture)                                                                                     \
  X(TEXIMAGE2D, TexImage2D)                                                                                       \
  X(TEXPARAMETERI, TexParameteri)                                                                                 \
  X(ACTIVETEXTURE, ActiveTexture)                                                                                 \
  X(GENBUFFERS, GenBuffers)                                                                                       \
  X(DELETEBUFFERS, DeleteBuffers)                                                                                 \
  X(BINDBUFFER, BindBuffer)                                                                                       \
  X(BUFFERDATA, BufferData)                                                                                       \
  X(BUFFERSUBDATA, BufferSubData)                                                                                 \
  X(GENVERTEXARRAYS, GenVertexArrays)                                                                             \
  X(DELETEVERTEXARRAYS, DeleteVertexArrays)                                                                       \
  X(BINDVERTEXARRAY, BindVertexArray)                                                                             \
  X(ENABLEVERTEXATTRIBARRAY, EnableVertexAttribArray)                                                             \
  X(DISABLEVERTEXATTRIBARRAY, DisableVertexAttribArray)                                                           \
  X(VERTEXATTRIBPOINTER, VertexAttribPointer)                                                                     \
  X(VERTEXATTRIB3F, VertexAttrib3f)                                                                               \
  X(VERTEXATTRIB2F, VertexAttrib2f)                                                                               \
  X(VERTEXATTRIB4F, VertexAttrib4f)                                                                               \
  X(DRAWELEMENTS, DrawElements)                                                                                   \
  X(DRAWARRAYS, DrawArrays)                                                                                       \
  X(CREATESHADER, CreateShader)                                                                                   \
  X(SHADERSOURCE, ShaderSource)                                                                                   \
  X(COMPILESHADER, CompileShader)                                                                                 \
  X(GETSHADERIV, GetShaderiv)                                                                                     \
  X(GETSHADERINFOLOG, GetShaderInfoLog)                                                                           \
  X(DELETESHADER, DeleteShader)                                                                                   \
  X(CREATEPROGRAM, CreateProgram)                                                                                 \
  X(ATTACHSHADER, AttachShader)                                                                                   \
  X(BINDATTRIBLOCATION, BindAttribLocation)                                                                       \
  X(LINKPROGRAM, LinkProgram)                                                                                     \
  X(GETPROGRAMIV, GetProgramiv)                                                                                   \
  X(GETPROGRAMINFOLOG, GetProgramInfoLog)                                                                         \
  X(DELETEPROGRAM, DeleteProgram)                                                                                 \
  X(USEPROGRAM, UseProgram)                                                                                       \
  X(GETUNIFORMLOCATION, GetUniformLocation)                                                                       \
  X(UNIFORM1I, Uniform1i)                                                                                         \
  X(UNIFORM1F, Uniform1f)                                                                                         \
  X(UNIFORM2F, Uniform2f)                                                                                         \
  X(UNIFORM3F, Uniform3f)                                                                                         \
  X(UNIFORM4F, Uniform4f)                                                                                         \
  X(UNIFORMMATRIX4FV, UniformMatrix4fv)                                                                           \
  X(GENFRAMEBUFFERS, GenFramebuffers)                                                                             \
  X(DELETEFRAMEBUFFERS, DeleteFramebuffers)                                                                       \
  X(BINDFRAMEBUFFER, BindFramebuffer)                                                                             \
  X(FRAMEBUFFERTEXTURE2D, FramebufferTexture2D)                                                                   \
  X(FRAMEBUFFERRENDERBUFFER, FramebufferRenderbuffer)                                                             \
  X(CHECKFRAMEBUFFERSTATUS, CheckFramebufferStatus)                                                               \
  X(BLITFRAMEBUFFER, BlitFramebuffer)                                                                             \
  X(GENRENDERBUFFERS, GenRenderbuffers)                                                                           \
  X(DELETERENDERBUFFERS, DeleteRenderbuffers)                                                                     \
  X(BINDRENDERBUFFER, BindRenderbuffer)                                                                           \
  X(RENDERBUFFERSTORAGE, RenderbufferStorage)                                                                     \
  X(RENDERBUFFERSTORAGEMULTISAMPLE, RenderbufferStorageMultisample)                                             \
  X(GENSAMPLERS, GenSamplers)                                                                                     \
  X(DELETESAMPLERS, DeleteSamplers)                                                                               \
  X(BINDSAMPLER, BindSampler)                                                                                     \
  X(SAMPLERPARAMETERI, SamplerParameteri)

namespace gl {

// The variables are inline so that every source file including this header shares one pointer per
// call; with static, each file would have its own copy and Load would fill only the one in its own
// file. A call made before Load goes through a null pointer, which is undefined behaviour. The
// pointer type carries the full signature, so arguments are checked at compile time as for an
// ordinary function. A wrong spelling in capitals names no known type and fails to compile,
// whereas a wrong mixed-case name still compiles here and shows up only when it is looked up.
#define FS_GL_DECLARE(upper, name) inline PFNGL##upper##PROC name = nullptr;
// Expands to one declaration per row, for example "inline PFNGLCLEARPROC Clear = nullptr;". No
// semicolon follows because the helper ends each declaration with its own. It has to stay inside
// namespace gl: Load assigns the same unqualified names from within that namespace, and outside it
// they would be global names such as Clear or Enable. A call listed twice would be defined twice
// and stop the build. Only the helper is undefined afterwards; the list itself must stay defined,
// as GlApi.cpp expands it again.
FS_GL_FUNCTIONS(FS_GL_DECLARE)
#undef FS_GL_DECLARE

/// Looks up an entry point by its GL name; null when the driver lacks it.
using ProcLookup = void* (*)(const char* name);
/// Fills every entry point; false (and logged) when one is missing.
bool Load(ProcLookup lookup);
/// Whether the context is OpenGL ES (set by the window when it makes the context).
inline bool isEs = false;

}  // namespace gl
