/*
 * Gives a player its drawn body. The skinned model, pose settings and hair meshes are loaded once
 * and shared, then each player gets its own SkeletalPose, which feeds the skinned renderers put on
 * the template's mesh holders. Preparing and dressing go through the same loader, so whichever
 * runs first pays for the load. Dressing has to come before a hair change, which does nothing
 * until the hair holder has a skinned renderer.
 */
#include "team/PlayerLook.h"

#include <iterator>
#include <memory>
#include <unordered_map>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseSettings.h"
#include "engine/anim/SkeletalPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Resources.h"
#include "engine/render/Assets.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "team/PlayerTemplate.h"

namespace game {
namespace {

// What every player shares: the loaded model, its skeleton and clips in the
// form the pose wants, the pose settings, the hair meshes bound to the head,
// and the far levels of the body's two parts and of each hair style.
struct SharedModel {
  engine::ModelDataPtr model;
  // Index 0 is the skin and 1 the jersey, matching the model's mesh order and the part names used
  // when dressing.
  engine::MeshLodsPtr bodyLods[2];
  std::shared_ptr<const engine::SkeletonData> skeleton;
  std::shared_ptr<const std::vector<engine::SkeletalClip>> clips;
  engine::PoseSettings settings;
  int head = -1;
  // Both hair maps are keyed by the near style's path, so one key finds a style's near mesh and
  // its far level.
  std::unordered_map<std::string, engine::MeshDataPtr> hair;
  std::unordered_map<std::string, engine::MeshLodsPtr> hairLods;
};

// Wraps one mesh as a single far level. With a reference height of 18 and a limit of 0.16, a view
// 1000 pixels high switches once a standing player covers less than 160 pixels. Hair uses the same
// figures as the body, so both are judged by the same measure.
engine::MeshLodsPtr FarLevel(engine::MeshDataPtr far) {
  auto lods = std::make_shared<engine::MeshLods>();
  lods->referenceHeight = PlayerModel::kStandingHeight;
  lods->levels.push_back({std::move(far), PlayerModel::kFarBelow});
  return lods;
}

// Remembers the first outcome either way: later calls get the finished model or the same failure
// text, without reading the files again. The model is stored only after every step has succeeded,
// so a half-loaded one is never handed out.
const SharedModel* Shared(std::string* error) {
  static std::unique_ptr<SharedModel> shared;
  static std::string failure;
  if (shared) return shared.get();
  if (!failure.empty()) {
    if (error) *error = failure;
    return nullptr;
  }
  auto s = std::make_unique<SharedModel>();
  std::string why;
  s->model = engine::Assets::Model(PlayerModel::kBody, &why);
  // Dressing indexes meshes 0 and 1 directly and the skeleton comes from skin 0, so all three must
  // exist.
  if (!s->model || s->model->skins.empty() || s->model->meshes.size() < 2) {
    failure = why.empty() ? std::string(PlayerModel::kBody) + ": no skinned body and jersey" : why;
  } else {
    s->skeleton = std::make_shared<engine::SkeletonData>(s->model->skins[0]);
    s->clips = std::make_shared<std::vector<engine::SkeletalClip>>(s->model->clips);
    s->head = s->skeleton->Find(PlayerModel::kHeadBone);
    const std::optional<std::string> json = engine::Resources::LoadText(PlayerModel::kPoseSettings);
    if (!json)
      failure = std::string("content/") + PlayerModel::kPoseSettings + ".json: missing";
    else if (!engine::PoseSettings::FromJson(*json, s->settings, why))
      failure = std::string("content/") + PlayerModel::kPoseSettings + ".json: " + why;
    else if (s->head < 0)
      failure = std::string(PlayerModel::kBody) + ": no head bone";
  }
  // Skipped after an earlier failure, so the first reason is the one reported.
  if (failure.empty()) {
    const engine::ModelDataPtr far = engine::Assets::Model(PlayerModel::kFarBody, &why);
    if (!far || far->meshes.size() < 2 || !far->meshes[0].mesh->skinned() || !far->meshes[1].mesh->skinned())
      failure = why.empty() ? std::string(PlayerModel::kFarBody) + ": no skinned body and jersey" : why;
    else
      for (std::size_t i = 0; i < 2; ++i) s->bodyLods[i] = FarLevel(far->meshes[i].mesh);
  }
  if (!failure.empty()) {
    if (error) *error = failure;
    return nullptr;
  }
  // Hair is modelled in the head's own space: carried into the body's bind
  // pose and weighted wholly to the head, it is posed with the body.
  const glm::mat4 bind = glm::inverse(s->skeleton->bones[static_cast<std::size_t>(s->head)].inverseBind);
  // Normals take only the rotation and scale part of the bind matrix; its translation would bend
  // their direction.
  const glm::mat3 turn(bind);
  auto onHead = [&](const char* path) -> engine::MeshDataPtr {
    engine::MeshDataPtr source = engine::Assets::Mesh(path, &why);
    if (!source) return nullptr;
    // Works on a copy, leaving the loaded asset in head space.
    auto mesh = std::make_shared<engine::MeshData>(*source);
    for (glm::vec3& p : mesh->positions) p = glm::vec3(bind * glm::vec4(p, 1.0f));
    for (glm::vec3& n : mesh->normals) n = glm::normalize(turn * n);
    // Only the first joint slot carries weight, so the zeros in the other three do not tie the
    // hair to bone 0.
    mesh->joints.assign(mesh->positions.size(), glm::u16vec4(static_cast<std::uint16_t>(s->head), 0, 0, 0));
    mesh->weights.assign(mesh->positions.size(), glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
    return mesh;
  };
  static_assert(std::size(PlayerModel::kHairStyles) == std::size(PlayerModel::kFarHairStyles));
  for (std::size_t i = 0; i < std::size(PlayerModel::kHairStyles); ++i) {
    const char* path = PlayerModel::kHairStyles[i];
    engine::MeshDataPtr mesh = onHead(path);
    // The far mesh is tried only when the near one loaded, so the single null test below covers
    // both.
    engine::MeshDataPtr far = mesh ? onHead(PlayerModel::kFarHairStyles[i]) : nullptr;
    if (!far) {
      failure = why;
      if (error) *error = failure;
      return nullptr;
    }
    s->hair[path] = std::move(mesh);
    s->hairLods[path] = FarLevel(std::move(far));
  }
  shared = std::move(s);
  return shared.get();
}

engine::SkinnedMeshRenderer* Skinned(engine::GameObject* holder, engine::MeshDataPtr mesh,
                                     engine::SkeletalPose* pose) {
  auto* skinned = holder->AddComponent<engine::SkinnedMeshRenderer>();
  skinned->SetMeshData(std::move(mesh));
  // The template's renderer keeps the material that the looks are put on.
  if (auto* holderRenderer = holder->GetComponent<engine::MeshRenderer>()) {
    skinned->SetMaterial(holderRenderer->material());
    holderRenderer->SetEnabled(false);
  }
  // Holds a Ref and tests it on each call, so the renderer gets null rather than a dangling
  // pointer once the pose is gone.
  skinned->SetPoseSource([ref = engine::Ref<engine::SkeletalPose>(pose)]() -> const std::vector<glm::mat4>* {
    return ref ? &ref.Get()->skinMatrices() : nullptr;
  });
  return skinned;
}

}  // namespace

bool PreparePlayerModel(std::string* error) { return Shared(error) != nullptr; }

// Once the model has loaded, a null player or a missing character child returns false and leaves
// the error text untouched.
bool DressPlayerModel(engine::GameObject* player, engine::Animator* animator, std::string* error) {
  const SharedModel* shared = Shared(error);
  if (!shared || !player) return false;
  engine::Transform* character = player->transform().Find(PlayerParts::kCharacter);
  if (!character) return false;
  auto* pose = character->gameObject()->AddComponent<engine::SkeletalPose>();
  pose->SetModel(shared->skeleton, shared->clips);
  pose->SetSettings(shared->settings);
  pose->SetAnimator(animator);
  pose->SetSpace(character);
  const char* parts[] = {"Skin", "Jersey"};
  for (std::size_t i = 0; i < 2; ++i) {
    engine::Transform* t = character->Find(parts[i]);
    if (!t) continue;
    t->SetLocalPosition(glm::vec3(0.0f));
    engine::SkinnedMeshRenderer* r = Skinned(t->gameObject(), shared->model->meshes[i].mesh, pose);
    r->SetLods(shared->bodyLods[i]);
    // Set on the skin alone, so a player gets one blob shadow rather than one per part.
    if (i == 0) r->SetBlobShadowRadius(PlayerModel::kShadowRadius);
  }
  if (engine::Transform* hair = character->Find("Hair")) {
    // The template lifts the hair holder by 16 units, but these vertices already sit at the head
    // in the body's bind pose, so the lift is cleared.
    hair->SetLocalPosition(glm::vec3(0.0f));
    Skinned(hair->gameObject(), shared->hair.at(PlayerModel::kHairStyles[0]), pose)
        ->SetLods(shared->hairLods.at(PlayerModel::kHairStyles[0]));
  }
  return true;
}

void SetPlayerHair(engine::GameObject* player, int style) {
  if (!player) return;
  engine::Transform* hair = player->transform().Find(PlayerParts::kHair);
  auto* r = hair ? hair->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  // An undressed body (a headless run) has no skinned hair: no model to load.
  if (!r) return;
  const SharedModel* shared = Shared(nullptr);
  if (!shared) return;
  constexpr int kStyles = static_cast<int>(std::size(PlayerModel::kHairStyles));
  // The second modulo handles negative styles: with three styles, -1 gives -1, then 2, and stays
  // 2, while 4 gives 1.
  const int s = ((style % kStyles) + kStyles) % kStyles;
  // Mesh and far level change together, or the player would switch hair style with distance.
  r->SetMeshData(shared->hair.at(PlayerModel::kHairStyles[s]));
  r->SetLods(shared->hairLods.at(PlayerModel::kHairStyles[s]));
}

}  // namespace game
