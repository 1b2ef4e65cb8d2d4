// Meshes built in code. A rounded box is the body of a domino: its top face (+y) carries two
// pictures, slot 0 on the half towards -z and slot 1 on the half towards +z, each upright when the
// box is seen face on with +z down. Sides and bottom sample slot 0 at kPlainUv, a spot of the face
// picture's margin, so they take the face's colour. The groove across the middle of the face
// carries baked occlusion.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/mesh_store.hpp"

namespace engine {

inline constexpr glm::vec2 kPlainUv{0.5f, 0.03f};

// A box of `size` centred on the origin with edges rounded by `radius`, each rounding made of
// `segments` steps.
MeshData MakeRoundedBox(glm::vec3 size, float radius, int segments);

// A die: a cube of side `size` with rounded edges, each face showing one cell of a single picture laid
// out three cells across and two down, 1 2 3 over 4 5 6. Its top (+y) shows 1 and the face towards
// the camera (-z) shows 2.
MeshData MakeRoundedCube(float size, float radius, int segments);

}  // namespace engine
