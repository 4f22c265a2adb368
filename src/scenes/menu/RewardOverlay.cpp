/*
 * Builds the reward overlay and returns the RewardCenter that drives it. The centre sits on a root
 * that stays active, while the visible parts hang under a blocker that starts hidden, so one
 * switch shows or hides them all. Siblings are created from back to front: sparkles, backing,
 * picture, caption.
 */
#include "scenes/menu/RewardOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "progression/RewardCenter.h"
#include "progression/RewardSparkles.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

constexpr glm::vec4 kCover{0.02f, 0.03f, 0.08f, 0.72f};
constexpr glm::vec4 kSpark{1.0f, 0.88f, 0.35f, 1.0f};
constexpr int kSparkCount = 10;
constexpr float kIconSize = 220.0f;

}  // namespace

RewardCenter* BuildRewardOverlay(engine::Transform* canvas) {
  GameObject* root = CreateBox(canvas, "RewardCenter", Place::Fill());
  auto* center = root->AddComponent<RewardCenter>();

  // Takes every touch from the first reward to the last.
  GameObject* blocker = CreatePanel(&root->transform(), "raycastBlocker", Place::Fill(),
                                    {.color = kCover, .radius = 0.0f, .touches = true});
  center->raycastBlocker = blocker;

  GameObject* sparkles =
      CreateBox(&blocker->transform(), "rewardParticle", Place::Centre({0.0f, 80.0f}, {10.0f, 10.0f}));
  TextStyle star = TextStyle::Fitted(44);
  star.color = kSpark;
  // The stars all start on the same spot, the middle of their parent; spreading them out is left
  // to RewardSparkles.
  for (int i = 0; i < kSparkCount; ++i)
    CreateLabel(&sparkles->transform(), "Spark" + std::to_string(i), Place::Sized({60.0f, 60.0f}), "\u2605",
                star);
  // Added to the stars' parent once the stars exist, so it can find them as its children.
  center->rewardParticle = sparkles->AddComponent<RewardSparkles>();

  center->icon_background = CreatePanel(&blocker->transform(), "icon_background",
                                        Place::Centre({0.0f, 80.0f}, {kIconSize + 40.0f, kIconSize + 40.0f}),
                                        {.radius = 36.0f, .touches = false});
  // A radius of half the size, 110 of 220, makes the picture round. The backing is 260 wide, which
  // leaves a rim of 20 around it.
  engine::Image* image =
      CreateImage(&blocker->transform(), "rewardImage", Place::Centre({0.0f, 80.0f}, {kIconSize, kIconSize}),
                  {.radius = kIconSize * 0.5f, .touches = false});
  center->rewardImage = image;
  TextStyle glyph = TextStyle::Fitted(110);
  // The glyph is a child of the picture, so it moves and hides with it.
  center->RewardGlyph = CreateLabel(&image->gameObject()->transform(), "Glyph",
                                    Place::Sized({kIconSize, kIconSize}), "", glyph);

  TextStyle caption = TextStyle::Fitted(64);
  caption.font = engine::FontStyle::Bold;
  center->RewardText = CreateLabel(&blocker->transform(), "RewardText",
                                   Place::Centre({0.0f, -120.0f}, {600.0f, 100.0f}), "", caption);
  blocker->SetActive(false);
  return center;
}

}  // namespace game
