#include "match/popUpTextControl.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void popUpTextControl::Awake() {
  if (!text) text = gameObject()->GetComponentInChildren<engine::Text>(true);
  if (!anim) anim = gameObject()->GetComponentInChildren<engine::Animation>(true);
}

void popUpTextControl::SetText(const std::string& value) {
  if (text) text->SetText(value);
}

const std::string& popUpTextControl::shownText() const {
  static const std::string none;
  return text ? text->text() : none;
}

void popUpTextControl::StopAnim() {
  if (anim) anim->Stop();
}

void popUpTextControl::PlayAnim() {
  if (anim) anim->Play();
}

bool popUpTextControl::animPlaying() const { return anim && anim->isPlaying(); }

}  // namespace game
