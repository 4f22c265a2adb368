#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/BallEvent.h"
#include "match/CourtGeometry.h"
#include "match/GameTags.h"
#include "match/HitBallEventListener.h"
#include "match/ballHitPower.h"
#include "match/contactFloorRingController.h"
#include "match/popUpTextControl.h"
#include "scenes/stage1/SceneParts.h"
#include "shell/Arena.h"
#include "team/Select_go.h"
#include "team/rotation_position.h"

namespace game::stage1 {
namespace {

using engine::GameObject;

popUpTextControl* MakePopUp(GameObject* parent, const char* name, const glm::vec3& position,
                            const glm::quat& rotation) {
  // The referee's board is a plate; the calls over the court are bare text.
  return MakePopUpDisplay(parent, name, position, rotation, parent != nullptr);
}

// Held still until the first serve: the rally start hands it to the server.
void AddBallBody(GameObject* ball) {
  auto* body = ball->AddComponent<engine::Rigidbody>();
  body->SetMass(0.27f);
  body->SetKinematic(true);
  body->SetUseGravity(false);
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
  ball->AddComponent<engine::SphereCollider>()->SetRadius(Court::kBallRadius);
  ball->AddComponent<engine::MeshRenderer>()->SetMesh("ball");
  ball->AddComponent<engine::TrailRenderer>();
}

// The gauge a hit's power is read from; the controls make it the power ring.
ballHitPower* AddPowerMeter(GameObject* ball) {
  GameObject* meter = Child(ball, "PowerMeter");
  auto* meterSlider = meter->AddComponent<engine::Slider>();
  meterSlider->minValue = 0.0f;
  meterSlider->maxValue = 100.0f;
  auto* meterFill = Child(meter, "Fill")->AddComponent<engine::Image>();
  auto* meterCol = meter->AddComponent<engine::SphereCollider>();
  meterCol->SetRadius(4.0f);
  meterCol->SetTrigger(true);
  meterCol->SetEnabled(false);
  auto* hitPower = meter->AddComponent<ballHitPower>();
  hitPower->slider = meterSlider;
  hitPower->FillImage = meterFill;
  hitPower->powerCol = meterCol;
  meter->SetActive(false);
  return hitPower;
}

// A soft halo round the ball in flight, so the eye finds it over the
// crowd: bright at the ball's edge and fading outward. A billboard under the
// drawn ball, sized with it; the touch input shows it while the ball is in play.
GameObject* AddBallHighlight(GameObject* look) {
  GameObject* halo = Child(look, "BallHightLightEffect");
  halo->SetLayer(look->layer());
  auto* sprite = halo->AddComponent<engine::SpriteRenderer>();
  sprite->SetBillboard(true);
  const float across = Court::kBallRadius * 4.2f;
  sprite->SetSize({across, across});
  sprite->SetColor({1.0f, 0.95f, 0.55f, 0.85f});
  auto picture = std::make_shared<engine::Texture>();
  picture->SetName("ball halo");
  picture->SetPixelMaker([](engine::Texture& t) {
    constexpr int kSize = 64;
    t.Resize(kSize, kSize);
    std::vector<std::uint8_t>& px = t.pixels();
    px.assign(static_cast<std::size_t>(kSize * kSize * 4), 255);
    // The ball covers the inner half; the glow lives from there to the rim.
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float glow = r < 0.45f ? 0.0f : std::clamp(1.0f - (r - 0.45f) / 0.55f, 0.0f, 1.0f);
        px[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] =
            static_cast<std::uint8_t>(255.0f * glow * glow);
      }
  });
  sprite->SetTexture(picture);
  halo->SetActive(false);
  return halo;
}

}  // namespace

BallParts BuildBall(SceneRoots& b, rotation_position* positions) {
  BallParts out;
  // Landing mark.
  GameObject* ring = b.Root("FloorRing");
  ring->AddComponent<engine::SpriteRenderer>();
  Child(ring, "Spark")->AddComponent<engine::ParticleSystem>();
  auto* ringControl = ring->AddComponent<contactFloorRingController>();

  // Referee board.
  GameObject* boardObject = b.Root("RefereeBoard");
  boardObject->transform().SetPosition({-60.0f, 30.0f, 0.0f});
  out.refereeBoard = MakePopUp(boardObject, "Board", {-60.0f, 30.0f, 0.0f}, glm::quat(1, 0, 0, 0));

  GameObject* ball = b.Root("Ball");
  ball->SetTag(Tags::kBall);
  // Beside the net post, clear of the teams lining up along the centre line.
  ball->transform().SetPosition({55.0f, 3.0f, -5.0f});
  AddBallBody(ball);
  if (engine::Screen::presented()) out.highlight = AddBallHighlight(DressBall(ball));
  ballHitPower* hitPower = AddPowerMeter(ball);
  auto* sparks = Child(ball, "Sparking")->AddComponent<engine::ParticleSystem>();
  ball->SetLayerRecursively(MatchLayers::kBall);

  auto* ballEvent = ball->AddComponent<BallEvent>();
  ballEvent->hitpower = hitPower;
  ballEvent->floorRing = ring;
  ballEvent->referee_Board = out.refereeBoard;
  ballEvent->sparking = sparks;
  ballEvent->rotation_position = positions;
  ballEvent->popUpText = [](const glm::vec3& position, const glm::quat& rotation) {
    return MakePopUp(nullptr, "popUpText", position, rotation);
  };
  hitPower->ballEvent = ballEvent;
  ringControl->ballEvent = ballEvent;
  ball->AddComponent<HitBallEventListener>();
  auto* select = ball->AddComponent<Select_go>();
  select->ballEvent = ballEvent;

  out.ball = ball;
  out.powerMeter = hitPower->gameObject();
  out.event = ballEvent;
  out.select = select;
  return out;
}

}  // namespace game::stage1
