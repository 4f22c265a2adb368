#pragma once
// A call shown over the court ("ACE", "NET", ...): a text and the animation
// that grows and fades it. The rally record moves it, sets its text and
// replays the animation; drawing is the UI renderer's business.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

namespace game {

class popUpTextControl : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Animation> anim;

  // Fills in the text and animation from the display's own tree when the
  // scene left them unwired.
  void Awake() override;

  void SetText(const std::string& value);
  const std::string& shownText() const;
  void StopAnim();
  void PlayAnim();  // from the start
  bool animPlaying() const;
};

// The template a display is made from: builds one at a world pose.
using PopUpTextTemplate =
    std::function<popUpTextControl*(const glm::vec3& position, const glm::quat& rotation)>;

}  // namespace game
