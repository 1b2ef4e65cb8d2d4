/*
 * Checks generated geometry by its vertices instead of by drawn pixels. Burst plays a seeded
 * particle system, steps the engine and collects a draw list, so that the particle tests can count
 * and compare vertices; the box test walks one finished mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine_fixture.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shapes.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

class ParticleTest : public testing::EngineTest {
 protected:
  // The particles' vertices after a burst and some time.
  std::vector<Vertex> Burst(uint64_t seed, double seconds) {
    Random random(seed);
    // A further call adds another system under the same root; collecting from this system's own
    // node keeps earlier bursts out of the list.
    auto& particles = Root().AddChild("sparks").Add<ParticleSystem>();
    particles.settings.sprite = engine.Textures().White();
    particles.settings.burst = 12;
    particles.settings.lifetime = {1, 1.5f};
    particles.Play(random);
    RunFor(seconds);
    DrawList list;
    auto& camera = Root().AddChild("camera").Add<Camera>();
    DrawContext context{list, engine.Textures(), engine.Meshes(), camera};
    CollectDrawList(particles.GetNode(), context);
    EXPECT_LE(list.Items().size(), 1u);  // one batch
    return list.Vertices();
  }
};

TEST_F(ParticleTest, BurstFliesFallsAndEnds) {
  std::vector<Vertex> early = Burst(3, 0.1);
  // Twelve particles of four vertices: at 0.1 s none has reached the shortest lifetime, 1 s, while
  // 2 s is past the longest, 1.5 s.
  ASSERT_EQ(early.size(), 12u * 4);
  std::vector<Vertex> late = Burst(3, 2.0);
  EXPECT_TRUE(late.empty());
}

TEST_F(ParticleTest, SameSeedSameBurst) {
  auto a = Burst(5, 0.5), b = Burst(5, 0.5), c = Burst(6, 0.5);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  ASSERT_FALSE(c.empty());
  EXPECT_NE(a[0].position, c[0].position);
}

TEST(RoundedBox, FaceHalvesGrooveAndShape) {
  glm::vec3 size{2, 0.9f, 4};
  MeshData box = MakeRoundedBox(size, 0.2f, 4);
  ASSERT_FALSE(box.indices.empty());
  // The indices are 16 bits wide and could not address more vertices.
  EXPECT_LT(box.vertices.size(), 65536u);
  for (uint16_t index : box.indices) ASSERT_LT(index, box.vertices.size());
  // Both start at values that fail the final checks if no vertex lies in the groove or near the
  // ends.
  float grooveShade = 0, endShade = 1;
  for (const MeshVertex& v : box.vertices) {
    EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(v.position), size * 0.5f + 1e-4f)));
    // The top face lies at y = 0.9 / 2 = 0.45; the normal's limit leaves out the sides.
    bool top = v.normal.y > 0.99f && v.position.y > 0.44f;
    if (!top) continue;
    // Slot 0 belongs to negative z and slot 1 to positive z. At z = 0 the halves meet, and a
    // vertex of either slot passes.
    EXPECT_EQ(v.slot, v.position.z < 0 || (v.position.z == 0 && v.slot == 0) ? 0 : 1);
    EXPECT_TRUE(v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1);
    if (std::abs(v.position.z) < 1e-4f) grooveShade = std::max(grooveShade, v.occlusion);
    if (std::abs(v.position.z) > 1.5f) endShade = std::min(endShade, v.occlusion);
  }
  EXPECT_GT(grooveShade, 0.3f);
  EXPECT_EQ(endShade, 0);
  EXPECT_EQ(box.bounds.min, -size * 0.5f);
}

}  // namespace
}  // namespace engine
