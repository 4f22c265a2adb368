// The way into the reward game from the main menu: for 100 points, or for a
// watched video when one is ready.
#include <string>

#include "ads/RewardedAds.h"
#include "ads/VideoOffer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "shell/MainMenu.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

constexpr glm::vec2 kWide{460.0f, 96.0f};
constexpr glm::vec4 kScrim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kModal{0.06f, 0.08f, 0.14f, 0.97f};
constexpr glm::vec4 kReason{0.80f, 0.84f, 0.92f, 1.0f};

}  // namespace

// Builds the offer hidden and hands it to the menu through RewardGamePanel, which is what the menu
// needs to show it. Both ways of paying call the menu; closing does not.
engine::GameObject* BuildRewardGamePanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h) {
  // Over the whole menu, so nothing but the offer takes a touch while it shows.
  GameObject* panel =
      CreatePanel(parent, "RewardGamePanel", Place::Fill(), {.color = kScrim, .radius = 0.0f});
  // The card is a child of the scrim, so switching the panel off hides both together.
  GameObject* card =
      CreatePanel(&panel->transform(), "Card", Place::Sized({640.0f, 580.0f}), {.color = kModal});
  engine::Transform* t = &card->transform();
  TextStyle title = TextStyle::Fitted(48);
  title.font = engine::FontStyle::Bold;
  CreateLabel(t, "Title", Place::Centre({0.0f, 235.0f}, {580.0f, 70.0f}), "REWARD GAME", title);
  CreateLabel(t, "Text", Place::Centre({0.0f, 155.0f}, {580.0f, 90.0f}),
              "One serve at a court of prizes: hit a box to win it", TextStyle::Fitted(30));

  // The caption takes its price from the menu's own constant, so a change to that number shows
  // here without a second edit.
  const std::string price = "PLAY FOR " + std::to_string(MainMenu::kRewardGamePoints) + " POINTS";
  h.rewardByPoints =
      CreateButton(t, "ByPoints_button", Place::Centre({0.0f, 50.0f}, kWide), price, ButtonStyle::Fitted());
  OnClick(h.rewardByPoints, &menu, &MainMenu::OnRewardGameByPointsClick);

  h.rewardVideo = CreateButton(t, "RewardVideo_button", Place::Centre({0.0f, -60.0f}, kWide), "REWARD VIDEO",
                               ButtonStyle::Fitted(Tone::Secondary));
  OnClick(h.rewardVideo, &menu, &MainMenu::OnRewardGameByVideoClick);
  TextStyle reason = TextStyle::Fitted(28);
  reason.color = kReason;
  engine::Text* why = CreateLabel(t, "NoVideo", Place::Centre({0.0f, -132.0f}, {580.0f, 44.0f}),
                                  RewardedAds::kNoVideoReason, reason);
  // VideoOffer gets the video button together with the line of text below it, so one component can
  // keep the two in step with whether a video is ready.
  auto* offer = card->AddComponent<VideoOffer>();
  offer->button = h.rewardVideo;
  offer->reason = why->gameObject();

  h.rewardClose = CreateButton(t, "CloseButton", Place::Centre({0.0f, -222.0f}, {300.0f, 96.0f}), "CLOSE",
                               ButtonStyle::Fitted(Tone::Secondary));
  // The tap is bound directly to the panel's SetActive with false, so closing only hides the panel
  // and leaves it ready to be shown again.
  OnClick(h.rewardClose, panel, &GameObject::SetActive, false);
  panel->SetActive(false);
  menu.RewardGamePanel = panel;
  return panel;
}

}  // namespace game
