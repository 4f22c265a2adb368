/*
 * Places the object's children on a turning ring from the time since Play, and switches the object
 * itself on and off with the effect.
 */
#include "progression/RewardSparkles.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void RewardSparkles::Play() {
  playing_ = true;
  ++playCount_;
  time_ = 0.0f;
  gameObject()->SetActive(true);
  Place(0.0f);
}

void RewardSparkles::Stop() {
  playing_ = false;
  gameObject()->SetActive(false);
}

void RewardSparkles::Update() {
  if (!playing_) return;
  // Unscaled time keeps the sparkles at full speed in slow motion.
  time_ += engine::Time::unscaledDeltaTime;
  Place(time_);
}

void RewardSparkles::Place(float t) {
  const int n = transform()->childCount();
  for (int i = 0; i < n; ++i) {
    engine::Transform* star = transform()->GetChild(i);
    auto* rect = star->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    // With 8 children, star 1 starts at 45 degrees and stands at 135 after one second.
    const float degrees = kTurnPerSecond * t + 360.0f * static_cast<float>(i) / static_cast<float>(n);
    const float a = glm::radians(degrees);
    // Every other star a little further out, so the ring reads as a burst.
    const float r = kRadius * (i % 2 == 0 ? 1.0f : 0.8f);
    rect->anchoredPosition = {r * std::cos(a), r * std::sin(a)};
    // Scale swings between 0.40 and 1.10, with each star offset by its index.
    const float pulse = 0.75f + 0.35f * std::sin(6.0f * t + static_cast<float>(i));
    star->SetLocalScale(glm::vec3(pulse, pulse, 1.0f));
  }
}

}  // namespace game
