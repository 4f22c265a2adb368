#pragma once
// A call shown over the court ("ACE", "NET", ...): a text and the animation
// that grows and fades it. The rally record moves it, sets its text and
// replays the animation. Each display is its own canvas: a call over the
// court stands where it happened and stays the same size on screen.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class popUpTextControl : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Animation> anim;
  // Takes the animation's opacity, so the call fades out.
  engine::Ref<engine::CanvasGroup> group;

  // Fills in the text, animation and group from the display's own tree when
  // the scene left them unwired.
  void Awake() override;
  void Update() override;

  // Sets the text in the colour of its call.
  void SetText(const std::string& value);
  const std::string& shownText() const;
  void StopAnim();
  void PlayAnim();  // from the start
  bool animPlaying() const;
};

// The colour a call is shown in: a point won bright, a fault in the warning
// colour.
glm::vec4 CallColor(const std::string& call);

// The template a display is made from: builds one at a world pose.
using PopUpTextTemplate =
    std::function<popUpTextControl*(const glm::vec3& position, const glm::quat& rotation)>;

// A display: a world-space canvas at the pose, its outlined text standing on
// the point, big and bold; or, with `board`, the referee's board: the call on
// a dark plate just under the score board.
popUpTextControl* MakePopUpDisplay(engine::GameObject* parent, const std::string& name,
                                   const glm::vec3& position, const glm::quat& rotation, bool board);

}  // namespace game
