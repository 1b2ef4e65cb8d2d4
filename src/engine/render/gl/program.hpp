// A linked shader program and the two that drawing uses: the sprite shader for textured, tinted
// triangles and the lit shader for instanced meshes.
#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

class Program {
 public:
  Program(const char* vertexSource, const char* fragmentSource);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

// Attribute locations shared by the programs and the vertex layouts.
namespace attribute {
inline constexpr GLuint kPosition = 0, kUv = 1, kPage = 2, kColor = 3;
inline constexpr GLuint kNormal = 1, kMeshUv = 2, kSlot = 3, kOcclusion = 4;
inline constexpr GLuint kModel = 5, kFrame0 = 9, kFrame1 = 10, kTint = 11, kParams = 12;
}  // namespace attribute

}  // namespace engine::gl
