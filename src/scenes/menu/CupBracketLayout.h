#pragma once
// Keeps the cup's bracket laid out for the screen's orientation: in
// portrait one long strip of rounds left to right, scrolled a round at a
// time; in landscape the whole bracket at once, the two halves meeting at
// the final in the middle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class CupBracketLayout : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> heading, matchText, viewport, content, championPage;
  // The icons of each round: 16, 8, 4 and 2.
  std::vector<engine::Ref<engine::RectTransform>> rounds[4];
  // The empty places under them, so the bracket's shape reads before it fills.
  std::vector<engine::Ref<engine::RectTransform>> slots[4];

  void OnEnable() override { Apply(); }
  void Update() override;
  void Apply();

  // Where icon `index` of the round of `teams` stands, as a centre from the
  // content's top left (x right, y down), and its size.
  struct Spot {
    float x, y, width, height;
  };
  static Spot PortraitSpot(int teams, int index);
  static Spot LandscapeSpot(int teams, int index, float height);

 private:
  bool portrait_ = true;
  bool applied_ = false;
};

}  // namespace game
