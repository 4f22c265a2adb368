/*
 * Renders small scenes off screen and judges transparency, blob shadows, particles and trails by
 * pixels read back and by the renderer's draw counts. Draw() also moves game time on by a sixtieth
 * of a second, so repeated calls are how sparks and trails age. The last test runs without a
 * renderer and follows cameras in and out of the registry.
 */
#include <gtest/gtest.h>

#include "RenderTestKit.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace {

using render_test::ExpectColor;
using render_test::OffscreenRender;

engine::MeshRenderer* AddMesh(const char* mesh, glm::vec3 at, glm::vec3 scale, glm::vec4 color,
                              engine::ShaderKind shader = engine::ShaderKind::Unlit) {
  engine::GameObject* o = engine::GameObject::Create(mesh);
  o->transform().SetPosition(at);
  o->transform().SetLocalScale(scale);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetMesh(mesh);
  // Shader and colour are set on the renderer's own material, so objects made here can differ in
  // both.
  r->material()->SetShader(shader);
  r->material()->SetColor(color);
  return r;
}

class EffectsTest : public OffscreenRender {};

TEST_F(EffectsTest, TransparentObjectsBlendBackToFront) {
  // Listed near first: drawn far first all the same, so the near one ends on top.
  AddMesh("quad", {0, 0, 0}, glm::vec3(4.0f), {1, 0, 0, 0.5f}, engine::ShaderKind::UnlitTransparent);
  // Blue (0, 0, 255) under half green gives (0, 128, 128); half red over that gives (128, 64, 64).
  // The other order would leave green the stronger.
  AddMesh("quad", {0, 0, 2}, glm::vec3(4.0f), {0, 1, 0, 0.5f}, engine::ShaderKind::UnlitTransparent);
  Draw();
  // Over blue: green at half, then red at half.
  ExpectColor(At({0, 0, 0}), {128, 64, 64}, "red over green over blue");
  EXPECT_EQ(renderer_->stats().drawCalls, 2);
}

TEST_F(EffectsTest, BlobShadowDarkensTheFloorUnderAnObjectThatAsksForOne) {
  cameraObject_->transform().SetPosition({0, 10, -10});
  // Ten up, ten back and tilted 45 degrees down, the camera looks straight at the origin and sees
  // the floor beneath both balls.
  cameraObject_->transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)));
  AddMesh("plane", {0, 0, 0}, glm::vec3(3.0f), {1, 1, 1, 1});
  engine::MeshRenderer* ball = AddMesh("sphere", {-5, 3, 0}, glm::vec3(1.0f), {1, 0, 0, 1});
  AddMesh("sphere", {5, 3, 0}, glm::vec3(1.0f), {1, 0, 0, 1});  // no shadow asked
  ball->SetBlobShadowRadius(2.0f);
  Draw();
  const glm::ivec4 under = At({-5, 0, 0});
  EXPECT_LT(under.r, 200) << "shadow under the first ball";
  ExpectColor(At({5, 0, 0}), {255, 255, 255}, "no shadow under the second");
}

TEST_F(EffectsTest, BurstSparksShowAndDieAfterTheirLifetime) {
  engine::GameObject* o = engine::GameObject::Create("Fireworks");
  auto* fireworks = o->AddComponent<engine::ParticleSystem>();
  fireworks->burstCount = 30;
  fireworks->lifetime = 0.5f;
  fireworks->startSize = 3.0f;
  Draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 0) << "nothing before Play";
  fireworks->Play();
  Draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  // 30 sparks of two triangles each.
  EXPECT_EQ(renderer_->stats().triangles, 60);
  // 40 frames are 0.67 seconds, past the 0.5 second lifetime. With no live spark left, the system
  // must submit no draw at all.
  for (int i = 0; i < 40; ++i) Draw();  // two thirds of a second of game time
  EXPECT_EQ(renderer_->stats().drawCalls, 0) << "every spark has lived out its lifetime";
}

TEST_F(EffectsTest, TrailFollowsTheObjectAndFadesAfterItStops) {
  engine::GameObject* ball = engine::GameObject::Create("Ball");
  auto* trail = ball->AddComponent<engine::TrailRenderer>();
  trail->SetWidth(1.0f);
  trail->SetTime(0.25f);
  trail->SetColor({1, 1, 1, 1});
  trail->SetEmitting(true);
  for (int i = 0; i < 10; ++i) {
    // The ball ends at -4 + 0.5 * 9 = 0.5, so the sample at -0.5 lies two steps behind it, on the
    // ribbon.
    ball->transform().SetPosition({-4.0f + 0.5f * i, 0, 0});
    Draw();
  }
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  const glm::ivec4 behind = At({-0.5f, 0, 0});
  EXPECT_GT(behind.r, 100) << "the ribbon just behind the ball";
  trail->SetEmitting(false);
  // 20 frames are 0.33 seconds, longer than the trail time of 0.25.
  for (int i = 0; i < 20; ++i) Draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 0) << "faded out a quarter second after it stopped";
}

TEST(RenderRegistry, CamerasJoinWhenEnabledAndMainIsTheFirstTaggedOne) {
  engine::Application app;  // headless: no renderer, the registry still works
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject* b = engine::GameObject::Create("B");
  a->SetTag(engine::Camera::kMainCameraTag);
  b->SetTag(engine::Camera::kMainCameraTag);
  auto* first = a->AddComponent<engine::Camera>();
  auto* second = b->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Registry<engine::Camera>::Items().size(), 2u);
  EXPECT_EQ(engine::Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_FALSE(engine::Registry<engine::Camera>::Contains(first));
  EXPECT_EQ(engine::Camera::main(), second);
  // Deactivating the object takes its camera out as disabling the component does. With the first
  // camera still disabled, no main camera is left.
  b->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
  first->SetEnabled(true);
  EXPECT_EQ(engine::Camera::main(), first);
  engine::GameObject::Destroy(a);
  // Destroy only marks the object; the flush removes it and its camera. The registry is then empty
  // because the other camera's object is still inactive.
  app.world().FlushDestroyed();
  EXPECT_TRUE(engine::Registry<engine::Camera>::Items().empty());
}

}  // namespace
