/*
 * Compiles and links shader pairs and holds the sources of the sprite and mesh shaders. Both
 * vertex shaders place positions with a view-projection matrix and pass on a texture coordinate
 * whose third part is the page, the layer of the texture array. The fragment shaders multiply that
 * texel by a premultiplied tint. A graphics context must be current while a Program is made, used
 * or destroyed.
 */
#include "engine/render/gl/program.hpp"

#include <stdexcept>
#include <string>

namespace engine::gl {

namespace {

// Returns a shader the caller must delete. On failure it deletes the shader itself and throws with
// the driver's log, cut to 1023 characters.
GLuint Compile(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion here; it goes when the program does.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    // The destructor does not run when a constructor throws, so the program has to be deleted
    // here, after its log is read.
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("shaders do not link: ") + log);
  }
}

Program::~Program() { glDeleteProgram(id_); }

// The version directive must be the very first thing in the source, so the raw string starts with
// it directly. The locations must agree with the constants in the attribute namespace.
const char* const kSpriteVertex = R"(#version 300 es
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in float aPage;
layout(location = 3) in vec4 aColor;
out vec3 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = vec3(aUv, aPage);
  vColor = aColor;
}
)";

// Masks write the stencil only where their picture is mostly opaque, so a rounded sprite masks as a
// rounded shape.
const char* const kSpriteFragment = R"(#version 300 es
precision mediump float;
precision mediump sampler2DArray;
uniform sampler2DArray uPages;
uniform float uAlphaCut;
in vec3 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 color = texture(uPages, vUv) * vColor;
  if (color.a < uAlphaCut) discard;
  fragColor = color;
}
)";

// The matrix takes locations 5 to 8, so the next attribute starts at 9. The inverse transpose
// keeps normals perpendicular under uneven scaling and needs an invertible model matrix. The slot
// picks a frame, and the mesh's 0 to 1 coordinates are stretched over it: 0.5 across a frame from
// 0.25 to 0.5 gives 0.375. Baked occlusion of 0.8 at strength 0.5 leaves a shade of 0.6.
const char* const kMeshVertex = R"(#version 300 es
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aSlot;
layout(location = 4) in float aOcclusion;
layout(location = 5) in mat4 aModel;
layout(location = 9) in vec4 aFrame0;
layout(location = 10) in vec4 aFrame1;
layout(location = 11) in vec4 aTint;
layout(location = 12) in vec4 aParams;
out vec3 vUv;
out vec3 vNormal;
out vec4 vTint;
out float vShade;
out float vLit;
void main() {
  gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
  vNormal = normalize(transpose(inverse(mat3(aModel))) * aNormal);
  bool second = aSlot > 0.5;
  vec4 frame = second ? aFrame1 : aFrame0;
  vUv = vec3(mix(frame.xy, frame.zw, aUv), second ? aParams.y : aParams.x);
  vTint = aTint;
  vShade = 1.0 - aOcclusion * aParams.z;
  vLit = aParams.w;
}
)";

// The camera looks along +z, so light that comes from the upper left and in front points along
// (-x, +y, -z). Half of the light wraps round so that the sides facing away stay readable.
const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
precision mediump sampler2DArray;
uniform sampler2DArray uPages;
in vec3 vUv;
in vec3 vNormal;
in vec4 vTint;
in float vShade;
in float vLit;
out vec4 fragColor;
const vec3 kLight = normalize(vec3(-0.45, 0.6, -0.66));
const vec3 kView = vec3(0.0, 0.0, -1.0);
const float kAmbient = 0.58;
const float kKey = 0.5;
const float kGloss = 0.18;
void main() {
  vec4 base = texture(uPages, vUv) * vTint;
  if (vLit < 0.5) {
    fragColor = base * vec4(vec3(vShade), 1.0);
    return;
  }
  vec3 n = normalize(vNormal);
  float diffuse = clamp(dot(n, kLight) * 0.75 + 0.25, 0.0, 1.0);
  float gloss = pow(max(dot(n, normalize(kLight + kView)), 0.0), 40.0) * kGloss;
  vec3 rgb = base.rgb * (kAmbient + kKey * diffuse) * vShade + vec3(gloss * base.a * vShade);
  fragColor = vec4(rgb, base.a);
}
)";

}  // namespace engine::gl
