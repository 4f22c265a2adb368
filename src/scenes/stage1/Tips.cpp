#include <cstddef>

#include "control/Tutorial_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/ClickBinding.h"
#include "scenes/stage1/ControlLooks.h"
#include "scenes/stage1/ControlParts.h"

namespace game::stage1 {

using engine::GameObject;

// A panel across the middle of the screen with the tip's title, one line
// of how, and "OK".
Tutorial_Manager* BuildTips(const ControlsRoot& controls, engine::Transform* canvas) {
  auto* tips = controls.Add("Tutorial_Manager")->AddComponent<Tutorial_Manager>();
  GameObject* panel = GameObject::Create("TutorialPanel", canvas);
  auto* rect = panel->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {660.0f, 420.0f};
  panel->AddComponent<engine::Image>()->SetColor({0.05f, 0.07f, 0.12f, 0.85f});
  GameObject* title = GameObject::Create("Title", &panel->transform());
  title->AddComponent<engine::RectTransform>()->anchoredPosition = {0.0f, 140.0f};
  title->GetComponent<engine::RectTransform>()->sizeDelta = {600.0f, 90.0f};
  auto* titleText = title->AddComponent<engine::Text>();
  titleText->SetFontSize(64);
  tips->info = titleText;
  static const char* kHow[] = {"Tap the ring as its gauge fills:\nfuller hits harder; off centre aims.",
                               "Tap the ring before it shrinks\ninside the green one.",
                               "Tap the white frame at the net\nas the attack comes."};
  for (std::size_t i = 0; i < 3; ++i) {
    GameObject* tip = GameObject::Create(tips->Title[i], &panel->transform());
    tip->AddComponent<engine::RectTransform>()->sizeDelta = {600.0f, 140.0f};
    tip->AddComponent<engine::Text>()->SetText(kHow[i]);
    tip->SetActive(false);
    tips->Tutorial_scenes[i] = tip;
  }
  GameObject* ok = GameObject::Create("OK", &panel->transform());
  auto* okRect = ok->AddComponent<engine::RectTransform>();
  okRect->anchoredPosition = {0.0f, -140.0f};
  okRect->sizeDelta = {240.0f, 120.0f};
  ok->AddComponent<engine::Image>();
  GameObject* okLabel = GameObject::Create("Text", &ok->transform());
  okLabel->AddComponent<engine::RectTransform>();
  okLabel->AddComponent<engine::Text>()->SetText("OK");
  BindClick(ok->AddComponent<engine::Button>(), tips, &Tutorial_Manager::StopPlay);
  tips->MainPanel = panel;
  panel->SetActive(false);
  return tips;
}

}  // namespace game::stage1
