#pragma once
// Fills the teams' short names and flags into the texts and images listed
// each time they are shown (and at the first frame, when the match's teams
// are surely chosen); hides the other player's score board in a one-player
// game.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TeamBadges : public engine::Component {
 public:
  struct Name {
    engine::Ref<engine::Text> text;
    bool p1 = true;
  };
  struct Flag {
    engine::Ref<engine::Image> image;
    bool p1 = true;
  };
  std::vector<Name> names;
  std::vector<Flag> flags;
  // Shown only in a two-player game.
  engine::Ref<engine::GameObject> twoPlayerOnly;

  void OnEnable() override;
  void Start() override;
  void Fill();
};

}  // namespace game
