/*
 * Covers the scene graph: rotations from Euler angles, the life of components and nodes,
 * reparenting, anchored rectangles, and the camera with picking. Most tests build a few nodes
 * under the root of a hand-stepped engine and read the results back. Destruction is deferred, so
 * tests that look for its effects run a frame after asking for it; one instead lets the whole
 * engine go before that frame ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/math.hpp"
#include "engine_fixture.hpp"

namespace engine {
namespace {

using NodeTest = testing::EngineTest;

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Euler, FaceUpLeftEndDown) {
  // A tile's face is local +y and its left end local +z.
  glm::quat r = QuatFromEuler({90, 0, -180});
  // The turn about z comes before the one about x: -180 about z takes +y to -y, then 90 about x
  // takes that to -z. The other order would give +z.
  ExpectNear(r * glm::vec3(0, 1, 0), {0, 0, -1});                            // towards the camera
  ExpectNear(r * glm::vec3(0, 0, 1), {0, -1, 0});                            // left end down
  ExpectNear(QuatFromEuler({-90, 0, 180}) * glm::vec3(0, 1, 0), {0, 0, 1});  // face down
}

TEST(Euler, RoundTrips) {
  for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(270, 90, 270), glm::vec3(0, 90, 270), glm::vec3(45, 300, 5)}) {
    glm::quat q = QuatFromEuler(e);
    glm::quat back = QuatFromEuler(EulerFromQuat(q));
    // Angles are not compared, since different ones can give the same turn. The absolute value is
    // needed because q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << e.x << " " << e.y << " " << e.z;
  }
}

// Writes its callbacks to a list owned by the test, which must outlive the component.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}

 protected:
  void Awake() override { log_.push_back("awake"); }
  void OnEnable() override { log_.push_back("enable"); }
  void Start() override { log_.push_back("start"); }
  void Update(float) override {
    // Only the first update is noted, so the list does not depend on how many frames run.
    if (!updated_) log_.push_back("update");
    updated_ = true;
  }
  void OnDisable() override { log_.push_back("disable"); }
  void OnDestroy() override { log_.push_back("destroy"); }

 private:
  std::vector<std::string>& log_;
  bool updated_ = false;
};

TEST_F(NodeTest, ComponentLifecycleFollowsItsNode) {
  std::vector<std::string> log;
  auto& node = Root().AddChild("a");
  node.SetActive(false);
  // On an inactive node even Awake waits, until the node is first activated.
  node.Add<Recorder>(log);
  EXPECT_TRUE(log.empty());
  node.SetActive(true);
  Frames(1);
  // Switching off and on again repeats only disable and enable; awake and start happen once.
  node.SetActive(false);
  node.SetActive(true);
  node.Destroy();
  EXPECT_EQ(Root().ChildCount(), 1u);  // removed only at the end of the frame
  Frames(1);
  EXPECT_EQ(Root().ChildCount(), 0u);
  EXPECT_EQ(
      log, (std::vector<std::string>{"awake", "enable", "start", "update", "disable", "enable", "disable", "destroy"}));
}

// A handle can be tested after its node is gone, where a plain reference would dangle.
TEST_F(NodeTest, HandlesEmptyWhenTheNodeGoes) {
  auto& node = Root().AddChild();
  Handle<Node> handle(node);
  EXPECT_TRUE(handle);
  node.Destroy();
  Frames(1);
  EXPECT_FALSE(handle);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldTransform) {
  auto& a = Root().AddChild("a");
  a.SetLocalPosition({1, 2, 3});
  a.SetLocalScale(2);
  a.SetLocalEuler({0, 0, 90});
  auto& b = Root().AddChild("b");
  b.SetLocalPosition({-5, 0, 0});
  auto& child = b.AddChild("child");
  child.SetLocalPosition({1, 1, 0});
  glm::vec3 world = child.WorldPosition();
  // The new parent is moved, doubled and turned, so the local values must change for the world
  // ones to stay. The world position (-4, 1, 0) becomes (-0.5, 2.5, -1.5) locally, with a scale of
  // 0.5.
  child.SetParent(a);
  ExpectNear(child.WorldPosition(), world);
  ExpectNear(child.LossyScale(), {1, 1, 1});
}

TEST_F(NodeTest, ReparentingUnderItsOwnSubtreeOrWithoutAParentIsRefused) {
  auto& a = Root().AddChild("a");
  auto& child = a.AddChild("child");
  auto& grandchild = child.AddChild("grandchild");
  int errors = log::ErrorCount();
  // The first two would close a loop in the tree and the third would hang the root below its own
  // child. Each is refused with one logged error and leaves the tree as it was.
  a.SetParent(a);
  a.SetParent(grandchild);
  Root().SetParent(a);
  EXPECT_EQ(log::ErrorCount(), errors + 3);
  EXPECT_EQ(a.Parent(), &Root());
  EXPECT_EQ(grandchild.Parent(), &child);
  EXPECT_EQ(Root().Parent(), nullptr);
  EXPECT_EQ(Root().ChildCount(), 1u);
}

// A component told to go whose node dies before the frame ends still hears OnDestroy once, and its
// lifetime ends.
TEST(ComponentTeardown, DestroyedComponentOfANodeThatDiesFirstIsStillTornDown) {
  // Declared outside the engine's scope, because the component still writes to it while the engine
  // is destroyed.
  std::vector<std::string> log;
  CancellationToken token;
  {
    Engine engine{7};
    auto& node = engine.GetScene().Root().AddChild("a");
    auto& recorder = node.Add<Recorder>(log);
    token = recorder.LifetimeToken();
    // No frame follows, so the deferred removal is still pending when the engine goes.
    recorder.Destroy();
  }
  EXPECT_EQ(std::ranges::count(log, "destroy"), 1);
  EXPECT_TRUE(token.IsCancelled());
}

TEST_F(NodeTest, RectanglesFollowTheirAnchors) {
  auto& canvas = Root().AddChild("canvas");
  canvas.SetSizeDelta({1080, 1920});
  auto& bar = canvas.AddChild("bar");
  // Stretched along the top edge: the width follows the canvas, 1080 - 40 = 1040, and the height
  // stays 200.
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({-40, 200});
  EXPECT_FLOAT_EQ(bar.Size().x, 1040);
  // Local positions count from the canvas centre, and the pivot is the bar's top, so it lies at
  // 1920 / 2 = 960.
  EXPECT_FLOAT_EQ(bar.LocalPosition().y, 960);
  canvas.SetSizeDelta({1080, 2520});  // a taller screen
  EXPECT_FLOAT_EQ(bar.LocalPosition().y, 1260);
  bar.SetLocalPosition({10, 1200, 0});
  // The anchor is at 1260 on the taller canvas, so a local height of 1200 is 60 below it.
  EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, -60);
}

TEST_F(NodeTest, CameraMapsScreenCornersAndPicksTheNearestBox) {
  auto& cameraNode = Root().AddChild("camera");
  auto& camera = cameraNode.Add<Camera>();
  camera.SetScreenSize({1080, 1920});
  // Screen y runs down and world y runs up. The view is 5 units high from its centre, and 5 * 1080
  // / 1920 = 2.8125 wide.
  ExpectNear(camera.ScreenToWorld({0, 0}), {-2.8125f, 5, 0});
  ExpectNear(camera.ScreenToWorld({540, 960}), {0, 0, 0});
  // The far box is added first, so the pick cannot be right merely by order.
  auto& far = Root().AddChild("far");
  far.SetLocalPosition({0, 0, 5});
  far.Add<BoxCollider>();
  auto& near = Root().AddChild("near");
  near.SetLocalPosition({0, 0, -5});
  near.Add<BoxCollider>();
  auto hit = Raycast(Root(), camera.ScreenRay({540, 960}));
  ASSERT_NE(hit.collider, nullptr);
  EXPECT_EQ(&hit.collider->GetNode(), &near);
  // The ray near the corner passes both boxes, and a miss gives a null collider.
  EXPECT_EQ(Raycast(Root(), camera.ScreenRay({10, 10})).collider, nullptr);
}

}  // namespace
}  // namespace engine
