/*
 * Checks the generated arena, the floor's colours and the size at which the ball is drawn. The
 * arena tests build a hall from three bare objects and measure the vertices of the resulting
 * meshes. The floor tests load stage looks or let the floor draw its own at random, then read
 * colours and zone size back. The ball tests check the curve from camera distance to scale, and
 * then the component that applies it to a scene with several cameras.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "shell/Arena.h"
#include "shell/Floor_generator.h"
#include "support/PictureCamera.h"

namespace {

using game::Floor_generator;

// Creates the three objects that BuildArena works on and keeps the parts it returns. The world is
// declared first, so it exists before the objects are made.
struct Hall {
  Hall() {
    floor = engine::GameObject::Create("Floor");
    floor->transform().SetPosition({0.0f, -20.0f, 0.0f});
    net = engine::GameObject::Create("Net");
    net->transform().SetPosition({0.0f, 17.4f, 0.0f});
    stadium = engine::GameObject::Create("Stadium");
    parts = game::BuildArena(floor, net, stadium);
  }
  // Looks up a child of the floor by path and returns null if there is none. A child that is found
  // must have a MeshRenderer. The pointer does not own the mesh, so the hall has to outlive it.
  const engine::MeshData* Mesh(const char* path) const {
    engine::Transform* t = parts.floor->transform().Find(path);
    return t ? t->gameObject()->GetComponent<engine::MeshRenderer>()->meshData().get() : nullptr;
  }
  engine::World world;
  engine::GameObject *floor, *net, *stadium;
  game::ArenaParts parts;
};

TEST(Arena, LinesLieOnTheCourtAtTrueProportions) {
  Hall hall;
  const engine::MeshData* lines = hall.Mesh("Lines");
  ASSERT_NE(lines, nullptr);
  // The limits start inside out, so the first vertex replaces them all.
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  bool attackLine = false, centreLine = false;
  for (const glm::vec3& p : lines->positions) {
    // The dashes beyond the sidelines are the only parts outside the court.
    if (std::abs(p.x) <= 45.0f) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    }
    minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    // Taking the absolute value of z lets a line edge on either half match. The flags gather over
    // all vertices, so one hit is enough.
    attackLine |= std::abs(std::abs(p.z) - 30.25f) < 1e-3f;
    centreLine |= std::abs(p.z - 0.25f) < 1e-3f;
  }
  EXPECT_FLOAT_EQ(minX, -45.0f);
  EXPECT_FLOAT_EQ(maxX, 45.0f);
  EXPECT_FLOAT_EQ(minZ, -90.0f);
  EXPECT_FLOAT_EQ(maxZ, 90.0f);
  EXPECT_TRUE(attackLine);
  EXPECT_TRUE(centreLine);
  // The lines sit just above the floor's surface, whatever the floor box's depth.
  engine::Transform* t = hall.parts.floor->transform().Find("Lines");
  EXPECT_NEAR(t->TransformPoint(lines->positions[0]).y, 0.15f, 1e-4f);
}

TEST(Arena, StandsRiseOnAllFourSidesAndTurnWithTheStadium) {
  Hall hall;
  ASSERT_NE(hall.parts.stands, nullptr);
  const auto& mesh = *hall.parts.stands->GetComponent<engine::MeshRenderer>()->meshData();
  int sides[4] = {};
  for (const glm::vec3& p : mesh.positions) {
    if (p.y < 20.0f) continue;
    // x is tested before z, so a corner vertex such as (250, 30, 300) counts once, for side 0.
    sides[p.x > 200.0f ? 0 : p.x < -200.0f ? 1 : p.z > 280.0f ? 2 : p.z < -280.0f ? 3 : 0]++;
  }
  for (int n : sides) EXPECT_GT(n, 100);
  EXPECT_TRUE(hall.parts.stands->transform().IsChildOf(&hall.stadium->transform()));
}

TEST(FloorGenerator, StageLooksAndTheFreeZoneSize) {
  // entry is the index expected in all four palettes. Stage 1 has its own look with a narrower
  // zone; stages 0 and 7 both get entry 0. For stage 1 the base zone measures 600 * 0.5 = 300 by
  // 700 * 0.6 = 420.
  struct Case {
    int stage;
    int entry;
    glm::vec2 size;
  };
  for (const Case& c : {Case{1, 1, {0.5f, 0.6f}}, Case{0, 0, {0.6f, 0.6f}}, Case{7, 0, {0.6f, 0.6f}}}) {
    // A new hall for each case, so no colours carry over from the stage before.
    Hall hall;
    Floor_generator* f = hall.parts.floorColors;
    f->LoadField(c.stage);
    SCOPED_TRACE(c.stage);
    EXPECT_EQ(f->GetColor(Floor_generator::kFrontRowColor),
              f->FrontRowColor[static_cast<std::size_t>(c.entry)]);
    EXPECT_EQ(f->GetColor(Floor_generator::kBackRowColor),
              f->BackRowColor[static_cast<std::size_t>(c.entry)]);
    EXPECT_EQ(f->GetColor(Floor_generator::kBaseColor), f->BaseColor[static_cast<std::size_t>(c.entry)]);
    EXPECT_EQ(f->GetColor(Floor_generator::kWoodColor), f->WoodColor[static_cast<std::size_t>(c.entry)]);
    EXPECT_EQ(f->baseSize(), c.size);
    const glm::vec3 scale = f->baseZone->transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, 600.0f * c.size.x);
    EXPECT_FLOAT_EQ(scale.z, 700.0f * c.size.y);
  }
}

// Notes the first number after seeding, seeds again, runs the frame in which Start happens and
// draws once more. A single draw inside that frame would shift the sequence and give a different
// number.
TEST(FloorGenerator, AStageLookDrawsNoRandomNumbers) {
  Hall hall;
  engine::Random::InitState(5);
  const std::uint64_t before = engine::Random::NextBits();
  engine::Random::InitState(5);
  hall.world.Frame(1.0f / 60.0f);  // Start runs
  EXPECT_EQ(engine::Random::NextBits(), before);
}

TEST(FloorGenerator, WithoutAStageLookEachZoneDrawsFromItsPalette) {
  engine::World world;
  auto* f = engine::GameObject::Create("Floor")->AddComponent<Floor_generator>();
  // The floor stands alone here, without BuildArena, so the test supplies the materials before the
  // first frame colours them.
  f->FieldFloor.frontRow = std::make_shared<engine::Material>();
  f->FieldFloor.backRow = std::make_shared<engine::Material>();
  f->FieldFloor.base = std::make_shared<engine::Material>();
  f->FieldFloor.wood = std::make_shared<engine::Material>();
  world.Frame(1.0f / 60.0f);
  // Searches only the first n entries, so a colour from further down the palette fails. The
  // palette must have at least n entries.
  auto in = [](const std::vector<glm::vec4>& palette, std::size_t n, const glm::vec4& c) {
    return std::find(palette.begin(), palette.begin() + static_cast<long>(n), c) !=
           palette.begin() + static_cast<long>(n);
  };
  EXPECT_TRUE(in(f->FrontRowColor, 2, f->GetColor(Floor_generator::kFrontRowColor)));
  EXPECT_TRUE(in(f->BackRowColor, 2, f->GetColor(Floor_generator::kBackRowColor)));
  EXPECT_TRUE(in(f->BaseColor, 3, f->GetColor(Floor_generator::kBaseColor)));
  EXPECT_TRUE(in(f->WoodColor, 3, f->GetColor(Floor_generator::kWoodColor)));
  EXPECT_EQ(f->baseSize(), glm::vec2(0.6f, 0.6f));
}

}  // namespace

namespace {

TEST(BallLook, DrawnAtTwiceItsSizeFarAndAtItsTrueSizeClose) {
  struct Case {
    float distance, scale;
  };
  // The close view (about 7 behind the ball), the middle of the easing, the
  // court views.
  for (const Case& c : {Case{0.0f, 1.0f}, Case{7.28f, 1.0f}, Case{12.0f, 1.0f}, Case{36.0f, 1.5f},
                        Case{60.0f, 2.0f}, Case{150.0f, 2.0f}, Case{300.0f, 2.0f}}) {
    SCOPED_TRACE(c.distance);
    EXPECT_NEAR(game::BallLookScale(c.distance), c.scale, 1e-5f);
  }
  // Never shrinks as the camera backs away, and has no step a gliding camera would see.
  float last = game::BallLookScale(0.0f);
  // If the rise from 1 at distance 12 to 2 at 60 were even, half a unit would add about 0.01. The
  // limit of 0.05 leaves room for an eased curve but catches a jump.
  for (float d = 0.5f; d <= 80.0f; d += 0.5f) {
    const float s = game::BallLookScale(d);
    EXPECT_GE(s, last);
    EXPECT_LT(s - last, 0.05f) << d;
    last = s;
  }
}

// The drawn ball is a child of the physics ball, so it can be scaled without changing its parent.
// The blob shadow radius of 2.5 is set before the sizer is added and belongs to the doubled size;
// at true size it becomes 1.25.
struct SizedBall {
  SizedBall() {
    ball = engine::GameObject::Create("Ball");
    ball->transform().SetPosition({0.0f, 30.0f, -60.0f});
    look = engine::GameObject::Create("BallLook", &ball->transform());
    look->AddComponent<engine::MeshRenderer>()->SetBlobShadowRadius(2.5f);
    eye = engine::GameObject::Create("Camera");
    camera = eye->AddComponent<engine::Camera>();
    look->AddComponent<game::BallLookSizer>();
  }
  // Runs a frame first, because the sizer sets the scale during the frame.
  float Scale() {
    world.Frame(1.0f / 60.0f);
    return look->transform().localScale().x;
  }
  engine::World world;
  engine::GameObject *ball, *look, *eye;
  engine::Camera* camera;
};

TEST(BallLook, SizedByTheNearestCameraThatDrawsIt) {
  SizedBall b;
  b.eye->transform().SetPosition({0.0f, 100.0f, -235.0f});  // the court view
  EXPECT_FLOAT_EQ(b.Scale(), 2.0f);
  EXPECT_FLOAT_EQ(b.look->GetComponent<engine::MeshRenderer>()->blobShadowRadius(), 2.5f);
  // 2 above and 7 behind the ball is a distance of sqrt(53) = 7.28, inside the range drawn at true
  // size. The court view before it is about 188 away.
  b.eye->transform().SetPosition({0.0f, 32.0f, -67.0f});  // the close view behind the ball
  EXPECT_FLOAT_EQ(b.Scale(), 1.0f);
  EXPECT_FLOAT_EQ(b.look->GetComponent<engine::MeshRenderer>()->blobShadowRadius(), 1.25f);
  // The physics ball is not the drawn one.
  EXPECT_FLOAT_EQ(b.ball->transform().localScale().x, 1.0f);

  // A camera that draws into a picture, one switched off and one that does
  // not show the ball's layer do not count, however near.
  b.eye->transform().SetPosition({0.0f, 100.0f, -235.0f});
  testkit::MakePictureCamera({0.0f, 30.0f, -65.0f}, {16, 16});
  engine::GameObject* off = engine::GameObject::Create("OffCamera");
  off->transform().SetPosition({0.0f, 30.0f, -65.0f});
  off->AddComponent<engine::Camera>()->SetEnabled(false);
  engine::GameObject* blind = engine::GameObject::Create("BlindCamera");
  blind->transform().SetPosition({0.0f, 30.0f, -65.0f});
  // The mask has every bit set except that of the ball's layer.
  blind->AddComponent<engine::Camera>()->SetCullingMask(~(1u << b.look->layer()));
  EXPECT_FLOAT_EQ(b.Scale(), 2.0f);
  // A second screen's camera close behind the ball does.
  engine::GameObject* second = engine::GameObject::Create("P2_cam");
  // Also 7.28 from the ball, on its other side. It is nearer than the court camera, so it decides
  // the size.
  second->transform().SetPosition({0.0f, 28.0f, -53.0f});
  second->AddComponent<engine::Camera>();
  EXPECT_FLOAT_EQ(b.Scale(), 1.0f);
}

TEST(BallLook, WithNoCameraTheSizeStays) {
  SizedBall b;
  b.eye->transform().SetPosition({0.0f, 100.0f, -235.0f});
  EXPECT_FLOAT_EQ(b.Scale(), 2.0f);
  // The size was 2 when the last camera went, and it must stay there instead of falling back to 1.
  b.camera->SetEnabled(false);
  EXPECT_FLOAT_EQ(b.Scale(), 2.0f);
}

}  // namespace
