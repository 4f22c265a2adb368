// Frames a second of the GL renderer at 720x1280 on an offscreen window:
// N static meshes (four materials, so four instanced draws) over a floor,
// and N skinned players when the player model is in the content folder.
// The lead extends this with the match scene.
//
//   SDL_VIDEODRIVER=offscreen ./build/bench/render_bench [QUENZA_CONTENT=dir]
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// The application owns the renderer; the plain pointer beside it is only borrowed and must not be
// used after app is gone. A null app means opening failed, with the reason in error.
struct Stage {
  std::unique_ptr<engine::Application> app;
  engine::RenderSystem* renderer = nullptr;
  std::string error;
};

Stage OpenStage() {
  // The last argument 0 keeps a driver the caller has already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Stage stage;
  engine::WindowSettings settings;
  settings.maxFps = 0;  // as fast as it goes
  settings.samples = 0;
  auto window = engine::SdlWindow::Open(settings, &stage.error);
  if (!window) return stage;
  auto renderer = engine::RenderSystem::CreateGl(*window, &stage.error);
  if (!renderer) return stage;
  // Taken before the move below empties the local unique_ptr. The move hands over ownership and
  // leaves the object where it is, so the pointer stays good.
  stage.renderer = renderer.get();
  engine::ApplicationSystems systems;
  systems.window = std::move(window);
  systems.systems.push_back(std::move(renderer));
  stage.app = std::make_unique<engine::Application>(engine::ApplicationOptions{}, std::move(systems));

  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->transform().SetPosition({0, 40, -110});
  eye->transform().SetRotation(glm::angleAxis(glm::radians(18.0f), glm::vec3(1, 0, 0)));
  eye->AddComponent<engine::Camera>();
  engine::GameObject* sun = engine::GameObject::Create("Sun");
  sun->transform().SetRotation(glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0)));
  sun->AddComponent<engine::Light>();
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  floor->transform().SetLocalScale({12, 1, 12});
  floor->AddComponent<engine::MeshRenderer>()->SetMesh("plane");
  return stage;
}

// Expects an opened stage with its scene filled in. The three frames before the measured loop are
// not timed, so first-use work stays out of the result.
void RunFrames(benchmark::State& state, Stage& stage) {
  // The driver builds its shader variants and uploads meshes on first use.
  for (int i = 0; i < 3; ++i) {
    stage.app->world().Frame(1.0f / 60.0f);
    stage.app->window().Present();
  }
  for (auto _ : state) {
    stage.app->world().Frame(1.0f / 60.0f);
    stage.app->window().Present();  // waits for the frame to be drawn
  }
  // kIsRate divides by the elapsed time: 300 frames in 2 s show as 150.
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Read once after the loop, so these are not sums over the iterations.
  state.counters["draws"] = stage.renderer->stats().drawCalls;
  state.counters["triangles"] = stage.renderer->stats().triangles;
}

void BM_StaticMeshes(benchmark::State& state) {
  Stage stage = OpenStage();
  if (!stage.app) {
    state.SkipWithError(stage.error.c_str());
    return;
  }
  // The cube stands twice, at places 0 and 3, but with different materials, so the two groups of
  // cubes still cannot share a draw.
  const char* meshes[] = {"cube", "sphere", "cylinder", "cube"};
  engine::MaterialPtr materials[4];
  for (int m = 0; m < 4; ++m) {
    materials[m] = std::make_shared<engine::Material>();
    // Red climbs from 0.3 to 0.9 over the four materials while blue falls from 0.9 to 0.3.
    materials[m]->SetColor({0.3f + 0.2f * m, 0.5f, 0.9f - 0.2f * m, 1.0f});
  }
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Mesh");
    // Rows of 16, 6 units apart: mesh 17 lands at x -39, z -14. The largest run, 256, fills 16
    // rows from z -20 to 70.
    o->transform().SetPosition(
        {static_cast<float>(i % 16) * 6.0f - 45.0f, 2.0f, static_cast<float>(i / 16) * 6.0f - 20.0f});
    o->transform().SetLocalScale(glm::vec3(3.0f));
    auto* r = o->AddComponent<engine::MeshRenderer>();
    // Mesh and material share one index, so a material never meets two shapes and the objects fall
    // into four equal groups at these counts.
    r->SetMesh(meshes[i % 4]);
    r->SetMaterial(materials[i % 4]);
    r->SetBlobShadowRadius(2.0f);
  }
  RunFrames(state, stage);
}
// Wall time is measured, because a thread waiting for a frame to be drawn uses little processor
// time. The fps counter follows the same clock.
BENCHMARK(BM_StaticMeshes)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SkinnedPlayers(benchmark::State& state) {
  Stage stage = OpenStage();
  if (!stage.app) {
    state.SkipWithError(stage.error.c_str());
    return;
  }
  // QUENZA_CONTENT names another content folder (a models branch, say).
  if (const char* content = std::getenv("QUENZA_CONTENT")) engine::DataFolder::SetContentPath(content);
  engine::ModelDataPtr model = engine::Assets::Model("models/player.glb", &stage.error);
  // A model without a skin is skipped as well, since the bone count is read from skins[0] below.
  if (!model || model->skins.empty()) {
    state.SkipWithError(("no player model: " + stage.error).c_str());
    return;
  }
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i)
    for (const engine::ModelMesh& part : model->meshes) {
      // One object for each mesh part, so a player of three parts makes three objects, all at the
      // same position.
      engine::GameObject* o = engine::GameObject::Create("Player");
      // Six to a row: player 7 stands at x -18, z 20.
      o->transform().SetPosition(
          {static_cast<float>(i % 6) * 12.0f - 30.0f, 0.0f, static_cast<float>(i / 6) * 20.0f});
      auto* r = o->AddComponent<engine::SkinnedMeshRenderer>();
      r->SetMeshData(part.mesh);
      // The bind pose through the skinning path: identity joints.
      r->jointMatrices().assign(model->skins[0].bones.size(), glm::mat4(1.0f));
      r->SetBlobShadowRadius(3.0f);
    }
  RunFrames(state, stage);
}
BENCHMARK(BM_SkinnedPlayers)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
