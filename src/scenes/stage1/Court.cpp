#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "match/CourtGeometry.h"
#include "match/GameTags.h"
#include "match/Net_touch.h"
#include "scenes/stage1/SceneParts.h"
#include "shell/Arena.h"
#include "shell/Graphic_adjust.h"

namespace game::stage1 {

using engine::GameObject;

GameObject* SceneRoots::Root(const char* name) {
  GameObject* o = GameObject::Create(name);
  o->SetActive(false);
  roots.push_back(o);
  return o;
}

void SceneRoots::ActivateAll() {
  for (GameObject* o : roots) o->SetActive(true);
}

GameObject* Child(GameObject* parent, const char* name) {
  return GameObject::Create(name, &parent->transform());
}

GameObject* BuildCourt(SceneRoots& b) {
  GameObject* stadium = b.Root("Stadium");
  stadium->AddComponent<engine::MeshRenderer>()->SetMesh("stadium");

  GameObject* floor = b.Root("Floor");
  floor->SetTag(Tags::kFloor);
  // The whole arena floor, and deep: a ball placed on its arc each frame must
  // meet it wherever it comes down, however fast.
  floor->transform().SetPosition({0.0f, -Court::kFloorDepth * 0.5f, 0.0f});
  floor->AddComponent<engine::BoxCollider>()->SetSize(
      {Court::kFloorSize, Court::kFloorDepth, Court::kFloorSize});
  floor->AddComponent<engine::MeshRenderer>()->SetMesh("court");

  GameObject* net = b.Root("Net");
  net->SetTag(Tags::kObstacle);
  net->transform().SetPosition({0.0f, Court::kNetTop - Court::kNetBandHeight * 0.5f, 0.0f});
  net->AddComponent<engine::BoxCollider>()->SetSize(
      {Court::kNetHalfWidth * 2.0f, Court::kNetBandHeight, 1.0f});
  net->AddComponent<engine::MeshRenderer>()->SetMesh("net");
  GameObject* shake = Child(net, "NetShake");
  shake->AddComponent<engine::Animation>()->AddClip(
      engine::AnimationClip{"shake",
                            0.4f,
                            false,
                            {{0.0f, glm::vec3(1.0f), 1.0f},
                             {0.1f, glm::vec3(1.0f, 1.0f, 1.6f), 1.0f},
                             {0.4f, glm::vec3(1.0f), 1.0f}}});
  net->AddComponent<Net_touch>();

  // The open space between the floor and the bottom of the net.
  GameObject* under = b.Root("UnderNet");
  under->SetTag(Tags::kObstacle);
  const float underHeight = Court::kNetTop - Court::kNetBandHeight;
  under->transform().SetPosition({0.0f, underHeight * 0.5f, 0.0f});
  auto* underCol = under->AddComponent<engine::BoxCollider>();
  underCol->SetSize({Court::kNetHalfWidth * 2.0f, underHeight, 1.0f});
  underCol->SetTrigger(true);
  // The hall's looks exist only to be seen; a headless match skips them.
  if (engine::Screen::presented()) {
    const ArenaParts parts = BuildArena(floor, net, stadium);
    // Added after the parts exist, so it trims them as it wakes.
    stadium->AddComponent<Graphic_adjust>()->destroyObj_ForLOWGraphic.emplace_back(parts.stands);
  }
  return stadium;
}

}  // namespace game::stage1
