/*
 * Photographs players one after another for their cards. For an ID without a picture, a body is
 * spawned and moved to kStudio, the camera is aimed at it and given a fresh render target, and the
 * body is destroyed once the frames have passed. The pictures are held by the instance in a list
 * indexed by player ID, which the static PortraitOf reads.
 */
#include "teammanagement/Screenshot_Handler.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "services/ProgressService.h"
#include "team/ActionBase.h"
#include "team/PlayerTemplate.h"
#include "team/SpawnPlayer.h"

namespace game {

Screenshot_Handler* Screenshot_Handler::Build(const char* name) {
  engine::GameObject* eye = engine::GameObject::Create(name);
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(34.0f);
  camera->SetBackgroundColor({0.16f, 0.22f, 0.34f, 1.0f});
  camera->SetEnabled(false);  // it draws only into a portrait
  auto* portraits = eye->AddComponent<Screenshot_Handler>();
  portraits->myCam = camera;
  portraits->Snapshot_Width = 130;
  portraits->Snapshot_Height = 150;
  return portraits;
}

void Screenshot_Handler::Awake() {
  instance_.KeepFirst();
  myCam = gameObject()->GetComponent<engine::Camera>();
}

void Screenshot_Handler::OnDestroy() { instance_.Release(); }

void Screenshot_Handler::Start() {
  if (engine::Camera* cam = myCam.Get()) cam->SetEnabled(false);
  if (ProgressService::Ins) loaded_ = ProgressService::Ins->OnLoaded.Subscribe([this] { TakeOwnTeam(); });
}

void Screenshot_Handler::TakeOwnTeam() {
  // The flag is tested here and not inside Take_Portraits, so another caller has to ask taking()
  // first.
  if (!ProgressService::Ins || taking_) return;
  std::vector<int> ids;
  for (const auto& entry : ProgressService::Ins->State().MyTeam)
    if (entry) ids.push_back(entry->ID);
  StartCoroutine(Take_Portraits(std::move(ids), 0, true));
}

engine::Coroutine Screenshot_Handler::Take_Portraits(std::vector<int> ids, int teamNum, bool P1_Side) {
  engine::Camera* cam = myCam.Get();
  SpawnPlayer* spawner = SpawnPlayer::Instance;
  // Only a drawn screen has pictures to take.
  if (!cam || !spawner || !engine::Screen::presented()) co_return;
  taking_ = true;
  cam->SetDrawsWorldCanvases(false);
  for (int id : ids) {
    // Skips players photographed earlier, and an ID listed twice, because the picture is stored
    // before its frame is drawn.
    if (PortraitOf(id)) continue;
    // Held through Refs because the coroutine is suspended while the body is in use; it is looked
    // up again before being destroyed.
    engine::Ref<engine::GameObject> body;
    engine::Ref<ActionBase> move;
    spawner->Spawn_A_player(P1_Side, body, move, -1, id, teamNum);  // on no court place
    engine::GameObject* b = body.Get();
    if (!b) continue;
    b->transform().SetPosition(kStudio);
    b->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 0.0f));
    for (const char* hidden : {PlayerParts::kCanvas, PlayerParts::kStarIcon, PlayerParts::kShadow})
      if (engine::Transform* part = b->transform().Find(hidden)) part->gameObject()->SetActive(false);
    b->SetActive(true);
    // Head and shoulders, from a little above her eyes.
    cam->transform()->SetPosition(kStudio + glm::vec3(0.0f, 13.0f, 12.0f));
    cam->transform()->LookAt(kStudio + glm::vec3(0.0f, 12.0f, 0.0f));
    // The texture is kept while still undrawn. The camera fills that same texture once it is
    // enabled, so nothing has to be copied afterwards.
    KeepPortrait(id, TakeScreenShot());
    cam->SetEnabled(true);
    co_await engine::Wait::NextFrame();  // drawn at the end of that frame
    co_await engine::Wait::NextFrame();
    cam->SetEnabled(false);
    if (engine::GameObject* done = body.Get()) engine::GameObject::Destroy(done);
  }
  taking_ = false;
}

engine::TexturePtr Screenshot_Handler::TakeScreenShot() {
  engine::Camera* cam = myCam.Get();
  if (!cam) return nullptr;
  engine::TexturePtr picture = engine::Texture::RenderTarget(Snapshot_Width, Snapshot_Height);
  cam->SetTargetTexture(picture);
  takeScreenshotOnNextFrame = true;
  if (engine::Image* shown = image.Get()) shown->SetTexture(picture);
  return picture;
}

engine::TexturePtr Screenshot_Handler::TakeScreenshot_Static() {
  return instance ? instance->TakeScreenShot() : nullptr;
}

engine::TexturePtr Screenshot_Handler::PortraitOf(int ID) {
  // An ID beyond the list simply has no portrait yet, which callers treat like an empty entry.
  if (!instance || ID < 0 || ID >= static_cast<int>(instance->portraits_.size())) return nullptr;
  return instance->portraits_[static_cast<std::size_t>(ID)];
}

void Screenshot_Handler::KeepPortrait(int ID, engine::TexturePtr picture) {
  if (ID < 0) return;
  // Grows the list just far enough for this ID: storing ID 7 in an empty list makes eight entries,
  // the first seven of them null.
  if (ID >= static_cast<int>(portraits_.size())) portraits_.resize(static_cast<std::size_t>(ID) + 1);
  portraits_[static_cast<std::size_t>(ID)] = std::move(picture);
}

}  // namespace game
