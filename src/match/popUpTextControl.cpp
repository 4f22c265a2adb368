#include "match/popUpTextControl.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiStyle.h"
#include "match/HudPlacement.h"

namespace game {

void popUpTextControl::Awake() {
  if (!text) text = gameObject()->GetComponentInChildren<engine::Text>(true);
  if (!anim) anim = gameObject()->GetComponentInChildren<engine::Animation>(true);
  if (!group) group = gameObject()->GetComponent<engine::CanvasGroup>();
}

void popUpTextControl::Update() {
  engine::CanvasGroup* g = group.Get();
  // The opacity goes to the group at the root and not to the text, so the referee's dark plate
  // fades together with its call.
  engine::Animation* a = anim.Get();
  // Hidden until the first call; then as the clip fades it.
  if (g && a) g->alpha = a->playCount() > 0 ? a->alpha() : 0.0f;
}

// The match is exact, capitals included, so a call with no entry here is shown in the ordinary
// text colour.
glm::vec4 CallColor(const std::string& call) {
  if (call == "IN") return {0.30f, 0.92f, 0.35f, 1.0f};
  if (call == "ACE") return {1.0f, 0.84f, 0.10f, 1.0f};
  if (call == "BLOCK") return {0.35f, 0.75f, 1.0f, 1.0f};
  if (call == "OUT" || call == "NET" || call == "FAULT" || call == "4 HITS")
    return engine::ui_style::kWarning;
  return engine::ui_style::kText;  // "Great!!", "ATTACK!!"
}

void popUpTextControl::SetText(const std::string& value) {
  if (engine::Text* t = text.Get()) {
    t->SetText(value);
    t->SetColor(CallColor(value));
  }
}

const std::string& popUpTextControl::shownText() const {
  // The result is a reference, so the case without a text needs a string that outlives the call.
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

popUpTextControl* MakePopUpDisplay(engine::GameObject* parent, const std::string& name,
                                   const glm::vec3& position, const glm::quat& rotation, bool board) {
  engine::GameObject* o =
      parent ? engine::GameObject::Create(name, &parent->transform()) : engine::GameObject::Create(name);
  o->transform().SetPositionAndRotation(position, rotation);
  auto* canvas = o->AddComponent<engine::Canvas>();
  // The calls stand on the court where they happen; the referee's board is a
  // plate under the score board, in view whichever way the camera looks.
  canvas->renderMode =
      board ? engine::CanvasRenderMode::ScreenSpaceOverlay : engine::CanvasRenderMode::WorldSpace;
  canvas->sortingOrder = board ? 1 : 0;
  if (!board) o->AddComponent<engine::RectTransform>()->sizeDelta = {0.0f, 0.0f};
  auto* group = o->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  // Nothing shows until the first call.
  group->alpha = 0.0f;

  // The board's plate is placed under the score board as the screen turns;
  // a call stands with its foot on the point.
  using engine::ui::Place;
  engine::GameObject* shown = engine::ui::CreateBox(
      &o->transform(), "Text",
      board ? Place::Sized({100.0f, 100.0f})
            : Place::Pinned(engine::ui::anchor::kCentre, {0.5f, 0.0f}, {0.0f, 8.0f}, {420.0f, 110.0f}));
  if (board) {
    HudPlacement::Keep(shown, {200.0f, 72.0f}, HudPlacement::Spot::UnderBoard);
    engine::ui::AddBacking(shown, {.color = {0.04f, 0.05f, 0.09f, 0.9f}, .touches = false});
  }
  engine::Text* text = engine::ui::AddText(
      shown, "", {.size = board ? 44 : 84, .font = engine::FontStyle::Bold, .wrap = false});
  text->effect = board ? engine::TextEffect::None : engine::TextEffect::Outline;
  text->effectDistance = {3.0f, -3.0f};
  // Grows in, holds, and fades; the scale is the text's, about its pivot.
  auto* anim = shown->AddComponent<engine::Animation>();
  anim->AddClip(engine::AnimationClip{"popUp",
                                      1.5f,
                                      false,
                                      {{0.0f, glm::vec3(0.2f), 0.0f},
                                       {0.2f, glm::vec3(1.2f), 1.0f},
                                       {0.35f, glm::vec3(1.0f), 1.0f},
                                       {1.2f, glm::vec3(1.0f), 1.0f},
                                       {1.5f, glm::vec3(1.0f), 0.0f}}});
  auto* control = o->AddComponent<popUpTextControl>();
  control->text = text;
  control->anim = anim;
  control->group = group;
  return control;
}

}  // namespace game
